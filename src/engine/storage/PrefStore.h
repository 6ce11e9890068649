#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/CheckedFile.h"

namespace engine {

class PrefDatabase;

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// The player's data cannot be used; the message is written for the player.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The values behind `Prefs`. They are all held in memory, and only there until `Open` is called.
class PrefStore {
public:
    PrefStore();
    ~PrefStore();

    /// Loads `prefs.db` from the directory, making both if need be, and keeps other copies of the game out of it.
    /// A damaged database is set aside under a new name, and what can still be read from it is kept. A disk that
    /// cannot read it throws `StorageError`, as does every other failure.
    void Open(const std::string& directory);

    const PrefValue* Find(std::string_view key) const;
    void Set(std::string_view key, PrefValue value);
    void Delete(std::string_view key);

    /// Writes the changes as one transaction. After a failure they are kept, and only every so many calls try again.
    void Commit();
    /// Commits without waiting for a retry, and waits for the disk: the process may be about to end.
    void Flush();
    bool IsFailing() const { return m_IsFailing; }
    /// Another file has taken the database's name while the game ran; the changes are kept, but no longer saved.
    bool IsReplaced() const { return m_IsReplaced; }
    /// Where `Open` has set a damaged database aside; empty if it has not.
    std::string SetAsidePath() const;
    /// How many values `Open` could still read from that damaged database.
    int SalvagedCount() const;
    /// The file set aside was not one that the game made, and nothing was read from it.
    bool IsSetAsideForeign() const;
    /// What was read from that damaged database lacks its last commits.
    bool AreChangesLost() const;
    /// The player has been told of that damaged database; until then every start tells of it.
    void ForgetSetAside();
    /// A text kept in the file `name` beside the database, where no fault of the database can take it too; in memory
    /// until `Open` is called.
    CheckedText ReadCopy(std::string_view name) const;
    /// Throws `StorageError` when the disk refuses it.
    void WriteCopy(std::string_view name, std::string_view text);
    /// Moves a copy that is not whole out of the way of the next `WriteCopy`, and answers where it lies now. Throws
    /// `StorageError` when the disk refuses it.
    std::string SetAsideCopy(std::string_view name);
    void DeleteCopy(std::string_view name);
    /// How often the database has been written anew since `Open`, because something deleted it.
    int RewriteCount() const { return m_RewriteCount; }

private:
    void Write();
    void NoticeDeletion();
    void Rewrite();

    std::string m_Directory;
    PrefValues m_Values;
    std::set<std::string, std::less<>> m_Changed;
    std::map<std::string, std::string, std::less<>> m_Copies;  ///< Until `Open` is called.
    std::unique_ptr<PrefDatabase> m_Database;
    bool m_IsFailing = false;
    bool m_IsRewriting = false;  ///< Until the values are all on disk again.
    bool m_IsReplaced = false;   ///< Another file has taken the database's name, and nothing is saved any more.
    int m_CommitsUntilRetry = 0;
    int m_RewriteCount = 0;
};

}  // namespace engine
