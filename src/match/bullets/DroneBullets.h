#pragma once

#include "match/bullets/Bullet.h"

namespace game {

/// A shard that ignores walls and nudges what it hits. If it pierces, it hits every enemy on its way.
class BulletDroneIce : public Bullet {
protected:
    void WhenTriggerEntered(Collider& other) override;
    void HitAndNudge(ITakenDamage& enemy);
};

/// The same, but it carries status effects and no hit ever stops it.
class BulletDroneSniper : public BulletDroneIce {
    void WhenTriggerEntered(Collider& other) override;
};

/// A missile that leaves a blast on the enemy that it hits.
class BulletDroneMissile : public Bullet {
    void WhenTriggerEntered(Collider& other) override;
    bool LeaveBlast();
};

/// The missile's blast, which hurts each enemy in it once during a short window.
class BulletEarthBlast : public Bullet {
public:
    static void Describe(Fields<BulletEarthBlast>& fields);

private:
    void WhenEnabled() override;
    void OnRunning() override;
    void WhenTriggerEntered(Collider& other) override;

    float m_TimeOnCollider = 0.2f;  ///< Seconds after it appears.
    float m_TimeOffCollider = 0.7f;
    float m_DeltaTime = 0;
};

}  // namespace game
