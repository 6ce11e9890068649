#include "engine/storage/PrefDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <thread>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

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

DiskError::Kind KindOf(int extendedCode) {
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

/// What the player is told when the disk stops the start.
std::string StartFailure(const DiskError& error, const std::string& path) {
    switch (error.kind) {
        case DiskError::Kind::Read:
            return fmt::format(
                "The game cannot start: the disk fails to read the saved data in {} ({}). Nothing has been changed. "
                "Check the disk, then start the game again.",
                path, error.what());
        case DiskError::Kind::Write:
            return fmt::format(
                "The game cannot start: the disk fails to write the saved data in {} ({}). Nothing has been lost. "
                "Check the disk, then start the game again.",
                path, error.what());
        case DiskError::Kind::Memory:
            return fmt::format(
                "The game cannot start: there is not enough memory to read the saved data in {} ({}). Nothing has "
                "been changed. Close other programs, then start the game again.",
                path, error.what());
        case DiskError::Kind::Other: break;
    }
    return fmt::format(
        "The game cannot start: the disk fails to give access to the saved data in {} ({}). Nothing has been changed. "
        "Check the disk, then start the game again.",
        path, error.what());
}

/// A disk that fails now and then fails one try, and most damage stays what it is, so a few tries tell them apart.
constexpr int kStartAttempts = 3;
constexpr auto kBetweenAttempts = std::chrono::milliseconds(50);
/// How long a save waits for another program that is writing the file, before it fails and is tried again later.
constexpr int kBusyWaitMs = 1000;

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

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : m_Connection(connection) {
        if (sqlite3_prepare_v2(connection, sql, -1, &m_Handle, nullptr) != SQLITE_OK) Fail(connection);
    }
    ~Statement() { sqlite3_finalize(m_Handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value) { sqlite3_bind_int(m_Handle, index, value); }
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

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Handle, column));
        return text ? std::string(text, sqlite3_column_bytes(m_Handle, column)) : std::string();
    }

    PrefValue Value(int column) const {
        switch (sqlite3_column_type(m_Handle, column)) {
            // Read whole, so that a count beyond the range stops at its end instead of wrapping.
            case SQLITE_INTEGER:
                return static_cast<int>(
                    std::clamp<sqlite3_int64>(sqlite3_column_int64(m_Handle, column), INT_MIN, INT_MAX));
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

/// The file that the folder's store really is, followed through links, even one whose file is not there yet.
std::string StorePath(const std::string& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    fs::path path = fs::absolute(directory) / "prefs.db";
    for (int depth = 0; depth < 40 && fs::is_symlink(fs::symlink_status(path, error)); ++depth) {
        const fs::path target = fs::read_symlink(path, error);
        if (error) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    const fs::path folder = fs::weakly_canonical(path.parent_path(), error);
    return error ? path : folder / path.filename();
}

/// A lock on the file itself, which every link to it shares. The kernel drops it with the process, so a crash leaves
/// none behind. Answers the handle that holds it.
int LockFile(const std::string& path) {
    const std::string directory = fs::path(path).parent_path();
    std::error_code error;
    fs::create_directories(directory, error);
    if (!error && access(directory.c_str(), W_OK) != 0) {
        // Found now, rather than at the first save.
        throw StorageError(
            fmt::format("The game cannot save in {}: {}. Make it writable, or choose another --data-dir.", directory,
                        std::strerror(errno)));
    }
    const int handle = error ? -1 : open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (handle < 0) {
        throw StorageError(fmt::format("Cannot use {} for the player's data: {}", path,
                                       error ? error.message() : std::strerror(errno)));
    }
    if (flock(handle, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            close(handle);
            throw StorageError(fmt::format(
                "The game is already running on the data in {}. Close it first, or choose another --data-dir.",
                directory));
        }
        // Some file systems cannot lock; the game runs, but nothing keeps a second copy off the same data.
        Log::Warning("Cannot lock {} ({}): another copy of the game started on the same data would not be stopped",
                     path, std::strerror(errno));
    }
    return handle;
}

/// Reads the whole file once. The check that follows tells of a page that the disk failed to read as it tells of
/// damage, and in words that do not always say which, so the disk is asked first.
void ReadThrough(int handle, const std::string& path) {
    std::vector<char> buffer(1 << 16);
    for (off_t offset = 0;;) {
        const ssize_t read = pread(handle, buffer.data(), buffer.size(), offset);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0)
            throw DiskError(DiskError::Kind::Read,
                            fmt::format("Cannot read {} at byte {}: {}", path, offset, std::strerror(errno)));
        if (read == 0) return;
        offset += read;
    }
}

/// The whole file, or nothing when there is none.
std::string ReadWhole(const std::string& path) {
    const int handle = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) {
        if (errno == ENOENT) return {};
        throw DiskError(DiskError::Kind::Read, fmt::format("Cannot open {}: {}", path, std::strerror(errno)));
    }
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t read = pread(handle, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) {
            const std::string reason = std::strerror(errno);
            close(handle);
            throw DiskError(DiskError::Kind::Read,
                            fmt::format("Cannot read {} at byte {}: {}", path, bytes.size(), reason));
        }
        if (read == 0) break;
        bytes.append(buffer, read);
    }
    close(handle);
    return bytes;
}

uint32_t BigEndian(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t index = 0; index < 4; ++index) value = value << 8 | static_cast<uint8_t>(bytes[at + index]);
    return value;
}

/// The running checksum of the log of changes, over whole 8-byte steps.
struct LogChecksum {
    bool isBigEndian = false;
    uint32_t first = 0;
    uint32_t second = 0;

    void Add(const std::string& bytes, size_t from, size_t size) {
        for (size_t at = from; at < from + size; at += 8) {
            uint32_t x0 = 0;
            uint32_t x1 = 0;
            std::memcpy(&x0, bytes.data() + at, 4);
            std::memcpy(&x1, bytes.data() + at + 4, 4);
            if (isBigEndian) {
                x0 = BigEndian(bytes, at);
                x1 = BigEndian(bytes, at + 4);
            }
            first += x0 + second;
            second += x1 + first;
        }
    }
    bool Matches(const std::string& bytes, size_t at) const {
        return BigEndian(bytes, at) == first && BigEndian(bytes, at + 4) == second;
    }
};

/// SQLite takes the log of changes up to its first frame that does not check out, and drops the rest in silence: the
/// right thing after a kill or a power cut, which tear the frame being written. In a log that is being reused, such a
/// frame can be a new header over the old page, and the frames after it old ones of the same log, commits among them.
/// A bad frame is damage only when a later commit still checks out from the checksum that the bad frame stores,
/// which shows that its own bytes changed after it was written, and a bad header before whole frames is damage too:
/// either would lose those commits unseen. Empty when there is none.
std::string FindLogDamage(const std::string& log) {
    constexpr size_t kHeader = 32;
    constexpr size_t kFrameHeader = 24;
    if (log.size() < kHeader) return {};
    const uint32_t magic = BigEndian(log, 0);
    const uint32_t pageSize = BigEndian(log, 8);
    LogChecksum checksum{magic == 0x377f0683};
    const bool isPageSize = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
    const bool isHeader = (magic & ~1u) == 0x377f0682 && BigEndian(log, 4) == 3007000 && isPageSize;
    if (isHeader) checksum.Add(log, 0, 24);
    if (!isHeader || !checksum.Matches(log, 24)) {
        // The smallest page leaves room for a frame, so that nothing is claimed of a header alone.
        return log.size() >= kHeader + kFrameHeader + 512 ? "its header does not check out" : "";
    }
    const size_t frameSize = kFrameHeader + pageSize;
    const uint32_t salts[] = {BigEndian(log, 16), BigEndian(log, 20)};
    const auto isOurs = [&](size_t frame) {
        return BigEndian(log, frame + 8) == salts[0] && BigEndian(log, frame + 12) == salts[1];
    };
    size_t frame = kHeader;
    for (; frame + frameSize <= log.size(); frame += frameSize) {
        checksum.Add(log, frame, 8);
        checksum.Add(log, frame + kFrameHeader, pageSize);
        if (!isOurs(frame) || !checksum.Matches(log, frame + 16)) break;
    }
    const size_t bad = frame;
    if (bad + frameSize > log.size()) return {};
    checksum.first = BigEndian(log, bad + 16);
    checksum.second = BigEndian(log, bad + 20);
    for (frame += frameSize; frame + frameSize <= log.size(); frame += frameSize) {
        checksum.Add(log, frame, 8);
        checksum.Add(log, frame + kFrameHeader, pageSize);
        if (!isOurs(frame) || !checksum.Matches(log, frame + 16)) break;
        if (BigEndian(log, frame + 4) != 0) {
            return fmt::format("frame {} does not check out, and a later commit follows it",
                               (bad - kHeader) / frameSize + 1);
        }
    }
    return {};
}

void CheckIntegrity(sqlite3* connection) {
    Statement check(connection, "PRAGMA integrity_check(1)");
    if (!check.Step()) return;
    const std::string finding = check.Text(0);
    if (finding != "ok") throw DamagedError(finding);
}

/// Every row that can still be read, found by way of the table and of its index, from both ends, since each way
/// stops at the first page that it cannot read.
PrefValues Salvage(sqlite3* connection) {
    PrefValues values;
    for (const char* sql : {"SELECT key, value FROM prefs WHERE value IS NOT NULL ORDER BY rowid",
                            "SELECT key, value FROM prefs WHERE value IS NOT NULL ORDER BY rowid DESC",
                            "SELECT key, value FROM prefs INDEXED BY sqlite_autoindex_prefs_1 WHERE value IS NOT NULL "
                            "ORDER BY key",
                            "SELECT key, value FROM prefs INDEXED BY sqlite_autoindex_prefs_1 WHERE value IS NOT NULL "
                            "ORDER BY key DESC"}) {
        try {
            Statement rows(connection, sql);
            while (rows.Step()) values.emplace(rows.Text(0), rows.Value(1));
        } catch (const StorageError&) {
        }
    }
    return values;
}

}  // namespace

PrefDatabase::PrefDatabase(const std::string& directory)
    : m_Path(StorePath(directory)), m_Lock(LockFile(m_Path)), m_Connection(nullptr, sqlite3_close) {}

PrefDatabase::~PrefDatabase() {
    m_Connection.reset();
    close(m_Lock);
}

PrefValues PrefDatabase::Load() {
    // Left by a recovery that was cut short: a salvage not yet whole goes, and the damaged file, still in place, is
    // recovered again; a whole one takes its place, as it would have.
    RemoveRecovering();
    if (fs::exists(RecoveredPath())) {
        try {
            FinishRecovery();
        } catch (const StorageError& error) {
            throw StorageError(fmt::format(
                "The game cannot start: the data read from the damaged {} cannot be moved into its place ({}). It is "
                "kept as {}. Check the disk, then start the game again.",
                m_Path, error.what(), RecoveredPath()));
        }
        const PrefValues values = Connect();
        m_SalvagedCount = static_cast<int>(values.size());
        return values;
    }
    try {
        for (int attempt = 1;; ++attempt) {
            try {
                return Connect();
            } catch (const DamagedError& error) {
                if (attempt < kStartAttempts) {
                    Log::Warning("The saved data looks damaged ({}); reading it again", error.what());
                } else {
                    Log::Warning("The saved data is damaged ({})", error.what());
                    return Recover();
                }
            } catch (const DiskError& error) {
                if (attempt < kStartAttempts) {
                    Log::Warning("The saved data could not be used ({}); trying again", error.what());
                } else {
                    Disconnect();
                    throw StorageError(StartFailure(error, m_Path));
                }
            }
            Disconnect();
            std::this_thread::sleep_for(kBetweenAttempts);
        }
    } catch (const StorageError&) {
        // A full disk shows only as a failed read or write, which would tell the player nothing.
        const std::string directory = fs::path(m_Path).parent_path();
        if (struct statvfs disk{}; statvfs(directory.c_str(), &disk) != 0 || disk.f_bavail > 0) throw;
        throw StorageError(fmt::format(
            "The game cannot start: the disk that holds {} is full. Free some space, or choose another --data-dir.",
            directory));
    }
}

PrefValues PrefDatabase::Connect() {
    // Through the handle that holds the lock: closing any other would drop SQLite's own locks on the file.
    ReadThrough(m_Lock, m_Path);
    const std::string logDamage = FindLogDamage(ReadWhole(m_Path + "-wal"));
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(m_Path.c_str(), &connection);
    m_Connection.reset(connection);
    if (opened != SQLITE_OK) {
        const std::string message = fmt::format("Cannot open {}: {}", m_Path, sqlite3_errstr(opened));
        const int code = connection ? sqlite3_extended_errcode(connection) : opened;
        if ((opened & 0xFF) == SQLITE_IOERR || (opened & 0xFF) == SQLITE_NOMEM) throw DiskError(KindOf(code), message);
        throw StorageError(message);
    }

    // Another program may be reading or writing it for a moment.
    sqlite3_busy_timeout(connection, kBusyWaitMs);
    // Open, so that what the log still holds can be salvaged.
    if (!logDamage.empty()) throw DamagedError(fmt::format("{}-wal: {}", m_Path, logDamage));
    CheckIntegrity(connection);
    // NORMAL keeps a commit from waiting for the disk in mid-game; a power cut still leaves whole transactions.
    Execute(connection,
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    PrefValues values;
    Statement rows(connection, "SELECT key, value FROM prefs WHERE value IS NOT NULL");
    while (rows.Step()) values.emplace(rows.Text(0), rows.Value(1));
    return values;
}

PrefValues PrefDatabase::Recover() {
    PrefValues salvaged;
    if (m_Connection) salvaged = Salvage(m_Connection.get());
    Disconnect();
    // Built whole beside the damaged file, which stays in place until the new one is on disk: a failure or a kill in
    // the meantime leaves the damaged file to be recovered again at the next start.
    const std::string recovering = RecoveringPath();
    try {
        RemoveRecovering();
        sqlite3* connection = nullptr;
        const int opened = sqlite3_open(recovering.c_str(), &connection);
        m_Connection.reset(connection);
        if (opened != SQLITE_OK) Fail(connection);
        Execute(connection, "PRAGMA synchronous = FULL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
        std::set<std::string, std::less<>> keys;
        for (const auto& [key, value] : salvaged) keys.insert(key);
        Store(keys, salvaged);
        m_Connection.reset();
        // Whole on the disk from here: a failure or a kill from now on leaves it to be moved into place at the next
        // start.
        if (rename(recovering.c_str(), RecoveredPath().c_str()) != 0) {
            throw StorageError(fmt::format("Cannot keep {}: {}", recovering, std::strerror(errno)));
        }
    } catch (const StorageError& error) {
        m_Connection.reset();
        RemoveRecovering();
        throw StorageError(fmt::format(
            "The game cannot start: the saved data in {} is damaged, and what can still be read from it cannot be "
            "stored ({}). Nothing has been lost. Check the disk, then start the game again.",
            m_Path, error.what()));
    }
    try {
        FinishRecovery();
    } catch (const StorageError& error) {
        throw StorageError(fmt::format(
            "The game cannot start: the data read from the damaged {} cannot be moved into its place ({}). It is "
            "kept as {}, and is used at the next start. Check the disk, then start the game again.",
            m_Path, error.what(), RecoveredPath()));
    }
    m_SalvagedCount = static_cast<int>(salvaged.size());
    Log::Warning("{} values of it could still be read, and are kept", salvaged.size());
    Connect();
    return salvaged;
}

void PrefDatabase::FinishRecovery() {
    const std::string recovered = RecoveredPath();
    // Locked before it takes the damaged file's place, so that no other copy of the game can come between.
    int newLock = LockFile(recovered);
    try {
        SyncDirectory();
        SetAside();
        if (rename(recovered.c_str(), m_Path.c_str()) != 0) {
            throw StorageError(fmt::format("Cannot move {} into place: {}", recovered, std::strerror(errno)));
        }
        close(std::exchange(m_Lock, std::exchange(newLock, -1)));
        SyncDirectory();
    } catch (const StorageError&) {
        if (newLock >= 0) close(newLock);
        throw;
    }
}

std::string PrefDatabase::RecoveringPath() const { return m_Path + ".recovering"; }

std::string PrefDatabase::RecoveredPath() const { return m_Path + ".recovered"; }

void PrefDatabase::RemoveRecovering() const {
    for (const char* suffix : {"-journal", ""}) {
        std::error_code error;
        fs::remove(RecoveringPath() + suffix, error);
    }
}

void PrefDatabase::SyncDirectory() const {
    const std::string directory = fs::path(m_Path).parent_path();
    const int handle = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0 || fsync(handle) != 0) {
        const std::string reason = std::strerror(errno);
        if (handle >= 0) close(handle);
        throw StorageError(fmt::format("Cannot flush {}: {}", directory, reason));
    }
    close(handle);
}

PrefDatabase::Presence PrefDatabase::Check() const {
    struct stat named {};
    if (stat(m_Path.c_str(), &named) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? Presence::Gone : Presence::Here;
    }
    struct stat held {};
    if (fstat(m_Lock, &held) != 0 || (held.st_dev == named.st_dev && held.st_ino == named.st_ino)) {
        return Presence::Here;
    }
    return Presence::Replaced;
}

void PrefDatabase::Disconnect() {
    // Closing would otherwise fold the write-ahead log into a file that has not been read whole.
    if (m_Connection) sqlite3_db_config(m_Connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    m_Connection.reset();
}

void PrefDatabase::SetAside() {
    int number = 1;
    const auto newPath = [&] { return fmt::format("{}.damaged-{}", m_Path, number); };
    // One that a recovery cut short has linked already is the same file, and is set aside once.
    std::error_code unlike;
    const auto isDamagedFile = [&] { return fs::equivalent(newPath(), m_Path, unlike); };
    while ((fs::exists(newPath()) || fs::exists(newPath() + "-wal")) && !isDamagedFile()) ++number;
    // Copies first, and the log of changes goes only once both are whole: a log must never meet another database.
    for (const char* suffix : {"", "-wal"}) {
        const std::string from = m_Path + suffix;
        const std::string to = newPath() + suffix;
        if (!fs::exists(from) || fs::equivalent(from, to, unlike)) continue;
        if (link(from.c_str(), to.c_str()) == 0) continue;
        // A disk without hard links gets a copy, which must be on it before the damaged file goes.
        std::error_code error;
        fs::copy_file(from, to, error);
        if (error) throw StorageError(fmt::format("Cannot set the damaged {} aside: {}", from, error.message()));
        const int handle = open(to.c_str(), O_RDONLY | O_CLOEXEC);
        if (handle < 0 || fsync(handle) != 0) {
            const std::string reason = std::strerror(errno);
            if (handle >= 0) close(handle);
            throw StorageError(fmt::format("Cannot set the damaged {} aside: {}", from, reason));
        }
        close(handle);
    }
    SyncDirectory();
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code error;
        fs::remove(m_Path + suffix, error);
        if (error) throw StorageError(fmt::format("Cannot set the damaged {} aside: {}", m_Path, error.message()));
    }
    // Gone for good before the salvage comes in.
    SyncDirectory();
    m_SetAsidePath = newPath();
    Log::Warning("It is kept as {}, and the game starts afresh", m_SetAsidePath);
}

void PrefDatabase::Store(const std::set<std::string, std::less<>>& keys, const PrefValues& values) {
    sqlite3* connection = m_Connection.get();
    // Once a wait has been in vain, the tries that follow do not hold up the game until one succeeds.
    sqlite3_busy_timeout(connection, m_IsPatient ? kBusyWaitMs : 0);
    try {
        Execute(connection, "BEGIN IMMEDIATE");
        Statement store(connection, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        Statement erase(connection, "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            Statement& statement = found == values.end() ? erase : store;
            statement.Bind(1, key);
            if (found != values.end()) std::visit([&](const auto& value) { store.Bind(2, value); }, found->second);
            statement.Step();
        }
        Execute(connection, "COMMIT");
        m_IsPatient = true;
    } catch (const StorageError&) {
        m_IsPatient = sqlite3_errcode(connection) != SQLITE_BUSY;
        // SQLite rolls some failures back by itself; this one then fails, harmlessly.
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefDatabase::Sync() {
    if (sqlite3_wal_checkpoint(m_Connection.get(), nullptr) != SQLITE_OK) {
        Log::Warning("Could not flush {}: {}", m_Path, sqlite3_errmsg(m_Connection.get()));
    }
}

}  // namespace engine
