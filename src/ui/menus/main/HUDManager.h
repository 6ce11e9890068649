#pragma once

#include "core/Engine.h"

namespace game {

/// The currency bar.
class HUDManager : public Component {
public:
    static Ref<HUDManager> Instance() { return m_Instance; }

    // TODO(#12): the bar itself.
    Vec3 GetGoldIconPosition() const { return Position(); }
    Vec3 GetGemIconPosition() const { return Position(); }
    Vec3 GetEnergyIconPosition() const { return Position(); }

private:
    void WhenCreated() override { m_Instance = this; }

    static inline Ref<HUDManager> m_Instance;
};

}  // namespace game
