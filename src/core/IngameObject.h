#pragma once

#include "core/Engine.h"
#include "core/ITakenDamage.h"

namespace game {

struct CharacterDataConfig;
struct Telegram;

/// Anything that takes part in a level: the hero, an enemy, a bullet, a pick-up, a trap or a pet.
/// While it is registered, `IngameEntityManager` finds it.
class IngameObject : public Component, public ITakenDamage {
public:
    static constexpr int kUnregistered = -1;

    static void Describe(Fields<IngameObject>& fields);

    virtual void Init() {}
    virtual void Reset() {}
    /// Sends it into action.
    virtual void BattleCry() {}
    virtual void BattleCry(float /*delayTime*/) {}
    virtual bool HandleMessage(const Telegram&) { return false; }

    /// Takes a free id. One that is registered already gives its entry up first.
    virtual void RegisterInScene();
    void UnregisterInScene();
    int ID() const { return m_ID; }
    Ref<IngameObject> Target() const { return m_Target; }

    /// Only creatures are ever alive, so the registry's distance queries find nothing else.
    virtual bool IsDead() const { return true; }
    virtual bool IsDeactive() const { return !IsActive(); }
    virtual bool IsOutCamera() const;
    virtual BigNumber GetDamage() const { return 0; }
    virtual const CharacterDataConfig* GetCharacterDataConfig() const { return nullptr; }
    LandType GetLandType() const final { return m_LandType; }
    int GetSubType() const override { return -1; }

    // Being hit. A class that overrides one `OnHit` keeps the others in sight with a `using`.

    void OnHit(BigNumber) override {}
    void OnHit(BigNumber, const StatList&, DamageType2) override {}
    void OnHit(BigNumber, const StatList&, DamageType, DamageType2) override {}
    virtual void OnDamaged(BigNumber, DamageType, DamageType2) {}
    void OnPushBack(Vec3, float) override {}
    int ApplyBuff(const std::shared_ptr<Buff>&) override { return 0; }
    virtual void RemoveBuff(const std::shared_ptr<Buff>&) {}

    // Hit points. Only `OnHealing` stops at the maximum.

    void OnHealing(BigNumber hp) final;
    void OnHPBuff(BigNumber, Vec3, std::string_view) final {}
    BigNumber GetHP() const { return m_HP; }
    BigNumber GetMaxHP() const { return m_MaxHP; }
    void SetHP(BigNumber hp) { m_HP = hp; }
    void SetMaxHP(BigNumber hp) { m_MaxHP = hp; }
    /// Sets them to that percentage of the maximum.
    void SetHPper(int per);
    virtual void AddHP(BigNumber hp) { m_HP += hp; }
    void AddMaxHP(BigNumber hp) { m_MaxHP += hp; }
    /// Each adds a percentage of the value that it raises.
    virtual void AddHPPer(float per);
    virtual void AddMaxHPPer(float per);
    /// From 0 to 1.
    float GetCurrentHPProgress() const;
    float GetCurrentHpPercentage() const;

    int m_ID = kUnregistered;
    BigNumber m_MaxHP;
    BigNumber m_HP;
    BigNumber m_HpSaved;         ///< Noted by an enemy, to tell whether it has been hit since.
    bool IsHideOnRadar = false;  ///< No distance query finds it.
    IngameType m_IngameType = IngameType::PLAYER;
    LandType m_LandType = LandType::GROUND;
    ObjectMaterialType m_MaterialType = ObjectMaterialType::BODY;
    float m_Distance = 0;  ///< From whoever last looked for a target and had this one in range.
    Ref<IngameObject> m_Target;
    bool m_IsSpawnedInstance = false;  ///< Placed with its room, not released by a timed spawn point.
};

}  // namespace game
