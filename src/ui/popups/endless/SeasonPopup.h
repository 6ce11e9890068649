#pragma once

#include <array>

#include "config/ItemPackage.h"
#include "core/GameEnums.h"
#include "core/UICanvas.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// What the doors to the endless and the boss mode share: the weekly season with its track of reward pages, the
/// difficulty, and Play. Both show the endless records, so a page claimed in one is claimed in the other.
class SeasonPopup : public UICanvas {
public:
    static void Describe(Fields<SeasonPopup>& fields);
    /// The page, from 1, that the best stage has not gone past.
    static int CalculateNextRewardPosition(EndlessDifficulty dif);

    void OnSelectNormal();
    void OnSelectHeroic();
    void OnNext() { TurnPage(1); }
    void OnPrevious() { TurnPage(-1); }
    void OnClaim();
    void OnOpenEndlessRank();
    void OnOpenEndlessQuest();
    void OnPlay();
    /// Over a finished match it leads home.
    void OnClose() override;
    void OnHome();

protected:
    void WhenEnabled() override { OnSelectNormal(); }
    void WhenStarted() override;

private:
    /// Records the new match and leaves for its scene, where the energy is taken.
    virtual void EnterMatch() = 0;

    void EachFrame() override;
    void OnSelectMode(EndlessDifficulty type);
    void SetPage(int page);
    void TurnPage(int step);
    void ChangeReward(EndlessDifficulty dif, int index);
    Routine Show(ItemPackages ipkg);
    void CreateSpriteByItem(const ItemPackage& ip);
    void UpdateClaimButton();
    bool IsClaimable() const;

    Ref<engine::Button> m_ButtonPlay, m_BtnRank, m_BtnQuest;
    std::array<Ref<engine::Button>, 2> m_BtnMode;  ///< By difficulty. Each has a "Highlight".
    std::array<engine::Sprite, 2> m_SpriteTitle;   ///< By difficulty.
    Ref<engine::Image> m_ImageTitle;
    Ref<engine::Text> m_SeasonTime, m_HighScore, m_TextRequire;
    Ref<Object> m_ContentReward, ItemReward, m_LockObj;
    Ref<engine::Button> m_BtnNext, m_BtnPrevious, m_BtnClaim;

    int rewardPage = 1;
    engine::RoutineHandle m_Showing;
};

}  // namespace game
