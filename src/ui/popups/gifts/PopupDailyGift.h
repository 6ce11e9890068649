/*
 * Declares a calendar popup and the cell component it shows for a gift. The popup keeps its cells
 * in a pool, and each cell holds shared ownership of its gift record. Both override the per-frame
 * hook, so either can change its display while the popup stays open.
 */
#pragma once

#include <memory>
#include <vector>

#include "config/RewardRecords.h"
#include "core/Engine.h"
#include "core/MiniPool.h"
#include "core/SpriteManager.h"
#include "core/UICanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"

namespace game {

/// One day of the gift calendar.
class UIDailyGiftItem : public Component {
public:
    static void Describe(Fields<UIDailyGiftItem>& fields);

    void Setup(std::shared_ptr<DailyGiftPack> pack);
    void CheckClaimed();
    void SetToday(bool isToday, bool isShowResetTime);
    void OnClaim();

private:
    void EachFrame() override;

    Ref<engine::Image> m_FrameImg, m_ImgItem;
    std::vector<engine::Sprite> m_SprFrames;  ///< From common to legend.
    Ref<engine::Text> m_TxtAmount, m_TxtDay, m_ResetTime;
    Ref<Object> m_TickClaimed, m_TickMissClaim, m_CursorToday, m_BlockDayPassed;
    // Shared, so the record lives at least as long as a cell refers to it. It is null until a pack
    // is assigned.
    std::shared_ptr<DailyGiftPack> m_DailyPack;
};

/// The month's calendar of gifts, one of which can be claimed each day.
class PopupDailyGift : public UICanvas {
public:
    static void Describe(Fields<PopupDailyGift>& fields);

    void Setup();
    void LoadDailyGift();
    void OnClaimDailyGift();
    void OnClaimX2DailyGift();

private:
    void WhenCreated() override;
    // Setup runs on every enabling, not once per object, so it has to cope with cells and state
    // left from an earlier opening.
    void WhenEnabled() override { Setup(); }
    void EachFrame() override;
    void LoadBonusBenefit();
    void CheckTodayClaimed();
    void ChangePositionContent();

    Ref<Object> m_DailyGiftPrefab, m_DailyGiftContents;
    Ref<engine::GridLayout> m_GridLayoutGroup;
    Ref<engine::Text> m_TxtResetTime, m_TxtTotalProcess;
    Ref<engine::Button> m_btClaim;
    Ref<engine::Button> m_btClaimX2;  ///< Never shown: no doubled claim is on offer.
    Ref<Object> m_BonusBenefit1, m_BonusBenefit2, m_BonusBenefit3, m_BonusBenefit4;
    MiniPool<UIDailyGiftItem> m_UIDailyGiftItems;
    // Counting starts at 1, so subtract one before using it on a zero-based container.
    int m_CurrentDailyIndex = 1;
};

}  // namespace game
