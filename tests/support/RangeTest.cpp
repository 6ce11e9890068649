/*
 * Sets up shots to be studied one by one: a still shooter, targets and walls placed by hand, and a
 * weapon built from a template written on the spot. The constructor fills m_Row with round numbers
 * and Arm hands it to the weapon, so a test that wants another damage or speed changes the row
 * before it calls Arm.
 */
#include "support/RangeTest.h"

#include "core/IngameEntityManager.h"
#include "match/bullets/Bullet.h"
#include "match/weapons/Weapon.h"

namespace game {

RangeTest::RangeTest() : m_Shooter(Object::Create("Shooter")->AddComponent<Dummy>()) {
    m_Row.damage = 100;
    m_Row.rateOfFire = 2;
    m_Row.spreadAmount = 1;
    m_Row.bulletSpeed = m_Row.bulletMinSpeed = m_Row.bulletMaxSpeed = 20;
    m_Row.bulletPrefabName = "Bullet_Pulse";
    m_Row.bulletEndEffectName = "Impact_Pulse";
}

Ref<Dummy> RangeTest::PutTarget(float x, float z) {
    const auto object = Make(R"({ "tag": "Enemy", "layer": "Enemy", "capsule": { "center": [0, 1, 0] } })");
    object->SetPosition({x, 0, z});
    const auto target = object->AddComponent<Dummy>();
    target->m_IngameType = IngameType::ENEMY;
    // One point lasts, since Dummy::OnDamaged only notes the damage and takes nothing off.
    target->SetHP(1);
    target->RegisterInScene();
    return target;
}

void RangeTest::PutWall(float x, float z, float yaw) {
    const auto wall = Make(R"({ "tag": "Undestruction", "layer": "Wall", "box": { "size": [40, 4, 1] } })");
    wall->SetPosition({x, 0, z});
    wall->SetEulerAngles({0, yaw, 0});
}

Ref<Weapon> RangeTest::Arm(std::string_view kind, std::string_view pattern, int rank, std::string_view patternFields) {
    // Doubled braces are fmt's way to write single ones. The pattern's fields go in as bare JSON
    // members, such as "a": 1, without braces around them.
    const auto object = Make(fmt::format(
        R"({{ "position": [0, {}, 0], "components": {{ "{}": {{ "m_FirePos": "#", "m_ShootPatternParent": "#" }} }},
              "children": {{ "Empty": {{}}, "Shot": {{ "components": {{ "{}": {{ {} }} }} }} }} }})",
        kLevel, kind, pattern, patternFields));
    const auto weapon = object->GetComponent<Weapon>();
    weapon->Init(m_Row.id, 1, rank, m_Shooter, nullptr);
    weapon->InitWeapon(m_Row);
    return weapon;
}

std::vector<Ref<Bullet>> RangeTest::Bullets() {
    std::vector<Ref<Bullet>> bullets;
    for (const auto& entity : IngameEntityManager::Instance()->GetAllEnemyByType(IngameType::BULLET)) {
        bullets.push_back(entity.As<Bullet>());
    }
    // Sorting by ID keeps the answer free of the manager's own order.
    std::ranges::sort(bullets, {}, [](const Ref<Bullet>& bullet) { return bullet->ID(); });
    return bullets;
}

}  // namespace game
