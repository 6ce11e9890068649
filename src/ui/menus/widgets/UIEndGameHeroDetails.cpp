/*
 * Animates a hero's experience gain after a match. Setup fetches the profile and writes the texts,
 * and has to come before StartShow. The routine that StartShow runs then moves the bar from the
 * previous level and progress to the current ones, a step each frame. Without a profile, Setup
 * leaves the texts alone and the routine ends at once.
 */
#include "ui/menus/widgets/UIEndGameHeroDetails.h"

#include "config/GameData.h"
#include "core/SpriteManager.h"
#include "core/UIProgressBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/CharacterProfileData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr int kSteps = 100;

}  // namespace

void UIEndGameHeroDetails::Describe(Fields<UIEndGameHeroDetails>& fields) {
    fields("m_TextHeroName", &UIEndGameHeroDetails::m_TextHeroName);
    fields("m_TextStageEXP", &UIEndGameHeroDetails::m_TextStageEXP);
    fields("m_TextLevel", &UIEndGameHeroDetails::m_TextLevel);
    fields("m_UIEXPProgressPrevious", &UIEndGameHeroDetails::m_UIEXPProgressPrevious);
    fields("m_UIEXPProgressCurrent", &UIEndGameHeroDetails::m_UIEXPProgressCurrent);
    fields("m_ImageAvatar", &UIEndGameHeroDetails::m_ImageAvatar);
}

void UIEndGameHeroDetails::Setup(CharacterType characterType, int inStageEXP) {
    m_InStageEXP = inStageEXP;
    m_CharacterProfileData = ProfileManager::MyProfile().GetCharacterProfile(characterType);
    if (!m_CharacterProfileData) return;
    m_TextHeroName->SetText(m_CharacterProfileData->GetCharacterName());
    m_TextStageEXP->SetText(fmt::format("+{}", inStageEXP));
    m_ImageAvatar->SetSprite(SpriteManager::Instance()->GetCharacterSprite(characterType));
    ShowLevel(m_CharacterProfileData->m_PreviousLevel);
}

// Reads the profile without a check, so both callers test it first.
void UIEndGameHeroDetails::ShowLevel(int level) {
    m_TextLevel->SetText(std::to_string(level));
    m_UIEXPProgressPrevious->SetTextProgress(fmt::format("{}/{}", m_CharacterProfileData->m_PreviousEXP,
                                                         GameData::Instance()->GetLevelRequireEXP(level + 1)));
}

Routine UIEndGameHeroDetails::CountExperience() {
    // This copy keeps the profile alive across the waits, even if Setup replaces the member
    // meanwhile.
    const auto hero = m_CharacterProfileData;
    if (!hero) co_return;
    const int firstLevel = hero->m_PreviousLevel;
    const float lastProgress = hero->GetCurrentEXPProgress();
    float progress = hero->GetPreviousEXPProgress();
    // The way is measured in levels. From level 3 at 0.5 to level 5 at 0.25 it is 2 + 0.25 - 0.5 =
    // 1.75, so a step is 0.0175.
    const float step = (static_cast<float>(hero->lv - firstLevel) + lastProgress - progress) / kSteps;
    m_UIEXPProgressPrevious->SetProgress(progress);
    m_UIEXPProgressCurrent->SetProgress(progress);
    ShowLevel(firstLevel);
    m_TextStageEXP->SetText("0");
    co_await engine::Seconds(kStartDelay);

    int counted = 0;
    float goal = 0;
    // Only the first level starts at the previous progress; each later one starts from an empty
    // bar.
    for (int level = firstLevel; level <= hero->lv; ++level, progress = 0) {
        ShowLevel(level);
        goal = level < hero->lv ? 1 : lastProgress;
        // Runs at least once, so a level whose goal is already reached, as when nothing was
        // gained, still gets its frame.
        do {
            progress = std::min(progress + step, goal);
            counted = std::min(counted + m_InStageEXP / kSteps, m_InStageEXP);
            m_UIEXPProgressCurrent->SetProgress(progress);
            m_TextStageEXP->SetText(std::to_string(counted));
            co_await engine::EndOfFrame();
        } while (progress < goal);
    }
    // Makes up for the whole-number division above: 250 points count up by 2 a frame, to about 200
    // in 100 frames, and fewer than 100 points do not count up at all.
    m_TextStageEXP->SetText(std::to_string(m_InStageEXP));
    Log::Info("Current Target {}", goal);
}

}  // namespace game
