/*
 * Declares the tile for one reward and the picture with amount that it uses for everything but
 * equipment, which gets a view made from a prefab.
 */
#pragma once

#include <memory>

#include "config/ItemPackage.h"
#include "core/BigNumber.h"
#include "core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// A picture and an amount.
class UIMiscItem : public Component {
public:
    static void Describe(Fields<UIMiscItem>& fields);

    void Setup(ItemType itemType, BigNumber amount);

private:
    Ref<engine::Image> m_ImageItem;
    Ref<engine::Text> m_TextAmount;
};

/// One bundle of an offer or a pack.
class UIItemPackage : public Component {
public:
    static void Describe(Fields<UIItemPackage>& fields);

    void Setup(const std::shared_ptr<ItemPackage>& item);

private:
    void SetupMiscItem(const ItemPackage& item);
    void SetupEquipItem(const ItemPackage& item);

    Ref<UIMiscItem> m_UIMiscItem;
    Ref<Object> m_UIEquipItemPrefab;
    // Empty until the first equipment item, then reused for later ones and hidden for the other
    // kinds.
    Ref<Object> m_UIEquipItem;
};

}  // namespace game
