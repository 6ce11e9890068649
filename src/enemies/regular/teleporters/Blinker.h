#pragma once

#include "enemies/framework/Enemy.h"
#include "engine/physics/Collider.h"

namespace game {

/// An enemy that never walks: each time it takes control it shrinks to nothing, out of reach of aim and shots, and
/// grows again somewhere else. `Base` is `Enemy` or `Boss`.
template <class Base>
class Blinker : public Base {
protected:
    struct Timing {
        float fullScale;
        float hiddenTime;         ///< Seconds at no size.
        float appearTime;         ///< Seconds until it can be hit and may attack, and between further tries.
        bool countsWhileGrowing;  ///< Otherwise `appearTime` runs from full size.
    };

    explicit Blinker(Timing timing) : m_Timing(timing) {}

    virtual bool WantsToAttack() = 0;

private:
    static constexpr float kScalePerFrame = 0.15f;
    static constexpr float kRadius = 7;
    static constexpr float kMinDistance = 6;

    void OnControlStart() override {
        Base::OnControlStart();
        this->m_TrackingTime = 0;
        m_IsHide = true;
        m_Scale = m_Timing.fullScale;
        SetReachable(false);
    }

    void OnControlExecute() override {
        if (m_IsHide) Vanish();
        if (!m_IsHide) Appear();
    }

    void Vanish() {
        this->SetHealthBarShown(false);
        this->SetScale(m_Scale = std::max(m_Scale - kScalePerFrame, 0.0f));
        if (m_Scale > 0 || !HasWaited(m_Timing.hiddenTime)) return;
        m_IsHide = false;
        const float range = this->m_AttackRange;
        const float radius = engine::Random::Range(std::min(kRadius, range), std::max(kRadius, range));
        this->SetPosition(this->AIRandomNavmeshLocation(radius, kMinDistance));
    }

    void Appear() {
        this->SetScale(m_Scale = std::min(m_Scale + kScalePerFrame, m_Timing.fullScale));
        if (m_Scale < m_Timing.fullScale && !m_Timing.countsWhileGrowing) return;
        if (!HasWaited(m_Timing.appearTime)) return;
        SetReachable(true);
        this->SetHealthBarShown(true);
        if (WantsToAttack()) this->ChangeState(Enemy::EnemyAttackState);
    }

    bool HasWaited(float time) {
        if ((this->m_TrackingTime += Time::Delta()) < time) return false;
        this->m_TrackingTime = 0;
        return true;
    }

    void SetReachable(bool isReachable) {
        this->IsHideOnRadar = !isReachable;
        this->m_Collider->SetEnabled(isReachable);
    }

    Timing m_Timing;
    bool m_IsHide = false;
    float m_Scale = 1;
};

}  // namespace game
