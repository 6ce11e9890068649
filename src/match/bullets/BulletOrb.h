#pragma once

#include <memory>
#include <vector>

#include "core/BigNumber.h"
#include "core/Engine.h"

namespace game {

class Buff;

/// One orb of an aura. While it is switched on it hits every enemy that it meets, every time.
class BulletOrb : public Component {
public:
    void SetDamage(BigNumber damage) { m_Damage = damage; }
    void AddBuff(std::shared_ptr<Buff> buff) { m_Buffes.push_back(std::move(buff)); }
    void Active(bool isActive) { m_IsActive = isActive; }

private:
    void WhenTriggerEntered(Collider& other) override;

    std::vector<std::shared_ptr<Buff>> m_Buffes;
    BigNumber m_Damage;
    bool m_IsActive = false;
};

}  // namespace game
