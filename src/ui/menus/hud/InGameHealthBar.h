#pragma once

#include "core/IngameObject.h"
#include "ui/menus/hud/FloatingBar.h"

namespace game {

class UIProgressBar;

/// The bar that floats above a hurt enemy. It goes on following while hidden.
class InGameHealthBar : public FloatingBar {
public:
    static void Describe(Fields<InGameHealthBar>& fields);

    void SetParentObject(Ref<IngameObject> parent) { m_ParentObject = parent; }
    void Show();
    void Hide();
    void Despawn() { GetObject().Destroy(); }

private:
    void AfterFrame() override;

    Ref<IngameObject> m_ParentObject;
    Ref<UIProgressBar> m_HPProgressBar;
};

}  // namespace game
