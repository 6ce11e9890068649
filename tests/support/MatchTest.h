#pragma once

#include "core/GameModes.h"
#include "enemies/framework/Enemy.h"
#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"
#include "match/rooms/Room.h"
#include "profile/ProfileManager.h"
#include "support/GameTest.h"

namespace game {

/// A new player's real hero in a running match, in the real battle scene.
class MatchTest : public GameTest {
protected:
    /// An empty floor of 13.5 by 22.5 units with no spawn points. The hero stands near its bottom.
    static constexpr std::string_view kEmptyRoom = R"({ "base": "Rooms/Base/Room" })";

    /// Starts a level 1 that has only this room. Once in a test: templates are read once.
    void StartInRoom(std::string_view room = kEmptyRoom, LevelDifficulty difficulty = LevelDifficulty::NORMAL);
    /// A shipped level.
    void StartLevel(int level, LevelDifficulty difficulty = LevelDifficulty::NORMAL);
    /// Loads the battle scene and starts or resumes the profile's record, with no loading screen.
    void StartRecord();

    static PlayerProfile& Profile() { return ProfileManager::MyProfile(); }
    static MatchData& Record() { return Profile().GetMatchData(); }
    static IngameManager& Match() { return *IngameManager::Instance(); }
    static Character& Hero() { return *Match().CurrentCharacter(); }

    /// The hero neither fires nor can be hurt from now on.
    static void MakeHeroABystander();
    /// From its pool, and sent into action.
    static Ref<Enemy> Spawn(std::string_view name, Vec3 position);
    static std::vector<Ref<Enemy>> LiveEnemies();
    static void Kill(Enemy& enemy);
    /// Kills whatever appears until the room is cleared, and answers how many that was; -1 if it never is.
    int FightRoom();
};

}  // namespace game
