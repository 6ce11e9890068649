#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Engine.h"
#include "engine/base/Signal.h"
#include "match/patterns/BulletInfo.h"

namespace game {

class Bullet;
class Weapon;

/// Gives a direction to fire in; the lobbing patterns read it as the place to land on.
using GetFireDirectionDelegate = std::function<Vec3()>;

/// Turns one order to fire into bullets: how many, where, which way and how far apart in time. Its host, a weapon or an
/// enemy's attack, fills in the public fields and calls `Shoot`.
class ShootPattern : public Component {
public:
    using Callback = std::function<void()>;

    static void Describe(Fields<ShootPattern>& fields);

    virtual void Init(Ref<Weapon> weapon) { m_Weapon = weapon; }
    /// Returns at once; shots may overlap.
    virtual void Shoot() = 0;
    /// Ends every running shot, without a report.
    virtual void StopShot() { StopAllRoutines(); }
    virtual void ActiveDoubleShot(float /*value*/) {}
    virtual void Reset() {}

    void SetBulletInfo(std::shared_ptr<const BulletInfo> info) { m_BulletInfo = std::move(info); }
    void SetFireDirectionDelegate(GetFireDirectionDelegate aim) { m_GetFireDirection = std::move(aim); }
    void SetFireRate(float rate) { m_FireRate = rate; }

    // Each of these three replaces all the listeners of its event.
    void SetShotDoneCallback(engine::Owner owner, Callback listener);
    void SetStartShootCallback(engine::Owner owner, Callback listener);
    void SetBulletAppearCallback(engine::Owner owner, Callback listener);
    /// Leaves `onPreFireDoneCallback` as it is.
    void ClearAllEvent();
    virtual void SetSpecialCallback(Callback callback) { m_SpecialCallback = std::move(callback); }
    void SetBulletImpactCallback(Callback callback) { m_BulletImpactCallback = std::move(callback); }

    engine::Signal<> onShotDoneCallback;
    engine::Signal<> onStartShootCallback;
    engine::Signal<> onBulletAppearCallback;
    engine::Signal<> onPreFireDoneCallback;

    BigNumber m_Damage;
    int m_BulletAmount = 1;
    Ref<Object> m_FirePos;

protected:
    virtual void OnShotDone() { onShotDoneCallback(); }
    virtual void OnStartShoot() { onStartShootCallback(); }
    virtual void OnPreFireDone() { onPreFireDoneCallback(); }
    virtual void OnBulletAppear() { onBulletAppearCallback(); }

    /// A bullet from the pool, registered, configured and ready to launch; empty when there is no such template.
    Ref<Bullet> TakeBullet(Vec3 position) { return TakeBullet(m_BulletInfo->prefabName, position); }
    Ref<Bullet> TakeBullet(std::string_view name, Vec3 position);
    virtual void ConfigBullet(Bullet& bullet);

    virtual Vec3 GetFirePos() const;
    /// Not always of length 1.
    virtual Vec3 GetFireDirection() const;
    virtual int GetBulletAmount() const { return m_BulletAmount; }
    virtual BigNumber GetDamage() const { return m_Damage; }
    virtual std::string GetBulletSpriteName(std::string_view /*root*/, int /*level*/) const { return {}; }

    std::shared_ptr<const BulletInfo> m_BulletInfo;  ///< Shared with the host, whose changes reach later bullets.
    Ref<Weapon> m_Weapon;
    Ref<Object> m_FireDirect;     ///< If set, it aims here instead of asking the host.
    float m_DamagePercent = 100;  ///< Of `m_Damage`, for each bullet.
    float m_FireRate = 0.2f;      ///< Seconds between volleys.
    GetFireDirectionDelegate m_GetFireDirection;
    Callback m_SpecialCallback;
    Callback m_BulletImpactCallback;
};

}  // namespace game
