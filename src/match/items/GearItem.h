#pragma once

#include <memory>

#include "match/items/IngameItem.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class GearData;

/// A gear that strengthens the hero for the rest of the match. It wears its icon.
class GearItem : public IngameItem {
public:
    static void Describe(Fields<GearItem>& fields);

    void SetupGear(std::shared_ptr<GearData> gearData);
    const std::shared_ptr<GearData>& GetGearData() const { return m_GearData; }

private:
    Ref<engine::SpriteRenderer> m_SkinnedMeshRenderer;
    std::shared_ptr<GearData> m_GearData;
};

/// The bare model of a gear, which cannot be picked up.
class IngameGear : public Component {
public:
    static void Describe(Fields<IngameGear>& fields);

private:
    Ref<engine::SpriteRenderer> m_SkinnedMeshRenderer;
};

}  // namespace game
