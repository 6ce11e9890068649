#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/StartMessages.h"
#include "engine/storage/PrefDatabase.h"
#include "engine/storage/StoreFile.h"
#include "engine/storage/StoreSql.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using store::Execute;
using store::Fail;
using store::LockFile;
using store::RowChecksum;
using store::Statement;

/// Every row that can still be read and checks out, found by way of the table and of its index, from both ends,
/// since each way stops at the first page that it cannot read.
PrefValues Salvage(sqlite3* connection) {
    PrefValues values;
    for (const char* order : {"ORDER BY rowid", "ORDER BY rowid DESC", "ORDER BY key", "ORDER BY key DESC"}) {
        const std::string index = order[9] == 'k' ? " INDEXED BY sqlite_autoindex_prefs_1" : "";
        // A store from before the checksums has none to check.
        for (const char* checksum : {"checksum", "NULL"}) {
            const std::string sql =
                fmt::format("SELECT key, value, {} FROM prefs{} WHERE value IS NOT NULL {}", checksum, index, order);
            std::unique_ptr<Statement> rows;
            try {
                rows = std::make_unique<Statement>(connection, sql.c_str());
            } catch (const StorageError&) {
                continue;
            }
            try {
                while (rows->Step()) {
                    std::string key = rows->Text(0);
                    PrefValue value = rows->Value(1);
                    if (rows->IsNull(2) || rows->Integer(2) == RowChecksum(key, value)) {
                        values.emplace(std::move(key), std::move(value));
                    }
                }
            } catch (const StorageError&) {
            }
            break;
        }
    }
    return values;
}

uint32_t BigEndian(const std::string& bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t index = 0; index < size; ++index) value = value << 8 | static_cast<uint8_t>(bytes[at + index]);
    return value;
}

constexpr std::string_view kMagic("SQLite format 3\0", 16);
constexpr size_t kHeader = 100;

/// The salvage of a copy in memory of a whole store, made as long as `pageSize` pages of `pages`.
PrefValues SalvageCopy(std::string bytes, size_t pageSize) {
    // A count that no store of preferences comes near is itself damage.
    constexpr size_t kMostPages = 1 << 16;
    size_t pages = (bytes.size() + pageSize - 1) / pageSize;
    if (const size_t counted = BigEndian(bytes, 28, 4); counted > pages && counted <= kMostPages) pages = counted;
    if (pages > kMostPages) return {};
    bytes.resize(pages * pageSize, '\0');
    bytes[16] = static_cast<char>(pageSize == 65536 ? 0 : pageSize >> 8);
    bytes[17] = static_cast<char>(pageSize == 65536 ? 1 : pageSize & 0xFF);
    // A copy in memory has no log of changes to read.
    bytes[18] = bytes[19] = 1;
    sqlite3* connection = nullptr;
    if (sqlite3_open(":memory:", &connection) != SQLITE_OK) {
        sqlite3_close(connection);
        return {};
    }
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(connection, sqlite3_close);
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!copy) return {};
    std::memcpy(copy, bytes.data(), bytes.size());
    if (sqlite3_deserialize(connection, "main", copy, static_cast<sqlite3_int64>(bytes.size()),
                            static_cast<sqlite3_int64>(bytes.size()),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        return {};
    }
    return Salvage(connection);
}

/// SQLite refuses every statement on a file that is shorter than its header says, or whose header has a byte
/// changed, although the pages that it still holds may hold every row. They are read from a copy in memory, made as
/// long as the header says, with the header's fixed bytes as every store has them. A page size that is no longer one
/// is tried as each that a store can have.
PrefValues SalvageCutFile(std::string bytes) {
    if (bytes.size() < kHeader) return {};
    bool isRepaired = !bytes.starts_with(kMagic);
    // The fixed fractions of a page that SQLite keeps for its cells.
    const char fixed[] = {64, 32, 32};
    for (size_t at = 0; at < 3; ++at) isRepaired = isRepaired || bytes[21 + at] != fixed[at];
    // The game's stores keep no bytes of a page for other uses.
    isRepaired = isRepaired || bytes[20] != 0;
    bytes.replace(0, kMagic.size(), kMagic);
    bytes.replace(20, 4, std::string{0, fixed[0], fixed[1], fixed[2]});
    const uint32_t sizeField = BigEndian(bytes, 16, 2);
    const size_t pageSize = sizeField == 1 ? 65536 : sizeField;
    const bool isPageSize = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
    if (isPageSize) {
        const size_t pages = std::max<size_t>(BigEndian(bytes, 28, 4), (bytes.size() + pageSize - 1) / pageSize);
        // Neither cut nor changed in its header: SQLite has read it as it is.
        if (!isRepaired && pages * pageSize <= bytes.size()) return {};
        return SalvageCopy(std::move(bytes), pageSize);
    }
    PrefValues most;
    for (size_t size = 512; size <= 65536; size *= 2) {
        if (PrefValues values = SalvageCopy(bytes, size); values.size() > most.size()) most = std::move(values);
    }
    return most;
}

}  // namespace

void PrefDatabase::Recover() {
    PrefValues salvaged;
    // Another program's values are none of the game's.
    if (m_Connection && !m_IsForeign) salvaged = Salvage(m_Connection.get());
    Disconnect();
    // Built whole beside the damaged file, which stays in place until the new one is on disk: a failure or a kill in
    // the meantime leaves the damaged file to be recovered again at the next start.
    const std::string recovering = RecoveringPath();
    try {
        // What SQLite read first holds the log of changes too, and is newer.
        if (!m_IsForeign) {
            try {
                salvaged.merge(SalvageCutFile(store::ReadWhole(m_Path)));
            } catch (const store::DamagedError&) {
                // Longer than any store: what SQLite could read of it is all there is.
            }
        }
        RemoveRecovering();
        sqlite3* connection = nullptr;
        const int opened = sqlite3_open(recovering.c_str(), &connection);
        m_Connection.reset(connection);
        if (opened != SQLITE_OK) Fail(connection);
        Execute(connection, fmt::format("PRAGMA synchronous = FULL; PRAGMA application_id = {}; CREATE TABLE "
                                        "prefs(key TEXT PRIMARY KEY, value, checksum INTEGER)",
                                        kApplicationId)
                                .c_str());
        PrefValues stored = salvaged;
        stored.insert_or_assign(std::string(kSetAsideKey), SetAsideName());
        stored.insert_or_assign(std::string(kSalvagedKey), static_cast<int>(salvaged.size()));
        // SQLite stops reading the log at its damage: the commits after it are not in the salvage.
        if (m_IsLogDamaged) stored.insert_or_assign(std::string(kChangesLostKey), 1);
        if (m_IsForeign) stored.insert_or_assign(std::string(kForeignKey), 1);
        std::set<std::string, std::less<>> keys;
        for (const auto& [key, value] : stored) keys.insert(key);
        Store(keys, stored);
        m_Connection.reset();
        // Whole on the disk from here: a failure or a kill from now on leaves it to be moved into place at the next
        // start.
        if (rename(recovering.c_str(), RecoveredPath().c_str()) != 0) {
            throw StorageError(fmt::format(start::kCannotKeep, recovering, std::strerror(errno)));
        }
    } catch (const StorageError& error) {
        m_Connection.reset();
        RemoveRecovering();
        throw StorageError(fmt::format(start::kSalvageNotStored, m_Path, error.what()));
    }
    try {
        FinishRecovery();
    } catch (const StorageError& error) {
        throw StorageError(fmt::format(start::kSalvageKept, m_Path, error.what(), RecoveredPath()));
    }
    Log::Warning("{} values of it could still be read, and are kept", salvaged.size());
}

void PrefDatabase::FinishRecovery() {
    const std::string recovered = RecoveredPath();
    // Locked before it takes the damaged file's place, so that no other copy of the game can come between.
    int newLock = LockFile(recovered);
    try {
        SyncDirectory();
        SetAside();
        if (rename(recovered.c_str(), m_Path.c_str()) != 0) {
            throw StorageError(fmt::format(start::kCannotMove, recovered, std::strerror(errno)));
        }
        close(std::exchange(m_Lock, std::exchange(newLock, -1)));
        SyncDirectory();
    } catch (const StorageError&) {
        if (newLock >= 0) close(newLock);
        throw;
    }
}

void PrefDatabase::SetAsideOldSalvage() const {
    // Kept rather than deleted, as everything of the player's is; under a name that no start reads.
    std::error_code error;
    std::string setAside;
    for (int number = 1; setAside.empty() || fs::exists(setAside, error); ++number) {
        setAside = fmt::format("{}.unused-{}", RecoveredPath(), number);
    }
    if (rename(RecoveredPath().c_str(), setAside.c_str()) != 0) {
        Log::Warning("Cannot move {} out of the way: {}", RecoveredPath(), std::strerror(errno));
        return;
    }
    Log::Warning("{} was left beside sound saved data, which it does not replace; it is kept as {}", RecoveredPath(),
                 setAside);
}

bool PrefDatabase::IsSetAsideBegun() const {
    std::error_code error;
    const auto size = fs::file_size(m_Path, error);
    for (int number = 1;; ++number) {
        const std::string setAside = fmt::format("{}.damaged-{}", m_Path, number);
        if (!fs::exists(setAside, error) && !fs::exists(setAside + "-wal", error)) return false;
        if (fs::equivalent(setAside, m_Path, error)) return true;
        // A disk without hard links holds a copy.
        try {
            if (fs::file_size(setAside, error) == size && store::ReadWhole(setAside) == store::ReadWhole(m_Path)) {
                return true;
            }
        } catch (const StorageError&) {
        }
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

std::string PrefDatabase::SetAsideName() const {
    int number = 1;
    const auto newPath = [&] { return fmt::format("{}.damaged-{}", m_Path, number); };
    // One that a recovery cut short has linked already is the same file, and is set aside once.
    std::error_code unlike;
    const auto isDamagedFile = [&] { return fs::equivalent(newPath(), m_Path, unlike); };
    while ((fs::exists(newPath()) || fs::exists(newPath() + "-wal")) && !isDamagedFile()) ++number;
    return newPath();
}

void PrefDatabase::SetAside() {
    const std::string setAside = SetAsideName();
    std::error_code unlike;
    // Copies first, and the log of changes goes only once both are whole: a log must never meet another database.
    for (const char* suffix : {"", "-wal"}) {
        const std::string from = m_Path + suffix;
        const std::string to = setAside + suffix;
        if (!fs::exists(from) || fs::equivalent(from, to, unlike)) continue;
        if (link(from.c_str(), to.c_str()) == 0) continue;
        // A disk without hard links gets a copy, which must be on it before the damaged file goes.
        std::error_code error;
        fs::copy_file(from, to, error);
        if (error) throw StorageError(fmt::format(start::kCannotSetAside, from, error.message()));
        const int handle = open(to.c_str(), O_RDONLY | O_CLOEXEC);
        if (handle < 0 || fsync(handle) != 0) {
            const std::string reason = std::strerror(errno);
            if (handle >= 0) close(handle);
            throw StorageError(fmt::format(start::kCannotSetAside, from, reason));
        }
        close(handle);
    }
    SyncDirectory();
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code error;
        fs::remove(m_Path + suffix, error);
        if (error) throw StorageError(fmt::format(start::kCannotSetAside, m_Path, error.message()));
    }
    // Gone for good before the salvage comes in.
    SyncDirectory();
    m_SetAsidePath = setAside;
    Log::Warning("It is kept as {}, and the game starts afresh", m_SetAsidePath);
}

}  // namespace engine
