/*
 * Reads a file block by block into a string and closes it on every way out.
 */
#include "engine/base/File.h"

#include <cstdio>
#include <memory>
#include <system_error>

namespace engine {

std::string ReadFile(const std::string& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    std::string bytes;
    char block[1 << 14];
    while (const size_t count = file ? std::fread(block, 1, sizeof block, file.get()) : 0) bytes.append(block, count);
    // A failed open is tested first, since `ferror` needs an open file.
    if (!file || std::ferror(file.get()))
        throw std::system_error(errno, std::generic_category(), "Cannot read " + path);
    return bytes;
}

}  // namespace engine
