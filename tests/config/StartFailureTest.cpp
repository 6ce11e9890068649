/*
 * Checks that the English messages with which the engine refuses to start reach the player in his
 * own language. TranslateStartFailure is given the language by the name of its text table, while
 * StartFailureText works it out from the saved choice in the store and then from the system's
 * language. Both fall back to the English message when there is nothing to translate it with. The
 * messages are partly caught from real stores that refuse to open, partly written out, and partly
 * taken from the engine's own list, which is held against the English table. The last test also
 * checks that looking up the language leaves the player's folder as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include <sys/stat.h>

#include "config/StartFailure.h"
#include "config/TableFile.h"
#include "config/TextRecords.h"
#include "core/Keys.h"
#include "engine/base/Log.h"
#include "engine/base/StartMessages.h"
#include "engine/base/Text.h"
#include "engine/storage/PrefStore.h"
#include "support/TemporaryFolder.h"

namespace game {
namespace {

constexpr int kGerman = static_cast<int>(LANGUAGE_ID::GR);
/// The texts of the start's failures.
constexpr int kFirstStartFailureText = 360;
// Both ends belong to the range. A start text given an id outside it is not collected below, and
// its message is then reported as having no text.
constexpr int kLastStartFailureText = 400;

/// A store that holds the player's choice of language, as the game leaves it.
void SaveLanguage(const std::string& folder, int language) {
    // The store lives only as long as this call. On return it lets go of the folder, so that a
    // test can open it again or overwrite prefs.db.
    engine::PrefStore store;
    store.Open(folder);
    store.Set(Keys::key_language, language);
    store.Commit();
}

TEST(StartFailureTest, SaysWhatTheEngineSaysInThePlayersLanguage) {
    engine::Log::SetPrintLevel(engine::LogLevel::Off);
    TemporaryFolder folder;
    // Must stay open while the second store tries the same folder, since its hold on the folder is
    // what causes the refusal.
    engine::PrefStore running;
    running.Open(folder.Path());
    std::string refused;
    try {
        engine::PrefStore second;
        second.Open(folder.Path());
    } catch (const engine::StorageError& error) {
        refused = error.what();
    }
    // Without an exception the text would still be empty, and the cases built on it below would
    // prove nothing, so the test stops here.
    ASSERT_THAT(refused, testing::HasSubstr("already running"));
    // A folder where the store's file should be, which the engine refuses as it refuses a pipe or a device.
    TemporaryFolder occupied;
    std::filesystem::create_directory(occupied.Path() + "/prefs.db");
    std::string notAFile;
    try {
        engine::PrefStore store;
        store.Open(occupied.Path());
    } catch (const engine::StorageError& error) {
        notAFile = error.what();
    }
    ASSERT_THAT(notAFile, testing::HasSubstr("is not a plain file"));
    const std::string stopped =
        "The game cannot start: the disk fails to read the saved data in /home/ana/prefs.db (disk I/O error). The "
        "saved data was damaged: it is kept as /home/ana/prefs.db.damaged-1, and what could still be read from it is "
        "used at the next start. Close other programs, then start the game again.";
    // Paths pass through unchanged, but a reason in brackets is translated as far as the engine
    // wrote it: in "Cannot keep /d/prefs.db.recovering: No space left on device" the first part
    // becomes German and the system's part stays. A message without a text, or a language without
    // a table such as "XX", gives the message back as it came.
    const struct {
        std::string message, language, expected;
    } cases[] = {
        {refused, "DE",
         "Das Spiel läuft bereits mit den Daten in " + folder.Path() +
             ". Schließe es zuerst oder wähle ein anderes --data-dir."},
        {refused, "RU",
         "Игра уже запущена с данными в " + folder.Path() +
             ". Сначала закрой её или выбери другую папку в --data-dir."},
        // Put together from four pieces, one of which holds a path of its own; the system's reason stays as it is.
        {stopped, "FR",
         "Le jeu ne peut pas démarrer\u00A0: le disque n'arrive pas à lire les données sauvegardées dans "
         "/home/ana/prefs.db (disk I/O error). Les données sauvegardées étaient corrompues\u00A0: elles sont "
         "conservées sous le nom /home/ana/prefs.db.damaged-1, et ce qui a encore pu y être lu servira au prochain "
         "lancement. Ferme d'autres programmes, puis relance le jeu."},
        {"The game cannot start: the saved data in /d/prefs.db is damaged, and what can still be read from it cannot "
         "be stored (Cannot keep /d/prefs.db.recovering: No space left on device). Nothing has been lost. Check the "
         "disk, then start the game again.",
         "DE",
         "Das Spiel kann nicht starten: Die Spieldaten in /d/prefs.db sind beschädigt, und was sich noch daraus lesen "
         "lässt, kann nicht gespeichert werden (/d/prefs.db.recovering lässt sich nicht aufbewahren: No space left on "
         "device). Es ist nichts verloren. Prüfe den Datenträger und starte das Spiel dann erneut."},
        {notAFile, "DE",
         "Das Spiel kann nicht starten: " + occupied.Path() +
             "/prefs.db ist keine gewöhnliche Datei, wie es jede Datei der Spielerdaten sein muss. Verschiebe es an "
             "einen anderen Ort und starte das Spiel dann erneut."},
        // The backup that a start needs and cannot read, with the reason that the engine gives.
        {"The game cannot start: the saved game cannot be used, and its backup profile.backup cannot be read (Cannot "
         "read /home/ana/profile.backup at byte 0: Input/output error). Nothing has been changed. Check the disk, then "
         "start the game again.",
         "RU",
         "Игра не может запуститься: сохранение нельзя использовать, а его копию profile.backup не удаётся прочитать "
         "(Не удаётся прочитать /home/ana/profile.backup начиная с байта 0: Input/output error). Ничего не изменено. "
         "Проверь диск, затем запусти игру снова."},
        {"The game cannot start: the disk fails to give access to the saved data in /d/prefs.db (Cannot open "
         "/d/prefs.db for writing). Nothing has been changed. Check the disk, then start the game again.",
         "IT",
         "Il gioco non può avviarsi: il disco non dà accesso ai dati salvati in /d/prefs.db (Impossibile aprire "
         "/d/prefs.db in scrittura). Non è stato modificato nulla. Controlla il disco, poi avvia di nuovo il gioco."},
        // What the engine found wrong in the damaged data, two pieces deep.
        {"The game cannot start: the data read from the damaged saved data reads as damaged in its turn "
         "(/d/prefs.db-wal: its header does not check out). The damaged file is kept as /d/prefs.db.damaged-1. Check "
         "the disk, then start the game again.",
         "DE",
         "Das Spiel kann nicht starten: Auch die aus den beschädigten Spieldaten geretteten Daten sind beschädigt "
         "(Änderungsprotokoll /d/prefs.db-wal: Sein Dateikopf ist fehlerhaft). Die beschädigte Datei bleibt als "
         "/d/prefs.db.damaged-1 erhalten. Prüfe den Datenträger und starte das Spiel dann erneut."},
        {refused, "EN", refused},
        // What the texts do not hold is shown as the engine wrote it.
        {"Something nobody foresaw.", "DE", "Something nobody foresaw."},
        {refused, "XX", refused},
    };
    for (const auto& [message, language, expected] : cases) {
        EXPECT_EQ(TranslateStartFailure(message, language), expected) << language << ": " << message;
    }
}

TEST(StartFailureTest, HoldsEverySentenceThatTheEngineSaysAtAStart) {
    // Sets, so that the order of the rows and of the engine's list plays no part in the
    // comparison, nor does a sentence that occurs twice.
    std::set<std::string> english;
    for (const TableRow& row : ReadTableFile(TextsPath("EN"))) {
        if (const int id = row.Whole("ID"); id >= kFirstStartFailureText && id <= kLastStartFailureText)
            english.insert(row.Text("Text"));
    }
    const std::set<std::string> raised(engine::start::kStartMessages.begin(), engine::start::kStartMessages.end());
    // A sentence reworded on one side only, or added to one alone, would reach every player in English.
    for (const std::string& message : raised) EXPECT_TRUE(english.contains(message)) << "no text for: " << message;
    for (const std::string& text : english) EXPECT_TRUE(raised.contains(text)) << "no message for: " << text;
    // Each as the player meets it, with paths and the system's reasons in its places.
    const std::vector<engine::TextArgument> values = {"/d/prefs.db", "No space left on device", "/d/prefs.db.damaged-1",
                                                      "Nothing has been changed."};
    // The fourth value is a whole sentence, as a message put together from pieces can hold one.
    for (const std::string& message : raised) {
        const std::string shown = engine::FormatList(message, values);
        for (const LanguageInfo& language : ShippedLanguages()) {
            // English gives back the message itself, which the check below would take for a
            // missing translation.
            if (language.fileName == "EN") continue;
            // Shows only that some of the message was translated; the wording itself is checked by
            // the cases of the test above.
            EXPECT_NE(TranslateStartFailure(shown, language.fileName), shown) << language.fileName << ": " << shown;
        }
    }
}

TEST(StartFailureTest, KeepsTheDataFolderWholeWhateverItsNameHolds) {
    // The folder's name holds " (" and "). ", which also join the pieces of the message; the system's reason names
    // the file again.
    const std::string folder = "/media/Games (old). 2";
    const std::string message =
        "The game cannot start: the disk fails to read the saved data in " + folder + "/prefs.db (" + folder +
        "/prefs.db: disk I/O error). Nothing has been changed. Check the disk, then start the game again.";
    // The folder is handed over with a slash at its end here and without one below, and both forms
    // must keep the name whole. It stands twice in this message, and both places must survive.
    EXPECT_EQ(TranslateStartFailure(message, "DE", folder + "/"),
              "Das Spiel kann nicht starten: Der Datenträger kann die Spieldaten in " + folder +
                  "/prefs.db nicht lesen (" + folder +
                  "/prefs.db: disk I/O error). Es wurde nichts verändert. Prüfe den Datenträger und starte das Spiel "
                  "dann erneut.");
    const std::string full = "The game cannot start: the disk that holds " + folder +
                             " is full. Free some space, or choose another --data-dir.";
    EXPECT_EQ(TranslateStartFailure(full, "DE", folder),
              "Das Spiel kann nicht starten: Der Datenträger mit " + folder +
                  " ist voll. Schaffe Platz oder wähle ein anderes --data-dir.");
}

TEST(StartFailureTest, TakesTheSavedLanguageElseTheSystemsWithoutWaitingOnTheStore) {
    engine::Log::SetPrintLevel(engine::LogLevel::Off);
    // "Broken." stands for a detail that the texts do not hold, so it stays in English behind the
    // translated sentence.
    const std::string message = "The game's data could not be loaded. Broken.";
    const std::string german = "Die Daten des Spiels konnten nicht geladen werden. Broken.";
    const std::string french = "Les données du jeu n'ont pas pu être chargées. Broken.";

    TemporaryFolder saved;
    SaveLanguage(saved.Path(), kGerman);
    // A reader of the store that took part in its log would leave files beside it, and take the log in as it left.
    const auto files = [&saved] {
        std::map<std::string, std::filesystem::file_time_type> found;
        for (const auto& entry : std::filesystem::directory_iterator(saved.Path()))
            found[entry.path().filename()] = entry.last_write_time();
        return found;
    };
    const auto untouched = files();
    // The system's language differs from the saved one on purpose: a German answer can only come
    // from the store.
    EXPECT_EQ(StartFailureText(message, saved.Path(), "fr"), german);
    EXPECT_EQ(files(), untouched) << "the store was written to by looking into it";
    {
        // Another copy of the game holds the store, and goes on writing to it.
        engine::PrefStore running;
        // Stays open to the end of this block, so the lookup below meets a store in use, where a
        // second PrefStore would be refused.
        running.Open(saved.Path());
        running.Set("other", 1);
        running.Commit();
        const auto before = std::chrono::steady_clock::now();
        EXPECT_EQ(StartFailureText(message, saved.Path(), "fr"), german);
        // A lookup that waited for the other copy to let go would show up here as lost time. The
        // steady clock keeps a change of the system's time out of the measure.
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
    }

    TemporaryFolder damaged;
    SaveLanguage(damaged.Path(), kGerman);
    // Overwrites the store just saved, so the German choice is lost and the system's language has
    // to serve.
    damaged.Write("prefs.db", std::string(5000, '?'));
    TemporaryFolder foreign;
    // The literal brings 15 characters and the first zero completes the 16 bytes that open an
    // SQLite file. A check of that opening alone would take the file for a database, though the
    // rest of its header is zeros.
    foreign.Write("prefs.db", "SQLite format 3" + std::string(4000, '\0'));
    TemporaryFolder empty;
    // Opening a pipe would wait for a writer that never comes.
    TemporaryFolder pipe;
    // Without the pipe, its case below would merely repeat the one of a missing store, so a
    // failure ends the test.
    ASSERT_EQ(mkfifo((pipe.Path() + "/prefs.db").c_str(), 0600), 0);
    TemporaryFolder folderNamedAsStore;
    std::filesystem::create_directory(folderNamedAsStore.Path() + "/prefs.db");
    TemporaryFolder unlisted;
    // This store is sound and its language can be read, but no texts exist for it. The answer then
    // comes from the system's language, not straight from English.
    SaveLanguage(unlisted.Path(), static_cast<int>(LANGUAGE_ID::KO));
    const struct {
        const char* what;
        std::string folder, system, expected;
    } cases[] = {
        {"a damaged store", damaged.Path(), "fr", french},
        {"a file that is no store", foreign.Path(), "fr", french},
        {"no store yet", empty.Path(), "fr", french},
        {"a pipe in the store's place", pipe.Path(), "fr", french},
        {"a folder in the store's place", folderNamedAsStore.Path(), "fr", french},
        {"no folder at all", "", "fr", french},
        {"a saved language without texts", unlisted.Path(), "fr", french},
        {"a system language without texts", empty.Path(), "ja", message},
    };
    // The last case alone expects the English message: its folder has no store, and the system's
    // language has no texts either.
    for (const auto& [what, folder, system, expected] : cases) {
        EXPECT_EQ(StartFailureText(message, folder, system), expected) << what;
    }
    // Nothing was made or changed by looking.
    EXPECT_EQ(StartFailureText(message, empty.Path() + "/none", "fr"), french);
    // Opening a PrefStore, as SaveLanguage does, creates prefs.db in a folder that lacks it. The
    // lookup must not do so, nor create the folder.
    EXPECT_FALSE(std::filesystem::exists(empty.Path() + "/none"));
    EXPECT_FALSE(std::filesystem::exists(empty.Path() + "/prefs.db"));
}

}  // namespace
}  // namespace game
