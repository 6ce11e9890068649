/*
 * Keeps named files in a directory, or in a map while no directory is set. What the map holds is
 * not carried over once a directory is opened. A file that cannot be read counts as empty, while a
 * failed write throws.
 */
#include "engine/storage/DataFolder.h"

#include <filesystem>
#include <fstream>

#include "engine/storage/StoreFile.h"

namespace engine {
namespace {

void WriteFile(const std::string& path, std::string_view bytes, std::ios::openmode mode) {
    // Opening a pipe for writing waits for a reader.
    std::error_code error;
    // A missing file passes, since the stream creates it.
    if (const auto type = std::filesystem::status(path, error).type();
        type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found) {
        throw std::runtime_error(path + " is not a plain file");
    }
    std::ofstream file(path, std::ios::binary | mode);
    file << bytes;
    // Flushes what is still buffered, so that the check below catches a failure of that last write
    // too.
    file.close();
    if (!file) throw std::runtime_error(path + " could not be written");
}

}  // namespace

std::string DataFolder::Read(const std::string& name) const {
    if (m_Directory.empty()) return m_InMemory.contains(name) ? m_InMemory.at(name) : std::string();
    // Not as a stream: one of a pipe would wait for a writer, and one of a device might never end.
    try {
        return store::ReadWhole(PathOf(name));
    } catch (const StorageError&) {
        return {};
    }
}

size_t DataFolder::Size(const std::string& name) const {
    if (m_Directory.empty()) return m_InMemory.contains(name) ? m_InMemory.at(name).size() : 0;
    std::error_code error;
    const size_t size = std::filesystem::file_size(PathOf(name), error);
    // On an error `file_size` gives the largest value, not 0.
    return error ? 0 : size;
}

void DataFolder::Write(const std::string& name, std::string_view bytes) {
    if (m_Directory.empty()) {
        m_InMemory[name] = bytes;
        return;
    }
    // Beside the target, so that the rename stays within one directory; if writing the draft
    // throws, the old file is untouched.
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
