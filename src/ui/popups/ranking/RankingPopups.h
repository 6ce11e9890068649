#pragma once

#include <vector>

#include "core/MiniPool.h"
#include "core/UICanvas.h"
#include "core/UIID.h"
#include "ui/popups/ranking/UIItemRank.h"

namespace game {

/// A leaderboard, read from the game server each time it is shown. Until the reply it keeps the rows that it had.
class RankingPopup : public UICanvas {
public:
    static void Describe(Fields<RankingPopup>& fields);

    void OnLoadRankingComplete(const std::vector<RankingProfile>& list, int rank);

protected:
    RankingPopup(UIID id, RankType type) : m_Type(type) { m_ID = id; }

    Template m_RowPrefab;

private:
    void WhenCreated() override { Init(false); }
    void WhenEnabled() override;
    void WhenDisabled() override { ++m_Showing; }

    MiniPool<UIItemRank> m_UIItemRanks;
    Ref<Object> m_QuestParent;
    Ref<Object> loadingScreen;

    RankType m_Type;
    int m_Showing = 0;  ///< Counts them, so that a reply reaches only the showing that asked for it.
};

/// The players with the most stars.
class PopupRank : public RankingPopup {
public:
    PopupRank() : RankingPopup(UIID::POPUP_RANK, RankType::GENERAL) {}
    static void Describe(Fields<PopupRank>& fields);
};

/// The players who have come furthest in the endless mode.
class PopupRankEndless : public RankingPopup {
public:
    PopupRankEndless() : RankingPopup(UIID::POPUP_RANK_ENDLESS, RankType::ENDLESS) {}
    static void Describe(Fields<PopupRankEndless>& fields);
};

}  // namespace game
