/*
 * Stands up the managers a profile needs without a scene, and replaces the profile on request as
 * if the game had been closed and opened. The constructor, Restart and StartFrom differ in what
 * they do to the store and the clock, and then end in StartProfile.
 */
#include "support/ProfileTest.h"

#include <algorithm>
#include <regex>

#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "engine/storage/Prefs.h"
#include "profile/DateTimeManager.h"

namespace game {

ProfileTest::ProfileTest() {
    engine::Clock::Set(kStartTime);
    Object::Create("Managers")->AddComponent<EventManager>()->GetObject().KeepAcrossScenes();
    Object::Create("GameData")->AddComponent<GameData>();
    Object::Create("GameManager")->AddComponent<GameManager>();
    // Switched off before its first frame, in which it would set the scene flow going.
    Object::Create("GUIManager")->AddComponent<GUIManager>()->GetObject().SetActive(false);
    StartProfile();
}

std::string ProfileTest::StoredText() { return engine::Prefs::GetString(Keys::key_profile); }

void ProfileTest::Restart(double secondsAway) {
    // The save comes before the clock moves, so the next start finds that secondsAway have gone by
    // since it.
    m_World->NotifyQuit();
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(secondsAway));
    StartProfile();
}

void ProfileTest::StartFrom(std::string_view text) {
    engine::Prefs::SetString(Keys::key_profile, text);
    StartProfile();
}

void ProfileTest::StartProfile() {
    // The constructor's call finds no manager yet.
    if (const auto manager = ProfileManager::Instance()) {
        manager->GetObject().DestroyNow();
        DateTimeManager::Instance()->GetObject().DestroyNow();
    }
    Object::Create("ProfileManager")->AddComponent<ProfileManager>();
}

std::string SteadyProfileText() {
    static const std::regex moving(R"re("(cot|tta)":[^,}]*)re");
    return std::regex_replace(ProfileManager::MyProfile().ToJsonString(), moving, "");
}

std::string ProfileChangeSince(const std::string& before) {
    const std::string now = SteadyProfileText();
    if (now == before) return "";
    const size_t at = std::ranges::mismatch(before, now).in1 - before.begin();
    // Shows up to 40 characters before the difference and 40 from it on. The texts part within
    // both or at the end of the shorter, so this never passes either's end and substr does not
    // throw.
    const size_t from = at < 40 ? 0 : at - 40;
    return "..." + before.substr(from, 80) + "... became ..." + now.substr(from, 80) + "...";
}

}  // namespace game
