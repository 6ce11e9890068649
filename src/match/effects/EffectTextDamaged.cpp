/*
 * Shows a hit's damage as short-lived text, coloured by damage type and larger for critical hits;
 * the countdown and the return to the pool are left to `Effect`.
 */
#include "match/effects/EffectTextDamaged.h"

#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kLifeTime = 0.5f;
constexpr float kCriticalScale = 1.3f;

Color ColorOf(DamageType type) {
    switch (type) {
        case DamageType::ICE: return Color::FromBytes(0x00, 0xcf, 0xff);
        case DamageType::FIRE: return Color::FromBytes(0xff, 0x5a, 0x00);
        case DamageType::POISON: return Color::FromBytes(0xb2, 0x5f, 0xff);
        case DamageType::CRITICAL: return Color::FromBytes(0xff, 0x00, 0x00);
        default: return engine::kWhite;
    }
}

}  // namespace

void EffectTextDamaged::Describe(Fields<EffectTextDamaged>& fields) {
    fields("m_TextDamage", &EffectTextDamaged::m_TextDamage);
}

// Takes the place of the base's version, so `m_DefaultLifeTime` has no say here.
void EffectTextDamaged::WhenEnabled() { m_LifeTime = kLifeTime; }

void EffectTextDamaged::SetTextDamage(BigNumber damage, DamageType damageType) {
    // Set for ordinary hits too, since the pooled text may still be enlarged from a critical one.
    GetObject().SetLocalScale(damageType == DamageType::CRITICAL ? kCriticalScale : 1);
    m_TextDamage->SetColor(ColorOf(damageType));
    const std::string amount = damage.ToString2();
    // An amount of "0" shows nothing, while "25" shows as "-25".
    SetTextDamage(amount == "0" ? "" : "-" + amount);
}

void EffectTextDamaged::SetTextDamage(std::string_view info) { m_TextDamage->SetText(info); }

}  // namespace game
