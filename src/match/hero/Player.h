#pragma once

#include <string_view>
#include <vector>

#include "core/Engine.h"

namespace game {

class Character;
class Courier;
class Drone;
class HeroHealthBar;
struct CourierDataConfig;

/// The person playing, in a battle scene: builds the hero from the profile, steers him by the joystick, and revives
/// him.
class Player : public Component {
public:
    static void Describe(Fields<Player>& fields);

    void InitCharacter(int selectedCharacterID, Vec3 spawnPosition);
    /// Replaces the hero by a new one on the same spot, who keeps his level and the gears found in the match.
    void Revive();
    Ref<Character> GetCharacter() const { return m_Character; }

    void SetCharacterIngameLevel(int amount);
    void SetCharacterHPPer(int per);
    void SetCharacterShieldPer(int per);
    /// The courier comes along.
    void SetCharacterPos(Vec3 pos);
    void SendInputToCharcter(Vec3 movement);
    void ShowHP();

    void InitCourier(CourierDataConfig& cd);
    Ref<Courier> GetCourier() const { return m_Courier; }
    void EquipDrone(int droneID);
    void EquipDroneByName(int droneID, std::string_view droneName);
    const std::vector<Ref<Drone>>& GetUsingDrones() const;

private:
    void EachFrame() override;

    Ref<HeroHealthBar> m_HeroHealthBar;
    Ref<Character> m_Character;
    Ref<Courier> m_Courier;
};

}  // namespace game
