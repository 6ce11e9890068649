#pragma once

#include "core/Engine.h"
#include "core/ITakenDamage.h"

namespace game {

class Character;

/// On the hero's model: hears the events of his animations.
class CharacterAnimator : public Component {
public:
    static void Describe(Fields<CharacterAnimator>& fields);

private:
    void ReadyShoot();

    Ref<Character> m_Character;
};

/// The hero's body volume. It takes the hits that are meant for him, suffers the touch of enemies, and picks items up.
class CharacterTriggerCollision : public Component, public ITakenDamage {
public:
    static void Describe(Fields<CharacterTriggerCollision>& fields);

    LandType GetLandType() const override;
    int GetSubType() const override;
    void OnHit(BigNumber damage) override;
    void OnHit(BigNumber damage, const StatList& stats, DamageType2 damageType2) override;
    void OnHit(BigNumber damage, const StatList& stats, DamageType damageType, DamageType2 damageType2) override;
    int ApplyBuff(const std::shared_ptr<Buff>& buff) override;
    // Nothing pushes or heals him from outside.
    void OnPushBack(Vec3, float) override {}
    void OnHealing(BigNumber) override {}
    void OnHPBuff(BigNumber, Vec3, std::string_view) override {}

private:
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerStayed(Collider& other) override;
    void Touch(Collider& enemyVolume);

    Ref<Character> m_Character;
    float m_TimeChecker = 0;  ///< Seconds to the next hit by touch; one timer for all enemies.
};

/// The volume round the hero that draws items to him.
class CharacterPickUpMagnet : public Component {
    void WhenTriggerEntered(Collider& other) override;
};

}  // namespace game
