#include <sqlite3.h>

#include <deque>
#include <filesystem>
#include <numeric>

#include "config/StartFailure.h"
#include "core/GUIManager.h"
#include "core/Keys.h"
#include "core/PopupMessage.h"
#include "engine/app/Platform.h"
#include "engine/base/File.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "playtest/Playtest.h"
#include "support/DiskFaults.h"
#include "support/ProfileTest.h"
#include "support/TemporaryFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// A folder's files, by name, with what each holds.
using Files = std::vector<std::pair<std::string, std::string>>;

Files SnapshotOf(const fs::path& folder) {
    Files files;
    for (const auto& file : fs::directory_iterator(folder)) {
        files.emplace_back(file.path().filename(), engine::ReadFile(file.path()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

/// What a player has after a fault, and after the start that follows it. `Changed` is the last saved profile with
/// a value that differs from what was saved.
enum class Outcome { Kept, OlderAndTold, OlderUntold, Changed, LostAndTold, LostUntold };

constexpr const char* kOutcomeNames[] = {"kept",          "older, told", "older, silent",
                                         "value changed", "lost, told",  "lost, silent"};

struct Tally {
    std::array<int, 6> counts{};

    void Add(Outcome outcome) { ++counts[static_cast<int>(outcome)]; }
    int operator[](Outcome outcome) const { return counts[static_cast<int>(outcome)]; }
    int Runs() const { return std::accumulate(counts.begin(), counts.end(), 0); }
};

std::ostream& operator<<(std::ostream& out, const Tally& tally) {
    return out << tally.Runs() << " runs: " << tally[Outcome::Kept] << " kept the last saved profile, "
               << tally[Outcome::OlderAndTold] << " recovered an older one with a message, "
               << tally[Outcome::OlderUntold] << " an older one without, " << tally[Outcome::Changed]
               << " kept it with a value changed, " << tally[Outcome::LostAndTold] << " lost with a message, "
               << tally[Outcome::LostUntold] << " lost without";
}

/// A player's store in a folder of its own, with the starts and the judgement that the trials against it share: the
/// next start on a sound disk decides what the player kept.
class StoreTrialTest : public ProfileTest {
protected:
    static constexpr int kOlder = 1111;
    static constexpr int kRecent = 4242;
    static constexpr int kNewest = 5555;

    static engine::PrefStore& Store() { return engine::Use<engine::PrefStore>(); }

    static std::string WithGems(int gems) {
        return engine::Replace(
            engine::Replace(engine::ReadFile(engine::Content::Root() + "/../tests/content/EveryRecord.txt"), "\n", ""),
            R"("cc":1250,)", fmt::format(R"("cc":{},)", gems));
    }

    /// As the process ends, or is killed.
    void Close() { Store().Open(m_Elsewhere.Path()); }

    void Restore(const Files& files) {
        Close();
        for (const auto& file : fs::directory_iterator(m_Folder.Path())) fs::remove(file.path());
        for (const auto& [name, bytes] : files) m_Folder.Write(name, bytes);
    }

    /// A start as the game makes it, up to its first frame's commit. False when the store or the profile's load
    /// stopped it, with the reason in `m_Refusal`.
    bool Start() {
        m_Refusal.clear();
        try {
            Store().Open(m_Folder.Path());
        } catch (const engine::StorageError& error) {
            m_Refusal = error.what();
            return false;
        }
        StartProfile();
        if (std::string& error = engine::Use<engine::Device>().fatalError; !error.empty()) {
            m_Refusal = std::exchange(error, {});
            engine::Use<engine::Device>().wantsToQuit = false;
            // The game ends here, before its first frame and without a commit.
            return false;
        }
        Store().Commit();
        return true;
    }

    /// Whether the player has been told, since `Mark`, that the saved data was damaged or could not be saved.
    bool IsTold() const {
        return !engine::Prefs::DamagedStoreFile().empty() || engine::Prefs::IsFailingToSave() ||
               m_Log.Count("cannot be loaded") + m_Log.Count("its backup is tried") > m_Notices;
    }
    void Mark() { m_Notices = m_Log.Count("cannot be loaded") + m_Log.Count("its backup is tried"); }

    /// The next start, on a sound disk, decides. What the title then tells the player is kept in `m_Report`, as he
    /// reads it: without the marks where a path may break.
    Outcome Judge(int last, bool isTold) {
        Close();
        Mark();
        EXPECT_TRUE(Start()) << m_Refusal;
        m_Report = engine::Replace(ProfileManager::Instance()->RecoveryReport(), "\u200B", "");
        isTold = isTold || IsTold();
        TakeErrors();
        const int gems = Profile().cc;
        // The start saves nothing, so the stored text is the one that was loaded, unless the backup was.
        if (gems == last) return StoredText() == m_LastSaved ? Outcome::Kept : Outcome::Changed;
        if (gems == kOlder || gems == kRecent) return isTold ? Outcome::OlderAndTold : Outcome::OlderUntold;
        return isTold ? Outcome::LostAndTold : Outcome::LostUntold;
    }

    /// The files as they are now.
    Files Snapshot() const { return SnapshotOf(m_Folder.Path()); }

    TemporaryFolder m_Folder;
    TemporaryFolder m_Elsewhere;
    std::string m_LastSaved;
    std::string m_Report;
    std::string m_Refusal;
    int m_Notices = 0;
};

/// Read, write and sync failures at every place of a start and of a save, and stores cut short or with a bit changed,
/// against a player whose store holds a recent profile, with an older one as its backup.
class StoreFaultsTest : public StoreTrialTest {
protected:
    StoreFaultsTest() {
        // Killed just after the recent profile was saved, a store has it only in its log of changes.
        Store().Open(m_Folder.Path());
        StartFrom(WithGems(kOlder));
        Store().Flush();
        Profile().cc = kRecent;
        Profile().SaveDataToLocal(false);
        m_KilledText = StoredText();
        Store().Commit();
        for (const char* name : {"prefs.db", "prefs.db-wal", "profile.backup"}) {
            m_KilledFiles.emplace_back(name, engine::ReadFile(m_Folder.Path() + "/" + name));
        }
        Restore({});

        Store().Open(m_Folder.Path());
        // Loading the older profile makes it the backup; the recent one is then saved over it.
        StartFrom(WithGems(kOlder));
        Profile().cc = kRecent;
        Profile().SaveDataToLocal(false);
        m_RecentText = StoredText();
        Store().Flush();
        Close();
        for (const auto& file : fs::directory_iterator(m_Folder.Path())) {
            m_Files.emplace_back(file.path().filename(), engine::ReadFile(file.path()));
        }
    }

    using StoreTrialTest::Restore;
    void Restore() { Restore(m_Files); }

public:
    Outcome StartWithFault(DiskCall kind, int place) {
        Restore();
        m_LastSaved = m_RecentText;
        Mark();
        bool isTold = false;
        {
            const DiskFaults fault(m_Folder.Path(), kind, place);
            // A start that is stopped says so; one that goes on ends with the game's quit.
            isTold = !Start();
            if (!isTold) Store().Flush();
            isTold = isTold || IsTold();
            Close();
            m_Places = DiskFaults::Count(kind);
            EXPECT_EQ(DiskFaults::Failed(), place > 0 ? 1 : 0) << "the fault did not come";
        }
        TakeErrors();
        return Judge(kRecent, isTold);
    }

    /// A start on a disk that can no longer read one sector of the store.
    Outcome StartWithBadSector(long offset) {
        Restore();
        m_LastSaved = m_RecentText;
        Mark();
        bool isTold = false;
        {
            const DiskFaults fault(m_Folder.Path(), DiskFaults::BadSector{"prefs.db", offset});
            isTold = !Start();
            if (!isTold) Store().Flush();
            isTold = isTold || IsTold();
            Close();
            EXPECT_GT(DiskFaults::Failed(), 0) << "the fault did not come";
        }
        TakeErrors();
        return Judge(kRecent, isTold);
    }

    const std::string& Database() const {
        static const std::string none;
        for (const auto& [name, bytes] : m_Files) {
            if (name == "prefs.db") return bytes;
        }
        return none;
    }

    Outcome SaveWithFault(DiskCall kind, int place) {
        Restore();
        m_LastSaved = "";
        EXPECT_TRUE(Start());
        Store().Flush();
        Mark();
        bool isTold = false;
        {
            const DiskFaults fault(m_Folder.Path(), kind, place);
            Profile().cc = kNewest;
            Profile().SaveDataToLocal(false);
            m_LastSaved = StoredText();
            Store().Commit();
            Store().Flush();
            isTold = IsTold();
            Close();
            m_Places = DiskFaults::Count(kind);
            EXPECT_EQ(DiskFaults::Failed(), place > 0 ? 1 : 0) << "the fault did not come";
        }
        TakeErrors();
        return Judge(kNewest, isTold);
    }

protected:
    Files m_Files;        ///< A store closed after the recent profile was saved.
    Files m_KilledFiles;  ///< The same store, had the game been killed just after that save.
    std::string m_RecentText;
    std::string m_KilledText;
    int m_Places = 0;
};

TEST_F(StoreFaultsTest, NoFailureOfTheDiskCostsTheLastSaveInSilence) {
    const std::pair<const char*, DiskCall> kinds[] = {
        {"read", DiskCall::Read}, {"write", DiskCall::Write}, {"sync", DiskCall::Sync}};
    const std::pair<const char*, Outcome (StoreFaultsTest::*)(DiskCall, int)> moments[] = {
        {"start", &StoreFaultsTest::StartWithFault}, {"save", &StoreFaultsTest::SaveWithFault}};
    for (const auto& [moment, run] : moments) {
        for (const auto& [kind, call] : kinds) {
            // The places are those of a run without a fault, which counts them.
            (this->*run)(call, 0);
            const int places = m_Places;
            Tally tally;
            for (int place = 1; place <= places; ++place) tally.Add((this->*run)(call, place));
            std::cout << "A " << kind << " failure in a " << moment << ", at each of its " << places
                      << " places: " << tally << "\n";
            EXPECT_EQ(tally[Outcome::Kept] + tally[Outcome::OlderAndTold], tally.Runs()) << kind << " in a " << moment;
        }
    }
}

TEST_F(StoreFaultsTest, ASectorOfTheProfileThatCannotBeReadCostsNothing) {
    // The profile is larger than a page: its end lies on an overflow page, which only the check reads at the start.
    ASSERT_GT(m_RecentText.size(), 4096u) << "the profile fits a page";
    const size_t middle = Database().find(m_RecentText.substr(m_RecentText.size() - 100, 20));
    ASSERT_NE(middle, std::string::npos);
    Tally tally;
    tally.Add(StartWithBadSector(static_cast<long>(middle)));
    std::cout << "A sector of the profile that cannot be read, in a start: " << tally << "\n";
    EXPECT_EQ(tally[Outcome::Kept], 1);
    EXPECT_FALSE(fs::exists(m_Folder.Path() + "/prefs.db.damaged-1"));
}

TEST_F(StoreFaultsTest, ADamagedStoreGivesBackWhatItStillHoldsAndSaysSo) {
    const std::string database = Database();
    ASSERT_FALSE(database.empty());
    engine::RandomStream random(30);
    Tally cuts;
    Tally flips;
    for (int run = 0; run < 40; ++run) {
        Restore();
        m_LastSaved = m_RecentText;
        std::string bytes = database;
        const int place = random.Range(0, static_cast<int>(bytes.size()));
        if (run < 20) {
            bytes.resize(place);
        } else {
            bytes[place] = static_cast<char>(bytes[place] ^ (1 << random.Range(0, 8)));
        }
        m_Folder.Write("prefs.db", bytes);
        Mark();
        (run < 20 ? cuts : flips).Add(Judge(kRecent, false));
    }
    std::cout << "20 cuts: " << cuts << "\n20 bit flips: " << flips << "\n";
    for (const Outcome untold : {Outcome::OlderUntold, Outcome::LostUntold}) EXPECT_EQ(cuts[untold] + flips[untold], 0);
    EXPECT_EQ(cuts[Outcome::Changed], 0) << "a cut cannot change a value";
    EXPECT_GT(cuts[Outcome::Kept] + cuts[Outcome::OlderAndTold], 0);
}

TEST_F(StoreFaultsTest, ADamagedLogOfAKilledStoreIsNoticed) {
    ASSERT_EQ(m_KilledFiles.size(), 3u);
    const std::string& database = m_KilledFiles[0].second;
    const std::string& log = m_KilledFiles[1].second;
    ASSERT_GT(log.size(), 4096u) << "the recent profile is not in the log";
    engine::RandomStream random(31);
    Tally cuts;
    Tally flips;
    Tally logFlips;
    for (int run = 0; run < 40; ++run) {
        Files files = m_KilledFiles;
        const int total = static_cast<int>(database.size() + log.size());
        int place = random.Range(0, total);
        std::string& bytes = place < static_cast<int>(database.size()) ? files[0].second : files[1].second;
        if (&bytes == &files[1].second) place -= static_cast<int>(database.size());
        if (run < 20) {
            bytes.resize(place);
        } else {
            bytes[place] = static_cast<char>(bytes[place] ^ (1 << random.Range(0, 8)));
        }
        Restore(files);
        m_LastSaved = m_KilledText;
        Mark();
        const Outcome outcome = Judge(kRecent, false);
        (run < 20 ? cuts : flips).Add(outcome);
        if (run >= 20 && &bytes == &files[1].second) logFlips.Add(outcome);
    }
    std::cout << "A killed store (" << database.size() << " bytes and a log of " << log.size() << "), 20 cuts: " << cuts
              << "\n20 bit flips: " << flips << "\nof which in the log: " << logFlips << "\n";
    EXPECT_EQ(cuts[Outcome::Changed], 0) << "a cut cannot change a value";
    // A cut log, or one whose last commit is bad, reads as one whose end a power cut tore, and loads the older profile.
    EXPECT_EQ(cuts[Outcome::LostUntold] + flips[Outcome::LostUntold], 0);
}

/// The profile's row as SQLite itself reads it from these bytes of a closed store, or nothing.
std::optional<std::pair<std::string, sqlite3_int64>> ProfileRow(std::string bytes) {
    // In memory there is no log of changes.
    bytes[18] = bytes[19] = 1;
    sqlite3* connection = nullptr;
    sqlite3_open(":memory:", &connection);
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    std::memcpy(copy, bytes.data(), bytes.size());
    sqlite3_deserialize(connection, "main", copy, static_cast<sqlite3_int64>(bytes.size()),
                        static_cast<sqlite3_int64>(bytes.size()), SQLITE_DESERIALIZE_FREEONCLOSE);
    sqlite3_stmt* statement = nullptr;
    std::optional<std::pair<std::string, sqlite3_int64>> row;
    if (sqlite3_prepare_v2(connection, "SELECT value, checksum FROM prefs WHERE key = 'SuperFetch'", -1, &statement,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        row.emplace(text ? text : "", sqlite3_column_int64(statement, 1));
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return row;
}

/// The pages of a closed store without which SQLite cannot read the profile `text` whole: the schema's, the table's
/// and the row's own.
std::set<size_t> ProfilePages(const std::string& database, const std::string& text) {
    constexpr size_t kPage = 4096;
    const auto whole = ProfileRow(database);
    EXPECT_TRUE(whole && whole->first == text);
    std::set<size_t> pages;
    for (size_t page = 0; page * kPage < database.size(); ++page) {
        std::string bytes = database;
        bytes.replace(page * kPage, kPage, std::string(kPage, '\0'));
        if (ProfileRow(bytes) != whole) pages.insert(page);
    }
    return pages;
}

/// A rich player's store as a long game leaves it: a level-60 profile, saved after the start that made the older one
/// its backup, in a store closed since; and the same player's store killed after two more commits, a profile and a
/// later change, which only its log of changes holds.
class DamageTableTest : public StoreTrialTest {
protected:
    static constexpr size_t kPage = 4096;

    DamageTableTest() {
        const std::string rich = engine::ReadFile(engine::Content::Root() + "/../tests/play/profiles/rich.json");
        Store().Open(m_Folder.Path());
        StartFrom(engine::Replace(rich, R"("cc": 90000,)", fmt::format(R"("cc": {},)", kOlder)));
        Profile().cc = kRecent;
        Profile().SaveDataToLocal(false);
        m_RecentText = StoredText();
        Store().Commit();
        // Values saved after the profile lie on pages after its own, as in a long game's store.
        for (int key = 0; key < 3; ++key) engine::Prefs::SetString(fmt::format("later{}", key), std::string(3000, 'l'));
        Store().Flush();
        Close();
        m_Closed = Snapshot();

        Restore(m_Closed);
        EXPECT_TRUE(Start());
        Store().Flush();
        Profile().cc = kNewest;
        Profile().SaveDataToLocal(false);
        m_NewestText = StoredText();
        Store().Commit();
        engine::Prefs::SetInt("later", 1);
        Store().Commit();
        m_Killed = Snapshot();
        Close();
    }

    static std::string& File(Files& files, const std::string& name) {
        for (auto& [fileName, bytes] : files) {
            if (fileName == name) return bytes;
        }
        throw std::logic_error(name + " is not among the files");
    }
    std::string Database() { return File(m_Closed, "prefs.db"); }

    std::set<size_t> ProfilePages() { return game::ProfilePages(Database(), m_RecentText); }

    struct Row {
        std::string what;
        Tally tally;
    };

    /// One trial: the files as damaged, and what the next start must give. `expected` is the newest whole profile
    /// that they hold, by the gems that it has, or 0 for none.
    void Try(Row& row, const Files& files, int last, int expected, const std::string& where) {
        SCOPED_TRACE(fmt::format("{}, {}", row.what, where));
        Restore(files);
        m_LastSaved = last == kNewest ? m_NewestText : m_RecentText;
        Mark();
        const Outcome outcome = Judge(last, false);
        row.tally.Add(outcome);
        const int gems = Profile().cc;
        // What the salvage gives back and checks out may be more than SQLite alone reads.
        if (expected > 0 && outcome != Outcome::Kept) {
            EXPECT_EQ(gems, expected) << "the newest whole profile that the files hold was not loaded";
        } else if (expected == 0) {
            EXPECT_EQ(outcome, Outcome::LostAndTold);
        }
        EXPECT_NE(outcome, Outcome::Changed);
        EXPECT_NE(outcome, Outcome::LostUntold);
        // The message says what was recovered.
        if (outcome == Outcome::OlderAndTold && gems == kOlder) {
            EXPECT_THAT(m_Report, testing::HasSubstr("the backup from your previous start was loaded"));
        }
        if (outcome == Outcome::LostAndTold) {
            EXPECT_THAT(m_Report, testing::HasSubstr("a new game has begun"));
        }
        if (!engine::Prefs::DamagedStoreFile().empty()) {
            EXPECT_THAT(m_Report, testing::HasSubstr(engine::Prefs::DamagedStoreFile()));
            // Damage in the log loses the commits after it, the profile's or others.
            const bool isLost = gems != last || engine::Prefs::AreLatestChangesLost();
            if (gems == last || gems == kRecent) {
                EXPECT_THAT(m_Report, testing::HasSubstr(isLost ? "recovered whole, but as it was a little earlier"
                                                                : "recovered whole, as you last saved it"));
            }
        }
        if (outcome == Outcome::OlderUntold) {
            EXPECT_EQ(expected, gems) << "an older profile loaded in silence";
        }
    }

    static void Print(const std::deque<Row>& rows) {
        for (const auto& [what, tally] : rows) std::cout << what << ": " << tally << "\n";
    }

    Files m_Closed;
    Files m_Killed;
    std::string m_RecentText;
    std::string m_NewestText;
};

TEST_F(DamageTableTest, EachDamageGivesBackTheNewestWholeProfileThatTheFilesHoldAndSaysWhatWasRecovered) {
    const std::string database = Database();
    ASSERT_GE(database.size(), 5 * kPage) << "the store is not a rich one";
    const std::set<size_t> profilePages = ProfilePages();
    ASSERT_FALSE(profilePages.empty());
    std::deque<Row> rows;  // Which keeps each row where it is.

    // Cut at every 512 bytes, and a byte to either side of every page's end.
    Row& cuts = rows.emplace_back(
        Row{fmt::format("the store ({} bytes) cut at every 512 bytes and page end", database.size()), {}});
    std::set<size_t> places;
    for (size_t place = 0; place < database.size(); place += 512) places.insert(place);
    for (size_t end = kPage; end < database.size(); end += kPage) places.insert({end - 1, end + 1});
    for (const size_t place : places) {
        Files files = m_Closed;
        File(files, "prefs.db").resize(place);
        const bool isWhole = *profilePages.rbegin() < (place / kPage);
        Try(cuts, files, kRecent, isWhole ? kRecent : kOlder, fmt::format("cut at {}", place));
    }

    // A bit flipped, at every 127th byte of the store and every 61st of the backup.
    Row& storeFlips = rows.emplace_back(Row{"a bit of the store flipped", {}});
    for (size_t place = 7; place < database.size(); place += 127) {
        Files files = m_Closed;
        std::string& bytes = File(files, "prefs.db");
        bytes[place] = static_cast<char>(bytes[place] ^ (1 << place % 8));
        // A bit of some other value changed is damage too, which gives the profile back as it was.
        const bool isWhole = ProfileRow(bytes) == ProfileRow(database);
        Try(storeFlips, files, kRecent, isWhole ? kRecent : kOlder, fmt::format("flip at {}", place));
    }
    Row& backupFlips = rows.emplace_back(Row{"a bit of the backup flipped", {}});
    const size_t backupSize = File(m_Closed, "profile.backup").size();
    for (size_t place = 3; place < backupSize; place += 61) {
        Files files = m_Closed;
        std::string& bytes = File(files, "profile.backup");
        bytes[place] = static_cast<char>(bytes[place] ^ (1 << place % 8));
        Try(backupFlips, files, kRecent, kRecent, fmt::format("flip at {}", place));
        EXPECT_EQ(engine::Prefs::ReadCopy("profile.backup").state, engine::CheckedText::State::Whole)
            << "the backup was not written anew";
    }
    Row& both = rows.emplace_back(Row{"the backup flipped and the store cut before the profile", {}});
    {
        Files files = m_Closed;
        std::string& backup = File(files, "profile.backup");
        backup[backup.size() / 2] = static_cast<char>(backup[backup.size() / 2] ^ 1);
        File(files, "prefs.db").resize(*profilePages.rbegin() * kPage);
        Try(both, files, kRecent, 0, "both");
    }

    // A bit flipped in every frame of the log, and in its header: any but the last commit's frames is damage that
    // loses the commits after it, and a bad last commit reads as the torn end of a killed game.
    const std::string& log = File(m_Killed, "prefs.db-wal");
    constexpr size_t kFrame = 24 + kPage;
    ASSERT_GT(log.size(), 3 * kFrame);
    std::vector<size_t> commits;
    for (size_t frame = 32; frame + kFrame <= log.size(); frame += kFrame) {
        if (log.compare(frame + 4, 4, std::string(4, '\0')) != 0) commits.push_back(frame);
    }
    ASSERT_GE(commits.size(), 2u);

    // The first two frames, as two changed bits do: the commits after them are lost unless it is seen as damage.
    Row& twoFrames = rows.emplace_back(Row{"a bit flipped in each of the log's first two frames", {}});
    {
        Files files = m_Killed;
        std::string& bytes = File(files, "prefs.db-wal");
        for (const size_t frame : {size_t{32}, 32 + kFrame}) bytes[frame + 24 + 100] ^= 4;
        Try(twoFrames, files, kNewest, kRecent, "the first two frames");
    }
    Row& logFlips =
        rows.emplace_back(Row{fmt::format("a bit of the log ({} frames) flipped", (log.size() - 32) / kFrame), {}});
    std::vector<size_t> logPlaces = {20};
    for (size_t frame = 32; frame + kFrame <= log.size(); frame += kFrame) logPlaces.push_back(frame + 24 + kPage / 2);
    for (const size_t place : logPlaces) {
        Files files = m_Killed;
        std::string& bytes = File(files, "prefs.db-wal");
        bytes[place] = static_cast<char>(bytes[place] ^ 4);
        const bool isLastCommit = place >= commits[commits.size() - 2] + kFrame;
        Try(logFlips, files, kNewest, isLastCommit ? kNewest : kRecent, fmt::format("flip at {}", place));
    }
    Print(rows);
}

TEST_F(DamageTableTest, AFailureOfTheDiskAtAnyCallOfARecoveryIsToldAndTheNextStartFinishesIt) {
    const std::set<size_t> profilePages = ProfilePages();
    const auto cut = [&](size_t size) {
        Files files = m_Closed;
        File(files, "prefs.db").resize(size);
        return files;
    };
    // Damage in the log alone: without its log, the store reads as sound, but older than what the salvage holds.
    Files logDamaged = m_Killed;
    for (const size_t frame : {size_t{32}, 32 + 24 + kPage}) File(logDamaged, "prefs.db-wal")[frame + 124] ^= 4;
    const struct {
        const char* what;
        Files files;
        int last;
        int gems;
    } stores[] = {
        {"a store cut after the profile", cut((*profilePages.rbegin() + 1) * kPage + 100), kRecent, kRecent},
        {"a store cut before the profile", cut(*profilePages.rbegin() * kPage), kRecent, kOlder},
        {"a store whose log is damaged", logDamaged, kNewest, kRecent},
    };
    const std::pair<const char*, DiskCall> kinds[] = {{"read", DiskCall::Read},     {"write", DiskCall::Write},
                                                      {"sync", DiskCall::Sync},     {"truncate", DiskCall::Truncate},
                                                      {"rename", DiskCall::Rename}, {"unlink", DiskCall::Unlink}};
    for (const auto& [what, files, last, gems] : stores) {
        for (const auto& [kind, call] : kinds) {
            SCOPED_TRACE(fmt::format("{}, {}", what, kind));
            int places = 0;
            Tally tally;
            for (int place = 0; place <= places; ++place) {
                Restore(files);
                m_LastSaved = last == kNewest ? m_NewestText : m_RecentText;
                Mark();
                bool isTold = false;
                {
                    const DiskFaults fault(m_Folder.Path(), call, place);
                    isTold = !Start();
                    isTold = isTold || IsTold();
                    Close();
                    if (place == 0) places = DiskFaults::Count(call);
                }
                TakeErrors();
                // The start after it, on a sound disk, and the next: the player is told until the title has said it.
                const Outcome outcome = Judge(last, isTold);
                if (place > 0) tally.Add(outcome);
                EXPECT_EQ(Profile().cc, gems) << "at the " << place << "th call";
                EXPECT_FALSE(m_Report.empty()) << "at the " << place << "th call";
                EXPECT_TRUE(outcome == Outcome::Kept || outcome == Outcome::OlderAndTold)
                    << "at the " << place << "th call";
            }
            std::cout << "A " << kind << " failure in the start that recovers " << what << ", at each of its " << places
                      << " places: " << tally << "\n";
        }
    }
}

TEST_F(DamageTableTest, ABackupThatTheDiskFailsToReadIsNeverTakenForNoneAndTheNextSoundStartLoadsTheNewest) {
    const std::set<size_t> profilePages = ProfilePages();
    const auto cut = [&](size_t size) {
        Files files = m_Closed;
        File(files, "prefs.db").resize(size);
        return files;
    };
    // The same store, sound, as another program or a fault of the table left it.
    const auto changed = [&](const std::function<void()>& change) {
        Restore(m_Closed);
        Store().Open(m_Folder.Path());
        change();
        Store().Flush();
        Close();
        return Snapshot();
    };
    const struct {
        const char* what;
        Files files;
        int gems;
    } stores[] = {
        {"a store cut after the profile", cut((*profilePages.rbegin() + 1) * kPage + 100), kRecent},
        {"a store cut before the profile", cut(*profilePages.rbegin() * kPage), kOlder},
        {"a sound store without its profile", changed([] { engine::Prefs::DeleteKey(Keys::key_profile); }), kOlder},
        {"a sound store whose profile does not load",
         changed([] { engine::Prefs::SetString(Keys::key_profile, R"({"cc":null})"); }), kOlder},
    };
    for (const auto& [what, files, gems] : stores) {
        const std::string backup = File(const_cast<Files&>(files), "profile.backup");
        int reads = 0;
        {
            Restore(files);
            const DiskFaults counting(m_Folder.Path(), "profile.backup", DiskCall::Read, 0);
            Start();
            Close();
            reads = DiskFaults::Count(DiskCall::Read);
        }
        // Every start that may need the backup reads it.
        EXPECT_GT(reads, 0) << what;
        Tally tally;
        for (const int count : {1, -1}) {
            for (int place = 1; place <= reads; ++place) {
                SCOPED_TRACE(fmt::format("{}, the {}th read of the backup {}", what, place,
                                         count == 1 ? "failing once" : "and all after it failing"));
                Restore(files);
                m_LastSaved = m_RecentText;
                Mark();
                bool isTold = false;
                {
                    const DiskFaults fault(m_Folder.Path(), "profile.backup", DiskCall::Read, place, count);
                    isTold = !Start();
                    isTold = isTold || IsTold();
                    Close();
                    EXPECT_GT(DiskFaults::Failed(), 0) << "the fault did not come";
                }
                if (!m_Refusal.empty()) {
                    EXPECT_THAT(m_Refusal, testing::HasSubstr("profile.backup cannot be read"));
                    // The player's dialog has all of it in his language; only the system's reason stays.
                    EXPECT_THAT(TranslateStartFailure(m_Refusal, "RU"),
                                testing::AllOf(testing::StartsWith("Игра не может запуститься"),
                                               testing::Not(testing::ContainsRegex("[Cc]annot|[Tt]he "))));
                }
                EXPECT_TRUE(engine::ReadFile(m_Folder.Path() + "/profile.backup") == backup)
                    << "a start wrote over a backup that it could not read";
                TakeErrors();
                const Outcome outcome = Judge(kRecent, isTold);
                tally.Add(outcome);
                EXPECT_EQ(Profile().cc, gems) << "the newest profile that the files held was not loaded";
                EXPECT_TRUE(outcome == Outcome::Kept || outcome == Outcome::OlderAndTold);
                if (gems == kOlder) {
                    EXPECT_THAT(m_Report, testing::HasSubstr("the backup from your previous start was loaded"));
                }
            }
        }
        std::cout << "Reads of the backup failing in the start that finds " << what << ", at each of its " << reads
                  << " reads, once and for good: " << tally << "\n";
    }
}

/// The same rich player's store, but played through the real game: each damage is met as the player meets it, at
/// the title, every message tapped through, and the game started again after it.
class DamageMessagesTest : public testing::Test {
protected:
    static constexpr size_t kPage = 4096;
    static constexpr int kOlder = 1111;
    static constexpr int kRecent = 4242;
    static constexpr int kNewest = 5555;
    /// Long enough for the periodic save, its check of the files, and any message that it brings.
    static constexpr double kQuiet = 13;
    static constexpr size_t kMostBoxes = 5;

    DamageMessagesTest() {
        Log::SetPrintLevel(engine::LogLevel::Off);
        const std::string rich = engine::ReadFile(engine::Content::Root() + "/../tests/play/profiles/rich.json");
        m_Texts.Write("older.json", engine::Replace(rich, R"("cc": 90000,)", fmt::format(R"("cc": {},)", kOlder)));
        {
            playtest::Options options = Options();
            options.profileFile = m_Texts.Path() + "/older.json";
            playtest::Playtest game(options);
            // Loading the older profile makes it the backup; the recent one is then saved over it.
            game.Run("until StartMenu\nwait 1");
            ProfileManager::MyProfile().cc = kRecent;
            ProfileManager::Instance()->SaveData(false);
            game.Run("wait 1");
        }
        {
            // Values saved after the profile lie on pages after its own, as in a long game's store; the quit saves
            // the profile once more, so they are written after it.
            engine::PrefStore store;
            store.Open(m_Folder.Path());
            for (int key = 0; key < 3; ++key) store.Set(fmt::format("later{}", key), std::string(3000, 'l'));
            store.Flush();
        }
        m_Closed = Snapshot();
        // As the quit saved it.
        m_RecentText = ProfileRow(File(m_Closed, "prefs.db")).value_or(std::pair{std::string(), 0}).first;
        {
            playtest::Playtest game(Options());
            game.Run("until StartMenu\nwait 1");
            ProfileManager::MyProfile().cc = kNewest;
            ProfileManager::Instance()->SaveData(false);
            game.Run("wait 0.1");
            engine::Prefs::SetInt("later", 1);
            game.Run("wait 0.1");
            // Killed here: only the log of changes holds the newest profile.
            m_Killed = Snapshot();
        }
    }

    playtest::Options Options() const {
        playtest::Options options;
        options.app.dataDirectory = m_Folder.Path();
        return options;
    }

    Files Snapshot() const { return SnapshotOf(m_Folder.Path()); }
    void Restore(const Files& files) const {
        for (const auto& file : fs::directory_iterator(m_Folder.Path())) fs::remove_all(file.path());
        for (const auto& [name, bytes] : files) m_Folder.Write(name, bytes);
    }
    static std::string& File(Files& files, const std::string& name) {
        for (auto& [fileName, bytes] : files) {
            if (fileName == name) return bytes;
        }
        throw std::logic_error(name + " is not among the files");
    }
    static const std::string& File(const Files& files, const std::string& name) {
        return File(const_cast<Files&>(files), name);
    }

    struct Box {
        std::string title;
        std::string message;
        bool operator==(const Box&) const = default;
        friend void PrintTo(const Box& box, std::ostream* out) { *out << box.title << ": " << box.message; }
    };

    static bool IsBoxOpen() {
        const auto screens = GUIManager::Instance();
        return screens && std::ranges::any_of(screens->CurrentOpenedPopup(), [](const auto& popup) {
                   return dynamic_cast<PopupMessage*>(popup.Get()) && !popup->IsClosing;
               });
    }

    /// The message box that is open.
    static Box OpenBox(playtest::Playtest& game) {
        std::vector<std::string> lines;
        game.CaptureAnswers(lines);
        game.Run("tree PopupMessage");
        Box box;
        // As the player reads it: without the marks where a path may break.
        const auto text = [](const std::string& line) {
            const size_t from = line.find('"');
            return engine::Replace(line.substr(from + 1, line.size() - from - 2), "\u200B", "");
        };
        for (const std::string& line : lines) {
            if (line.find("Title \"") != std::string::npos) box.title = text(line);
            if (line.find("Message \"") != std::string::npos) box.message = text(line);
        }
        return box;
    }

    /// Every box that the game shows from now until it has been quiet for a while, each read and answered by `answer`
    /// ("tap OK" or "back"), or only the first, left open, when there is no answer.
    static std::vector<Box> Boxes(playtest::Playtest& game, const std::string& answer) {
        std::vector<Box> boxes;
        for (;;) {
            if (!game.WaitUntil(IsBoxOpen, kQuiet)) return boxes;
            boxes.push_back(OpenBox(game));
            // A box that comes back at once, however often it is answered, is one.
            if (answer.empty() || boxes.size() == kMostBoxes) return boxes;
            game.Run(fmt::format("wait 3\n{}\nwait 0.5", answer));
        }
    }

    /// Whether what each box says is true of what the start did with these files: the damaged files kept where it
    /// says, unchanged, and the profile that it says loaded. `newest` is the gems of the newest whole profile that the
    /// files hold, `last` those of the last one saved.
    void ExpectTrue(const std::vector<Box>& boxes, const Files& files, int last, int newest) {
        const int gems = ProfileManager::MyProfile().cc;
        const bool isNew = gems != kOlder && gems != kRecent && gems != kNewest;
        EXPECT_EQ(isNew ? 0 : gems, newest) << "the newest whole profile that the files hold was not loaded";
        const bool isLost = gems != last;
        const auto keptAs = [&](std::string& message, const std::string& before, const std::string& after,
                                const std::string& original) {
            const size_t at = message.find(before);
            if (at == std::string::npos) return false;
            const size_t from = at + before.size();
            // A path holds dots, but no dot and space: a full stop alone ends the message.
            const size_t to = after == "." ? message.rfind(after) : message.find(after, from);
            if (to == std::string::npos) return false;
            const std::string path = message.substr(from, to - from);
            EXPECT_TRUE(fs::exists(path) && engine::ReadFile(path) == original) << path << " does not hold the file";
            message.erase(at, to + after.size() - at);
            return true;
        };
        bool isTold = false;
        for (Box box : boxes) {
            SCOPED_TRACE(box.message);
            // Nothing was deleted or replaced, and the disk is sound: those messages would be false.
            EXPECT_EQ(box.title, "Damaged Save");
            isTold = true;
            std::string& rest = box.message;
            const std::string& store = File(files, "prefs.db");
            keptAs(rest, "The file that holds your saved data was damaged. It has been kept as ",
                   ", and what could still be read from it has been recovered. ", store) ||
                keptAs(rest, "The file that holds your saved data was damaged. It has been kept as ",
                       ", but nothing could be read from it. ", store) ||
                keptAs(rest,
                       "A file that this game did not make was in the place of your saved data. It has been left as "
                       "it was, and kept as ",
                       ". ", store);
            const bool hasBackup =
                std::ranges::any_of(files, [](const auto& file) { return file.first == "profile.backup"; });
            keptAs(rest, " The backup of your saved game was damaged as well. It has been kept as ", ".",
                   hasBackup ? File(files, "profile.backup") : std::string());
            const std::pair<std::string, bool> claims[] = {
                {"Your game itself was recovered whole, as you last saved it.", gems == last},
                {"Your game itself was recovered whole, but as it was a little earlier: the last changes could not be "
                 "read.",
                 isLost && !isNew && gems != kOlder},
                {"Your saved game could not be read, so the backup from your previous start was loaded. The damaged "
                 "save has been kept.",
                 gems == kOlder},
                {"Your saved game was missing or could not be read, so the backup from your previous start was "
                 "loaded.",
                 gems == kOlder},
                {"Your saved game could not be read and there is no usable backup, so a new game has begun. The "
                 "damaged save has been kept.",
                 isNew},
                {"Your saved game was missing or could not be read and there is no usable backup, so a new game has "
                 "begun.",
                 isNew},
            };
            for (const auto& [claim, isTrue] : claims) {
                if (const size_t at = rest.find(claim); at != std::string::npos) {
                    EXPECT_TRUE(isTrue) << "\"" << claim << "\" is not what happened";
                    rest.erase(at, claim.size());
                }
            }
            EXPECT_THAT(rest, testing::MatchesRegex(" *")) << "the message says more than what happened";
        }
        if (isLost) {
            EXPECT_TRUE(isTold) << "progress was lost in silence";
        }
    }

    struct Row {
        std::string what;
        Files files;
        int last;    ///< The gems of the last profile saved.
        int newest;  ///< Those of the newest whole profile that the files hold; 0 for none.
    };

    static int Failures() {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    /// What the player reads, and what the next starts tell him: nothing once he has read it, and the same again while
    /// he has not. He is told only if every message was true, and came again until he had read it.
    Outcome Play(const Row& row) {
        SCOPED_TRACE(row.what);
        const int failures = Failures();
        Restore(row.files);
        std::vector<Box> told;
        int gems = 0;
        {
            playtest::Playtest game(Options());
            game.Run("until StartMenu");
            told = Boxes(game, "tap OK");
            ExpectTrue(told, row.files, row.last, row.newest);
            gems = ProfileManager::MyProfile().cc;
        }
        for (int start = 0; start < 2; ++start) {
            playtest::Playtest game(Options());
            game.Run("until StartMenu");
            EXPECT_THAT(Boxes(game, "tap OK"), testing::IsEmpty()) << "told again once read";
            EXPECT_EQ(ProfileManager::MyProfile().cc, gems);
        }
        if (!told.empty()) {
            // Killed with the first box on the screen, closed unread after the start that follows, and then answered
            // by the back key.
            Restore(row.files);
            Files killed;
            {
                playtest::Playtest game(Options());
                game.Run("until StartMenu");
                EXPECT_THAT(Boxes(game, ""), testing::ElementsAre(told.front()));
                killed = Snapshot();
            }
            Restore(killed);
            for (const char* answer : {"", "back"}) {
                playtest::Playtest game(Options());
                game.Run("until StartMenu");
                const std::vector<Box> again = Boxes(game, answer);
                if (*answer == '\0') {
                    EXPECT_THAT(again, testing::ElementsAre(told.front())) << "not told again after a kill";
                } else {
                    EXPECT_EQ(again, told) << "not told the same again while unread";
                }
            }
            playtest::Playtest game(Options());
            game.Run("until StartMenu");
            EXPECT_THAT(Boxes(game, "tap OK"), testing::IsEmpty()) << "told again once read";
            EXPECT_EQ(ProfileManager::MyProfile().cc, gems);
        }
        const bool isTold = !told.empty() && Failures() == failures;
        const bool isNew = gems != kOlder && gems != kRecent && gems != kNewest;
        if (gems == row.last) return Outcome::Kept;
        if (!isNew) return isTold ? Outcome::OlderAndTold : Outcome::OlderUntold;
        return isTold ? Outcome::LostAndTold : Outcome::LostUntold;
    }

    TemporaryFolder m_Folder;
    TemporaryFolder m_Texts;
    Files m_Closed;
    Files m_Killed;
    std::string m_RecentText;
};

TEST_F(DamageMessagesTest, EveryMessageOfADamagedStartIsTrueAndIsToldUntilReadAndThenNoMore) {
    const std::string& database = File(m_Closed, "prefs.db");
    ASSERT_GE(database.size(), 5 * kPage) << "the store is not a rich one";
    const std::set<size_t> profilePages = ProfilePages(database, m_RecentText);
    ASSERT_FALSE(profilePages.empty());
    const size_t afterProfile = (*profilePages.rbegin() + 1) * kPage;
    ASSERT_LT(afterProfile + 100, database.size()) << "no value lies after the profile";
    const auto with = [](Files files, const std::function<void(Files&)>& change) {
        change(files);
        return files;
    };
    const auto cut = [&](size_t size) {
        return with(m_Closed, [&](Files& files) { File(files, "prefs.db").resize(size); });
    };
    const auto flip = [&](const char* name, size_t at) {
        return with(m_Closed, [&](Files& files) { File(files, name)[at] ^= 4; });
    };
    const auto without = [](Files files, const char* name) {
        std::erase_if(files, [&](const auto& file) { return file.first == name; });
        return files;
    };
    // The same store, sound, as a fault of the table or another program left it.
    const auto changed = [&](const std::function<void(engine::PrefStore&)>& change) {
        Restore(m_Closed);
        {
            engine::PrefStore store;
            store.Open(m_Folder.Path());
            change(store);
            store.Flush();
        }
        return Snapshot();
    };
    const auto deleted = [](engine::PrefStore& store) { store.Delete(Keys::key_profile); };
    // What a recovery cut short leaves, from a store that held the older profile: never newer than the store beside it.
    const std::string older(engine::Trim(engine::ReadFile(m_Texts.Path() + "/older.json")));
    const std::string salvage =
        File(changed([&](engine::PrefStore& store) { store.Set(Keys::key_profile, older); }), "prefs.db");
    const size_t profileByte = database.find(m_RecentText.substr(m_RecentText.size() / 2, 40));
    ASSERT_NE(profileByte, std::string::npos);
    std::vector<Row> rows = {
        {"the store cut at 12,000 bytes", cut(12'000), kRecent,
         12'000 / kPage > *profilePages.rbegin() ? kRecent : kOlder},
        {"the store cut before the profile", cut(*profilePages.rbegin() * kPage), kRecent, kOlder},
        {"the store cut after the profile", cut(afterProfile + 100), kRecent, kRecent},
        {"a bit of the profile flipped", flip("prefs.db", profileByte), kRecent, kOlder},
        {"a bit of the file's magic flipped", flip("prefs.db", 3), kRecent, kRecent},
        {"a bit of the backup flipped", flip("profile.backup", File(m_Closed, "profile.backup").size() / 2), kRecent,
         kRecent},
        {"the backup flipped and the store cut before the profile",
         with(cut(*profilePages.rbegin() * kPage), [](Files& files) { File(files, "profile.backup")[100] ^= 4; }),
         kRecent, 0},
        {"a bit flipped in each of the log's first two frames",
         with(m_Killed,
              [](Files& files) {
                  for (const size_t frame : {size_t{32}, 32 + 24 + kPage})
                      File(files, "prefs.db-wal")[frame + 124] ^= 4;
              }),
         kNewest, kRecent},
        {"the profile's row deleted, with the backup", changed(deleted), kRecent, kOlder},
        {"the profile's row deleted, without a backup", without(changed(deleted), "profile.backup"), kRecent, 0},
        {"a profile that does not load",
         changed([](engine::PrefStore& store) { store.Set(Keys::key_profile, std::string(R"({"cc":null})")); }),
         kRecent, kOlder},
        {"a salvage left beside a sound store",
         with(m_Closed, [&](Files& files) { files.emplace_back("prefs.db.recovered", salvage); }), kRecent, kRecent},
    };
    // And the same kinds of damage all over the store: a cut past each page, and a bit flipped every 2000 bytes.
    for (size_t end = kPage + 100; end < database.size(); end += kPage) {
        const bool isWhole = *profilePages.rbegin() < end / kPage;
        rows.push_back({fmt::format("the store cut at {}", end), cut(end), kRecent, isWhole ? kRecent : kOlder});
    }
    for (size_t place = 1000; place < database.size(); place += 2000) {
        Files files = flip("prefs.db", place);
        const bool isWhole = ProfileRow(File(files, "prefs.db")) == ProfileRow(database);
        rows.push_back({fmt::format("a bit flipped at {}", place), files, kRecent, isWhole ? kRecent : kOlder});
    }
    Tally tally;
    for (const Row& row : rows) {
        Outcome outcome = Outcome::LostUntold;
        try {
            outcome = Play(row);
        } catch (const std::exception& error) {
            ADD_FAILURE() << row.what << ": " << error.what();
        }
        tally.Add(outcome);
        std::cout << row.what << ": " << kOutcomeNames[static_cast<int>(outcome)] << "\n";
    }
    std::cout << "In all: " << tally << "\n";
}

}  // namespace
}  // namespace game
