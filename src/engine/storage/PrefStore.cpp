/*
 * Serves reads and edits from a map in memory and notes the key of each edit, so that a later
 * commit hands the database what changed. Commit and Flush both go through Write, which checks
 * first that the database file is still in its place: a deleted one is built again from memory, a
 * replaced one ends saving until the next Open. A StorageError inside Write does not reach the
 * caller; the noted keys stay and are tried again.
 */
#include "engine/storage/PrefStore.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/storage/PrefDatabase.h"

namespace engine {
namespace {

// Counted in calls of Commit, not in time; Flush does not wait for it.
constexpr int kCommitsBetweenRetries = 60;

}  // namespace

// Defined here, where PrefDatabase is complete: std::unique_ptr cannot destroy a type that is only
// declared, as it is in the header.
PrefStore::PrefStore() = default;
PrefStore::~PrefStore() = default;

void PrefStore::Open(const std::string& directory) {
    m_Changed.clear();
    m_Directory = directory;
    m_IsReplaced = false;
    m_IsFailing = false;
    // Its lock would keep the new one out of the same directory.
    m_Database.reset();
    m_Database = std::make_unique<PrefDatabase>(directory);
    m_Values = m_Database->Load();
}

std::string PrefStore::SetAsidePath() const { return m_Database ? m_Database->SetAsidePath() : std::string(); }
int PrefStore::SalvagedCount() const { return m_Database ? m_Database->SalvagedCount() : 0; }

bool PrefStore::IsSetAsideForeign() const { return m_Database && m_Database->IsSetAsideForeign(); }
bool PrefStore::AreChangesLost() const { return m_Database && m_Database->AreChangesLost(); }

void PrefStore::ForgetSetAside() {
    if (!m_Database || m_Database->SetAsidePath().empty()) return;
    m_Database->ForgetSetAside();
    m_Changed.emplace(PrefDatabase::kSetAsideKey);
    m_Changed.emplace(PrefDatabase::kSalvagedKey);
    m_Changed.emplace(PrefDatabase::kChangesLostKey);
    m_Changed.emplace(PrefDatabase::kForeignKey);
}

// The copy methods go by m_Directory, not by m_Database, so they still reach their files after a
// replaced database has been let go.
CheckedText PrefStore::ReadCopy(std::string_view name) const {
    if (m_Directory.empty()) {
        const auto found = m_Copies.find(name);
        return found == m_Copies.end() ? CheckedText{} : CheckedText{CheckedText::State::Whole, found->second};
    }
    return ReadCheckedFile(fmt::format("{}/{}", m_Directory, name));
}

void PrefStore::WriteCopy(std::string_view name, std::string_view text) {
    if (m_Directory.empty()) {
        m_Copies.insert_or_assign(std::string(name), std::string(text));
    } else {
        WriteCheckedFile(fmt::format("{}/{}", m_Directory, name), text);
    }
}

std::string PrefStore::SetAsideCopy(std::string_view name) {
    // A copy in memory is always whole.
    if (m_Directory.empty()) return {};
    return SetAsideCheckedFile(fmt::format("{}/{}", m_Directory, name));
}

void PrefStore::DeleteCopy(std::string_view name) {
    if (m_Directory.empty()) {
        if (const auto found = m_Copies.find(name); found != m_Copies.end()) m_Copies.erase(found);
    } else {
        std::error_code error;
        std::filesystem::remove(fmt::format("{}/{}", m_Directory, name), error);
    }
}

// The pointer leads into m_Values, and is dead once its key is deleted or Open loads other values.
const PrefValue* PrefStore::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? nullptr : &found->second;
}

// An equal value is not noted, so 5 set over 5 causes no write. The kind counts too: the float 1
// replaces the int 1.
void PrefStore::Set(std::string_view key, PrefValue value) {
    if (const PrefValue* old = Find(key); old && *old == value) return;
    m_Values.insert_or_assign(std::string(key), std::move(value));
    m_Changed.emplace(key);
}

// A key in m_Changed that has no value in m_Values stands for a deletion when both go to Store.
void PrefStore::Delete(std::string_view key) {
    if (m_Values.erase(std::string(key)) > 0) m_Changed.emplace(key);
}

void PrefStore::Commit() {
    // The counter moves only while saving fails: set to 60 by a failure, it lets 59 commits pass
    // and the 60th writes.
    if (!m_IsFailing || --m_CommitsUntilRetry <= 0) Write();
}

void PrefStore::Flush() {
    // Write returns before its own check when no key has changed, so a file deleted since the last
    // commit would go unnoticed without this one. It sets m_IsRewriting, which lets Write go on
    // even then.
    NoticeDeletion();
    Write();
    // Still rewriting here means that Write has just failed, and there may be no database at all
    // to sync.
    if (m_Database && !m_IsRewriting) m_Database->Sync();
}

void PrefStore::NoticeDeletion() {
    if (!m_Database || m_IsRewriting || m_IsReplaced) return;
    switch (m_Database->Check()) {
        case PrefDatabase::Presence::Here: return;
        case PrefDatabase::Presence::Gone:
            Log::Warning("The saved data in {} has been deleted while the game runs; it is written anew", m_Directory);
            m_IsRewriting = true;
            return;
        case PrefDatabase::Presence::LogGone:
            // The file itself would come back without every change since the last checkpoint.
            Log::Warning(
                "The log of changes of the saved data in {} has been deleted while the game runs; the data "
                "is written anew",
                m_Directory);
            m_IsRewriting = true;
            return;
        case PrefDatabase::Presence::Replaced:
            // Most likely another copy of the game, which holds its lock; in any case not ours to overwrite.
            Log::Warning(
                "The saved data in {} has been replaced by another file while the game runs; the game no longer "
                "saves, so as not to overwrite it",
                m_Directory);
            m_IsReplaced = true;
            m_IsFailing = true;
            m_Database->Abandon();
            m_Database.reset();
            return;
    }
}

void PrefStore::Write() {
    if ((m_Changed.empty() && !m_IsRewriting) || m_IsReplaced) return;
    try {
        NoticeDeletion();
        if (m_IsReplaced) return;
        // Read only after NoticeDeletion, which may just have set it.
        const bool isRewriting = m_IsRewriting;
        if (isRewriting) Rewrite();
        if (m_Database) m_Database->Store(m_Changed, m_Values);
        // Not reached when Store throws, so the next try still knows every key that it has to
        // write.
        m_Changed.clear();
        // Only now are the values all on disk again.
        if (isRewriting) {
            m_IsRewriting = false;
            ++m_RewriteCount;
        }
        if (m_IsFailing) Log::Info("Saving works again");
        m_IsFailing = false;
    } catch (const StorageError& error) {
        if (!m_IsFailing) Log::Error("Could not save, and will keep trying: {}", error.what());
        m_IsFailing = true;
        m_CommitsUntilRetry = kCommitsBetweenRetries;
    }
}

// Notes all keys of both sides, not just the edited ones. If Load brings back a and b while memory
// holds a and c, then a and c are written and b, which has no value, counts as deleted. If this
// throws, m_IsRewriting stays set and the next Write starts over.
void PrefStore::Rewrite() {
    // The lock on the old directory goes first: the new one may be the same directory.
    m_Database.reset();
    m_Database = std::make_unique<PrefDatabase>(m_Directory);
    // A log of changes left beside a deleted database may have brought some of them back.
    for (const auto& [key, value] : m_Database->Load()) m_Changed.insert(key);
    for (const auto& [key, value] : m_Values) m_Changed.insert(key);
}

}  // namespace engine
