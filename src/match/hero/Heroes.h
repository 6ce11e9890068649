#pragma once

#include "match/hero/Character.h"

namespace game {

/// The rifleman.
class Character_Larz : public Character {};

/// The shotgunner. Each pellet carries only a share of his attack, which grows with his level in the match.
class Character_Hank : public Character {
public:
    void SetIngameLevel(int point) override;
};

/// The wolf. His two cannons fire in turn, and need no raising.
class Character_Fenrir : public Character {
public:
    void InitWeapon(Template prefab, std::shared_ptr<WeaponData> weaponData, const WeaponConfigData& config) override;
    void SetIngameLevel(int point) override;

private:
    bool IsWeaponRaised() const override { return true; }
};

/// The runner, with a gun in each hand.
class Character_Ada : public Character {
public:
    void InitCharacter(int level, const CharacterDataConfig& characterData) override;
    void InitWeapon(Template prefab, std::shared_ptr<WeaponData> weaponData, const WeaponConfigData& config) override;
};

}  // namespace game
