#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <string>
#include <string_view>

#include "engine/storage/PrefStore.h"

/// What the parts of the preference store share of SQLite: its statements, and the kinds of failure that a start
/// tells apart.
namespace engine::store {

/// The file holds something other than a whole preference store.
struct DamagedError : StorageError {
    using StorageError::StorageError;
};

/// The disk failed to read or write the file, which says nothing of the file itself.
struct DiskError : StorageError {
    enum class Kind { Read, Write, Memory, Other };
    DiskError(Kind what, const std::string& message) : StorageError(message), kind(what) {}
    Kind kind;
};

DiskError::Kind KindOf(int extendedCode);

/// Throws the connection's last failure as the kind of error that it is.
[[noreturn]] void Fail(sqlite3* connection);
void Execute(sqlite3* connection, const char* sql);

/// Stored beside each value, so that a bit of it or of its key that changes on the disk shows as damage.
sqlite3_int64 RowChecksum(std::string_view key, const PrefValue& value);

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : m_Connection(connection) {
        if (sqlite3_prepare_v2(connection, sql, -1, &m_Handle, nullptr) != SQLITE_OK) Fail(connection);
    }
    ~Statement() { sqlite3_finalize(m_Handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value) { sqlite3_bind_int(m_Handle, index, value); }
    void Bind(int index, sqlite3_int64 value) { sqlite3_bind_int64(m_Handle, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(m_Handle, index, value); }
    void Bind(int index, const std::string& value) {
        sqlite3_bind_text64(m_Handle, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    /// False when there are no more rows, which also readies it to run again.
    bool Step() {
        const int result = sqlite3_step(m_Handle);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) Fail(m_Connection);
        sqlite3_reset(m_Handle);
        return false;
    }

    bool IsNull(int column) const { return sqlite3_column_type(m_Handle, column) == SQLITE_NULL; }
    sqlite3_int64 Integer(int column) const { return sqlite3_column_int64(m_Handle, column); }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Handle, column));
        return text ? std::string(text, sqlite3_column_bytes(m_Handle, column)) : std::string();
    }

    PrefValue Value(int column) const {
        switch (sqlite3_column_type(m_Handle, column)) {
            // Read whole: a count beyond 32 bits is none that the game wrote, and reads as a value of another kind,
            // so that the game puts its own fallback in its place rather than the end of the range.
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = sqlite3_column_int64(m_Handle, column);
                if (number < INT_MIN || number > INT_MAX) return std::to_string(number);
                return static_cast<int>(number);
            }
            // A double beyond a float's range has no float: it stops at the end of the range.
            case SQLITE_FLOAT:
                return static_cast<float>(std::clamp(sqlite3_column_double(m_Handle, column),
                                                     double{-std::numeric_limits<float>::max()},
                                                     double{std::numeric_limits<float>::max()}));
            default: return Text(column);
        }
    }

private:
    sqlite3* m_Connection;
    sqlite3_stmt* m_Handle = nullptr;
};

}  // namespace engine::store
