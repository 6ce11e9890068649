#pragma once

#include <string>

#include "config/GameData.h"
#include "engine/base/Clock.h"
#include "profile/ProfileManager.h"
#include "support/WorldTest.h"

namespace game {

/// A world with the event bus, the shipped tables, the game manager and a new player who has not yet seen a frame. No
/// scene is loaded. The wall clock stands still at `kStartTime` until the test moves it.
class ProfileTest : public engine::WorldTest {
protected:
    /// A Monday. Local time is universal time.
    static inline const engine::DateTime kStartTime{2024, 5, 6, 10};

    ProfileTest();

    static PlayerProfile& Profile() { return ProfileManager::MyProfile(); }
    static std::string StoredText();

    /// Quits, which saves, and starts the profile and its clock again after that long.
    void Restart(double secondsAway = 0);
    /// Starts them again on this stored text, without saving first.
    void StartFrom(std::string_view text);
    /// Starts them again on what is stored, without saving first.
    void StartProfile();
};

/// The player's text, less the clocks that move on every frame.
std::string SteadyProfileText();
/// Where the player's text first differs from an earlier `SteadyProfileText`; empty when they agree.
std::string ProfileChangeSince(const std::string& before);

}  // namespace game
