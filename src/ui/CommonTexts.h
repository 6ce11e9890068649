#pragma once

namespace game {

// The ids of the game texts that many screens show.
inline constexpr int kNoticeTextID = 123;
inline constexpr int kLevelTextID = 160;
inline constexpr int kStageTextID = 182;
inline constexpr int kBossModeTextID = 5212;
inline constexpr int kSortByTypeTextID = 5495;
inline constexpr int kSortByRarityTextID = 5496;

}  // namespace game
