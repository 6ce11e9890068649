/*
 * Turns SQLite's failures into the store's own exceptions and computes the checksum kept with a
 * row. Execute hands a failed call to Fail, as Statement does, and Fail reads the connection's
 * last error, so it must run before another call on that connection replaces it.
 */
#include "engine/storage/StoreSql.h"

#include <fmt/core.h>

#include "engine/storage/Checksum.h"

namespace engine::store {

DiskError::Kind KindOf(int extendedCode) {
    // The low byte of an extended code is its primary code. SQLITE_IOERR_NOMEM has that of an I/O
    // error, so it needs its own test.
    if ((extendedCode & 0xFF) == SQLITE_NOMEM || extendedCode == SQLITE_IOERR_NOMEM) return DiskError::Kind::Memory;
    switch (extendedCode) {
        case SQLITE_IOERR_READ:
        case SQLITE_IOERR_SHORT_READ: return DiskError::Kind::Read;
        case SQLITE_IOERR_WRITE:
        case SQLITE_IOERR_FSYNC:
        case SQLITE_IOERR_DIR_FSYNC:
        case SQLITE_IOERR_TRUNCATE:
        case SQLITE_IOERR_DELETE:
        case SQLITE_IOERR_SHMSIZE: return DiskError::Kind::Write;
        default: return DiskError::Kind::Other;
    }
}

[[noreturn]] void Fail(sqlite3* connection) {
    const char* file = sqlite3_db_filename(connection, "main");
    const std::string message = fmt::format("{}: {}", file ? file : "prefs.db", sqlite3_errmsg(connection));
    const int code = sqlite3_errcode(connection);
    // The statements are fixed, so a plain error means that the file's table is not ours.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw DamagedError(message);
    if (code == SQLITE_IOERR || code == SQLITE_NOMEM)
        throw DiskError(KindOf(sqlite3_extended_errcode(connection)), message);
    throw StorageError(message);
}

void Execute(sqlite3* connection, const char* sql) {
    if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(connection);
}

sqlite3_int64 RowChecksum(std::string_view key, const PrefValue& value) {
    uint32_t crc = Crc32(key);
    // The zero byte parts the key from the value, and a letter gives the value's type: key "a"
    // with the number 1 sums "a", zero, "i1", and with the text "1" it ends in "t1".
    crc = Crc32(std::string_view("\0", 1), crc);
    if (const auto* number = std::get_if<int>(&value)) return Crc32(fmt::format("i{}", *number), crc);
    if (const auto* real = std::get_if<float>(&value)) return Crc32(fmt::format("f{}", *real), crc);
    return Crc32(std::get<std::string>(value), Crc32("t", crc));
}

}  // namespace engine::store
