#pragma once

#include "core/Engine.h"
#include "engine/render/Material.h"

namespace game {

/// A barrel that turns red, blows up and comes back, to judge the timing. It hurts nobody.
class TorbTEsting : public Component {
public:
    static void Describe(Fields<TorbTEsting>& fields);

    void ExplodeBarrel() { StartRoutine(Explode()); }

private:
    void WhenStarted() override { Default = BarrelMaterial(); }

    Routine Explode();
    engine::Material& BarrelMaterial() const;

    Ref<Object> TrapBarrel, Effect, Radius;
    engine::Material Red, Default;
};

}  // namespace game
