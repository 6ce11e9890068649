#pragma once

#include <sys/types.h>

#include "engine/storage/PrefStore.h"

struct sqlite3;

namespace engine {

/// The SQLite file of a `PrefStore`, and the lock on that file, which every link to it shares. Every failure is a
/// `StorageError`.
class PrefDatabase {
public:
    explicit PrefDatabase(const std::string& directory);
    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    /// A file that the disk cannot read is left as it is. A damaged one is set aside, and what can still be read from
    /// it is stored anew and returned.
    PrefValues Load();
    /// Stores the keys with their `values`, and deletes those that have none.
    void Store(const std::set<std::string, std::less<>>& keys, const PrefValues& values);
    /// Makes what was stored survive a power cut.
    void Sync();
    enum class Presence {
        Here,
        Gone,      ///< The file, or its directory, has been deleted since it was opened.
        Replaced,  ///< Another file has taken its name since.
        LogGone,   ///< Its log of changes has been deleted since.
    };
    Presence Check() const;
    /// Closes a file that another has replaced, and removes the log of changes and shared memory left beside the new
    /// one, unless they are no longer its own.
    void Abandon();
    struct FileId {
        dev_t device = 0;
        ino_t inode = 0;
        explicit operator bool() const { return inode != 0; }
        bool operator==(const FileId&) const = default;
    };
    /// Marks a file as the game's store: "VXPR".
    static constexpr int kApplicationId = 0x56585052;
    /// Where a start has set a damaged file aside, until the player has been told: the salvage keeps it under this
    /// key, and how many values it holds under the next, so that a start cut short after the salvage moved into
    /// place still tells of it.
    static constexpr std::string_view kSetAsideKey = ".damaged-file";
    static constexpr std::string_view kSalvagedKey = ".salvaged-count";
    static constexpr std::string_view kChangesLostKey = ".changes-lost";
    static constexpr std::string_view kForeignKey = ".not-ours";
    /// Where `Load` has set a damaged file aside; empty if it has not.
    const std::string& SetAsidePath() const { return m_SetAsidePath; }
    /// How many values `Load` could still read from that damaged file.
    int SalvagedCount() const { return m_SalvagedCount; }
    /// The player has been told of the damaged file: the salvage's keys for it go with the next `Store`.
    void ForgetSetAside() {
        m_SetAsidePath.clear();
        m_SalvagedCount = 0;
        m_AreChangesLost = false;
        m_IsForeignSetAside = false;
    }
    /// The file set aside was not one that the game made: another program's, or one with a table that is not the
    /// game's. It was left as it was.
    bool IsSetAsideForeign() const { return m_IsForeignSetAside; }
    /// The damage lay in the log of changes, and the salvage lacks the last commits.
    bool AreChangesLost() const { return m_AreChangesLost; }

private:
    PrefValues Connect();
    /// Takes out the keys of a salvage.
    PrefValues TakeNotes(PrefValues values, bool isRecovered);
    /// Moves what can still be read from the damaged file into its place, and sets the damaged file aside.
    void Recover();
    std::string SetAsideName() const;
    void Disconnect();
    void SetAside();
    /// Moves the stored salvage into the damaged file's place.
    void FinishRecovery();
    /// A salvage left beside a store that turned out sound: it never takes the sound store's place.
    void SetAsideOldSalvage() const;
    /// A recovery has begun to set the file in place aside: it is kept under a damaged file's name already.
    bool IsSetAsideBegun() const;
    std::string RecoveringPath() const;
    std::string RecoveredPath() const;
    void RemoveRecovering() const;
    void SyncDirectory() const;
    void NoteLogFiles();
    /// Whether the connection is to the store itself, rather than to a salvage being built.
    bool IsStoreConnection() const;
    /// After a connection that can only read: throws unless the new one can write.
    void Reopen();

    std::string m_Path;
    std::string m_SetAsidePath;
    int m_SalvagedCount = 0;
    bool m_IsLogDamaged = false;
    bool m_AreChangesLost = false;
    bool m_IsForeign = false;
    bool m_IsForeignSetAside = false;
    int m_Lock = -1;
    FileId m_Log;  ///< As SQLite opened them.
    FileId m_SharedMemory;
    bool m_IsPatient = true;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

}  // namespace engine
