#include <filesystem>
#include <numeric>

#include "engine/base/File.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "support/DiskFaults.h"
#include "support/ProfileTest.h"
#include "support/TemporaryFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// What a player has after a fault, and after the start that follows it. `Changed` is the last saved profile with
/// a value that differs from what was saved.
enum class Outcome { Kept, OlderAndTold, OlderUntold, Changed, LostAndTold, LostUntold };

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

/// Read, write and sync failures at every place of a start and of a save, and stores cut short or with a bit changed,
/// against a player whose store holds a recent profile, with an older one as its backup.
class StoreFaultsTest : public ProfileTest {
protected:
    static constexpr int kOlder = 1111;
    static constexpr int kRecent = 4242;
    static constexpr int kNewest = 5555;

    StoreFaultsTest() {
        // Killed just after the recent profile was saved, a store has it only in its log of changes.
        Store().Open(m_Folder.Path());
        StartFrom(WithGems(kOlder));
        Store().Flush();
        Profile().cc = kRecent;
        Profile().SaveDataToLocal(false);
        m_KilledText = StoredText();
        Store().Commit();
        for (const char* name : {"prefs.db", "prefs.db-wal"}) {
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

    using Files = std::vector<std::pair<std::string, std::string>>;

    static engine::PrefStore& Store() { return engine::Use<engine::PrefStore>(); }

    static std::string WithGems(int gems) {
        return engine::Replace(
            engine::Replace(engine::ReadFile(engine::Content::Root() + "/../tests/content/EveryRecord.txt"), "\n", ""),
            R"("cc":1250,)", fmt::format(R"("cc":{},)", gems));
    }

    /// As the process ends, or is killed.
    void Close() { Store().Open(m_Elsewhere.Path()); }

    void Restore() { Restore(m_Files); }
    void Restore(const Files& files) {
        Close();
        for (const auto& file : fs::directory_iterator(m_Folder.Path())) fs::remove(file.path());
        for (const auto& [name, bytes] : files) m_Folder.Write(name, bytes);
    }

    /// A start as the game makes it, up to its first frame's commit. False when the store stopped it.
    bool Start() {
        try {
            Store().Open(m_Folder.Path());
        } catch (const engine::StorageError&) {
            return false;
        }
        StartProfile();
        Store().Commit();
        return true;
    }

    /// Whether the player has been told, since `Mark`, that the saved data was damaged or could not be saved.
    bool IsTold() const {
        return !engine::Prefs::DamagedStoreFile().empty() || engine::Prefs::IsFailingToSave() ||
               m_Log.Count("cannot be loaded") + m_Log.Count("its backup is tried") > m_Notices;
    }
    void Mark() { m_Notices = m_Log.Count("cannot be loaded") + m_Log.Count("its backup is tried"); }

    /// The next start, on a sound disk, decides.
    Outcome Judge(int last, bool isTold) {
        Close();
        Mark();
        EXPECT_TRUE(Start());
        isTold = isTold || IsTold();
        TakeErrors();
        const int gems = Profile().cc;
        // The start saves nothing, so the stored text is the one that was loaded, unless the backup was.
        if (gems == last) return StoredText() == m_LastSaved ? Outcome::Kept : Outcome::Changed;
        if (gems == kOlder || gems == kRecent) return isTold ? Outcome::OlderAndTold : Outcome::OlderUntold;
        return isTold ? Outcome::LostAndTold : Outcome::LostUntold;
    }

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
    TemporaryFolder m_Folder;
    TemporaryFolder m_Elsewhere;
    Files m_Files;        ///< A store closed after the recent profile was saved.
    Files m_KilledFiles;  ///< The same store, had the game been killed just after that save.
    std::string m_RecentText;
    std::string m_KilledText;
    std::string m_LastSaved;
    int m_Notices = 0;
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
    ASSERT_EQ(m_KilledFiles.size(), 2u);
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

}  // namespace
}  // namespace game
