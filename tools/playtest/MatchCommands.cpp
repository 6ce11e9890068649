/*
 * Script commands that start a match, let the autopilot play it and check how far an endless run
 * has come. Starting one fills in the player's profile first, then changes the scene, then ticks
 * the game until the new match stands. A command reports trouble by throwing, and the caller adds
 * the script line to the message.
 */
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "match/flow/IngameManager.h"
#include "playtest/Autopilot.h"
#include "playtest/Commands.h"
#include "playtest/Nodes.h"
#include "playtest/Playtest.h"
#include "profile/ProfileManager.h"
#include "ui/menus/hud/BattleScenes.h"

namespace playtest {
namespace {

using namespace game;

constexpr double kPatience = 30;  ///< Seconds.
constexpr double kLongestMatch = 900;

// Compares the exact spelling, case included. The enum is the caller's choice, so a difficulty
// that fits a campaign can be refused for the other modes.
template <class E>
E Named(const std::string& name) {
    for (const engine::EnumEntry& entry : engine::EnumEntries<E>()) {
        if (entry.name == name) return static_cast<E>(entry.value);
    }
    throw Failure(fmt::format("\"{}\" is not a mode or difficulty that fits here", name));
}

void OpenRecord(GameMode mode, int world, int level, const std::string& difficulty) {
    PlayerProfile& profile = ProfileManager::MyProfile();
    GameManager& game = *GameManager::Instance();
    if (mode == GameMode::CAMPAIGN) {
        game.SetDifType(Named<LevelDifficulty>(difficulty));
        profile.SetWorld(world);
        profile.SelectLevel(level);
        return profile.InitNewMatch(level, world, game.GetDifType(), mode);
    }
    game.SetEndlessDifType(Named<EndlessDifficulty>(difficulty));
    // A boss match takes no world, yet the line must still hold a whole number there, as every
    // argument is read before this call.
    if (mode == GameMode::BOSS) return profile.InitNewBossMatch(level, mode);
    profile.InitNewEndlessMatch(game.GetEndlessDifType(), mode);
    profile.GetMatchData().SetWorld(world);
}

// The manager is tested first, as the rest reads through it. An empty scene name counts as
// unsettled, and so does a loading popup that is still active after the scene has changed.
bool IsSettled() {
    const auto game = GameManager::Instance();
    return game && !game->m_CurrentSceneName.empty() && !game->IsChangingScene() && !IsShown("LoadingStart") &&
           !IsShown("PopupLoading");
}

void Match(Playtest& test, const Line& line) {
    const auto mode = Named<GameMode>(line.Word(0));
    if (!test.WaitUntil(IsSettled, kPatience)) throw Failure("the game is still loading");
    OpenRecord(mode, line.Whole(1), line.Whole(2), line.Word(3));
    // Held so that a match still on screen is not taken for the new one: the wait below goes on
    // until this reference is null and another manager has come.
    const auto previous = IngameManager::Instance();
    GameManager::Instance()->ChangeScene(BattleSceneOf(mode), [mode] { StartBattleWithHud(mode); });
    const auto hasBegun = [&] { return !previous && IngameManager::Instance() && IsSettled(); };
    if (!test.WaitUntil(hasBegun, kPatience)) throw Failure("the match did not begin");
}

void RunAutopilot(Playtest& test, const Line& line) {
    test.Print(engine::EnumName(Autopilot::Play(test, line.Number(0, kLongestMatch))));
}

void ExpectStage(Playtest&, const Line& line) {
    const Ref<IngameManager> match = IngameManager::Instance();
    if (!match) throw Failure("no match is being played");
    const int stage = match->GetCurrentEndlessStage();
    // At least, not exactly: `reached 5` passes at stage 5 or 7 and fails at 4.
    if (stage < line.Whole(0)) throw Failure(fmt::format("the run is at stage {}", stage));
}

}  // namespace

Commands MatchCommands() {
    return {
        {"match MODE WORLD LEVEL DIFFICULTY", "starts a match as the menus would; in BOSS mode LEVEL is the boss id",
         Match},
        {"autopilot [SECONDS]", "plays by the joystick alone; prints won, fell or playing", RunAutopilot},
        {"reached STAGE", "fails unless the endless run has come at least that far", ExpectStage},
    };
}

}  // namespace playtest
