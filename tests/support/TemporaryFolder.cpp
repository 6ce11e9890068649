/*
 * Makes a folder under the system's temporary directory for one object's lifetime and writes files
 * into it.
 */
#include "support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>

TemporaryFolder::TemporaryFolder() : m_Path(std::filesystem::temp_directory_path() / "vextors-test-XXXXXX") {
    // mkdtemp fills in the six X's in place, so m_Path then names the real folder.
    if (!mkdtemp(m_Path.data())) throw std::runtime_error("cannot make " + m_Path);
}

TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(m_Path); }

std::string TemporaryFolder::Write(std::string_view name, std::string_view bytes) const {
    const auto path = std::filesystem::path(m_Path) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}
