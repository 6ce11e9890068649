/*
 * Keeps a ring of orbs turning just above its owner and passes damage, status effects and
 * switching on or off to each orb in its list. Without an owner it turns where it is.
 */
#include "match/effects/OrbAura.h"

#include "match/bullets/BulletOrb.h"

namespace game {
namespace {

constexpr Vec3 kAboveOwner{0, 0.5f, 0};

}  // namespace

void OrbAura::Describe(Fields<OrbAura>& fields) {
    fields("m_RotateSpeed", &OrbAura::m_RotateSpeed);
    fields("m_BulletOrbs", &OrbAura::m_BulletOrbs);
}

void OrbAura::Setup(BigNumber damage, Ref<Object> owner) {
    m_Owner = owner;
    for (const auto& orb : m_BulletOrbs) orb->SetDamage(damage);
}

void OrbAura::ApplyBuff(const std::shared_ptr<Buff>& buff) {
    // The orbs are all handed the same `Buff` object, not one each.
    for (const auto& orb : m_BulletOrbs) orb->AddBuff(buff);
}

void OrbAura::Active(bool isActive) {
    for (const auto& orb : m_BulletOrbs) orb->Active(isActive);
}

void OrbAura::EachFrame() {
    GetObject().Rotate(m_RotateSpeed * Time::Delta());
    if (m_Owner) SetPosition(m_Owner->Position() + kAboveOwner);
}

}  // namespace game
