/*
 * Starts the application on a fresh data folder and checks what it saves, which settings it
 * accepts and which links it opens. The saving tests let a child process die abruptly and read its
 * data back through a second application.
 */
#include "engine/app/Application.h"

#include <gmock/gmock.h>

#include <csignal>

#include "engine/app/Settings.h"
#include "engine/scene/Component.h"
#include "engine/storage/Prefs.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Each hook writes its own word under the same key, so the word found later tells which hook was
// the last to be saved.
class Saver : public Component {
    void EachFrame() override { Prefs::SetString("last", "tick"); }
    void WhenAppPaused(bool) override { Prefs::SetString("last", "pause"); }
    void WhenAppQuits() override { Prefs::SetString("last", "quit"); }
};

class ApplicationTest : public testing::Test {
protected:
    /// Runs in a process of its own, which ends without any clean-up, and gives what the next start finds.
    std::string SavedBy(void (*play)(std::optional<Application>&)) {
        const auto run = [&] {
            // Held in an optional so that `play` can end the application early by resetting it.
            std::optional<Application> application(m_Options);
            Object::Create("Saver")->AddComponent<Saver>();
            play(application);
            // Skips the destructors, so the next start finds only what was written before this
            // point.
            _exit(0);
        };
        // Runs the lambda in a child process. A crash or another exit code fails here, before the
        // data is read.
        EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
        const Application next(m_Options);
        return Prefs::GetString("last");
    }

    TemporaryFolder m_Folder;
    // Built from `m_Folder`, which therefore has to be declared first.
    AppOptions m_Options{.dataDirectory = m_Folder.Path() + "/new/data"};
};

TEST_F(ApplicationTest, SavesAfterEachTickAPauseAndASignal) {
    EXPECT_EQ(SavedBy([](auto& application) { application->Tick(); }), "tick");
    EXPECT_EQ(SavedBy([](auto& application) { application->SetPaused(true); }), "pause");
    const auto terminate = [](auto& application) {
        // Has to come before the signal, which would otherwise end the process at once and with no
        // exit code of 0.
        Application::QuitOnSignals();
        std::raise(SIGTERM);
        // The signal only asks for an end. Destroying the application is what brings the quit hook
        // and its save.
        if (application->WantsToQuit()) application.reset();
    };
    EXPECT_EQ(SavedBy(terminate), "quit");
}

TEST_F(ApplicationTest, SettingsAreOverriddenKeyByKey) {
    m_Options.settingsFile = m_Folder.Write(
        "settings.json", R"({"gameServer": "http://here", "account": {"id": "7"}, "remoteConfig": {"a": 1.5}})");
    const Application application(m_Options);
    const Settings& settings = Use<Settings>();
    EXPECT_EQ(settings.gameServer, "http://here");
    EXPECT_EQ(settings.account.id, "7");
    // The file gives the account an id and nothing else, so its first name must keep its default
    // instead of being emptied.
    EXPECT_NE(settings.account.firstName, "");
    EXPECT_EQ(settings.remoteConfig.at("a"), 1.5);
}

TEST_F(ApplicationTest, BadSettingsAreRefusedWithFileAndKey) {
    // In order: a key in the wrong case, a number in place of a string, a string in place of a
    // number, and JSON that breaks off. Nested keys are named by their full path.
    const std::pair<const char*, const char*> cases[] = {{R"({"gameserver": ""})", "gameserver"},
                                                         {R"({"account": {"id": 7}})", "account.id"},
                                                         {R"({"remoteConfig": {"a": "1"}})", "remoteConfig.a"},
                                                         {"{", "line 1"}};
    for (const auto& [json, key] : cases) {
        m_Options.settingsFile = m_Folder.Write("mine.json", json);
        EXPECT_THAT([&] { Application{m_Options}; },
                    ThrowsMessage<std::exception>(AllOf(HasSubstr("mine.json"), HasSubstr(key))));
    }
}

TEST_F(ApplicationTest, OnlyWebAddressesAreOpened) {
    const Application application(m_Options);
    // An empty string, a local file and something that reads as a command-line option must be
    // dropped without a trace.
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://example.org/"}) Platform::OpenLink(url);
    EXPECT_THAT(Use<Device>().openedLinks, testing::ElementsAre("https://example.org/"));
}

}  // namespace
}  // namespace engine
