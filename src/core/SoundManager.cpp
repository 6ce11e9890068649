/*
 * Routes music to one audio source and effects to another, and follows the player's settings by
 * changing the volumes of the two. Change events set the volumes again, and starting up applies
 * them once and begins the menu music. Clicks and shots are refused outright when sound is off or
 * locked. Impacts, pick-ups and deaths skip both checks and depend on the volume of the effects
 * source alone.
 */
#include "core/SoundManager.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace game {
namespace {

constexpr float kMusicVolume = 1;
constexpr float kEffectsVolume = 0.3f;

}  // namespace

void SoundManager::Describe(Fields<SoundManager>& fields) {
    fields("m_BGM", &SoundManager::m_BGM);
    fields("m_IngameShootingFx", &SoundManager::m_IngameShootingFx);
    fields("m_ClipBGMMenu", &SoundManager::m_ClipBGMMenu);
    fields("m_ClipBGMInGame", &SoundManager::m_ClipBGMInGame);
    fields("m_ClipBGMInGameBoss", &SoundManager::m_ClipBGMInGameBoss);
    fields("m_ButtonClick", &SoundManager::m_ButtonClick);
    fields("m_LarzShoot", &SoundManager::m_LarzShoot);
    fields("m_HankShoot", &SoundManager::m_HankShoot);
    fields("m_FenrirShoot", &SoundManager::m_FenrirShoot);
    fields("m_AdaShoot", &SoundManager::m_AdaShoot);
    fields("m_BodyImpack", &SoundManager::m_BodyImpack);
    fields("m_MetalImpack", &SoundManager::m_MetalImpack);
    fields("m_StoneImpack", &SoundManager::m_StoneImpack);
    fields("m_OtherImpack", &SoundManager::m_OtherImpack);
    fields("m_HealthPick", &SoundManager::m_HealthPick);
    fields("m_PowerPick", &SoundManager::m_PowerPick);
    fields("m_GoldPick", &SoundManager::m_GoldPick);
    fields("m_Male", &SoundManager::m_Male);
    fields("m_FeMale", &SoundManager::m_FeMale);
    fields("IsLockSound", &SoundManager::IsLockSound);
}

// A later copy has been destroyed by the time `KeepFirst` returns false. The result can be dropped
// because nothing follows; code added after it would have to check it.
void SoundManager::WhenCreated() { KeepFirst(m_sInstnace, *this); }

void SoundManager::WhenStarted() {
    EventManager::StartListening(Keys::MusicChange, this, &SoundManager::OnMusicChange);
    EventManager::StartListening(Keys::SoundChange, this, &SoundManager::OnSoundChange);
    // Called directly because the listeners only hear of later changes, and the current settings
    // must apply before the menu music starts.
    OnMusicChange();
    OnSoundChange();
    PlayBGM(BGMType::MENU);
}

void SoundManager::EachFrame() {
    const auto& developerKeys = engine::Use<engine::Input>();
    if (developerKeys.IsHeld(engine::Key::Delete)) PauseBGM();
    if (developerKeys.IsHeld(engine::Key::PageDown)) PlayBGM(BGMType::INGAME);
}

// Asked of `GameManager` at every call and not cached here, so a changed setting counts from the
// next click or shot. Only the state 1 means on.
bool SoundManager::IsSoundOn() { return GameManager::GetSoundState() == 1; }

bool SoundManager::IsMusicOn() { return GameManager::GetMusicState() == 1; }

void SoundManager::OnMusicChange() {
    // Music that is switched off goes to volume 0 and is not stopped, so switching it on again
    // needs no call to `PlayBGM`.
    if (m_BGM) m_BGM->SetVolume(IsMusicOn() ? kMusicVolume : 0);
}

void SoundManager::OnSoundChange() {
    // Switching sound back on restores 0.3, not full volume.
    if (m_IngameShootingFx) m_IngameShootingFx->SetVolume(IsSoundOn() ? kEffectsVolume : 0);
}

void SoundManager::PlayBGM(BGMType type) {
    if (!m_BGM) return;
    // There is no default: a new `BGMType` without a case here would play whichever clip was set
    // before.
    switch (type) {
        case BGMType::INGAME: m_BGM->SetClip(m_ClipBGMInGame); break;
        case BGMType::INGAME_BOSS: m_BGM->SetClip(m_ClipBGMInGameBoss); break;
        case BGMType::MENU: m_BGM->SetClip(m_ClipBGMMenu); break;
    }
    m_BGM->Play();
}

void SoundManager::PauseBGM() {
    // With music off, the track is left running at volume 0; pausing it would leave silence after
    // the player switches music back on. Within this class only `PlayBGM` starts a paused track
    // again.
    if (m_BGM && IsMusicOn() && !IsLockSound) m_BGM->Pause();
}

void SoundManager::PlayButtonClick() {
    if (IsSoundOn() && !IsLockSound) Play(m_ButtonClick);
}

void SoundManager::Shoot(CharacterType type) {
    // Checked before the clip is chosen, so a locked or muted shot does not reach the audio source
    // at all.
    if (!IsSoundOn() || IsLockSound) return;
    switch (type) {
        case CharacterType::LARZ: return Play(m_LarzShoot);
        case CharacterType::HANK: return Play(m_HankShoot);
        case CharacterType::FENRIR: return Play(m_FenrirShoot);
        case CharacterType::ADA: return Play(m_AdaShoot);
        // Characters without a clip of their own shoot silently.
        default: return;
    }
}

// Each material has a list of clips, one of which is drawn at random per hit, so that repeated
// hits vary.
void SoundManager::Impack(ObjectMaterialType type) {
    switch (type) {
        case ObjectMaterialType::BODY: return PlayOneOf(m_BodyImpack);
        case ObjectMaterialType::METAL: return PlayOneOf(m_MetalImpack);
        case ObjectMaterialType::STONE: return PlayOneOf(m_StoneImpack);
        case ObjectMaterialType::OTHER: return PlayOneOf(m_OtherImpack);
    }
}

void SoundManager::PickUpItem(IngameItemType type) {
    switch (type) {
        case IngameItemType::HEALTH: return Play(m_HealthPick);
        case IngameItemType::POWER: return Play(m_PowerPick);
        case IngameItemType::GOLD: return Play(m_GoldPick);
        // Items other than these three are picked up without a sound.
        default: return;
    }
}

// The clip goes by voice and not by character: three share `m_Male`, and ADA has `m_FeMale`. A new
// character stays silent until it is added to a case.
void SoundManager::Dead(CharacterType type) {
    switch (type) {
        case CharacterType::LARZ:
        case CharacterType::HANK:
        case CharacterType::FENRIR: return Play(m_Male);
        case CharacterType::ADA: return Play(m_FeMale);
        default: return;
    }
}

void SoundManager::Play(const Sound& effect) {
    // Every effect ends here, so a missing source makes them all silent instead of failing.
    if (m_IngameShootingFx) m_IngameShootingFx->PlayOneShot(effect);
}

void SoundManager::PlayOneOf(const std::vector<Sound>& effects) {
    // The check keeps `Pick` from being asked to choose from nothing; a material without clips is
    // silent.
    if (!effects.empty()) Play(engine::Random::Pick(effects));
}

}  // namespace game
