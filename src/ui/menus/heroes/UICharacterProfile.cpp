/*
 * Fills a hero's card from his profile record and, after a match, acts out a level-up on it. Setup
 * shows the stored state at once. SetupEndGame runs Setup first, then covers the result with a
 * full bar and the match's level, so that PlayLevelUp has something to change from. The routine
 * starts in WhenEnabled, so SetupEndGame has to run before the card is enabled, and the two flags
 * carry the request across.
 */
#include "ui/menus/heroes/UICharacterProfile.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GameTypes.h"
#include "core/SpriteManager.h"
#include "core/UIProgressBar.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/flow/IngameManager.h"
#include "profile/CharacterProfileData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

using engine::Seconds;
using engine::Tween;

constexpr float kNewLevelScale = 5;
// Seconds.
constexpr float kBeat = 1;
constexpr float kHighlightTime = 0.3f;
constexpr float kLevelSwapTime = 0.5f;

}  // namespace

void UICharacterProfile::Describe(Fields<UICharacterProfile>& fields) {
    fields("m_ImageAvatar", &UICharacterProfile::m_ImageAvatar);
    fields("m_HightLightProgress", &UICharacterProfile::m_HightLightProgress);
    fields("m_TextLevel", &UICharacterProfile::m_TextLevel);
    fields("m_TextCharacterName", &UICharacterProfile::m_TextCharacterName);
    fields("m_UIEXPProgress", &UICharacterProfile::m_UIEXPProgress);
}

void UICharacterProfile::WhenStarted() {
    EventManager::StartListening(Keys::UpdateEXP, this, [this] {
        // NONE lasts until the first Setup, and until then there is no hero to refresh. The
        // refresh also clears IsInGame, so enabling the card afterwards plays no level-up.
        if (m_CharacterType != CharacterType::NONE) Setup(m_CharacterType);
    });
}

void UICharacterProfile::Setup(CharacterType ct) {
    IsInGame = false;
    m_CharacterType = ct;
    m_ImageAvatar->SetSprite(SpriteManager::Instance()->GetCharacterSprite(ct));
    m_TextCharacterName->SetText(GameData::Instance()->GetCharacterName(ct));
    ShowExperience();
    ShowLevel();
}

void UICharacterProfile::SetupEndGame(CharacterType ct, bool isLevelUp) {
    m_UIEXPProgress->SetNewDuration(kBeat);
    // Setup clears IsInGame, so the flags can only be set after it.
    Setup(ct);
    IsInGame = true;
    IsLevelUp = isLevelUp;
    Log::Info("{}", isLevelUp ? " new level" : "No new level");
    if (!isLevelUp) return;

    // Replaces what Setup has just shown. PlayLevelUp reads the profile again later and puts the
    // real values back.
    m_UIEXPProgress->SetProgress(1);
    if (const auto hero = ProfileManager::MyProfile().GetCharacterProfile(ct))
        m_UIEXPProgress->SetTextProgress(hero->GetCurrentEXPProgressString2());
    m_TextLevel->SetText(std::to_string(IngameManager::Instance()->m_CharLevel));
}

void UICharacterProfile::ShowExperience() {
    const auto hero = ProfileManager::MyProfile().GetCharacterProfile(m_CharacterType);
    m_UIEXPProgress->SetProgress(hero ? hero->GetCurrentEXPProgress() : 0);
    // A hero without a record shows an empty bar, with zero out of what level 2 requires.
    m_UIEXPProgress->SetTextProgress(hero ? hero->GetCurrentEXPProgressString()
                                          : fmt::format("0/{}", GameData::Instance()->GetLevelRequireEXP(2)));
}

void UICharacterProfile::ShowLevel() {
    const auto hero = ProfileManager::MyProfile().GetCharacterProfile(m_CharacterType);
    m_TextLevel->SetText(std::to_string(hero ? hero->GetLevel() : 1));
}

void UICharacterProfile::WhenEnabled() {
    // Both flags are needed: a plain Setup resets IsInGame but leaves IsLevelUp as the last match
    // set it.
    if (!IsInGame || !IsLevelUp) return;
    Log::Info(" onenable new level");
    StartRoutine(PlayLevelUp());
}

// The highlight starts at 1 s, peaks at 1.3 s and is gone by 1.6 s. At 2.6 s the bar takes its
// stored value and the old level starts to shrink. At 3.6 s the new level appears at five times
// its size, and it settles by 4.1 s.
Routine UICharacterProfile::PlayLevelUp() {
    co_await Seconds(kBeat);
    Tween::Fade(m_HightLightProgress, 1, kHighlightTime);
    co_await Seconds(kHighlightTime);
    Tween::Fade(m_HightLightProgress, 0, kHighlightTime);
    co_await Seconds(kHighlightTime + kBeat);

    Object& level = m_TextLevel->GetObject();
    ShowExperience();
    Tween::Scale(level, 0, kLevelSwapTime);
    // Longer than the shrinking takes, so the text changes while its scale is zero and the swap
    // isn't seen.
    co_await Seconds(kBeat);
    ShowLevel();
    level.SetLocalScale(kNewLevelScale);
    Tween::Scale(level, 1, kLevelSwapTime);
}

}  // namespace game
