#include "engine/storage/PrefStore.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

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
        const TemporaryFolder copy;
        for (const char* name : {"prefs.db", "prefs.db-wal"}) copy.Write(name, ReadFile(m_Folder.Path() + "/" + name));
        PrefStore store;
        store.Open(copy.Path());
        return store.Find(key) ? std::optional(*store.Find(key)) : std::nullopt;
    }

    TemporaryFolder m_Folder;
    LogCapture m_Log;
};

/// No file can grow while it lives, as on a full disk.
class FullDisk {
public:
    FullDisk() : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        const rlimit nothing{0, m_Limit.rlim_max};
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
    const PrefValues values{
        {"int", INT_MIN}, {"float", 2.0f}, {"digits", "12"}, {"empty", ""}, {"it's", std::string("é\0!", 4)}};
    auto store = Open();
    for (const auto& [key, value] : values) store->Set(key, value);
    store->Set("deleted", 1);
    store->Commit();
    store->Delete("deleted");
    store->Commit();
    store->Set("uncommitted", 1);
    store.reset();

    store = Open();
    for (const auto& [key, value] : values) EXPECT_THAT(store->Find(key), Pointee(value)) << key;
    EXPECT_FALSE(store->Find("deleted"));
    EXPECT_FALSE(store->Find("uncommitted"));
}

TEST_F(PrefStoreTest, RefusesASecondCopy) {
    const auto first = Open();
    EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<StorageError>(testing::HasSubstr("already running")));
}

TEST_F(PrefStoreTest, SetsEachDamagedFileAsideUnchanged) {
    auto store = Open();
    store->Set("profile", std::string(50'000, 'x'));
    store->Flush();
    store.reset();
    const std::string path = m_Folder.Path() + "/prefs.db";
    const std::string cutShort = ReadFile(path).substr(0, 20'000);
    const std::string noDatabase(5000, '?');

    for (const std::string& bytes : {cutShort, noDatabase}) {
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
        for (int tick = 0; tick < 200; ++tick) store->Commit();
    }
    EXPECT_EQ(m_Log.TakeErrors().size(), 1u);
    EXPECT_EQ(OnDisk("gold"), PrefValue(1));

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
            for (int tick = 0;; ++tick) {
                for (const char* key : keys) store->Set(key, std::string(30'000, 'x') + std::to_string(tick));
                store->Commit();
                if (tick == 0) close(hasSaved[1]);
            }
        }
        close(hasSaved[1]);
        char nothing;
        EXPECT_EQ(read(hasSaved[0], &nothing, 1), 0);
        close(hasSaved[0]);
        usleep(500 + 770 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const auto store = Open();
        ASSERT_TRUE(store->Find("a"));
        for (const char* key : keys) EXPECT_TRUE(*store->Find(key) == *store->Find("a")) << key;
    }
    EXPECT_EQ(m_Log.Count("damaged"), 0);
}

}  // namespace
}  // namespace engine
