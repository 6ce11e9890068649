#include "config/PetRecords.h"
#include "match/hero/Player.h"
#include "match/pets/Courier.h"
#include "match/pets/Drone.h"
#include "support/MatchTest.h"

namespace game {
namespace {

class PetsTest : public MatchTest {};
class AttackDroneTest : public MatchTest, public testing::WithParamInterface<int> {};

TEST_P(AttackDroneTest, HurtsAnEnemyNearby) {
    StartInRoom();
    MakeHeroABystander();
    const auto enemy = Spawn("Enemy1", Hero().Position() + Vec3(0, 0, 4));
    const BigNumber health = enemy->GetHP();
    Hero().EquipDrone(GetParam());
    // Watched throughout: one that dies goes back to its pool, healed.
    for (int tick = 0; tick < 900 && !(enemy->GetHP() < health); ++tick) Tick();
    EXPECT_LT(enemy->GetHP().ToInt(), health.ToInt());
}

INSTANTIATE_TEST_SUITE_P(Ids, AttackDroneTest, testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 10));

TEST_F(PetsTest, DronesPassToTheRevivedHeroAndAnUnknownOneTakesNoMount) {
    StartInRoom();
    for (const int id : {99, 8, 9}) Hero().EquipDrone(id);
    Match().GetPlayer()->Revive();
    RunFor(5);
    ASSERT_EQ(Hero().GetUsingDrones().size(), 2u);
    EXPECT_EQ(Hero().GetUsingDrones()[1]->GetDronePoint()->id, 2);
}

TEST_F(PetsTest, EachCourierFormFollowsTheHero) {
    StartInRoom();
    for (const CourierForm form : {CourierForm::Walk, CourierForm::Fly}) {
        CourierDataConfig data;
        data.id = 1;
        data.lv = form == CourierForm::Fly ? CourierDataConfig::kMaxLevel : 1;
        data.m_Form = form;
        data.m_Speed = 35;
        const auto courier = Hero().EquipCourier(data);
        courier->SetPosition(Hero().Position() + Vec3(0, 0, 6));
        RunFor(3);
        EXPECT_NEAR(engine::Distance(courier->Position(), Hero().Position()), 3, 0.3);
    }
}

TEST_F(PetsTest, TrapsHurtTheHeroWhoStandsOnThem) {
    StartInRoom();
    RunFor(3);
    for (const char* name : {"Traps/Spikes", "Traps/Barrel", "Traps/Saw"}) {
        const BigNumber health = Hero().GetHP() + Hero().GetShieldPoint();
        const auto trap = engine::Instantiate(engine::Templates::Load(name), Hero().Position(), engine::kNoRotation);
        RunFor(3.2f);
        EXPECT_TRUE(Hero().GetHP() + Hero().GetShieldPoint() < health) << name;
        trap->Destroy();
        RunFor(1.5f);
    }
}

}  // namespace
}  // namespace game
