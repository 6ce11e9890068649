#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/Window.h"
#include "engine/ui/Button.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

constexpr int kPatience = 20 * 60;  ///< Ticks.

/// An X server of the test's own, which is `DISPLAY` while it lives. It ends with a test that crashes, too.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
        const std::string command =
            fmt::format("exec setpriv --pdeathsig TERM Xvfb -displayfd {} -screen 0 1280x720x24 -noreset", pipeEnds[1]);
        const char* arguments[] = {"bash", "-c", command.c_str(), nullptr};
        posix_spawnp(&m_Server, "bash", nullptr, nullptr, const_cast<char**>(arguments), environ);
        close(pipeEnds[1]);
        std::string name = ":";
        for (char digit; read(pipeEnds[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(pipeEnds[0]);
        if (name == ":") throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        kill(m_Server, SIGTERM);
        waitpid(m_Server, nullptr, 0);
    }

private:
    pid_t m_Server = 0;
};

/// Runs the frame loop, and once it is going has xdotool act on the window, which is its "%1".
void RunWith(Application& application, Window& window, const std::string& actions,
             const std::function<bool()>& isDone) {
    // The world runs this phase once more as it quits, when the arguments are gone.
    const auto isRunning = std::make_shared<bool>(true);
    World::Current().On(Phase::Commit, [&, isRunning] {
        if (!*isRunning) return;
        if (Time::Frame() == 2) {
            EXPECT_EQ(std::system(("xdotool search --name '^Test window$' " + actions).c_str()), 0);
        }
        if (isDone() || Time::Frame() > kPatience) Use<Device>().wantsToQuit = true;
    });
    RunFrameLoop(application, window);
    *isRunning = false;
}

TEST(RealWindowTest, ARealClickPressesAButtonInAResizedWindow) {
    const VirtualDisplay display;
    RegisterComponents();
    Application application({.width = 900, .height = 1600});
    Window window("Test window");
    EXPECT_THAT(Use<Screen>().Height(), testing::AllOf(testing::Gt(600), testing::Le(720))) << "it fits the display";

    Content::Put("templates/Corner.json", R"({"canvas": {}, "children": {
        "Button": {"rect": {"at": [-432, 480], "size": 60}, "image": {}, "button": {}}}})");
    const Ref<Object> canvas = Instantiate(Templates::Load("Corner"));
    Content::DropOverlays();
    int clicks = 0;
    canvas->GetComponentInChildren<Button>()->onClick.Add(canvas, [&] { ++clicks; });

    // The picture becomes 270 wide, between bars of 165.
    RunWith(application, window, "windowsize --sync %1 600 480 mousemove --window %1 192 120 click 1",
            [&] { return clicks > 0; });
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Use<Screen>().Size(), Vec2(270, 480));
    EXPECT_EQ(window.ReadPixels().At(27, 120), Pixel::From(kWhite));
}

}  // namespace
}  // namespace engine
