/*
 * Asks for a leaderboard whenever the popup is enabled and fills pooled rows from the reply. The
 * two subclasses share this path and differ in their id, their ranking type and the field name
 * that their row template is read from.
 */
#include "ui/popups/ranking/RankingPopups.h"

#include <span>

#include "services/FlagManager.h"
#include "services/SynchronizeManager.h"

namespace game {
namespace {

constexpr size_t kMostRows = 50;

}  // namespace

void RankingPopup::Describe(Fields<RankingPopup>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_QuestParent", &RankingPopup::m_QuestParent);
    fields("loadingScreen", &RankingPopup::loadingScreen);
}

void RankingPopup::WhenEnabled() {
    // The count is copied with the request and goes up at each disabling. A reply asked for at 0
    // is therefore dropped once the popup has been hidden, even if it is open again at 1.
    const auto onReply = [popup = Ref<RankingPopup>(this), showing = m_Showing](const auto& list, int rank) {
        if (popup && popup->m_Showing == showing) popup->OnLoadRankingComplete(list, rank);
    };
    SynchronizeManager::Instance()->FetchRankingProfile(onReply, FlagManager::Instance()->GetMyCountryCode(), true,
                                                        m_Type);
}

void RankingPopup::OnLoadRankingComplete(const std::vector<RankingProfile>& list, int) {
    loadingScreen->SetActive(false);
    Log::Info("Total count = {}", list.size());
    int position = 0;
    // `first` must not ask for more than the list holds: 12 records give 12 rows, and 80 give 50.
    m_UIItemRanks.Show(std::span(list).first(std::min(list.size(), kMostRows)), m_RowPrefab, m_QuestParent,
                       [&](UIItemRank& row, const RankingProfile& record) { row.Setup(record, m_Type, position++); });
}

void PopupRank::Describe(Fields<PopupRank>& fields) {
    fields.Inherit<RankingPopup>();
    fields("m_UIQuestPrefab", &PopupRank::m_RowPrefab);
}

void PopupRankEndless::Describe(Fields<PopupRankEndless>& fields) {
    fields.Inherit<RankingPopup>();
    fields("m_UIEndlessQuestPrefab", &PopupRankEndless::m_RowPrefab);
}

}  // namespace game
