#include "engine/storage/PrefPeek.h"

#include <fmt/core.h>

#include <cctype>
#include <filesystem>
#include <memory>

#include "engine/storage/StoreSql.h"

namespace engine {
namespace {

/// A path as a file URI takes it, whatever characters its folders' names hold.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const char letter : path) {
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) || std::string_view("/-._~").find(letter) != std::string_view::npos) {
            uri += letter;
        } else {
            uri += fmt::format("%{:02X}", byte);
        }
    }
    return uri;
}

}  // namespace

std::optional<int> PeekPrefInt(const std::string& directory, std::string_view key) try {
    const std::filesystem::path path = std::filesystem::path(directory) / "prefs.db";
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    // Immutable: no lock is taken or waited for, and neither the log nor its index is touched. What only the log
    // holds is not seen.
    sqlite3* opened = nullptr;
    const std::string uri = FileUri(path.string()) + "?immutable=1";
    const int result = sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    if (result != SQLITE_OK) return std::nullopt;
    store::Statement read(connection.get(), "SELECT value, checksum FROM prefs WHERE key = ?");
    read.Bind(1, std::string(key));
    if (!read.Step()) return std::nullopt;
    const PrefValue value = read.Value(0);
    const int* number = std::get_if<int>(&value);
    if (!number || read.IsNull(1) || read.Integer(1) != store::RowChecksum(key, value)) return std::nullopt;
    return *number;
} catch (const std::exception&) {
    return std::nullopt;
}

}  // namespace engine
