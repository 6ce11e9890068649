#pragma once

#include "core/IngameObject.h"

namespace game {

/// The bar that floats above a hurt enemy.
class InGameHealthBar : public Component {
public:
    // TODO(#11)
    void SetParentObject(Ref<IngameObject>) {}
    void SetOffset(Vec3) {}
    void Show() {}
    void Hide() {}
    void Despawn() {}
};

}  // namespace game
