/*
 * Plays drones and couriers in a running room and judges them by their effects: health lost,
 * enemies moved, gold and items gained. Drones are equipped on the hero or, for the pointer laser,
 * built from a template, and simulated time is then stepped until the effect should show. The
 * courier tests share a constructor that starts the room, equips a courier of the tested form and
 * notes the gold held, so that Earned() counts just what came in afterwards.
 */
#include "config/ItemPackage.h"
#include "config/PetRecords.h"
#include "core/GameTypes.h"
#include "core/PrefabManager.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "match/hero/Player.h"
#include "match/items/GoldItem.h"
#include "match/pets/Courier.h"
#include "match/pets/Drone.h"
#include "support/MatchTest.h"

namespace game {
namespace {

class PetsTest : public MatchTest {
protected:
    /// One that outlasts the test.
    static Ref<Enemy> PutSturdy(std::string_view name, Vec3 position) {
        const auto enemy = Spawn(name, position);
        // Health and its maximum are raised together, so the enemy starts at exactly kSturdy and a
        // single hit can be read as GetHP() < kSturdy.
        enemy->m_HP = enemy->m_MaxHP = kSturdy;
        return enemy;
    }

    static constexpr double kSturdy = 1e6;
};

class AttackDroneTest : public PetsTest, public testing::WithParamInterface<int> {};

TEST_P(AttackDroneTest, HurtsWalkersAndFlyers) {
    StartInRoom();
    MakeHeroABystander();
    Hero().EquipDrone(GetParam());
    for (const char* name : {"Enemy1", "Enemy5"}) {
        const auto enemy = PutSturdy(name, Hero().Position() + Vec3(0, 0, 4));
        EXPECT_TRUE(RunUntil([&] { return enemy->GetHP() < kSturdy; }, 20)) << name;
        // With 1e6 health the first enemy would still stand when the second comes, so it is
        // unregistered and switched off to leave the drone one target.
        enemy->UnregisterInScene();
        enemy->SetActive(false);
    }
}

// 8 and 9 are not in the list; the tests below check their aura and their push instead.
INSTANTIATE_TEST_SUITE_P(Ids, AttackDroneTest, testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 10));

TEST_F(PetsTest, DronesPassToTheRevivedHeroAndAnUnknownOneTakesNoMount) {
    StartInRoom();
    // 99 goes first, so a mount spent on it would shift the others: 9, the second valid one, has
    // to sit on the point with id 2.
    for (const int id : {99, 8, 9}) Hero().EquipDrone(id);
    Match().GetPlayer()->Revive();
    RunFor(5);
    ASSERT_EQ(Hero().GetUsingDrones().size(), 2u);
    EXPECT_EQ(Hero().GetUsingDrones()[1]->GetDronePoint()->id, 2);
}

TEST_F(PetsTest, LightningJumpsOnAndBurnsAnEnemyBeyondTheDronesReach) {
    StartInRoom();
    MakeHeroABystander();
    PutSturdy("Enemy28", {0, 0, 2});
    const auto far = PutSturdy("Enemy28", {0, 0, 10});
    Hero().EquipDrone(3);
    // From z -6 the near enemy at z 2 is 8 away along z and the far one at z 10 is 16 away. The
    // near one is there for the lightning to jump from.
    Hero().GetUsingDrones()[0]->SetPosition({0, 2, -6});
    EXPECT_TRUE(RunUntil([&] { return far->GetHP() < kSturdy; }, 10));
}

TEST_F(PetsTest, AWaveComesEveryFourSecondsAndPushesEnemiesAway) {
    StartInRoom();
    MakeHeroABystander();
    Hero().EquipDrone(9);
    const auto drone = Hero().GetUsingDrones()[0];
    const auto wave = drone->GetComponentInChildren<Collider>(engine::Include::Inactive);
    // An entry stands for one second, sampled at its middle: the wave is seen at 3.5 and 7.5
    // seconds and not at the other half seconds.
    for (const bool isShown : {false, false, false, true, false, false, false, true}) {
        RunFor(0.5f);
        EXPECT_EQ(wave->IsActive(), isShown);
        RunFor(0.5f);
    }
    // Only one that is on the move can be pushed.
    const auto enemy = PutSturdy("Enemy1", {0, 0, 4});
    const auto agent = enemy->GetComponent<engine::NavAgent>();
    ASSERT_TRUE(RunUntil([&] { return wave->IsActive() && agent->IsEnabled(); }, 30));
    const Vec3 before = enemy->Position();
    // Half a unit behind the enemy in z, so that the push goes towards greater z. Gaining 0.2 in
    // 0.1 seconds means 2 units a second.
    drone->SetPosition(before + Vec3(0, 2, -0.5f));
    RunFor(0.1f);
    EXPECT_GT(enemy->Position().z, before.z + 0.2f);
}

TEST_F(PetsTest, ADefenceDronesAuraGoesAndComesWithIt) {
    StartInRoom();
    Hero().EquipDrone(8);
    for (const bool isOn : {true, false, true}) {
        Hero().GetUsingDrones()[0]->SetActive(isOn);
        Tick(2);
        EXPECT_EQ(bool(Object::Find("Aura")), isOn);
    }
}

TEST_F(PetsTest, ThePointerLaserTurnsToWhatIsUnderTheFinger) {
    StartInRoom();
    MakeHeroABystander();
    const auto laser = Make(R"({ "children": {
        "Eye": { "position": [3, 10, 0], "rotation": [90, 0, 0], "camera": {} },
        "Laser": { "base": "Drones/Base/Pointer", "components": { "SPDroneLaser": { "Cam": "#Eye" } } } } })");
    const Vec3 spot{2, 0, 2};
    const Vec3 finger = laser->GetComponentInChildren<engine::Camera>()->WorldToScreen(spot);
    engine::Use<engine::Input>().Post(engine::input::PointerMoved{Vec2(finger)});
    Tick(2);
    // Both vectors have length 1, so 0.02 allows an error of a little over one degree.
    EXPECT_LT(engine::Distance(Object::Find("Laser")->Forward(), engine::Normalized(spot)), 0.02f);
}

class CourierTest : public MatchTest, public testing::WithParamInterface<CourierForm> {
protected:
    /// It moves at 3.5, and on foot sees 6 far.
    CourierTest() {
        StartInRoom();
        m_Data.id = 1;
        m_Data.lv = Flies() ? CourierDataConfig::kMaxLevel : 1;
        m_Data.m_Form = GetParam();
        // Speed and vision are given in tenths: 35 stands for 3.5 and 60 for 6.
        m_Data.m_Speed = 35;
        m_Data.m_Vision = 60;
        m_Courier = Hero().EquipCourier(m_Data);
        m_Gold = Profile().GetGold();
    }

    static bool Flies() { return GetParam() == CourierForm::Fly; }
    int Earned() const { return (Profile().GetGold() - m_Gold).ToInt(); }

    static void PutPiece(std::string_view name, int amount, Vec3 offset) {
        const Vec3 position = Hero().Position() + offset;
        const auto gold = PrefabManager::Instance()->SpawnPool(name, position)->GetComponent<GoldItem>();
        gold->Setup(amount);
        gold->BattleCry();
    }

    CourierDataConfig m_Data;
    Ref<Courier> m_Courier;
    BigNumber m_Gold;
};

TEST_P(CourierTest, FetchesTheLootThatItSeesAndComesBack) {
    PutPiece("GoldItem", 100, {0, 0.3f, 5.2f});
    // Out of a walker's sight of 6, so it earns 100 where a flyer earns 100 + 7. The unequal
    // amounts tell from the sum which piece was fetched.
    PutPiece("GoldItem", 7, {0, 0.3f, 15});
    PutPiece("FoodItem", 3, {1, 0.3f, 5});
    PutPiece("GadiumItem", 5, {-1, 0.3f, 5});
    RunFor(0.9f);
    EXPECT_EQ(Earned(), 0);
    RunFor(10);
    EXPECT_EQ(Earned(), Flies() ? 107 : 100);
    EXPECT_EQ(Record().GetItemPackage(ItemType::FOOD)->GetAmount(), 3);
    EXPECT_EQ(Record().GetItemPackage(ItemType::GADIUM)->GetAmount(), 5);
    EXPECT_NEAR(engine::Distance(m_Courier->Position(), Hero().Position()), 3, 0.3);
}

TEST_P(CourierTest, APieceThatTouchesItAndTheHeroTogetherIsPaidOnce) {
    m_Courier->SetPosition(Hero().Position());
    // Within reach of both collectors at once; a piece paid to each would give 200.
    PutPiece("GoldItem", 100, {0, 0.5f, 0});
    RunFor(1);
    EXPECT_EQ(Earned(), 100);
}

INSTANTIATE_TEST_SUITE_P(Forms, CourierTest, testing::Values(CourierForm::Walk, CourierForm::Fly));

}  // namespace
}  // namespace game
