// Loads each input as the stored profile text, through the manager, as a launch would. Any text must either load or
// be set aside with the player started again, and a text that loads must load again once saved.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Game.h"
#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "profile/DateTimeManager.h"
#include "profile/ProfileManager.h"

namespace {

using namespace game;
using engine::Prefs;

constexpr char kUnreadableKey[] = "SuperFetch.unreadable";

void Fail(std::string_view what) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

/// Starts the profile again on what is stored, and says whether the stored text loaded.
bool StartProfile() {
    if (const auto manager = ProfileManager::Instance()) {
        manager->GetObject().DestroyNow();
        DateTimeManager::Instance()->GetObject().DestroyNow();
    }
    // Each input starts with no backup, as a new player would: the last input's must not stand in for this one.
    Prefs::DeleteCopy("profile.backup");
    Prefs::DeleteKey("SuperFetch.backup");
    for (int number = 1; number < 4; ++number) {
        Prefs::DeleteKey(number == 1 ? std::string(kUnreadableKey) : fmt::format("{}.{}", kUnreadableKey, number));
    }
    Object::Create("ProfileManager")->AddComponent<ProfileManager>();
    try {
        ProfileManager::MyProfile();
    } catch (const std::logic_error& error) {
        Fail(error.what());
    }
    return !Prefs::HasKey(kUnreadableKey);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetPrintLevel(engine::LogLevel::Off);
    engine::RegisterComponents();
    game::RegisterComponents();
    engine::Random::Seed(1);
    engine::Clock::Set(engine::DateTime{2024, 5, 6, 10});
    static engine::World world;
    Object::Create("Managers")->AddComponent<EventManager>()->GetObject().KeepAcrossScenes();
    Object::Create("GameData")->AddComponent<GameData>();
    Object::Create("GameManager")->AddComponent<GameManager>();
    Object::Create("GUIManager")->AddComponent<GUIManager>()->GetObject().SetActive(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture log(engine::LogLevel::Error);
    Prefs::SetString(Keys::key_profile, std::string_view(reinterpret_cast<const char*>(data), size));
    if (StartProfile()) {
        ProfileManager::Instance()->SaveData(false);
        if (!StartProfile()) Fail("a profile that loaded does not load once saved");
    }
    for (const std::string& error : log.TakeErrors()) Fail(error);
    return 0;
}
