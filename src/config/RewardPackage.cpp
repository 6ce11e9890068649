/*
 * Lists a reward's title, description and bundles under their saved keys.
 */
#include "config/RewardPackage.h"

#include "core/SavedFields.h"

namespace game {

void RewardPackage::DescribeSaved(SavedFields& fields) {
    fields("m_Name", m_Name);
    fields("m_Des", m_Des);
    fields("m_ItemPackages", m_ItemPackages);
}

}  // namespace game
