/*
 * Ties three toggles to the sound, music and vibration states in GameManager: one function writes
 * a flipped switch back, and the other reads the states into the switches.
 */
#include "ui/popups/settings/SoundSwitches.h"

#include "core/GameManager.h"
#include "engine/ui/Toggle.h"

namespace game {

void BindSoundSwitches(engine::Owner owner, engine::Toggle& sound, engine::Toggle& music, engine::Toggle& vibrate) {
    sound.onValueChanged.Add(owner, [](bool isOn) { GameManager::SetSoundState(isOn); });
    music.onValueChanged.Add(owner, [](bool isOn) { GameManager::SetMusicState(isOn); });
    vibrate.onValueChanged.Add(owner, [](bool isOn) { GameManager::SetVibrateState(isOn); });
}

void ShowSoundSwitches(engine::Toggle& sound, engine::Toggle& music, engine::Toggle& vibrate) {
    // The states are compared with 1, so a switch shows off for any other value.
    sound.SetOn(GameManager::GetSoundState() == 1);
    music.SetOn(GameManager::GetMusicState() == 1);
    vibrate.SetOn(GameManager::GetVibrateState() == 1);
}

}  // namespace game
