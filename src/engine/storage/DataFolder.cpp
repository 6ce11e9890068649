#include "engine/storage/DataFolder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

void WriteFile(const std::string& path, std::string_view bytes, std::ios::openmode mode) {
    std::ofstream file(path, std::ios::binary | mode);
    file << bytes;
    file.close();
    if (!file) throw std::runtime_error(path + " could not be written");
}

}  // namespace

std::string DataFolder::Read(const std::string& name) const {
    if (m_Directory.empty()) return m_InMemory.contains(name) ? m_InMemory.at(name) : std::string();
    std::ostringstream bytes;
    bytes << std::ifstream(PathOf(name), std::ios::binary).rdbuf();
    return bytes.str();
}

size_t DataFolder::Size(const std::string& name) const {
    if (m_Directory.empty()) return m_InMemory.contains(name) ? m_InMemory.at(name).size() : 0;
    std::error_code error;
    const size_t size = std::filesystem::file_size(PathOf(name), error);
    return error ? 0 : size;
}

void DataFolder::Write(const std::string& name, std::string_view bytes) {
    if (m_Directory.empty()) {
        m_InMemory[name] = bytes;
        return;
    }
    const std::string draft = PathOf(name + ".new");
    WriteFile(draft, bytes, std::ios::trunc);
    std::filesystem::rename(draft, PathOf(name));
}

void DataFolder::Append(const std::string& name, std::string_view bytes) {
    if (m_Directory.empty()) {
        m_InMemory[name] += bytes;
    } else {
        WriteFile(PathOf(name), bytes, std::ios::app);
    }
}

}  // namespace engine
