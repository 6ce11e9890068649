#include "engine/storage/PrefDatabase.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StartMessages.h"
#include "engine/storage/LogCheck.h"
#include "engine/storage/StoreFile.h"
#include "engine/storage/StoreSql.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using store::DamagedError;
using store::DiskError;
using store::Execute;
using store::Fail;
using store::FindLogDamage;
using store::KindOf;
using store::LockFile;
using store::ReadThrough;
using store::ReadWhole;
using store::RowChecksum;
using store::Statement;
using store::StorePath;

/// What the player is told when the disk stops the start, after a damaged file was set aside, if one was.
std::string StartFailure(const DiskError& error, const std::string& path, const std::string& setAside) {
    std::string cause = fmt::format(start::kNoAccess, path);
    std::string_view unchanged = start::kNothingChanged;
    std::string_view advice = start::kCheckDisk;
    switch (error.kind) {
        case DiskError::Kind::Read: cause = fmt::format(start::kNoRead, path); break;
        case DiskError::Kind::Write:
            cause = fmt::format(start::kNoWrite, path);
            unchanged = start::kNothingLost;
            break;
        case DiskError::Kind::Memory:
            cause = fmt::format(start::kNoMemory, path);
            advice = start::kCloseOthers;
            break;
        case DiskError::Kind::Other: break;
    }
    const std::string outcome = setAside.empty() ? std::string(unchanged) : fmt::format(start::kDamagedKept, setAside);
    return fmt::format(start::kDiskFailure, cause, error.what(), outcome, advice);
}

/// A disk that fails now and then fails one try, and most damage stays what it is, so a few tries tell them apart.
constexpr int kStartAttempts = 3;
constexpr auto kBetweenAttempts = std::chrono::milliseconds(50);
/// How long a save waits for another program that is writing the file, before it fails and is tried again later.
constexpr int kBusyWaitMs = 1000;

void CheckIntegrity(sqlite3* connection) {
    Statement check(connection, "PRAGMA integrity_check(1)");
    if (!check.Step()) return;
    const std::string finding = check.Text(0);
    if (finding != "ok") throw DamagedError(finding);
}

bool IsMarked(sqlite3* connection) {
    Statement id(connection, "PRAGMA application_id");
    return id.Step() && id.Integer(0) == PrefDatabase::kApplicationId;
}

/// The game's store, one that an older version made, or a file that is empty so far.
bool IsOurs(sqlite3* connection) {
    if (IsMarked(connection)) return true;
    Statement id(connection, "PRAGMA application_id");
    if (id.Step() && id.Integer(0) != 0) return false;
    std::vector<std::string> tables;
    Statement schema(connection, "SELECT sql FROM sqlite_schema WHERE type != 'index'");
    while (schema.Step()) tables.push_back(schema.Text(0));
    if (tables.empty()) {
        Statement pages(connection, "PRAGMA page_count");
        return pages.Step() && pages.Integer(0) == 0;
    }
    return tables.size() == 1 && tables[0].starts_with("CREATE TABLE prefs(key TEXT PRIMARY KEY, value");
}

/// Which file a name stands for now; none when there is none.
PrefDatabase::FileId FileIdOf(const std::string& path) {
    struct stat named {};
    if (stat(path.c_str(), &named) != 0) return {};
    return {named.st_dev, named.st_ino};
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
    // recovered again; a whole one takes its place, as it would have, once the file in place is found damaged in its
    // turn. A sound store beside one is kept: the salvage is older than it.
    RemoveRecovering();
    const bool hasSalvage = fs::exists(RecoveredPath());
    bool isRecovered = false;
    const auto finishRecovery = [&] {
        Disconnect();
        try {
            FinishRecovery();
        } catch (const StorageError& failure) {
            throw StorageError(fmt::format(start::kSalvageNotMoved, m_Path, failure.what(), RecoveredPath()));
        }
        isRecovered = true;
    };
    try {
        // Cut short once the damaged file had begun to be set aside: without its log, which has gone, that file may
        // read as sound and older than the salvage, and a connection to it would make it a new log.
        if (hasSalvage && IsSetAsideBegun()) {
            Log::Warning("A recovery was cut short; what was read from the damaged saved data takes its place");
            finishRecovery();
        }
        for (int attempt = 1;; ++attempt) {
            try {
                PrefValues values = Connect();
                if (hasSalvage && !isRecovered) SetAsideOldSalvage();
                return TakeNotes(std::move(values), isRecovered);
            } catch (const DamagedError& error) {
                if (attempt < kStartAttempts) {
                    Log::Warning("The saved data looks damaged ({}); reading it again", error.what());
                } else if (isRecovered) {
                    Disconnect();
                    throw StorageError(fmt::format(start::kSalvageDamaged, error.what(), m_SetAsidePath));
                } else if (hasSalvage) {
                    Log::Warning("The saved data is damaged ({}); what was read from it before takes its place",
                                 error.what());
                    finishRecovery();
                    attempt = 0;
                    continue;
                } else {
                    Log::Warning("The saved data is damaged ({})", error.what());
                    // From here on the start reads the salvage, and a failure of the disk is one like any other.
                    Recover();
                    isRecovered = true;
                    attempt = 0;
                    continue;
                }
            } catch (const DiskError& error) {
                if (attempt < kStartAttempts) {
                    Log::Warning("The saved data could not be used ({}); trying again", error.what());
                } else {
                    Disconnect();
                    throw StorageError(StartFailure(error, m_Path, m_SetAsidePath));
                }
            }
            Disconnect();
            std::this_thread::sleep_for(kBetweenAttempts);
        }
    } catch (const StorageError&) {
        // A full disk shows only as a failed read or write, which would tell the player nothing.
        const std::string directory = fs::path(m_Path).parent_path();
        if (struct statvfs disk{}; statvfs(directory.c_str(), &disk) != 0 || disk.f_bavail > 0) throw;
        throw StorageError(fmt::format(start::kDiskFull, directory));
    }
}

PrefValues PrefDatabase::TakeNotes(PrefValues values, bool isRecovered) {
    const auto setAside = values.find(kSetAsideKey);
    if (const auto* path = setAside == values.end() ? nullptr : std::get_if<std::string>(&setAside->second)) {
        m_SetAsidePath = *path;
    }
    if (const auto foreign = values.find(kForeignKey); foreign != values.end()) {
        m_IsForeignSetAside = true;
        values.erase(foreign);
    }
    if (const auto lost = values.find(kChangesLostKey); lost != values.end()) {
        m_AreChangesLost = true;
        values.erase(lost);
    }
    const auto salvaged = values.find(kSalvagedKey);
    if (const auto* count = salvaged == values.end() ? nullptr : std::get_if<int>(&salvaged->second)) {
        m_SalvagedCount = *count;
    } else if (isRecovered) {
        // Made by a version that kept no notes.
        m_SalvagedCount = static_cast<int>(values.size());
    }
    if (setAside != values.end()) values.erase(setAside);
    if (salvaged != values.end()) values.erase(salvaged);
    return values;
}

PrefValues PrefDatabase::Connect() {
    // Those of a connection before this one, which may have been to a file since set aside, whose log is gone.
    m_Log = {};
    m_SharedMemory = {};
    // Through the handle that holds the lock: closing any other would drop SQLite's own locks on the file.
    ReadThrough(m_Lock, m_Path);
    const std::string logDamage = FindLogDamage(ReadWhole(m_Path + "-wal"));
    // SQLite opens it itself: in place of a directory it would go on without ever saving, and a pipe fails as a disk.
    std::error_code unknown;
    if (const auto type = fs::status(m_Path + "-shm", unknown).type();
        type != fs::file_type::regular && type != fs::file_type::not_found && type != fs::file_type::none) {
        throw store::NotAFileError(m_Path + "-shm");
    }
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(m_Path.c_str(), &connection);
    m_Connection.reset(connection);
    if (opened != SQLITE_OK) {
        const std::string message = fmt::format(start::kCannotOpen, m_Path, sqlite3_errstr(opened));
        const int code = connection ? sqlite3_extended_errcode(connection) : opened;
        if ((opened & 0xFF) == SQLITE_IOERR || (opened & 0xFF) == SQLITE_NOMEM) throw DiskError(KindOf(code), message);
        throw StorageError(message);
    }

    // SQLite opens a file read-only, in silence, when the disk refuses it once for writing; no save would work.
    if (sqlite3_db_readonly(connection, "main") == 1) {
        throw DiskError(DiskError::Kind::Other, fmt::format(start::kCannotOpenForWriting, m_Path));
    }
    // Another program may be reading or writing it for a moment.
    sqlite3_busy_timeout(connection, kBusyWaitMs);
    // Open, so that what the log still holds can be salvaged.
    m_IsLogDamaged = !logDamage.empty();
    if (m_IsLogDamaged) throw DamagedError(fmt::format(start::kLogDamaged, m_Path, logDamage));
    CheckIntegrity(connection);
    // Read before anything is written into it.
    m_IsForeign = !IsOurs(connection);
    if (m_IsForeign) throw DamagedError(fmt::format(start::kNotMadeByGame, m_Path));
    const auto hasColumn = [&](const char* column) {
        return sqlite3_table_column_metadata(connection, "main", "prefs", column, nullptr, nullptr, nullptr, nullptr,
                                             nullptr) == SQLITE_OK;
    };
    // All read before anything is written, so that a damaged file is set aside as it was.
    const bool hasChecksums = hasColumn("checksum");
    PrefValues values;
    if (hasColumn("key")) {
        Statement rows(connection,
                       hasChecksums ? "SELECT key, value, checksum FROM prefs" : "SELECT key, value, NULL FROM prefs");
        while (rows.Step()) {
            std::string key = rows.Text(0);
            // The game deletes a key rather than store nothing under it.
            if (rows.IsNull(1)) throw DamagedError(fmt::format(start::kValueEmpty, m_Path, key));
            PrefValue value = rows.Value(1);
            if (!rows.IsNull(2) && rows.Integer(2) != RowChecksum(key, value)) {
                throw DamagedError(fmt::format(start::kValueMismatch, m_Path, key));
            }
            values.emplace(std::move(key), std::move(value));
        }
    }
    // Made whole or not at all, so that a file with no table is never the game's.
    if (!IsMarked(connection)) {
        Execute(connection, fmt::format("BEGIN IMMEDIATE; PRAGMA application_id = {}; CREATE TABLE IF NOT EXISTS "
                                        "prefs(key TEXT PRIMARY KEY, value, checksum INTEGER); COMMIT",
                                        kApplicationId)
                                .c_str());
    }
    // NORMAL keeps a commit from waiting for the disk in mid-game; a power cut still leaves whole transactions.
    Execute(connection, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // A store from before the checksums gets them as its values are written.
    if (!hasColumn("checksum")) Execute(connection, "ALTER TABLE prefs ADD COLUMN checksum INTEGER");
    NoteLogFiles();
    return values;
}

void PrefDatabase::NoteLogFiles() {
    // A recovery's connection writes a file of another name, and the logs beside the store are the damaged file's.
    if (!IsStoreConnection()) return;
    // SQLite keeps them open from the first transaction that needs them on, as long as it runs.
    if (!m_Log) m_Log = FileIdOf(m_Path + "-wal");
    if (!m_SharedMemory) m_SharedMemory = FileIdOf(m_Path + "-shm");
}

void PrefDatabase::SyncDirectory() const { store::SyncDirectory(fs::path(m_Path).parent_path()); }

PrefDatabase::Presence PrefDatabase::Check() const {
    struct stat named {};
    if (stat(m_Path.c_str(), &named) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? Presence::Gone : Presence::Here;
    }
    struct stat held {};
    if (fstat(m_Lock, &held) == 0 && (held.st_dev != named.st_dev || held.st_ino != named.st_ino)) {
        return Presence::Replaced;
    }
    // Without its log of changes, the file lacks every commit since the last checkpoint.
    if (m_Log && !FileIdOf(m_Path + "-wal")) return Presence::LogGone;
    return Presence::Here;
}

void PrefDatabase::Abandon() {
    // Closing would fold the log into the file, and delete the log by its name, which may be another program's now.
    Disconnect();
    // Ours still, unless the other program put files of its own there: a log must never meet another database.
    for (const auto& [suffix, id] : {std::pair{"-wal", m_Log}, std::pair{"-shm", m_SharedMemory}}) {
        const std::string path = m_Path + suffix;
        if (id && FileIdOf(path) == id && unlink(path.c_str()) != 0) {
            Log::Warning("Cannot remove {}, which belongs to the replaced store: {}", path, std::strerror(errno));
        }
    }
    m_Log = {};
    m_SharedMemory = {};
}

void PrefDatabase::Disconnect() {
    // Closing would otherwise fold the write-ahead log into a file that has not been read whole.
    if (m_Connection) sqlite3_db_config(m_Connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    m_Connection.reset();
}

bool PrefDatabase::IsStoreConnection() const {
    const char* file = m_Connection ? sqlite3_db_filename(m_Connection.get(), "main") : nullptr;
    return file && file == m_Path;
}

void PrefDatabase::Reopen() {
    Disconnect();
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(m_Path.c_str(), &connection);
    m_Connection.reset(connection);
    if (opened != SQLITE_OK) Fail(connection);
    if (sqlite3_db_readonly(connection, "main") == 1) {
        throw DiskError(DiskError::Kind::Write, fmt::format(start::kCannotOpenForWriting, m_Path));
    }
    Execute(connection, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    m_Log = {};
    m_SharedMemory = {};
    NoteLogFiles();
}

void PrefDatabase::Store(const std::set<std::string, std::less<>>& keys, const PrefValues& values) {
    // A connection that the disk let open only for reading can never save: it is opened again, as a retry.
    if (!m_Connection || (IsStoreConnection() && sqlite3_db_readonly(m_Connection.get(), "main") == 1)) Reopen();
    sqlite3* connection = m_Connection.get();
    // Once a wait has been in vain, the tries that follow do not hold up the game until one succeeds.
    sqlite3_busy_timeout(connection, m_IsPatient ? kBusyWaitMs : 0);
    try {
        Execute(connection, "BEGIN IMMEDIATE");
        Statement store(connection, "INSERT OR REPLACE INTO prefs(key, value, checksum) VALUES(?, ?, ?)");
        Statement erase(connection, "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            Statement& statement = found == values.end() ? erase : store;
            statement.Bind(1, key);
            if (found != values.end()) {
                std::visit([&](const auto& value) { store.Bind(2, value); }, found->second);
                store.Bind(3, RowChecksum(key, found->second));
            }
            statement.Step();
        }
        Execute(connection, "COMMIT");
        m_IsPatient = true;
        NoteLogFiles();
    } catch (const StorageError&) {
        m_IsPatient = sqlite3_errcode(connection) != SQLITE_BUSY;
        // SQLite rolls some failures back by itself; this one then fails, harmlessly.
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefDatabase::Sync() {
    if (!m_Connection) return;
    if (sqlite3_wal_checkpoint(m_Connection.get(), nullptr) != SQLITE_OK) {
        Log::Warning("Could not flush {}: {}", m_Path, sqlite3_errmsg(m_Connection.get()));
    }
}

}  // namespace engine
