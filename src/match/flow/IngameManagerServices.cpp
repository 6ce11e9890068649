/*
 * Supplies a match with effects, couriers and drones, made from what PrefabManager holds. Effects
 * come out of its pool, while couriers and drones are instantiated anew. Both ways of getting a
 * drone end in LaunchDrone, and the pick-up popup offers two different drone ids drawn at random.
 */
#include "config/GameData.h"
#include "core/GUIManager.h"
#include "core/OpenPopup.h"
#include "core/PrefabManager.h"
#include "core/UIID.h"
#include "engine/base/Random.h"
#include "match/effects/EffectTextDamaged.h"
#include "match/flow/IngameManager.h"
#include "match/pets/Courier.h"
#include "match/pets/Drone.h"
#include "ui/popups/match/PopupSelectDrone.h"

namespace game {
namespace {

using engine::Random;

constexpr Vec3 kPowerUpTextOffset{0, 2, 0};
constexpr Vec3 kDroneStart{2, 2, 0};
constexpr int kLastDrone = 10;

// Both the config and the prefab are checked before anything is created, so a null result leaves
// no stray object behind. Callers have to expect null.
Ref<Drone> LaunchDrone(int droneID, Template prefab) {
    const DroneDataConfig* config = GameData::Instance()->GetDroneConfigData(droneID);
    if (!config || !prefab) return nullptr;
    const auto drone = engine::Instantiate(prefab)->GetComponent<Drone>();
    drone->GetObject().SetLocalPosition(kDroneStart);
    drone->InitDrone(config->id, config->weapons);
    drone->BattleCry();
    return drone;
}

}  // namespace

Ref<Object> IngameManager::PutEffect(std::string_view name, Vec3 position) {
    return PrefabManager::Instance()->SpawnPool(name, position);
}

// Damage of 0 is shown as a miss. The text lands up to 1 unit off on each axis, so numbers from
// quick hits on one spot seldom cover each other.
void IngameManager::PutHitStatusEffect(BigNumber damage, DamageType damageType, Vec3 position) {
    // Braces, because they fix the order of the draws.
    const Vec3 offset{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    const auto text = PutEffect("Effect_TextDamaged", position + offset)->GetComponent<EffectTextDamaged>();
    if (damage == 0) {
        text->SetTextDamage("Miss");
    } else {
        text->SetTextDamage(damage, damageType);
    }
}

void IngameManager::PutPowerUpEffect(Ref<Creature> owner, Vec3 position) {
    PutEffect("Effect_TextPowerUp", position + kPowerUpTextOffset)->GetComponent<Effect>()->SetFollow(owner);
}

void IngameManager::SetTargetPosition(Vec3 position) { m_TargetCircle->SetPosition(position); }

// The courier's form chooses which of two prefab sets its id is looked up in; an id without a
// prefab gives null.
Ref<Courier> IngameManager::SpawnCourier(CourierDataConfig& cd) {
    const auto prefabs = PrefabManager::Instance();
    const bool flies = cd.GetCourierForm() == CourierForm::Fly;
    const Template prefab = flies ? prefabs->GetCourierFlyByID(cd.id) : prefabs->GetCourierByID(cd.id);
    return prefab ? engine::Instantiate(prefab)->GetComponent<Courier>() : nullptr;
}

Ref<Drone> IngameManager::GetDrone(int droneID) {
    return LaunchDrone(droneID, PrefabManager::Instance()->GetDronePrefabByID(droneID));
}

Ref<Drone> IngameManager::GetDroneByName(int droneID, std::string_view droneName) {
    return LaunchDrone(droneID, PrefabManager::Instance()->GetDronePrefabByName(droneName));
}

void IngameManager::ShowDronePickupPopup() {
    const std::vector<int> ids = GetRandomDroneIDs();
    OpenPrepared<PopupSelectDrone>(Previous::Hides, UIID::POPUP_SELECT_DRONE, ids[0], ids[1]);
}

// Draws two different ids from 1 to 10 without retrying. The second draw covers only 1 to 9, and
// values from the first id upwards move up by one: with 4 drawn first, 3 stays 3, 4 becomes 5 and
// 9 becomes 10.
std::vector<int> IngameManager::GetRandomDroneIDs() {
    const int first = Random::Range(1, kLastDrone + 1);
    const int other = Random::Range(1, kLastDrone);
    return {first, other < first ? other : other + 1};
}

}  // namespace game
