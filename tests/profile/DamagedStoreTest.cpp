/*
 * Checks what the game does at start, or while running, when the files of the player's data are
 * damaged, foreign, deleted, replaced or not plain files. Each test prepares a folder, runs a
 * whole game on it through a script of commands, and compares the popup, the loaded profile and
 * the bytes left on disk. The value of cc tells where a profile came from: each source carries its
 * own number, and a new game has 0. Games and stores share the folder, so blocks close one before
 * the next opens where a test looks at the state after a restart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "config/StartFailure.h"
#include "config/TextRecords.h"
#include "core/Keys.h"
#include "engine/base/File.h"
#include "engine/base/Text.h"
#include "engine/storage/CheckedFile.h"
#include "engine/storage/PrefStore.h"
#include "playtest/Playtest.h"
#include "profile/ProfileManager.h"
#include "support/TemporaryFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The options name the data folder, so a second Playtest built from them starts on what the first
// one left behind, like a restart by the player.
class DamagedStoreTest : public testing::Test {
protected:
    DamagedStoreTest() {
        Log::SetPrintLevel(engine::LogLevel::Off);
        m_Options.app.dataDirectory = m_Folder.Path();
    }

    TemporaryFolder m_Folder;
    playtest::Options m_Options;
};

TEST_F(DamagedStoreTest, WhatADamagedStoreStillHoldsIsPlayedOnAndThePlayerIsTold) {
    // The sample's opening brace is cut off and replaced by one that is followed by a known cc,
    // which keeps the text valid JSON. Trimming comes first so that the character cut is the brace
    // and not white space.
    const std::string veteran =
        R"({"cc":4321,)" +
        std::string(
            engine::Trim(engine::ReadFile(engine::Content::Root() + "/../tests/content/Veteran.txt")).substr(1));
    // At 3002 characters a value fills most of a 4096-byte page, so two never share one and a lost
    // page costs few values. The number at the end makes each text unique, so a search finds the
    // right one.
    const auto filler = [](int key) { return fmt::format("{}{:02}", std::string(3000, 'f'), key); };
    // The default folder of a player with a long name: the message must still be legible.
    const std::string home = "home/alexandrina.kowalska/.local/share/vextors";
    const std::string data = m_Folder.Path() + "/" + home;
    fs::create_directories(data);
    m_Options.app.dataDirectory = data;
    {
        engine::PrefStore store;
        store.Open(data);
        store.Set(Keys::key_profile, veteran);
        for (int key = 0; key < 30; ++key) store.Set(fmt::format("filler{:02}", key), filler(key));
        store.Commit();
    }
    std::string pageLost = engine::ReadFile(data + "/prefs.db");
    // Dividing and multiplying by 4096 rounds the position down to the start of its page: 70000
    // would become 69632. The page is overwritten with zeros in place, so the file keeps its
    // length and all other pages stay where they were.
    pageLost.replace(pageLost.find(filler(15)) / 4096 * 4096, 4096, std::string(4096, '\0'));
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
        int gems;
    } cases[] = {
        {"a page of other values lost", pageLost,
         ", and what could still be read from it has been recovered. Your game itself was recovered whole, as you "
         "last saved it.",
         4321},
        {"no database", std::string(5000, '?'),
         ", but nothing could be read from it. Your saved game was missing or could not be read and there is no "
         "usable backup, so a new game has begun.",
         0},
    };
    for (const auto& [what, bytes, message, gems] : cases) {
        SCOPED_TRACE(what);
        // With the folder emptied, no file set aside by the case before remains, and the number in
        // the new name is 1 again.
        for (const auto& file : fs::directory_iterator(data)) fs::remove(file.path());
        m_Folder.Write(home + "/prefs.db", bytes);
        playtest::Playtest game(m_Options);
        // The game reports the resolved path, so the folder is made canonical here too; a
        // temporary folder reached through a symbolic link would otherwise not match.
        const std::string setAside = fs::canonical(data) / "prefs.db.damaged-1";
        // The path is too long for a line, so `legible` fails unless it may break after any of its folders.
        game.Run(fmt::format(
            "until StartMenu\nuntil PopupMessage 2\nlegible\nexpect PopupMessage The file that holds your saved data "
            "was damaged. It has been kept as {}{}",
            setAside, message));
        // A line may end after a folder, but never on the root's "/" alone.
        EXPECT_THAT(ProfileManager::Instance()->RecoveryReport(),
                    testing::HasSubstr(fmt::format("kept as {}\u200B", setAside.substr(0, setAside.find('/', 1) + 1))));
        game.Run("wait 3\ntap OK");
        EXPECT_EQ(ProfileManager::MyProfile().cc, gems);
        // The damaged file must be kept byte for byte, even after the game has recovered what it
        // could and gone on playing.
        EXPECT_EQ(engine::ReadFile(setAside), bytes);
    }
}

// Profile and backup differ only in cc, 4321 against 1234, so the two checks at the end tell which
// text was played and which one is in the backup. The salvaged profile is good enough to play on
// but must not take the backup's place.
TEST_F(DamagedStoreTest, AProfileSalvagedFromADamagedStoreDoesNotReplaceItsBackup) {
    const std::string veteran(
        engine::Trim(engine::ReadFile(engine::Content::Root() + "/../tests/content/Veteran.txt")).substr(1));
    // The salvaged profile may hold a changed digit that no check can see; the backup is the one known to be good.
    const std::string salvaged = R"({"cc":4321,)" + veteran;
    const std::string backup = R"({"cc":1234,)" + veteran;
    const auto filler = [](int key) { return fmt::format("{}{:02}", std::string(3000, 'f'), key); };
    {
        engine::PrefStore store;
        store.Open(m_Folder.Path());
        store.Set(Keys::key_profile, salvaged);
        store.WriteCopy("profile.backup", backup);
        for (int key = 0; key < 30; ++key) store.Set(fmt::format("filler{:02}", key), filler(key));
        store.Commit();
    }
    std::string bytes = engine::ReadFile(m_Folder.Path() + "/prefs.db");
    bytes.replace(bytes.find(filler(15)) / 4096 * 4096, 4096, std::string(4096, '\0'));
    m_Folder.Write("prefs.db", bytes);
    {
        playtest::Playtest game(m_Options);
        game.Run("until StartMenu\nuntil PopupMessage 2\nwait 3\ntap OK\nwait 1");
        EXPECT_EQ(ProfileManager::MyProfile().cc, 4321);
    }
    engine::PrefStore store;
    store.Open(m_Folder.Path());
    // Comparing inside EXPECT_TRUE keeps two whole profiles out of the message if this fails.
    EXPECT_TRUE(store.ReadCopy("profile.backup").text == backup);
}

TEST_F(DamagedStoreTest, AFileThatTheGameDidNotMakeIsNotWrittenIntoAndThePlayerIsTold) {
    const std::string veteran =
        R"({"cc":1234,)" +
        std::string(
            engine::Trim(engine::ReadFile(engine::Content::Root() + "/../tests/content/Veteran.txt")).substr(1));
    // The braces stay in the text as a mark for the path, which is known only once a case runs.
    const std::string notOurs =
        "A file that this game did not make was in the place of your saved data. It has been left as it was, and "
        "kept as {}. ";
    // The file has been told of, with where it lies: no profile text was kept besides.
    const std::string backupLoaded =
        "Your saved game was missing or could not be read, so the backup from your previous start was loaded.";
    const std::string newGame =
        "Your saved game was missing or could not be read and there is no usable backup, so a new game has begun.";
    // A foreign file is set aside and named in the message, while an empty one is passed over
    // without a word about it. In the table without a primary key lies a profile, yet the game
    // begins anew with 0: a table of the wrong shape is not read. The last case has the right
    // shape but NULL values, so it counts as damaged and not as foreign.
    const struct {
        const char* what;
        std::string sql;  ///< Makes the file, or none for an empty one.
        bool hasBackup;
        std::string message;
        int gems;
    } cases[] = {
        {"an empty file beside the game's backup", "", true, backupLoaded, 1234},
        {"an SQLite file with no tables", "PRAGMA user_version = 3", false, notOurs + newGame, 0},
        {"another program's SQLite file", "CREATE TABLE notes(line TEXT); INSERT INTO notes VALUES('mine')", true,
         notOurs + backupLoaded, 1234},
        {"a table of preferences without its primary key",
         fmt::format("CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('SuperFetch', '{}')", veteran),
         false, notOurs + newGame, 0},
        {"the profile and its backup stored as nothing",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('SuperFetch', NULL), "
         "('SuperFetch.backup', NULL)",
         false,
         "The file that holds your saved data was damaged. It has been kept as {}, but nothing could be read from "
         "it. " +
             newGame,
         0},
    };
    for (const auto& [what, sql, hasBackup, message, gems] : cases) {
        SCOPED_TRACE(what);
        for (const auto& file : fs::directory_iterator(m_Folder.Path())) fs::remove(file.path());
        // SQLite takes an empty file for an empty database, so the command below can build its
        // tables in it. Without a command the file simply stays empty.
        m_Folder.Write("prefs.db", "");
        if (!sql.empty()) {
            // This needs the sqlite3 command-line tool. If it is missing or fails, the assertion
            // ends the test, since the cases would otherwise run on an empty file.
            const std::string command = fmt::format("sqlite3 '{}/prefs.db' \"{}\"", m_Folder.Path(), sql);
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
        }
        if (hasBackup) engine::WriteCheckedFile(m_Folder.Path() + "/profile.backup", veteran);
        const std::string bytes = engine::ReadFile(m_Folder.Path() + "/prefs.db");
        const std::string setAside = fs::canonical(m_Folder.Path()) / "prefs.db.damaged-1";
        {
            playtest::Playtest game(m_Options);
            // The path is put in by Replace because format does not look at braces inside its
            // arguments: those in the message would reach the script unfilled.
            game.Run(fmt::format(
                "until StartMenu\nuntil PopupMessage 2\nexpect PopupMessage {}\nwait 3\ntap OK\ngone PopupMessage",
                engine::Replace(message, "{}", setAside)));
            EXPECT_EQ(ProfileManager::MyProfile().cc, gems);
        }
        // The empty file is not set aside, so there is no copy to compare.
        if (!bytes.empty()) {
            EXPECT_TRUE(engine::ReadFile(setAside) == bytes) << "the file was written into";
        }
        // Told once.
        playtest::Playtest game(m_Options);
        game.Run("until StartMenu");
        EXPECT_EQ(ProfileManager::Instance()->RecoveryReport(), "");
        // The same cc without a new report shows that the first run saved the recovered or new
        // profile in a store that loads normally.
        EXPECT_EQ(ProfileManager::MyProfile().cc, gems);
    }
}

// There is no prefs.db here, so the backup is the only source of a profile. A backup that fails
// its check must not be played, but must not be lost either, as the game will write a new one
// under the same name.
TEST_F(DamagedStoreTest, ABackupThatDoesNotCheckOutIsKeptAndNeverOverwritten) {
    const std::string veteran =
        R"({"cc":1234,)" +
        std::string(
            engine::Trim(engine::ReadFile(engine::Content::Root() + "/../tests/content/Veteran.txt")).substr(1));
    const std::string backup = m_Folder.Path() + "/profile.backup";
    engine::WriteCheckedFile(backup, veteran);
    // One changed digit: all the rest of a player's progress still stands in it.
    std::string damaged = engine::ReadFile(backup);
    // This turns 1234 into 9234, which is still valid JSON, so only the check stored with the text
    // can reveal it. Loading it regardless would show as a cc of 9234 instead of 0.
    damaged[damaged.find("1234")] = '9';
    m_Folder.Write("profile.backup", damaged);
    {
        playtest::Playtest game(m_Options);
        game.Run(
            "until StartMenu\nuntil PopupMessage 2\nexpect PopupMessage Your saved game was missing or could not be "
            "read and there is no usable backup, so a new game has begun. The backup of your saved game was damaged "
            "as well. It has been kept as " +
            m_Folder.Path() + "/profile.backup.damaged-1.\nwait 3\ntap OK\ngone PopupMessage");
        EXPECT_EQ(ProfileManager::MyProfile().cc, 0);
    }
    // The new player's text loads, and becomes the backup.
    playtest::Playtest game(m_Options);
    game.Run("until StartMenu\nwait 1");
    EXPECT_EQ(engine::ReadCheckedFile(backup).state, engine::CheckedText::State::Whole);
    EXPECT_TRUE(engine::ReadFile(backup + ".damaged-1") == damaged) << "the damaged backup was not kept";
}

TEST_F(DamagedStoreTest, AStoreDeletedWhileTheGameRunsIsWrittenAnewAndThePlayerIsTold) {
    {
        playtest::Playtest game(m_Options);
        game.Run("until StartMenu\nwait 1");
        // The value is changed in memory just before the files go, so finding 777 after the
        // restart means that the store was rewritten from what the running game holds.
        ProfileManager::MyProfile().cc = 777;
        // This removes the folder itself as well, so the game has to make it again before it can
        // write.
        fs::remove_all(m_Folder.Path());
        game.Run(
            "wait 11\nuntil PopupMessage 2\nexpect PopupMessage Another program deleted the file of "
            "your saved data while the game was running. The game has written it again from what it holds, so "
            "nothing is lost.\ntap OK");
    }
    playtest::Playtest game(m_Options);
    game.Run("until StartMenu");
    EXPECT_EQ(ProfileManager::MyProfile().cc, 777);
}

// Unlike a deleted store, a replaced one belongs to somebody else, so the game must stop saving
// instead of writing its data again.
TEST_F(DamagedStoreTest, AStoreReplacedWhileTheGameRunsIsLeftAloneAndThePlayerIsTold) {
    const TemporaryFolder elsewhere;
    {
        engine::PrefStore other;
        other.Open(elsewhere.Path());
        other.Set("theirs", 1);
        other.Flush();
    }
    playtest::Playtest game(m_Options);
    game.Run("until StartMenu\nwait 1");
    // Removing the old files and copying a new one puts a different file at the same path, whereas
    // writing into the old file would have changed the one that the game has open.
    for (const auto& file : fs::directory_iterator(m_Folder.Path())) fs::remove(file.path());
    fs::copy_file(elsewhere.Path() + "/prefs.db", m_Folder.Path() + "/prefs.db");
    const std::string theirs = engine::ReadFile(m_Folder.Path() + "/prefs.db");
    game.Run(
        "wait 11\nuntil PopupMessage 2\nexpect PopupMessage Another program, perhaps a second copy of the game, "
        "replaced the file of your saved data while the game was running. So as not to overwrite it, this game no "
        "longer saves. Close it, and start it again once the other has closed.\ntap OK");
    // The game is still running at this point, after the wait and the closed popup, so a save in
    // that time would show as a difference.
    EXPECT_TRUE(engine::ReadFile(m_Folder.Path() + "/prefs.db") == theirs);
}

// Beside a profile that loads, such a backup is left alone without a word. Where the profile is
// gone it may be all that is left of a saved game, so the start is refused rather than a new game
// begun.
TEST_F(DamagedStoreTest, ABackupThatIsNotAPlainFileIsNeitherReadNorReplacedNorTakenForNone) {
    const std::string veteran =
        R"({"cc":1234,)" +
        std::string(
            engine::Trim(engine::ReadFile(engine::Content::Root() + "/../tests/content/Veteran.txt")).substr(1));
    const std::string backup = m_Folder.Path() + "/profile.backup";
    // The makers return void because ASSERT_EQ can only be used in a function that does. A failed
    // assertion leaves just the lambda, not the test.
    const std::pair<const char*, std::function<void()>> kinds[] = {
        // Opened as a file, it would hold the start for good.
        {"a pipe", [&] { ASSERT_EQ(mkfifo(backup.c_str(), 0644), 0); }},
        {"a folder", [&] { fs::create_directory(backup); }},
    };
    for (const bool hasProfile : {true, false}) {
        for (const auto& [kind, make] : kinds) {
            SCOPED_TRACE(fmt::format(
                "{} {}", kind, hasProfile ? "beside a profile that loads" : "in place of a profile that is gone"));
            // A folder made by the case before may have to go here, hence remove_all.
            for (const auto& file : fs::directory_iterator(m_Folder.Path())) fs::remove_all(file.path());
            {
                engine::PrefStore store;
                store.Open(m_Folder.Path());
                // Every save writes the match with the profile: a store that has the one has had the other.
                store.Set(Keys::key_match_data, std::string("{}"));
                // The stored language is Russian while StartFailureText is given "de" below, so
                // the Russian text shows that the player's own choice wins.
                store.Set(Keys::key_language, static_cast<int>(LANGUAGE_ID::RU));
                if (hasProfile) store.Set(Keys::key_profile, veteran);
                store.Flush();
            }
            make();
            const auto type = fs::status(backup).type();
            playtest::Playtest game(m_Options);
            if (hasProfile) {
                // The wait is longer than the 11 seconds after which other tests expect a notice,
                // so the backup is also left alone while the game runs on.
                game.Run("until StartMenu\nwait 12");
                EXPECT_EQ(ProfileManager::MyProfile().cc, 1234);
                EXPECT_EQ(ProfileManager::Instance()->RecoveryReport(), "");
            } else {
                std::string refusal;
                try {
                    game.Run("until StartMenu");
                } catch (const std::exception& error) {
                    // As the game gives it to its dialog, without the line of the script that met it.
                    refusal = error.what();
                    // If the phrase is not in the message, find gives npos and everything is
                    // erased. The comparison then fails, just as it does on the empty text left
                    // when nothing is thrown.
                    refusal.erase(0, refusal.find("The game cannot start"));
                }
                EXPECT_EQ(refusal, fmt::format("The game cannot start: {} is not a plain file, as every file of the "
                                               "player's data must be. Move it out of the way, then start the game "
                                               "again.",
                                               backup));
                // The dialog that stops the game says it in the language that the player chose.
                EXPECT_EQ(StartFailureText(refusal, m_Folder.Path(), "de"),
                          fmt::format("Игра не может запуститься: {} — не обычный файл, а такими должны быть все "
                                      "файлы данных игрока. Перемести его в другое место, затем запусти игру снова.",
                                      backup));
            }
            // The type was noted before the start, so a pipe or folder swapped for a regular file
            // is caught in all four cases, refused starts included.
            EXPECT_EQ(fs::status(backup).type(), type) << "it was replaced";
        }
    }
}

}  // namespace
}  // namespace game
