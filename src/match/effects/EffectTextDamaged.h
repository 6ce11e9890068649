#pragma once

#include <string_view>

#include "core/BigNumber.h"
#include "core/IngameTypes.h"
#include "match/effects/Effect.h"

namespace engine {
class Text;
}

namespace game {

/// The number that jumps out of a hit.
class EffectTextDamaged : public Effect {
public:
    static void Describe(Fields<EffectTextDamaged>& fields);

    void SetTextDamage(BigNumber damage, DamageType damageType);
    /// Keeps the colour and size of the last number that it showed.
    void SetTextDamage(std::string_view info);

private:
    void WhenEnabled() override;

    Ref<engine::Text> m_TextDamage;
};

}  // namespace game
