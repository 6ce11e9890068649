/*
 * Registers both leaderboard popups together with the row component that they fill.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/popups/ranking/RankingPopups.h"
#include "ui/popups/ranking/UIItemRank.h"

namespace game {

void RegisterRankingComponents() { engine::Register<PopupRank, PopupRankEndless, UIItemRank>(); }

}  // namespace game
