/*
 * Prints the state of a run, as a hash of the world or as the profile's text, and brings the game
 * to its main menu. The hash goes from the world's roots down through one Hasher, so worlds with
 * the same names, places and order print the same digits. The menu command waits for a settled
 * scene, asks for the change, and then runs script lines of its own to see it through.
 */
#include "core/GameManager.h"
#include "engine/scene/Object.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"
#include "profile/ProfileManager.h"

namespace playtest {
namespace {

/// FNV-1a.
class Hasher {
public:
    // An inactive object leaves out its whole branch, and siblings count in their order.
    void Add(std::span<engine::Object* const> objects) {
        for (const engine::Object* object : objects) {
            if (!object->IsActive()) continue;
            AddBytes(std::as_bytes(std::span(object->Name())));
            // The matrix goes in as raw bytes, unrounded, so that even the smallest shift counts.
            AddBytes(std::as_bytes(std::span(&object->WorldMatrix(), 1)));
            Add(object->Children());
        }
    }
    uint64_t Value() const { return m_Value; }

private:
    void AddBytes(std::span<const std::byte> bytes) {
        for (const std::byte byte : bytes) m_Value = (m_Value ^ static_cast<uint64_t>(byte)) * 0x100000001B3;
    }

    uint64_t m_Value = 0xCBF29CE484222325;
};

void PrintHash(Playtest& test, const Line&) { test.Print(fmt::format("{:016x}", HashOfWorld())); }

void PrintProfile(Playtest& test, const Line&) {
    auto& profile = game::ProfileManager::MyProfile();
    // Not a whole save, which would restart the cooldown and so change the run.
    profile.SaveStarData();
    test.Print(profile.ToJsonString());
}

void GoToMenu(Playtest& test, const Line&) {
    const auto isSettled = [] {
        const auto game = game::GameManager::Instance();
        return game && !game->m_CurrentSceneName.empty() && !game->IsChangingScene();
    };
    constexpr double kLongestChange = 10;
    test.WaitUntil(isSettled, kLongestChange);
    game::GameManager::Instance()->ChangeToMainMenu();
    // None of these lines gives its seconds, so each has the default 30 of `until` and `gone`, and
    // fails the command after that.
    test.Run("until PanelDashboard\ngone PopupLoading\ngone LoadingStart");
}

}  // namespace

uint64_t HashOfWorld() {
    Hasher hasher;
    hasher.Add(engine::World::Current().Roots());
    return hasher.Value();
}

Commands StateCommands() {
    return {
        {"hash", "prints a hash of every active object's name and place", PrintHash},
        {"menu", "goes to the main menu from wherever the game is", GoToMenu},
        {"profile", "prints the live profile's text, on one line", PrintProfile},
    };
}

}  // namespace playtest
