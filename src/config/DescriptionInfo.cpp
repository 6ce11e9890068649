/*
 * Looks up a description's text by its id at each call, and lists the fields that are saved under
 * fixed keys.
 */
#include "config/DescriptionInfo.h"

#include "config/GameData.h"
#include "core/SavedFields.h"

namespace game {

std::string DescriptionInfo::GetDesFormat() const { return GameText(desFormatTextID); }

void DescriptionInfo::DescribeSaved(SavedFields& fields) {
    fields("id", id);
    fields("desFormat", desFormat);
    fields("desFormatTextID", desFormatTextID);
}

}  // namespace game
