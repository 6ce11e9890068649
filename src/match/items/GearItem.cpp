/*
 * Binds the renderers of a gear pick-up and of its bare model, and gives the pick-up its gear's
 * icon.
 */
#include "match/items/GearItem.h"

#include "config/GameData.h"
#include "core/SpriteManager.h"
#include "engine/render/SpriteRenderer.h"
#include "profile/GearData.h"

namespace game {

void GearItem::Describe(Fields<GearItem>& fields) {
    fields.Inherit<IngameItem>();
    fields("m_SkinnedMeshRenderer", &GearItem::m_SkinnedMeshRenderer);
}

void GearItem::SetupGear(std::shared_ptr<GearData> gearData) {
    m_GearData = std::move(gearData);
    // The gear must not be null. If it has no config, the previous sprite stays, although
    // GetGearData already returns the new gear.
    if (const GearDataConfig* config = m_GearData->GetGearDataConfig())
        m_SkinnedMeshRenderer->SetSprite(SpriteManager::Instance()->GetGearSprite(config->GetGearSpriteName()));
}

void IngameGear::Describe(Fields<IngameGear>& fields) {
    fields("m_SkinnedMeshRenderer", &IngameGear::m_SkinnedMeshRenderer);
}

}  // namespace game
