#pragma once

#include "config/ItemPackage.h"
#include "match/items/IngameItem.h"

namespace engine {
class RigidBody;
}

namespace game {

/// A pick-up that is thrown into the air. It vanishes if it lands where the hero cannot walk.
class MiscItem : public IngameItem {
public:
    static void Describe(Fields<MiscItem>& fields);

    void BlowUp();

    ItemPackage m_Item;  ///< What one of the kind `MISC` grants.

protected:
    void WhenCreated() override;
    void EachStep() override;

    Ref<engine::RigidBody> m_Rigidbody;
    bool m_IsPathChecked = false;
};

}  // namespace game
