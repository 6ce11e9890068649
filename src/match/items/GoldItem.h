#pragma once

#include "match/items/MiscItem.h"

namespace game {

/// A piece of gold, food or gadium, which flies to the magnet that catches it.
class GoldItem : public MiscItem {
public:
    void Setup(BigNumber amount);
    BigNumber GetAmount() const override { return m_Amount; }
    void Absorb(Ref<Object> target) override;
    void SetItemType(ItemType type) { m_Item.init(type, 0); }

private:
    void EachFrame() override;

    BigNumber m_Amount;
    bool m_IsAbsorbing = false;
    Ref<Object> m_AbsorbTarget;
};

}  // namespace game
