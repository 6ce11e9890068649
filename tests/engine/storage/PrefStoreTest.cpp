/*
 * Checks that the preference store, an SQLite database with a write-ahead log, keeps committed
 * values through crashes, disk failures, damage, locks and meddling by other programs. Most tests
 * follow one path: write and commit through a store, close it or leave it open, change the files
 * or make disk calls fail, then open again and look at the values, the log and the files left in
 * the folder. Forked processes stand in for other programs and for writers that are killed. A
 * store must be closed before the same folder is opened again, since a second copy is refused.
 */
#include "engine/storage/PrefStore.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <cfloat>
#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>

#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "support/DiskFaults.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using testing::Contains;
using testing::Pointee;

class PrefStoreTest : public testing::Test {
protected:
    std::unique_ptr<PrefStore> Open() {
        auto store = std::make_unique<PrefStore>();
        store->Open(m_Folder.Path());
        return store;
    }

    /// What a start would find after a crash at this moment.
    std::optional<PrefValue> OnDisk(const char* key) {
        // The live store stays open and locked, so its files are copied and a second store opens
        // the copy. The shared-memory file is left out: SQLite rebuilds it from the log.
        const TemporaryFolder copy;
        for (const char* name : {"prefs.db", "prefs.db-wal"}) copy.Write(name, ReadFile(m_Folder.Path() + "/" + name));
        PrefStore store;
        store.Open(copy.Path());
        // The value is copied out because the store that owns it ends with this function.
        return store.Find(key) ? std::optional(*store.Find(key)) : std::nullopt;
    }

    /// Runs SQL on the closed store, as another program would.
    void RunSql(const std::string& sql) {
        // The SQL stands in double quotes for the shell, so it must not contain any itself, nor a
        // dollar sign or a backquote.
        const std::string command = fmt::format("sqlite3 '{}/prefs.db' \"{}\"", m_Folder.Path(), sql);
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    std::string Bytes(const char* name) { return ReadFile(m_Folder.Path() + "/" + name); }
    // 1502 bytes for keys up to 99. Sixty of them make 90,120 bytes, more than 22 pages of 4096,
    // so that losing one page costs just a few keys.
    static std::string Numbered(int key) { return fmt::format("{}{:02}", std::string(1500, 'v'), key); }
    std::string DamageAPage();

    /// Another process that holds a write lock on bytes of one of the store's files for 0.3 s; it returns once the
    /// lock is held. Wait for the process by its id.
    pid_t HoldInAnotherProcess(const char* name, off_t start, off_t length) {
        // The pipe carries no data. The parent's read returns 0 once no process holds the writing
        // end any more, and that is the signal.
        int isHeld[2];
        if (pipe(isHeld) != 0) return -1;
        const pid_t other = fork();
        if (other == 0) {
            const int file = open((m_Folder.Path() + "/" + name).c_str(), O_RDWR);
            // The keyword struct is needed, since flock is also the name of a function.
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            lock.l_start = start;
            lock.l_len = length;
            // F_SETLK fails at once instead of waiting. This exit closes the pipe too, so the
            // parent cannot tell from its read that the lock was not taken; the caller must check
            // that the exit status is 0.
            if (file < 0 || fcntl(file, F_SETLK, &lock) != 0) _exit(1);
            close(isHeld[1]);
            usleep(300'000);
            // Ending the process frees the lock. _exit skips the exit handlers and destructors
            // that the child has inherited from the test.
            _exit(0);
        }
        // Without this the parent would itself keep the writing end open, and its read would never
        // return.
        close(isHeld[1]);
        char nothing;
        EXPECT_EQ(read(isHeld[0], &nothing, 1), 0);
        close(isHeld[0]);
        return other;
    }

    TemporaryFolder m_Folder;
    LogCapture m_Log;
};

/// No file can grow while it lives, as on a full disk.
class FullDisk {
public:
    // Writing beyond the limit raises SIGXFSZ, which would kill the process. With the signal
    // ignored, the write fails with an error instead.
    FullDisk() : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        // Lowers just the soft limit. The hard one stays, or the destructor could not raise the
        // limit again.
        const rlimit nothing{0, m_Limit.rlim_max};
        // The limit holds for the whole process, so files that a check needs to write must wait
        // until this object is gone.
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    sighandler_t m_Handler;
    rlimit m_Limit;
};

TEST_F(PrefStoreTest, KeepsEachValueWithItsKind) {
    // The kinds must not blur: "12" stays text and 2.0 stays a float. The last value has an
    // explicit length because it holds a zero byte: two bytes for é, the zero and the exclamation
    // mark make 4.
    const PrefValues values{
        {"int", INT_MIN}, {"float", 2.0f}, {"digits", "12"}, {"empty", ""}, {"it's", std::string("é\0!", 4)}};
    auto store = Open();
    for (const auto& [key, value] : values) store->Set(key, value);
    store->Set("deleted", 1);
    store->Commit();
    store->Delete("deleted");
    store->Commit();
    store->Set("uncommitted", 1);
    // Closing does not commit, so the last Set is lost.
    store.reset();

    store = Open();
    for (const auto& [key, value] : values) EXPECT_THAT(store->Find(key), Pointee(value)) << key;
    EXPECT_FALSE(store->Find("deleted"));
    EXPECT_FALSE(store->Find("uncommitted"));
}

TEST_F(PrefStoreTest, RefusesASecondCopy) {
    const auto first = Open();
    // Both copies are in one process here, where POSIX record locks alone would not conflict.
    EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<StorageError>(testing::HasSubstr("already running")));
}

TEST_F(PrefStoreTest, SetsEachDamagedFileAsideUnchanged) {
    auto store = Open();
    store->Set("profile", std::string(50'000, 'x'));
    store->Flush();
    store.reset();
    const std::string path = m_Folder.Path() + "/prefs.db";
    // Long enough to keep the database header, but it ends inside the fifth page (4 * 4096 =
    // 16,384) and cuts off most of the 50,000 bytes of the profile.
    const std::string cutShort = ReadFile(path).substr(0, 20'000);
    const std::string noDatabase(5000, '?');

    for (const std::string& bytes : {cutShort, noDatabase}) {
        // The second round overwrites the new store that the first one left, so two damaged files
        // are set aside under consecutive numbers.
        m_Folder.Write("prefs.db", bytes);
        EXPECT_FALSE(Open()->Find("profile"));
    }
    EXPECT_EQ(ReadFile(path + ".damaged-1"), cutShort);
    EXPECT_EQ(ReadFile(path + ".damaged-2"), noDatabase);
    EXPECT_EQ(m_Log.Count("is kept as"), 2);
}

TEST_F(PrefStoreTest, AFailedWriteLosesNothingAndIsTriedAgain) {
    const auto store = Open();
    store->Set("gold", 1);
    store->Commit();
    store->Set("gold", 2);
    {
        const FullDisk fullDisk;
        // The write fails again and again, yet a single error is expected for the whole spell, not
        // one per tick.
        for (int tick = 0; tick < 200; ++tick) store->Commit();
    }
    EXPECT_EQ(m_Log.TakeErrors().size(), 1u);
    // OnDisk writes copies of the files, so it can run only after FullDisk has ended. The old
    // value must still be there.
    EXPECT_EQ(OnDisk("gold"), PrefValue(1));

    // Nothing is set anew: the store still remembers the unsaved 2 and must try it again within 60
    // commits.
    for (int tick = 0; tick < 60; ++tick) store->Commit();
    EXPECT_EQ(OnDisk("gold"), PrefValue(2));
}

TEST_F(PrefStoreTest, AWriterKilledInMidSaveLeavesAllOfATicksKeysOrNone) {
    const auto keys = {"a", "b", "c", "d", "e", "f"};
    for (int round = 0; round < 12; ++round) {
        int hasSaved[2];
        ASSERT_EQ(pipe(hasSaved), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            const auto store = Open();
            // Runs until it is killed. Each tick writes 180,000 bytes over six keys, which takes
            // many pages, so a kill can fall in the middle of a save.
            for (int tick = 0;; ++tick) {
                for (const char* key : keys) store->Set(key, std::string(30'000, 'x') + std::to_string(tick));
                store->Commit();
                // Tells the parent that one save is complete; from here on a start must find every
                // key.
                if (tick == 0) close(hasSaved[1]);
            }
        }
        close(hasSaved[1]);
        char nothing;
        EXPECT_EQ(read(hasSaved[0], &nothing, 1), 0);
        close(hasSaved[0]);
        // From 0.5 ms in the first round to 8.97 ms in the last (500 + 770 * 11), so that the
        // kills hit different moments of a save.
        usleep(500 + 770 * round);
        kill(writer, SIGKILL);
        // The writer must be gone before the store opens below, or its lock would refuse the
        // second copy.
        waitpid(writer, nullptr, 0);

        const auto store = Open();
        ASSERT_TRUE(store->Find("a"));
        // The tick number at the end of each value shows which save it belongs to; equal values
        // mean that one save supplied them all.
        for (const char* key : keys) EXPECT_TRUE(*store->Find(key) == *store->Find("a")) << key;
    }
    EXPECT_EQ(m_Log.Count("damaged"), 0);
}

TEST_F(PrefStoreTest, AFailedReadAtTheStartIsTriedAgainAndThenStopsTheStartTouchingNothing) {
    auto store = Open();
    for (int key = 0; key < 40; ++key) store->Set(fmt::format("key{}", key), std::string(3000, 'a' + key % 26));
    store->Set("latest", 1);
    store->Commit();
    store.reset();
    {
        // With 0 no call fails. This run just counts the reads of a start, so that the loop below
        // can fail each of them in turn.
        const DiskFaults counting(m_Folder.Path(), DiskCall::Read, 0);
        Open();
    }
    const int reads = DiskFaults::Count(DiskCall::Read);
    ASSERT_GT(reads, 10);

    for (int read = 1; read <= reads; ++read) {
        SCOPED_TRACE(read);
        {
            // One failed read must be hidden by another try, and the start must find every value.
            const DiskFaults once(m_Folder.Path(), DiskCall::Read, read);
            store = Open();
        }
        EXPECT_THAT(store->Find("latest"), Pointee(PrefValue(1)));
        // 39 % 26 is 13, so this key holds the letter 13 places after a.
        EXPECT_THAT(store->Find("key39"), Pointee(PrefValue(std::string(3000, 'a' + 13))));
        store.reset();
        const std::string before = Bytes("prefs.db");
        {
            // Now this read and those after it fail. The start must give up and leave the database
            // byte for byte as it was.
            const DiskFaults forGood(m_Folder.Path(), DiskCall::Read, read, -1);
            EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<StorageError>(testing::HasSubstr("Nothing has been")));
        }
        EXPECT_EQ(Bytes("prefs.db"), before);
    }
    // A disk that fails to read is not a damaged store, so nothing may have been set aside in any
    // round.
    EXPECT_FALSE(std::filesystem::exists(m_Folder.Path() + "/prefs.db.damaged-1"));
}

TEST_F(PrefStoreTest, AStartThatTheDiskStopsSaysWhatTheDiskFailedToDo) {
    for (const auto& [kind, words] :
         {std::pair(DiskCall::Read, "fails to read"), std::pair(DiskCall::Write, "fails to write")}) {
        SCOPED_TRACE(words);
        // A new store is written at once.
        for (const auto& file : std::filesystem::directory_iterator(m_Folder.Path())) std::filesystem::remove(file);
        const DiskFaults forGood(m_Folder.Path(), kind, 1, -1);
        EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<StorageError>(testing::HasSubstr(words)));
    }
}

TEST_F(PrefStoreTest, ASectorThatCannotBeReadStopsTheStartTouchingNothing) {
    auto store = Open();
    // Larger than a page, as a profile is: most of it lies on pages that only the check reads at the start.
    store->Set("profile", std::string(20'000, 'p'));
    store->Set("gold", 1);
    store->Flush();
    store.reset();
    const std::string before = Bytes("prefs.db");
    // The profile's overflow pages each hold a link and then nothing but its text.
    const auto overflow = static_cast<long>(before.find(std::string(4092, 'p')));
    ASSERT_GT(overflow, 0);
    // The first bytes of the file, then the text on the first overflow page, one page further and
    // three pages further.
    for (const long offset : {0l, overflow, overflow + 4096, overflow + 3 * 4096}) {
        SCOPED_TRACE(offset);
        {
            const DiskFaults badSector(m_Folder.Path(), DiskFaults::BadSector{"prefs.db", offset});
            EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<StorageError>(testing::HasSubstr("Nothing has been")));
        }
        // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
        EXPECT_TRUE(Bytes("prefs.db") == before);
    }
    EXPECT_FALSE(std::filesystem::exists(m_Folder.Path() + "/prefs.db.damaged-1"));
    // Once the sector can be read again, the same file opens with its values.
    EXPECT_THAT(Open()->Find("gold"), Pointee(PrefValue(1)));
}

/// Sixty keys, of which a page in the middle of the table turns to zeros. Answers the damaged file.
std::string PrefStoreTest::DamageAPage() {
    auto store = Open();
    for (int key = 0; key < 60; ++key) store->Set(fmt::format("key{:02}", key), Numbered(key));
    store->Commit();
    // Closing moves the log into prefs.db, where the search below has to find the value.
    store.reset();
    std::string bytes = Bytes("prefs.db");
    // The integer division rounds down to the start of the page: a value found at 50,000 lies on
    // page 12, which starts at 49,152.
    const size_t page = bytes.find(Numbered(30)) / 4096 * 4096;
    bytes.replace(page, 4096, std::string(4096, '\0'));
    // Also removes what an earlier round left, such as files set aside, so that numbering starts
    // at 1 again.
    for (const auto& file : std::filesystem::directory_iterator(m_Folder.Path())) std::filesystem::remove(file);
    m_Folder.Write("prefs.db", bytes);
    return bytes;
}

TEST_F(PrefStoreTest, WhatADamagedStoreStillHoldsIsKept) {
    const auto value = Numbered;
    const std::string bytes = DamageAPage();

    auto store = Open();
    EXPECT_EQ(Bytes("prefs.db.damaged-1"), bytes);
    EXPECT_EQ(store->SetAsidePath(), m_Folder.Path() + "/prefs.db.damaged-1");
    store.reset();
    store = Open();
    // The path outlives a restart. It is dropped only once ForgetSetAside has been called and
    // committed.
    EXPECT_EQ(store->SetAsidePath(), m_Folder.Path() + "/prefs.db.damaged-1") << "the player has not been told yet";
    store->ForgetSetAside();
    store->Commit();
    store.reset();
    store = Open();
    EXPECT_EQ(store->SetAsidePath(), "") << "the player was told";
    int kept = 0;
    for (int key = 0; key < 60; ++key) kept += store->Find(fmt::format("key{:02}", key)) != nullptr;
    EXPECT_THAT(store->Find("key00"), Pointee(PrefValue(value(0))));
    EXPECT_THAT(store->Find("key59"), Pointee(PrefValue(value(59))));
    // The zeroed page must cost at least one key and at most five. The first and the last key lie
    // away from it and must survive.
    EXPECT_GE(kept, 55);
    EXPECT_LT(kept, 60);
}

TEST_F(PrefStoreTest, AFailedWriteWhileADamagedStoreIsRecoveredLosesNeitherTheFileNorTheSalvage) {
    std::string bytes = DamageAPage();
    {
        // Counts the writes of an undisturbed recovery; the loop then repeats the recovery and
        // fails one write at a time.
        const DiskFaults counting(m_Folder.Path(), DiskCall::Write, 0);
        Open();
    }
    const int writes = DiskFaults::Count(DiskCall::Write);
    ASSERT_GT(writes, 5);
    for (int write = 1; write <= writes; ++write) {
        SCOPED_TRACE(write);
        bytes = DamageAPage();
        // The player must hear of the damage at least once: through the path or an exception at
        // the disturbed start, or through the path at the next one.
        bool isTold = false;
        {
            const DiskFaults once(m_Folder.Path(), DiskCall::Write, write);
            try {
                isTold = !Open()->SetAsidePath().empty();
            } catch (const StorageError&) {
                isTold = true;
            }
        }
        const auto store = Open();
        EXPECT_TRUE(isTold || !store->SetAsidePath().empty());
        EXPECT_THAT(store->Find("key00"), Pointee(PrefValue(Numbered(0))));
        EXPECT_THAT(store->Find("key59"), Pointee(PrefValue(Numbered(59))));
        // Whichever write failed, the damaged file is kept unchanged and the unfinished salvage
        // does not stay behind.
        EXPECT_TRUE(Bytes("prefs.db.damaged-1") == bytes);
        EXPECT_FALSE(std::filesystem::exists(m_Folder.Path() + "/prefs.db.recovering"));
    }
}

TEST_F(PrefStoreTest, AStoreThatCannotBeLockedIsUsedWithAWarning) {
    // Every lock fails for good. The start must go on all the same, and the warning must appear
    // once.
    const DiskFaults noLocks(m_Folder.Path(), DiskCall::Lock, 1, -1);
    auto store = Open();
    store->Set("gold", 3);
    store->Commit();
    EXPECT_EQ(m_Log.Count("Cannot lock"), 1);
}

TEST_F(PrefStoreTest, ARecoveryCutShortIsFinishedAtTheNextStart) {
    const std::string bytes = DamageAPage();
    // A complete recovery supplies the bytes of a finished salvage, from which each case builds
    // the state that an interruption would leave.
    Open().reset();
    const std::string salvage = Bytes("prefs.db");
    const std::string folder = m_Folder.Path();
    const struct {
        const char* when;
        const char* salvageName;
        bool isLinked;
    } cases[] = {
        {"while the salvage was written", "prefs.db.recovering", false},
        {"once the salvage was whole", "prefs.db.recovered", false},
        {"once the damaged file was set aside and its log gone", "prefs.db.recovered", true},
    };
    for (const auto& [when, salvageName, isLinked] : cases) {
        SCOPED_TRACE(when);
        for (const auto& file : std::filesystem::directory_iterator(folder)) std::filesystem::remove(file);
        m_Folder.Write("prefs.db", bytes);
        m_Folder.Write(salvageName, salvage);
        // Both names now refer to one file, as when the damaged file has been set aside but the
        // salvage has not yet taken its place.
        if (isLinked) std::filesystem::create_hard_link(folder + "/prefs.db", folder + "/prefs.db.damaged-1");
        auto store = Open();
        EXPECT_EQ(store->SetAsidePath(), folder + "/prefs.db.damaged-1");
        EXPECT_THAT(store->Find("key00"), Pointee(PrefValue(Numbered(0))));
        EXPECT_THAT(store->Find("key59"), Pointee(PrefValue(Numbered(59))));
        store->ForgetSetAside();
        // While prefs.db and the set-aside name share one file, writing in place would change
        // both. The comparison below shows that the new store is a file of its own.
        store->Set("gold", 5);
        store->Commit();
        store.reset();
        EXPECT_EQ(Bytes("prefs.db.damaged-1"), bytes);
        // A second number would mean that the same damaged file had been set aside twice.
        EXPECT_FALSE(std::filesystem::exists(folder + "/prefs.db.damaged-2"));
        EXPECT_FALSE(std::filesystem::exists(folder + "/prefs.db.recovered"));
        EXPECT_FALSE(std::filesystem::exists(folder + "/prefs.db.recovering"));
        EXPECT_EQ(Open()->SetAsidePath(), "");
    }
}

TEST_F(PrefStoreTest, ADamagedStoreIsCopiedAsideAndFlushedWhereTheDiskHasNoHardLinks) {
    const std::string bytes = DamageAPage();
    // An empty log is enough to require that the log is copied along with the database.
    m_Folder.Write("prefs.db-wal", "");
    const DiskFaults noLinks(m_Folder.Path(), DiskCall::Link, 1, -1);
    const auto store = Open();
    ASSERT_EQ(store->SetAsidePath(), m_Folder.Path() + "/prefs.db.damaged-1");
    EXPECT_EQ(Bytes("prefs.db.damaged-1"), bytes);
    // Shows that a hard link was tried and refused, so the copying was really put to the test.
    EXPECT_GE(DiskFaults::Failed(), 1);
    const std::vector<std::string> flushed = DiskFaults::Flushed();
    // A copy that is not flushed could be lost in a power cut after the original has been
    // replaced.
    for (const char* copy : {"prefs.db.damaged-1", "prefs.db.damaged-1-wal"}) {
        EXPECT_THAT(flushed, Contains(copy));
    }
}

TEST_F(PrefStoreTest, ABadFrameOfTheLogBeforeItsLastCommitIsDamageAndTheTornEndOfOneIsNot) {
    auto store = Open();
    store->Set("gold", 1);
    // Puts the 1 into the database itself. The 2 committed below stays in the log, so each case
    // shows whether that log was applied.
    store->Flush();
    store->Set("profile", std::string(20'000, 'p'));
    store->Set("gold", 2);
    store->Commit();
    // As a kill leaves them: the latest commit only in the log, several pages long.
    const std::string database = Bytes("prefs.db");
    const std::string log = Bytes("prefs.db-wal");
    // The log must have more than two frames, so that the first, the second and the last are
    // different ones.
    ASSERT_GT(log.size(), 3 * 4096u);
    store.reset();
    // A frame is a header of 24 bytes and a page. The log itself starts with 32 bytes, so the
    // second frame begins at 32 + 4120 = 4152.
    constexpr size_t kFrame = 24 + 4096;
    const struct {
        const char* what;
        std::vector<size_t> places;
        bool isDamage;
    } cases[] = {
        {"the first frame", {32 + 24 + 100}, true},
        {"the first two frames", {32 + 24 + 100, 32 + kFrame + 24 + 100}, true},
        {"the header", {20}, true},
        {"the last frame, the commit itself", {log.size() - 100}, false},
        {"the checksum of the first frame", {32 + 16}, true},
    };
    for (const auto& [what, places, isDamage] : cases) {
        SCOPED_TRACE(what);
        for (const auto& file : std::filesystem::directory_iterator(m_Folder.Path())) std::filesystem::remove(file);
        std::string flipped = log;
        // Flips a single bit.
        for (const size_t place : places) flipped[place] = static_cast<char>(flipped[place] ^ 4);
        m_Folder.Write("prefs.db", database);
        m_Folder.Write("prefs.db-wal", flipped);
        store = Open();
        // The 2 depends on the whole commit, so a bad frame anywhere in it brings back the 1,
        // whether or not it counts as damage.
        EXPECT_THAT(store->Find("gold"), Pointee(PrefValue(1)));
        EXPECT_EQ(!store->SetAsidePath().empty(), isDamage);
        // When the log is damaged, it must be set aside beside the database with its flipped bits
        // intact.
        EXPECT_TRUE(!isDamage || Bytes("prefs.db.damaged-1-wal") == flipped);
        store.reset();
    }
}

TEST_F(PrefStoreTest, ValuesOfOtherKindsAndWidthsAreReadInRange) {
    // Creates the table, then closes the store for the other program.
    Open().reset();
    RunSql(
        "INSERT INTO prefs(key, value) VALUES('huge', 9000000000), ('tiny', -9000000000), ('blob', x'6869'), "
        "('far', 1e300), ('farBelow', -1e300)");
    const auto store = Open();
    EXPECT_EQ(store->SetAsidePath(), "");
    // No count that the game writes, which then reads as its fallback.
    EXPECT_THAT(store->Find("huge"), Pointee(PrefValue("9000000000")));
    EXPECT_THAT(store->Find("tiny"), Pointee(PrefValue("-9000000000")));
    EXPECT_THAT(store->Find("far"), Pointee(PrefValue(FLT_MAX)));
    EXPECT_THAT(store->Find("farBelow"), Pointee(PrefValue(-FLT_MAX)));
    EXPECT_THAT(store->Find("blob"), Pointee(PrefValue("hi")));
}

TEST_F(PrefStoreTest, TheLockFollowsLinksToTheStore) {
    const auto first = Open();
    const TemporaryFolder other;
    std::filesystem::create_symlink(m_Folder.Path() + "/prefs.db", other.Path() + "/prefs.db");
    PrefStore second;
    EXPECT_THAT([&] { second.Open(other.Path()); },
                testing::ThrowsMessage<StorageError>(testing::HasSubstr("already running")));
}

/// Whether another process that opens the folder's store is refused as a second copy.
bool IsRefusedElsewhere(const std::string& folder) {
    const pid_t second = fork();
    if (second == 0) {
        try {
            PrefStore store;
            store.Open(folder);
        } catch (const StorageError& error) {
            // The exit status tells the outcomes apart: 0 for the expected refusal, 2 for another
            // storage error, 1 for a store that opened.
            _exit(std::string_view(error.what()).find("already running") != std::string_view::npos ? 0 : 2);
        }
        _exit(1);
    }
    int status = -1;
    waitpid(second, &status, 0);
    // A child that was killed by a signal has no exit status and does not count as refused.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(PrefStoreTest, TheLockHoldsForEveryKindOfLinkToTheStore) {
    const TemporaryFolder hardLinked;
    const auto first = Open();
    // A hard link has a path of its own but the same file behind it, so comparing resolved paths
    // would not notice it.
    std::filesystem::create_hard_link(m_Folder.Path() + "/prefs.db", hardLinked.Path() + "/prefs.db");
    EXPECT_TRUE(IsRefusedElsewhere(hardLinked.Path())) << "hard link";
    EXPECT_TRUE(IsRefusedElsewhere(m_Folder.Path()));

    // Two folders whose links point at a store that is not there yet.
    const TemporaryFolder target;
    const TemporaryFolder one;
    const TemporaryFolder other;
    for (const TemporaryFolder* folder : {&one, &other}) {
        std::filesystem::create_symlink(target.Path() + "/prefs.db", folder->Path() + "/prefs.db");
    }
    PrefStore store;
    // Opening through the dangling link creates the target, so the second folder's link then leads
    // to a store in use.
    store.Open(one.Path());
    EXPECT_TRUE(std::filesystem::exists(target.Path() + "/prefs.db"));
    EXPECT_TRUE(IsRefusedElsewhere(other.Path())) << "dangling link";
}

TEST_F(PrefStoreTest, AStoreMadeAnewByAnotherProgramIsNeitherOverwrittenNorTakenForOurs) {
    // Another program puts a store of its own in its place.
    const TemporaryFolder elsewhere;
    {
        PrefStore other;
        other.Open(elsewhere.Path());
        other.Set("gold", 7);
        other.Flush();
    }
    // The other program either clears our log away or leaves it beside its own database.
    for (const bool isOurLogLeft : {false, true}) {
        SCOPED_TRACE(isOurLogLeft);
        for (const auto& file : std::filesystem::directory_iterator(m_Folder.Path())) std::filesystem::remove(file);
        auto store = Open();
        store->Set("gold", 1);
        store->Commit();
        store->Set("gold", 3);
        store->Commit();
        // The store still has the removed file open, and writes to it would succeed without ever
        // being found again.
        std::filesystem::remove(m_Folder.Path() + "/prefs.db");
        if (!isOurLogLeft) {
            for (const char* name : {"prefs.db-wal", "prefs.db-shm"})
                std::filesystem::remove(m_Folder.Path() + "/" + name);
        }
        std::filesystem::copy_file(elsewhere.Path() + "/prefs.db", m_Folder.Path() + "/prefs.db");
        const std::string theirs = Bytes("prefs.db");

        store->Set("gold", 2);
        store->Commit();
        store->Flush();
        EXPECT_TRUE(store->IsFailing()) << "the player must be told that nothing is saved";
        // A replaced store is not a deleted one: writing ours anew would destroy theirs.
        EXPECT_EQ(store->RewriteCount(), 0);
        store.reset();
        EXPECT_TRUE(Bytes("prefs.db") == theirs);
        // Our log of changes, beside their file, would overwrite it at the next start.
        EXPECT_FALSE(std::filesystem::exists(m_Folder.Path() + "/prefs.db-wal"));
        EXPECT_THAT(Open()->Find("gold"), Pointee(PrefValue(7)));
    }
    EXPECT_EQ(m_Log.Count("replaced"), 2);
}

TEST_F(PrefStoreTest, ALogOfChangesDeletedWhileTheGameRunsIsNoticedAndTheStoreWrittenAnew) {
    auto store = Open();
    store->Set("gold", 1);
    store->Flush();
    // Only in the log of changes, until the next checkpoint.
    store->Set("gems", 2);
    store->Commit();
    // The database now holds just the gold, and the gems exist only in the store's memory. The
    // next commit must notice the loss and write everything out again.
    std::filesystem::remove(m_Folder.Path() + "/prefs.db-wal");
    store->Set("keys", 3);
    store->Commit();
    EXPECT_EQ(store->RewriteCount(), 1);
    EXPECT_FALSE(store->IsFailing());
    // Killed now.
    EXPECT_EQ(OnDisk("gold"), PrefValue(1));
    EXPECT_EQ(OnDisk("gems"), PrefValue(2));
    EXPECT_EQ(OnDisk("keys"), PrefValue(3));
    EXPECT_EQ(m_Log.Count("has been deleted while the game runs"), 1);
}

TEST_F(PrefStoreTest, ASaveWaitsAMomentForAnotherWriter) {
    const auto store = Open();
    store->Set("gold", 1);
    store->Commit();
    // SQLite's write lock on a store in WAL mode: a byte of the shared-memory file.
    const pid_t writer = HoldInAnotherProcess("prefs.db-shm", 120, 1);
    ASSERT_GE(writer, 0);
    store->Set("gold", 2);
    // The lock is held for 0.3 s, so this commit has to wait for it instead of failing.
    store->Commit();
    int status = 0;
    waitpid(writer, &status, 0);
    // Confirms that the other process really held the lock; otherwise the test would prove
    // nothing.
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(store->IsFailing());
    EXPECT_EQ(OnDisk("gold"), PrefValue(2));
}

TEST_F(PrefStoreTest, AStartWaitsAMomentForAnotherProgramThatHoldsTheStore) {
    Open()->Set("gold", 1);
    Open().reset();
    // SQLite's lock on the database against every reader: its range of shared bytes, held for writing.
    const pid_t other = HoldInAnotherProcess("prefs.db", 0x40000000, 512);
    ASSERT_GE(other, 0);
    EXPECT_NO_THROW(Open());
    int status = 0;
    waitpid(other, &status, 0);
    ASSERT_EQ(status, 0);
}

TEST_F(PrefStoreTest, AStoreDeletedWhileTheGameRunsIsWrittenAnew) {
    // In the second round the folder is gone as well and has to be made again before the store can
    // be.
    for (const bool isFolderDeleted : {false, true}) {
        SCOPED_TRACE(isFolderDeleted);
        auto store = Open();
        store->Set("old", 1);
        store->Commit();
        if (isFolderDeleted) {
            std::filesystem::remove_all(m_Folder.Path());
        } else {
            for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
                std::filesystem::remove(m_Folder.Path() + "/" + name);
            }
        }
        store->Set("new", 2);
        store->Commit();
        // The count belongs to this store object, so it is 1 in both rounds.
        EXPECT_EQ(store->RewriteCount(), 1);
        EXPECT_FALSE(store->IsFailing());
        store.reset();

        store = Open();
        // This key was not set again after the deletion: the rewrite takes it from memory.
        EXPECT_THAT(store->Find("old"), Pointee(PrefValue(1)));
        EXPECT_THAT(store->Find("new"), Pointee(PrefValue(2)));
        store->Delete("old");
        store->Delete("new");
        store->Commit();
    }
    EXPECT_EQ(m_Log.Count("deleted while the game runs"), 2);
}

TEST_F(PrefStoreTest, AStoreDeletedWhileTheGameRunsCountsAsWrittenAnewOnlyOnceItIs) {
    auto store = Open();
    store->Set("old", 1);
    store->Commit();
    const auto deleteIt = [&] {
        for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
            std::filesystem::remove(m_Folder.Path() + "/" + name);
        }
    };
    deleteIt();
    store->Set("new", 1);
    {
        // Counts the writes of a successful rewrite. Failing from the last of them on lets the
        // next rewrite get nearly to its end.
        const DiskFaults counting(m_Folder.Path(), DiskCall::Write, 0);
        store->Commit();
    }
    const int writes = DiskFaults::Count(DiskCall::Write);
    ASSERT_EQ(store->RewriteCount(), 1);
    deleteIt();
    store->Set("new", 2);
    {
        // The rewrite's own commit fails.
        const DiskFaults failing(m_Folder.Path(), DiskCall::Write, writes, -1);
        store->Commit();
    }
    EXPECT_TRUE(store->IsFailing());
    // The unfinished rewrite does not count, and the store reports that it is failing until a
    // later tick succeeds.
    EXPECT_EQ(store->RewriteCount(), 1);
    for (int tick = 0; tick < 60; ++tick) store->Commit();
    EXPECT_FALSE(store->IsFailing());
    EXPECT_EQ(store->RewriteCount(), 2);
    EXPECT_EQ(OnDisk("old"), PrefValue(1));
    EXPECT_EQ(OnDisk("new"), PrefValue(2));
    m_Log.TakeErrors();
}

TEST_F(PrefStoreTest, NoFileOfThePlayersDataThatIsNotAPlainFileHoldsTheStartOrFillsTheMemory) {
    namespace fs = std::filesystem;
    {
        auto store = Open();
        store->Set("kept", 1);
        store->WriteCopy("profile.backup", "a profile");
        store->Flush();
    }
    // These bytes restore a sound folder before each combination, so that just one file is out of
    // order at a time.
    const std::string database = Bytes("prefs.db");
    const std::string backup = Bytes("profile.backup");
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
    } kinds[] = {
        {"a directory", [](const std::string& path) { fs::create_directory(path); }},
        // Opened for reading as other files are, it would hold the start until something wrote into it.
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        // Read as other files are, it would fill the memory.
        {"a link to an endless device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        // It cannot be opened at all, which is no failure of the disk.
        {"a socket",
         [](const std::string& path) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // Strictly less, because copy adds no zero at the end: the last byte of the zeroed
             // array has to remain as terminator.
             ASSERT_LT(path.size(), sizeof address.sun_path);
             path.copy(address.sun_path, path.size());
             const int handle = socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             // Closing the handle leaves the socket's name in the folder.
             close(handle);
         }},
    };
    for (const auto& [what, make] : kinds) {
        for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db-shm", "profile.backup"}) {
            SCOPED_TRACE(fmt::format("{} as {}", what, name));
            for (const auto& file : fs::directory_iterator(m_Folder.Path())) fs::remove_all(file.path());
            m_Folder.Write("prefs.db", database);
            m_Folder.Write("profile.backup", backup);
            const std::string path = m_Folder.Path() + "/" + name;
            // Removes what was just restored; for the log and the shared memory there is nothing
            // to remove, which is no error.
            fs::remove(path);
            make(path);
            // A link is followed to what it names.
            const std::string sentence = "is not a plain file";
            if (std::string_view(name) == "profile.backup") {
                // Unknown, and it may be all that is left of a player: the game decides whether it can start without.
                const auto store = Open();
                const CheckedText copy = store->ReadCopy(name);
                EXPECT_EQ(copy.state, CheckedText::State::Unreadable);
                EXPECT_THAT(copy.failure, testing::HasSubstr(sentence));
            } else {
                EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<StorageError>(testing::HasSubstr(sentence)));
                // When prefs.db itself is the odd file, there is no database to compare, and
                // reading it could block or never end.
                if (std::string_view(name) != "prefs.db") {
                    EXPECT_TRUE(Bytes("prefs.db") == database) << "the store was changed";
                }
            }
            EXPECT_FALSE(fs::exists(path + ".damaged-1")) << "it was set aside as damage";
        }
    }
}

TEST_F(PrefStoreTest, ABackupLongerThanAnyThatTheGameWritesIsDamageThatIsNotReadWhole) {
    {
        const auto store = Open();
        store->WriteCopy("profile.backup", "a profile");
    }
    // Sparse: it takes no room on the disk.
    std::filesystem::resize_file(m_Folder.Path() + "/profile.backup", 1L << 40);
    const auto store = Open();
    EXPECT_EQ(store->ReadCopy("profile.backup").state, CheckedText::State::Damaged);
}

TEST_F(PrefStoreTest, AStoreThatSQLiteCouldOpenOnlyForReadingIsOpenedAgainForWriting) {
    {
        auto store = Open();
        store->Set("gold", 1);
        store->Flush();
    }
    int opens = 0;
    {
        // Counts how often a start opens a file for writing; the loop then fails each of these
        // opens once.
        const DiskFaults counting(m_Folder.Path(), DiskCall::OpenToWrite, 0);
        Open();
        opens = DiskFaults::Count(DiskCall::OpenToWrite);
    }
    // The game's own lock, and SQLite's connection.
    ASSERT_GE(opens, 2);
    for (int open = 1; open <= opens; ++open) {
        SCOPED_TRACE(open);
        std::unique_ptr<PrefStore> store;
        {
            // When SQLite cannot open a database for writing, it may open it for reading only.
            // Such a start looks sound until the first save, so the test saves.
            const DiskFaults once(m_Folder.Path(), DiskCall::OpenToWrite, open);
            try {
                store = Open();
            } catch (const StorageError& error) {
                // Only the lock's own open stops the start, and says what failed.
                EXPECT_THAT(error.what(), testing::HasSubstr("Cannot use"));
                continue;
            }
        }
        // A different value in each round, 3 in the first, so that an older save cannot pass for
        // this one.
        store->Set("gold", 2 + open);
        store->Commit();
        EXPECT_FALSE(store->IsFailing()) << "a save failed on a sound disk";
        EXPECT_EQ(OnDisk("gold"), PrefValue(2 + open));
    }
    m_Log.TakeErrors();
}

}  // namespace
}  // namespace engine
