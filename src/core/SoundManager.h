#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/GameEnums.h"
#include "core/IngameTypes.h"
#include "engine/audio/Sound.h"

namespace engine {
class AudioSource;
}

namespace game {

enum class BGMType { INGAME, INGAME_BOSS, MENU };

/// Plays the music and every effect, at the volumes that the player's settings ask for.
class SoundManager : public Component {
public:
    static void Describe(Fields<SoundManager>& fields);
    static Ref<SoundManager> Instance() { return m_sInstnace; }

    static bool IsSoundOn();
    static bool IsMusicOn();

    /// From its beginning. With music off it plays on unheard, so that switching it on is heard at once.
    void PlayBGM(BGMType type);
    void PauseBGM();

    void PlayButtonClick();
    void Shoot(CharacterType type);
    void Impack(ObjectMaterialType type);
    void PickUpItem(IngameItemType type);
    void Dead(CharacterType type);

private:
    using Sound = engine::Sound;

    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void OnMusicChange();
    void OnSoundChange();
    void Play(const Sound& effect);
    void PlayOneOf(const std::vector<Sound>& effects);

    static inline Ref<SoundManager> m_sInstnace;

    Ref<engine::AudioSource> m_BGM;
    Ref<engine::AudioSource> m_IngameShootingFx;  ///< Plays every effect.
    Sound m_ClipBGMMenu, m_ClipBGMInGame, m_ClipBGMInGameBoss;
    Sound m_ButtonClick;
    Sound m_LarzShoot, m_HankShoot, m_FenrirShoot, m_AdaShoot;
    std::vector<Sound> m_BodyImpack, m_MetalImpack, m_StoneImpack, m_OtherImpack;
    Sound m_HealthPick, m_PowerPick, m_GoldPick;
    Sound m_Male, m_FeMale;
    bool IsLockSound = false;  ///< Silences clicks and shots, and keeps the music from pausing.
};

}  // namespace game
