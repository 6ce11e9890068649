#pragma once

#include <span>
#include <vector>

#include "config/ItemPackage.h"
#include "core/BigNumber.h"
#include "core/UICanvas.h"
#include "profile/GearData.h"

namespace engine {
class Animator;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class PanelDirection;
class UI_Player;
class UIGear;
class UIIngameReward;
class UIInstageGold;

/// What the player sees over a match: the hero's state, the room, the loot so far, and the flashes and fades.
class PanelIngame : public UICanvas {
public:
    static void Describe(Fields<PanelIngame>& fields);

    void SetCurrentRoom(int room, int maxRoom);
    void SetEndlessRoom(int room);
    /// Lights one pip for each of the hero's levels in this match; the newest blinks.
    void UpdateIngameLevel();

    /// Adds it to the strip, and announces it.
    void AddGearItem(const GearData& gear);
    /// Both add to the strip without a word.
    void LoadGearDatas(std::span<const GearData> gears);
    void LoadGearDatas(std::span<const int> gearIDs);

    // Each amount is the match's total so far.
    void SetGold(BigNumber amount);
    void SetFood(BigNumber amount);
    /// The totals of a match that goes on, at once.
    void ShowCollected(BigNumber gold, BigNumber food);
    void ShowRewards(ItemType it, int from, int to);
    void ShowEquipmentItemRewards(const ItemPackage& package);

    void SetDirection(Vec3 direction, float distance);
    void ShowDirection(bool isShow);
    /// Fades in from black.
    Routine StartGame();
    void ShowPause();
    void OnTimeScaleSliderChange();

    Ref<UI_Player> m_UIPlayer;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void AfterFrame() override;
    void WhenAppPaused(bool isPaused) override;

    Routine ActiveGear();
    void DeactiveGear();
    Routine Flash(Color color);
    Routine FadeBetweenRooms();

    Ref<engine::Text> m_TextCurrentRoom;
    Ref<engine::Slider> m_TimeScaleSlider;  ///< Only in developer scenes.
    std::vector<Ref<engine::Image>> m_LevelPoints;
    Ref<PanelDirection> m_PanelDirection;
    Ref<UIInstageGold> m_UIInstageGold;
    Ref<UIInstageGold> m_UIInstageFood;
    Ref<engine::Image> m_Wall;  ///< Covers the screen between rooms.
    Ref<engine::Button> m_ButtonPause;
    Ref<engine::Image> m_BloodEffect;
    Ref<engine::Animator> m_ActiveGearAnimator;
    Ref<UIGear> m_UIGear;
    Ref<engine::Text> m_TextGearLevel;
    Ref<engine::Text> m_TextGearDetails;
    Ref<UIIngameReward> m_UIIngameReward;

    bool m_PopupOwnsBackKey = false;  ///< As of the last frame's end.
};

}  // namespace game
