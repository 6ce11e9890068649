/*
 * Keeps the sound, music and vibration switches in the preferences, where a switch that was never
 * set reads as on. Each setter stores the value before it fires an event, so that a listener that
 * reads the switch back gets the new one.
 */
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/app/Platform.h"
#include "engine/storage/Prefs.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

using engine::Prefs;

constexpr int kOn = 1;

}  // namespace

int GameManager::GetSoundState() { return Prefs::GetInt(Keys::key_sound, kOn); }

int GameManager::GetMusicState() { return Prefs::GetInt(Keys::key_music, kOn); }

int GameManager::GetVibrateState() { return Prefs::GetInt(Keys::key_vibrate, kOn); }

void GameManager::SetSoundState(int value) {
    Prefs::SetInt(Keys::key_sound, value);
    EventManager::TriggerEvent(Keys::MusicChange);
    EventManager::TriggerEvent(Keys::SoundChange);
}

void GameManager::SetMusicState(int value) {
    Prefs::SetInt(Keys::key_music, value);
    EventManager::TriggerEvent(Keys::MusicChange);
}

void GameManager::SetVibrateState(int value) {
    Prefs::SetInt(Keys::key_vibrate, value);
    EventManager::TriggerEvent(Keys::VibrateChange);
}

void GameManager::Vibrate() {
    // The switch is tested first, so with vibration off the profile is not even asked for its
    // level.
    if (GetVibrateState() == kOn && ProfileManager::MyProfile().lv > 0) engine::Platform::Vibrate();
}

}  // namespace game
