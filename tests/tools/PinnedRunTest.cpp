#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Content.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "playtest/Playtest.h"
#include "support/WorldTest.h"

namespace playtest {
namespace {

/// What a pinned run answered: its name, then its answers, one run to a line.
using Runs = std::vector<std::pair<std::string, std::string>>;

/// Where the pins lie, from the top of the repository.
std::string PinFile(std::string_view name) { return fmt::format("tests/tools/pins/{}.txt", name); }

Runs ReadPins(const std::string& file) {
    Runs runs;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const size_t colon = line.find(": ");
        if (line.starts_with('#') || colon == std::string::npos) continue;
        runs.emplace_back(line.substr(0, colon), line.substr(colon + 2));
    }
    return runs;
}

void WritePins(const std::string& file, const Runs& runs) {
    std::ofstream out(file);
    out << "# Written by PIN_AGAIN=1 unit-tests --gtest_filter='Pinned*'; see docs/content.md.\n";
    for (const auto& [name, answers] : runs) out << name << ": " << answers << '\n';
}

/// Each run against the pin of the same name. With PIN_AGAIN set, it writes the runs as the new pins instead.
void ExpectPinned(std::string_view pins, const Runs& runs) {
    const std::string file = PinFile(pins);
    const std::string path = engine::Content::Root() + "/../" + file;
    if (std::getenv("PIN_AGAIN")) {
        WritePins(path, runs);
        return;
    }
    const Runs pinned = ReadPins(path);
    std::vector<std::string> moved;
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto& [name, answers] = runs[i];
        const bool isPinned = i < pinned.size() && pinned[i].first == name;
        if (isPinned && pinned[i].second == answers) continue;
        moved.push_back(fmt::format("{}: \"{}\", pinned \"{}\"", name, answers, isPinned ? pinned[i].second : ""));
    }
    EXPECT_EQ(pinned.size(), runs.size()) << file << " pins other runs";
    if (moved.empty()) return;
    ADD_FAILURE() << "The first run that moved is " << moved.front()
                  << ".\nThose that moved: " << engine::Join(moved, "; ")
                  << ".\nIf that is meant, pin them again in a commit of their own: "
                  << "PIN_AGAIN=1 build/release/unit-tests --gtest_filter='Pinned*' rewrites " << file;
}

/// A scene of its own, which no change to the game's content touches: bodies fall, topple and roll, agents walk
/// round a block, and an animation turns, under pushes and destinations drawn from a seeded chance. It pins the
/// engine's physics, navigation, animation and chance. The layers that its objects meet are its own too, since the
/// game's content/layers.json is content.
class PinnedEngineRunTest : public engine::WorldTest {};

TEST_F(PinnedEngineRunTest, TheEngineOnASceneOfItsOwnPlaysTheSameAsEver) {
    engine::Content::Put("layers.json",
                         R"({ "Default": ["Default", "Wall", "Ground"], "Wall": [], "Ground": [],
                              "Ray": ["Default", "Wall", "Ground"] })");
    ASSERT_TRUE(engine::Scenes::Load("EngineRun"));
    engine::Random::Seed(1);
    const auto find = [](std::string_view name) { return engine::Object::Find(name); };
    Runs runs;
    for (int second = 1; second <= 8; ++second) {
        for (const char* walker : {"Walker1", "Walker2", "Walker3"}) {
            const engine::Vec2 spot = engine::Random::InsideUnitCircle() * 8.f;
            find(walker)->GetComponent<engine::NavAgent>()->SetDestination({spot.x, 0, spot.y});
        }
        for (const char* body : {"Ball1", "Ball2", "Ball3", "Pill", "Crate4"}) {
            find(body)->GetComponent<engine::RigidBody>()->AddImpulse(engine::Random::InsideUnitSphere() * 4.f);
        }
        RunFor(1);
        runs.emplace_back(fmt::format("the scene after {} s", second), fmt::format("{:016x}", HashOfWorld()));
    }
    ExpectPinned("EngineRun", runs);
}

/// The matches of the shipped content, each in a game of its own on a seed of its own, so that a change moves only
/// the matches that meet it. Whatever changes play (a speed, a cooldown, a draw of chance more or less) moves them: if
/// the change is meant, pin them again, so that it is a visible decision. They hold for every preset, since no build
/// may play differently.
constexpr struct {
    const char* name;
    uint64_t seed;
    const char* lines;
} kShippedMatches[] = {
    {"world 1 level 1, holding the stick up", 1,
     "match CAMPAIGN 1 1 NORMAL\nstick 0 1\nuntil PopupWinLevel 180\nstick 0 0\nhash"},
    {"world 1 boss", 2, "match BOSS 1 0 NORMAL\nautopilot 40\nhash"},
    {"world 1 endless", 3, "match ENDLESS 1 1 NORMAL\nautopilot 90\nhash"},
    {"world 2 level 22", 4, "match CAMPAIGN 2 22 NORMAL\nautopilot 8\nhash"},
    {"world 3 level 41", 5, "match CAMPAIGN 3 41 NORMAL\nautopilot 8\nhash"},
    {"world 4 level 61", 6, "match CAMPAIGN 4 61 NORMAL\nautopilot 8\nhash"},
};

TEST(PinnedRunTest, TheShippedContentPlaysTheSameAsEver) {
    engine::Log::SetPrintLevel(engine::LogLevel::Off);
    Runs runs;
    for (const auto& match : kShippedMatches) {
        std::vector<std::string> answers;
        Playtest test({.seed = match.seed});
        test.CaptureAnswers(answers);
        test.Run(match.lines);
        runs.emplace_back(match.name, engine::Join(answers, " "));
    }
    ExpectPinned("ShippedRun", runs);
}

}  // namespace
}  // namespace playtest
