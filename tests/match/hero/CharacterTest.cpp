/*
 * Plays short simulated matches and compares the hero's health, shield, damage, movement,
 * targeting, gears and camera with figures worked out from the game's tables. The path is mostly
 * the same: a test shapes the profile (hero, weapon, level, wing), StartMatch builds the hero from
 * it, and Tick or RunFor moves time on before the results are read. What has to shape the hero at
 * his start must therefore be in the profile before StartMatch. The fixture's helpers act on the
 * current hero directly, so that no input, drop or collision is needed to bring a case about.
 */
#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GameModes.h"
#include "core/StatType.h"
#include "enemies/framework/Enemy.h"
#include "engine/render/Tint.h"
#include "match/combat/Buff.h"
#include "match/effects/BattleCamera.h"
#include "match/effects/OrbAura.h"
#include "match/flow/IngameManager.h"
#include "match/hero/EquipmentManager.h"
#include "match/hero/Player.h"
#include "match/items/IngameItem.h"
#include "match/patterns/BulletInfo.h"
#include "match/weapons/Weapon.h"
#include "profile/CharacterProfileData.h"
#include "profile/EquipmentItemData.h"
#include "support/HeroTest.h"

namespace game {
namespace {

using enum CharacterType;

constexpr CharacterType kHeroes[] = {LARZ, HANK, FENRIR, ADA};
constexpr int kIceGear = 6;
constexpr int kFireAuraGear = 28;

// Choose edits the profile and goes before StartMatch. The other helpers act on the hero of the
// running match and need one to have started.
class CharacterTest : public HeroTest {
protected:
    static void Choose(CharacterType hero) {
        if (!Profile().IsUnlockCharacter(hero)) Profile().UnlockCharacter(hero, false);
        Profile().SelectCharacter(hero);
    }

    // The old shield is cleared before the points are added, so that they make up the whole
    // shield. Immunity is ended as well, because several tests strike again without letting any
    // time pass, and such a hit would otherwise be ignored.
    static void SetVitals(int hp, int shield) {
        Hero().SetHP(hp);
        Hero().SetShieldPer(0);
        Hero().AddShieldPoint(shield);
        Hero().SetImmunityTime(0);
    }

    /// The health that a hit of 100 takes from a hero without a shield.
    static double LossTo(DamageType2 arrival) {
        // With 200 health a hit of 100 cannot kill, so the difference is the full loss and the
        // rescue from a killing hit never comes into it.
        SetVitals(200, 0);
        Hero().OnHit(100, {}, arrival);
        return 200 - Hero().GetHP().ToDouble();
    }

    /// Takes the joystick out of the player's hand.
    static void Steer(Vec3 direction) {
        Match().GetPlayer()->SetEnabled(false);
        Hero().SetInputMovement(direction);
    }

    // Hands an item straight to the hero. Loot returns the given value unchanged as its amount, so
    // that a test can work out the expected sum from its own argument.
    static void PickUp(IngameItemType type, int value) {
        struct Loot : IngameItem {
            BigNumber GetAmount() const override { return m_Value; }
        };
        const auto item = Object::Create("Loot")->AddComponent<Loot>();
        item->m_ItemType = type;
        item->m_Value = value;
        Hero().PickUpItem(*item);
    }
};

TEST_F(CharacterTest, EveryHeroKillsWithEachOfHisWeapons) {
    for (const CharacterType hero : kHeroes) {
        Choose(hero);
        for (const auto& weapon : GameData::Instance()->Weapons().OfHero(hero)) {
            SCOPED_TRACE(weapon->name);
            // The weapon is added and equipped before StartMatch, since the hero is armed from the
            // profile when the match begins.
            Profile().EquipWeapon(hero, Profile().AddNewWeapon(weapon->id, 1, 1));
            StartMatch();
            // Nearly at the end of his range, and then close behind him.
            for (const Vec3& place : {Vec3(0.6f, 0, 0.8f) * (weapon->attackRange - 0.5f), Vec3(-1, 0, -2)}) {
                // (0.6, 0, 0.8) has length 1, so the factor is the distance itself: a range of 10
                // puts the victim at (5.7, 0, 7.6), which is 9.5 away.
                const auto victim = PutVictim(place.x, place.z, 300);
                EXPECT_TRUE(RunUntil([&] { return victim->IsDead(); })) << "at z " << place.z;
                // Switched off so that the next place is tried with one victim on the field.
                victim->SetActive(false);
            }
        }
    }
}

// Helmets and armors are looked up by id and hero together, wings by id alone.
TEST_F(CharacterTest, EveryOutfitInTheTablesHasItsModel) {
    const auto models = EquipmentManager::Instance();
    for (const auto& row : GameData::Instance()->Helmets().All()) {
        EXPECT_TRUE(models->GetHelmetEquipmentPrefab(row->id, row->characterType)) << row->name;
    }
    for (const auto& row : GameData::Instance()->Armors().All()) {
        EXPECT_TRUE(models->GetArmorEquipmentPrefab(row->id, row->characterType)) << row->name;
    }
    for (const auto& row : GameData::Instance()->Wings().All())
        EXPECT_TRUE(models->GetWingPrefab(row->id)) << row->name;
    // A pair without a model has to give null. This also shows that the checks above are able to
    // fail.
    EXPECT_FALSE(models->GetHelmetEquipmentPrefab(51, HANK));
}

TEST_F(CharacterTest, GoesWithoutThePiecesWhoseModelsAreMissing) {
    // This manager knows weapon prefabs only. It has to exist before StartMatch, which dresses the
    // hero.
    Make(R"({ "components": { "EquipmentManager": { "m_WeaponPrefabs": "Weapons/*" } } })");
    Profile().EquipWing(LARZ, Profile().AddNewWing(1, 1, 1));
    StartMatch();
    // A piece that cannot be shown adds no health either: helmet, armor and wing all drop out of
    // the maximum, and the bare base is left.
    EXPECT_EQ(Hero().GetMaxHP().ToInt(), Hero().GetCharacterDataConfig()->baseHealthPoint);
}

TEST_F(CharacterTest, IsBuiltFromTheProfileAndAWingRaisesOnlyHisMaximum) {
    const auto record = Profile().GetCharacterProfile(LARZ);
    // Level 1 is the base row, so level 11 stands for ten increases in the sums below.
    record->lv = 11;
    Profile().EquipWing(LARZ, Profile().AddNewWing(1, 1, 1));
    StartMatch();
    // Reviving replaces the hero with a new one, so the sums also show that no bonus is counted a
    // second time.
    Match().GetPlayer()->Revive();

    const CharacterDataConfig& row = *Hero().GetCharacterDataConfig();
    const int bare = row.baseHealthPoint + 10 * row.increaseHP;
    const int dressed =
        bare + (record->GetEquippedHelmetData()->GetHP() + record->GetEquippedArmorData()->GetHP()).ToInt();
    EXPECT_EQ(Hero().GetHP().ToInt(), dressed);
    EXPECT_EQ(Hero().GetMaxHP().ToInt(), dressed + record->GetEquippedWingData()->GetHP().ToInt());
    EXPECT_EQ(Hero().GetDamage().ToInt(), row.attack + 10 * row.increaseAttack);
    EXPECT_GT(Hero().GetShieldPoint(), row.baseShieldPoint);
    EXPECT_THAT(Hero().GetGearItems(), testing::ElementsAre(2));
}

TEST_F(CharacterTest, HisShareOfEachBulletFollowsHisClassAndLevel) {
    // The columns are the hero, his number of weapons, and the share of his attack at the start
    // and after one POWER item. With an attack of 100, HANK goes from 30 to 35, while FENRIR drops
    // from 50 to 40: a level can lower the share.
    const std::tuple<CharacterType, size_t, double, double> cases[] = {
        {LARZ, 1, 1, 1}, {HANK, 1, 0.3, 0.35}, {FENRIR, 2, 0.5, 0.4}, {ADA, 2, 1, 1}};
    for (const auto& [hero, weapons, atFirst, atLevelOne] : cases) {
        Choose(hero);
        StartMatch();
        const int attack = Hero().GetCharacterDataConfig()->attack;
        EXPECT_EQ(Hero().GetWeapons().size(), weapons);
        EXPECT_NEAR(Hero().GetDamage().ToDouble(), attack * atFirst, 1e-6);
        PickUp(IngameItemType::POWER, 1);
        EXPECT_NEAR(Hero().GetDamage().ToDouble(), attack * atLevelOne, 1e-6);
        // Nine levels are more than there is room for, so the level stops at 5.
        Hero().IngameLevelUp(9);
        EXPECT_EQ(Record().GetIngameLevel(), 5);
    }
}

TEST_F(CharacterTest, TheShieldTakesAHitFirst) {
    StartMatch();
    std::string events;
    // Both listeners append to one string, so it records the order of the effects as well as which
    // of them came.
    EventManager::StartListening(Keys::OnShieldEffect, &Hero(), [&] { events += "shield "; });
    EventManager::StartListening(Keys::OnDamageEffect, &Hero(), [&] { events += "health"; });
    // A hit of 100 on a shield of 30 passes 70 on: 200 - 70 = 130 health, with the shield's effect
    // first. A hit of exactly 30 empties the shield and must not raise the health effect.
    const struct {
        int shield, damage, shieldLeft, hpLeft;
        const char* events;
    } cases[] = {{30, 100, 0, 130, "shield health"},
                 {30, 20, 10, 200, "shield "},
                 {30, 30, 0, 200, "shield "},
                 {0, 20, 0, 180, "health"}};
    for (const auto& hit : cases) {
        SetVitals(200, hit.shield);
        Hero().OnHit(hit.damage);
        EXPECT_EQ(Hero().GetShieldPoint(), hit.shieldLeft);
        EXPECT_EQ(Hero().GetHP().ToInt(), hit.hpLeft);
        // The exchange also empties the string, so that each case sees its own events only.
        EXPECT_EQ(std::exchange(events, ""), hit.events);
    }
    // The last case left 180 health. The percentage is a whole number, rounded down: with a
    // maximum of 700 it would be 18000 / 700 = 25.
    EXPECT_EQ(Record().GetCharacterHPPer(), 180 * 100 / Hero().GetMaxHP().ToInt());

    // The shield stays empty for the first 1.9 seconds after the last hit. At 3.4 seconds it has
    // gained two portions: at a rate of 10 per cent that is 0.2.
    RunFor(1.9f);
    EXPECT_EQ(Hero().GetShieldProgress(), 0);
    RunFor(1.5f);
    EXPECT_NEAR(Hero().GetShieldProgress(), 2 * Hero().GetCharacterDataConfig()->rechargeShieldRate / 100, 1e-5);
}

TEST_F(CharacterTest, BeginnersAreSparedInTheFirstLevels) {
    using enum LevelDifficulty;
    // The columns are the level played, its difficulty, the player's level in the profile, and the
    // loss from a hit of 100. The relief shrinks as the profile's level grows (25, 50, 80) and is
    // gone at 5. Level 5 and HARD give none even to a beginner.
    const std::tuple<int, LevelDifficulty, int, double> cases[] = {{3, NORMAL, 1, 25},  {3, NORMAL, 2, 50},
                                                                   {4, NORMAL, 4, 80},  {3, NORMAL, 5, 100},
                                                                   {5, NORMAL, 1, 100}, {3, HARD, 1, 100}};
    for (const auto& [level, difficulty, passed, loss] : cases) {
        Profile().lv = passed;
        StartMatch(level, difficulty);
        EXPECT_EQ(LossTo(DamageType2::NONE), loss) << "level " << level << ", " << passed << " passed";
    }
}

TEST_F(CharacterTest, ReductionsMultiplyAndNeverHeal) {
    StartMatch();
    Hero().SetReduceIncomingDamage(10);
    Hero().BonusImpactDamageReduction = 20;
    // More than 100 per cent on purpose: unchecked, the factor 0.9 * (1 - 1.5) = -0.45 would turn
    // the hit into 45 points of healing.
    Hero().BonusBulletDamageReduction = 150;
    EXPECT_NEAR(LossTo(DamageType2::NONE), 90, 1e-6);
    // The reductions are multiplied, 100 * 0.9 * 0.8 = 72. Adding them up to 30 per cent would
    // give 70.
    EXPECT_NEAR(LossTo(DamageType2::IMPACT), 72, 1e-6);
    EXPECT_EQ(LossTo(DamageType2::BULLET), 0);
    // The surplus of the bullet reduction must not come back as shield points either.
    EXPECT_EQ(Hero().GetShieldPoint(), 0);
}

TEST_F(CharacterTest, IsBrieflyInvulnerableSurvivesOneKillingHitAndThenStaysDead) {
    StartMatch();
    // The first hit that would kill leaves him a few points instead, however large it is.
    Hero().OnHit(1e6);
    EXPECT_THAT(Hero().GetHP().ToInt(), testing::AllOf(testing::Ge(1), testing::Le(9)));
    // The hit at 0.7 seconds falls within his invulnerability and the one at 0.8 does not. The
    // ignored hit must not start that time anew, or the last one would fail to kill.
    RunFor(0.7f);
    Hero().OnHit(1e6);
    EXPECT_FALSE(Hero().IsDead());
    RunFor(0.1f);
    Hero().OnHit(1e6);
    EXPECT_TRUE(Match().IsEndGame);
    // Once he is dead, a health item must not bring him back.
    PickUp(IngameItemType::HEALTH, 50);
    EXPECT_TRUE(Hero().IsDead());

    // A hit on a dead hero must not leave his model tinted.
    Hero().OnHit(1);
    RunFor(0.5f);
    EXPECT_EQ(engine::Tint::Of(*Hero().GetObject().Child("Model")).Flash().a, 0);
}

TEST_F(CharacterTest, AnEnemysTouchHurtsAtOnceAndThenInStepWithHisInvulnerability) {
    struct Spike : Enemy {
        BigNumber GetDamage() const override { return 10; }
    };
    StartMatch();
    SetVitals(200, 0);
    const auto spike = Make(R"({ "tag": "Enemy", "layer": "Enemy", "sphere": { "radius": 1, "trigger": true } })");
    // The component is disabled so that the enemy does nothing by itself. Its trigger and its
    // damage of 10 are enough for the touch.
    spike->AddComponent<Spike>()->SetEnabled(false);
    Tick(2);
    EXPECT_EQ(Hero().GetHP().ToInt(), 190);
    RunFor(1.6f);
    // One touch at the start and two more in 1.6 seconds: 200, 190, 180, 170. That agrees with an
    // invulnerability of between 0.7 and 0.8 seconds.
    EXPECT_EQ(Hero().GetHP().ToInt(), 170);
}

TEST_F(CharacterTest, RunsAtFullSpeedAndStopsAtOnce) {
    StartMatch();
    // The input is short on purpose: its direction counts and its length does not, so he still
    // covers half his speed in about half a second.
    Steer({0.2f, 0, 0});
    Tick(31);
    EXPECT_NEAR(Hero().Position().x, Hero().GetMovement().GetMoveSpeed() / 2, 0.02f);
    EXPECT_NEAR(Hero().Forward().x, 1, 1e-4);
    Steer(engine::kZero);
    // One tick is granted for taking in the zero input. From then on the position has to stay
    // exactly equal, so any gliding would fail.
    Tick();
    const Vec3 stop = Hero().Position();
    Tick(10);
    EXPECT_EQ(Hero().Position(), stop);
}

TEST_F(CharacterTest, KeepsHisTargetWhileStandingAndTakesTheNearestWhileRunning) {
    StartMatch();
    // The far victim is placed a tick earlier, so that it is already the target when the nearer
    // one appears. Standing, he keeps it; the first steps make him choose again by distance.
    const auto far = PutVictim(1, 6);
    Tick();
    const auto near = PutVictim(3, 0);
    RunFor(0.5f);
    EXPECT_EQ(Hero().Target().Get(), far.Get());
    Steer(engine::kForward);
    Tick(2);
    EXPECT_EQ(Hero().Target().Get(), near.Get());

    // The pause drops the target he has as well. After 10 ticks the 0.2 seconds are not over,
    // after 15 they are, and he finds one by himself.
    Hero().PauseDetect(true, 0.2f);
    Tick(10);
    EXPECT_FALSE(Hero().Target());
    Tick(5);
    EXPECT_TRUE(Hero().Target());
}

TEST_F(CharacterTest, FiresAtATargetDueNorthFromEitherSide) {
    // Due north is yaw 0. Coming from 270 the short turn runs through 360, so angles compared
    // without wrapping round would look far apart even when he is nearly in line.
    for (const float yaw : {90.0f, 270.0f}) {
        StartMatch();
        Hero().GetObject().SetEulerAngles({0, yaw, 0});
        const auto victim = PutVictim(0, 5);
        EXPECT_TRUE(RunUntil([&] { return !victim->hits.empty(); }, 1)) << yaw;
    }
}

TEST_F(CharacterTest, ThePointerLeadsToAnEnemyOutOfRangeAndThenToTheOpenGate) {
    StartInRoom();
    const Ref<Object> pointer = Hero().GetObject().Child("Pointer");
    // Flattened, because the pointer's height over the ground has no part in its direction or
    // distance.
    const auto pointedAt = [&] { return engine::Flat(pointer->Position() - Hero().Position()); };
    Tick();
    EXPECT_FALSE(pointer->IsActive());

    // 40 away is out of range, so the pointer shows, 7 from the hero on the line to the enemy. At
    // 2 away it hides again.
    const auto victim = PutVictim(Hero().Position().x + 40, Hero().Position().z);
    Tick();
    EXPECT_TRUE(pointer->IsActive());
    EXPECT_LT(engine::Distance(pointedAt(), Vec3(7, 0, 0)), 0.01f);
    victim->SetPosition(Hero().Position() + Vec3(2, 0, 0));
    Tick();
    EXPECT_FALSE(pointer->IsActive());

    victim->SetActive(false);
    // The victim was switched off and not killed, so the kill has to be reported by hand before
    // the gate counts as open.
    Match().MarkKill(1);
    Tick();
    EXPECT_TRUE(pointer->IsActive());
    // The pointer keeps its distance of 7, so a z above 6.9 means that it points almost straight
    // ahead.
    EXPECT_GT(pointedAt().z, 6.9f);
}

TEST_F(CharacterTest, OverchargeQuickensHimForTenSeconds) {
    StartMatch();
    const float speed = Hero().GetMovement().GetMoveSpeed();
    const Ref<Weapon> weapon = Hero().GetWeapons().at(0);
    const float rate = weapon->GetRateOfFire();
    Hero().StartOvercharge();
    // Read after the start, so that the check below covers only the time while the overcharge
    // runs: it neither drains nor fills the energy.
    const int energy = Hero().GetEnergyPoint();
    RunFor(9.9f);
    EXPECT_EQ(Hero().GetMovement().GetMoveSpeed(), 2 * speed);
    // The bonus is three times the rate in the weapon's row, added to the present rate: a row of 2
    // and a rate of 2.5 give 8.5.
    EXPECT_FLOAT_EQ(weapon->GetRateOfFire(), rate + 3 * weapon->GetWeaponDataConfig().rateOfFire);
    EXPECT_EQ(Hero().GetEnergyPoint(), energy);
    RunFor(0.2f);
    EXPECT_EQ(Hero().GetMovement().GetMoveSpeed(), speed);
    EXPECT_FLOAT_EQ(weapon->GetRateOfFire(), rate);
}

TEST_F(CharacterTest, PickUpsPayTheProfileAndTheMatch) {
    StartMatch();
    const int gold = Profile().GetGold().ToInt();
    // 15.9 per cent on 100 gold makes 115.9, and the fraction is dropped: 115, not 116. The
    // profile and the match's record must agree on the sum.
    Hero().BonusGoldDrop = 15.9f;
    PickUp(IngameItemType::GOLD, 100);
    EXPECT_EQ(Profile().GetGold().ToInt(), gold + 115);
    const auto earned = Record().GetItemPackage(ItemType::GOLD);
    ASSERT_TRUE(earned);
    EXPECT_EQ(earned->GetAmount(), 115);

    SetVitals(1, 0);
    // For health the value is a percentage of the maximum, so 50 adds half of it to the 1 point he
    // has.
    PickUp(IngameItemType::HEALTH, 50);
    EXPECT_EQ(Hero().GetHP().ToDouble(), 1 + Hero().GetMaxHP().ToDouble() / 2);
    // Energy stops at 100, whatever the item holds.
    PickUp(IngameItemType::ENERGY, 500);
    EXPECT_EQ(Hero().GetEnergyPoint(), 100);
}

TEST_F(CharacterTest, DrawsNearbyGoldInAndTakesIt) {
    StartMatch();
    const int gold = Profile().GetGold().ToInt();
    // The box is 1 thick and centred at -0.5, so its top lies at height 0 and the gold has ground
    // to land on.
    Make(R"({ "tag": "Ground", "layer": "Ground", "box": { "size": [40, 1, 40], "center": [0, -0.5, 0] } })");
    Match().DropGold(1, 50, {1.5f, 0, 0}, "");
    // Nobody steers the hero, so the gold has to come to him.
    EXPECT_TRUE(RunUntil([&] { return Profile().GetGold().ToInt() == gold + 50; }));
}

TEST_F(CharacterTest, TalentsRaiseAGearThatIsFoundButNotOneThatIsSocketed) {
    const auto& board = GameData::Instance()->GetCharacterSkill();
    const auto talent = std::ranges::find(board, StatType::DAMAGE_PER_SECOND, &SkillOnBoard::GetSkillStatType);
    // An assertion that ends the test, because the iterator is dereferenced in the next line.
    ASSERT_NE(talent, board.end());
    Profile().AddSkillData({talent->id, 10});
    const auto gear = IngameManager::MakeMatchGear(kIceGear);
    // This gear sits in the weapon before the match starts; the same gear is found later, during
    // the match. Only the second way may gain from the talent.
    Profile().GetCharacterProfile(LARZ)->GetEquippedWeaponData()->ApplyGear(gear, 1);
    StartMatch();

    const Ref<Weapon> weapon = Hero().GetWeapons().at(0);
    const auto frost = weapon->GetBulletInfo().buffes.at(0);
    // The tick is a percentage of the weapon's damage, the gear's value plus 5: damage 200 and
    // value 15 give 40.
    const double plainTick = weapon->GetDamage().ToDouble() * (gear->GetGearValue() + 5) / 100;
    EXPECT_NEAR(frost->damageOverTime.ToDouble(), plainTick, 1e-3);
    Hero().OnGetGearItem(*gear);
    // The buff is changed in place, so the pointer taken earlier shows the new tick: with a talent
    // of 10 per cent, 40 becomes 44. Its value stays the gear's own.
    EXPECT_NEAR(frost->damageOverTime.ToDouble(), plainTick * (1 + talent->GetSkillValue(10) / 100), 1e-3);
    EXPECT_EQ(frost->value, gear->GetGearValue());
}

TEST_F(CharacterTest, TheHerosSheetShowsTheAttackAndCriticalsThatHisWeaponFiresWith) {
    const auto hero = Profile().GetCharacterProfile(LARZ);
    const std::shared_ptr<EquipmentItemData> items[] = {hero->GetEquippedWeaponData(), hero->GetEquippedHelmetData(),
                                                        hero->GetEquippedArmorData()};
    // RankUp takes a number of steps, so each piece climbs from its own rank to the highest.
    for (const auto& item : items) item->RankUp(EquipmentItemData::kMaxRank - item->GetRank());
    StartMatch();

    const Ref<Weapon> weapon = Hero().GetWeapons().at(0);
    const BulletInfo& bullets = weapon->GetBulletInfo();
    // Without a chance above zero the comparison that follows could hold merely as 0 equals 0.
    EXPECT_GT(bullets.criticalChance, 0);
    EXPECT_EQ(hero->GetCriticalChance(), bullets.criticalChance);
    EXPECT_EQ(hero->GetCriticalDamage(), bullets.criticalDamage);
    // The percentages on top of the hero's and the weapon's own attack are the sheet's. (The weapon fires from its
    // level's attack, the sheet counts the rank's too.)
    const auto& weaponData = *hero->GetEquippedWeaponData();
    // Dividing by the attack without bonuses leaves the bonus factor alone: 200 of his own and 260
    // fired give 1.3. The sheet's factor is found in the same way from its own base, so the two
    // can be compared although their bases differ.
    const BigNumber own = Hero().GetDamage() + weaponData.GetConfigData()->GetBaseAttackDamage(weaponData.GetLevel());
    const double fired = weapon->GetDamage().ToDouble() / own.ToDouble();
    const double shown = hero->GetTotalAttack().ToDouble() / Profile().GetAttackFromCharacter(LARZ).ToDouble();
    EXPECT_GT(fired, 1);
    EXPECT_NEAR(shown, fired, 1e-6);
}

TEST_F(CharacterTest, ARevivedHeroKeepsHisLevelAndGearsAndLeavesThePoolsSound) {
    StartMatch();
    Hero().IngameLevelUp(2);
    for (const int id : {kIceGear, kFireAuraGear, kFireAuraGear})
        Hero().OnGetGearItem(*IngameManager::MakeMatchGear(id));
    // Its effect is left following a hero who is gone.
    PickUp(IngameItemType::HEALTH, 1);
    // The reference turns null once the old hero is destroyed, which is checked after the revival.
    const Ref<Character> fallen = &Hero();

    Match().GetPlayer()->Revive();
    RunFor(2.4f);
    EXPECT_FALSE(fallen);
    EXPECT_EQ(Hero().GetIngameLevel(), 2);
    EXPECT_THAT(Hero().GetGearItems(), testing::ElementsAre(2, kIceGear, kFireAuraGear, kFireAuraGear));
    // Gears are applied again to the new hero's weapon, and the ice gear must still come to a
    // single buff there.
    EXPECT_EQ(Hero().GetWeapons().at(0)->GetBulletInfo().buffes.size(), 1);
    Hero().OnHit(10);
    // 2.4 seconds after the revival a hit still takes nothing from his full shield.
    EXPECT_EQ(Hero().GetShieldProgress(), 1);

    // Each pass switches off the aura that is found first. Two fire gears make two auras, so a
    // third one, left over from the fallen hero, would show up in the last check.
    for (int i = 0; i < 2; ++i) Object::FindComponent<OrbAura>()->SetActive(false);
    EXPECT_FALSE(Object::FindComponent<OrbAura>());
}

TEST_F(CharacterTest, TheCameraFollowsWithinItsBoundsAndHoldsStillInAPause) {
    StartMatch();
    const auto camera = Match().m_CameraFollower;
    const float height = camera->Position().y;
    // Far outside the bounds in x and z, so the camera must end at their corner and keep its
    // height.
    Hero().SetPosition({100, 0, -100});
    const Vec3 corner{camera->maxX, height, camera->minZ};
    // Each step covers four times the step's share of a second of the way that remains: after a quarter of a
    // second, about e^-1 of it is left.
    const float away = engine::Distance(camera->Position(), corner);
    RunFor(0.25f);
    // At sixty steps a second, 15 steps leave (1 - 4/60)^15, about 0.355, of the way.
    EXPECT_NEAR(engine::Distance(camera->Position(), corner) / away, 0.36f, 0.03f);
    RunFor(3.75f);
    EXPECT_LT(engine::Distance(camera->Position(), corner), 0.01f);

    Object::FindComponent<CameraShaker>()->Shake();
    Tick(3);
    // Paused in the middle of a shake, the camera must neither go on shaking nor slip back to its
    // resting place.
    Time::SetScale(0);
    Tick();
    const Vec3 shaken = camera->Position();
    EXPECT_GT(engine::Distance(shaken, corner), 0.01f);
    Tick(30);
    EXPECT_EQ(camera->Position(), shaken);
    Time::SetScale(1);
    RunFor(2);
    // The shake is an offset that dies away. Had it leaked into the followed position, the camera
    // would not return to the corner.
    EXPECT_LT(engine::Distance(camera->Position(), corner), 0.01f);
}

TEST_F(CharacterTest, HeldAtAStandTheCameraShowsAShakeAndGoesBackToFollowingAtItsOwnHeight) {
    StartMatch();
    const auto camera = Match().m_CameraFollower;
    // Gives the camera time to settle before its height is taken as the measure for the end.
    RunFor(4);
    const float height = camera->Position().y;
    const Ref<Object> stand = Object::Create("Stand");
    stand->SetPosition({0, 40, -30});
    camera->HoldAt(stand);
    EXPECT_EQ(camera->Position(), stand->Position());
    // The hero walks off while the camera is held. It must stay at the stand all the same and move
    // only by the shake.
    Hero().SetPosition({3, 0, 5});
    Object::FindComponent<CameraShaker>()->Shake();
    Tick(3);
    EXPECT_GT(engine::Distance(camera->Position(), stand->Position()), 0.01f);
    RunFor(2);
    EXPECT_LT(engine::Distance(camera->Position(), stand->Position()), 0.01f);

    // Null lets go of the stand, and the camera glides back from a height of 40 to its own.
    camera->HoldAt(nullptr);
    RunFor(4);
    EXPECT_NEAR(camera->Position().y, height, 0.01f);
    EXPECT_NEAR(camera->Position().x, std::clamp(3.0f, camera->minX, camera->maxX), 0.01f);
}

}  // namespace
}  // namespace game
