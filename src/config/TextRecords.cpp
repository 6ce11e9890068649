/*
 * Looks up a loading-screen tip's text by the tip's id.
 */
#include "config/TextRecords.h"

#include "config/GameData.h"

namespace game {

std::string GameTip::GetGameTip() const { return GameText(id); }

}  // namespace game
