/*
 * Checks the registry of objects in a match: how ids are given out, which objects the searches
 * return, how couriers choose items, and how telegrams reach a receiver by its id. The fixture
 * places small fighters and items that register themselves, and the tests then change their state
 * and search again. Many results are lists in order of registration, so the order of the Place
 * calls is part of what is expected.
 */
#include "core/IngameEntityManager.h"

#include "core/MessageDispatcher.h"
#include "match/items/IngameItem.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using engine::kZero;
using testing::ElementsAre;

struct Fighter : IngameObject {
    // Health alone decides, so a test kills a fighter by setting m_HP to 0.
    bool IsDead() const override { return m_HP <= 0; }
    bool HandleMessage(const Telegram& telegram) override {
        heard.push_back(telegram.Msg);
        return true;
    }

    std::vector<MessageTypes> heard;
};

struct IngameEntityManagerTest : engine::WorldTest {
    template <class T = Fighter>
    Ref<T> Place(Vec3 position, IngameType type = IngameType::ENEMY) {
        const auto entity = Object::Create("Entity")->AddComponent<T>();
        entity->SetPosition(position);
        entity->m_IngameType = type;
        entity->m_HP = 1;
        // Type and health are set first, so the object is complete when it enters the registry.
        entity->RegisterInScene();
        return entity;
    }

    Ref<IngameItem> Drop(IngameItemType type, Vec3 position) {
        const auto item = Place<IngameItem>(position, IngameType::ITEM);
        item->m_ItemType = type;
        item->walkCouriercanPick = true;
        return item;
    }

    Ref<IngameEntityManager> registry = IngameEntityManager::Instance();
};

TEST_F(IngameEntityManagerTest, IdsRiseAndOnlyTheNewestIsReused) {
    const auto first = Place(kZero), second = Place(kZero);
    EXPECT_THAT((std::array{first->ID(), second->ID()}), ElementsAre(0, 1));
    first->UnregisterInScene();
    // Id 0 was given back while 1 was still in use and stays unused. Giving back 1, the newest,
    // makes it the next id again.
    second->UnregisterInScene();
    EXPECT_EQ(second->ID(), -1);

    const auto old = Place(kZero);
    EXPECT_EQ(old->ID(), 1);
    registry->ClearMap();
    const auto heir = Place(kZero);
    ASSERT_EQ(heir->ID(), 1);
    // This object was registered as 1 before the map was cleared. Its late leave must not remove
    // heir, which holds that id now.
    old->UnregisterInScene();
    EXPECT_EQ(registry->GetEntityFromID(1), heir);
}

TEST_F(IngameEntityManagerTest, AnObjectHasOneEntry) {
    const auto twice = Place(kZero), other = Place(kZero);
    // A second registration must not add a second entry, or the lists would show the object twice
    // and one would remain after it leaves.
    twice->RegisterInScene();
    EXPECT_THAT(registry->GetNearEnemiesInRange(kZero, 1), ElementsAre(twice, other));
    twice->UnregisterInScene();
    EXPECT_THAT(registry->GetAllCreatureInArea(kZero, 1), ElementsAre(other));
}

TEST_F(IngameEntityManagerTest, FindsOnlyTheLivingAndVisibleInRange) {
    const auto hero = Place(kZero, IngameType::PLAYER);
    // Hidden, dead and destroyed after registering, these three show that a search looks at the
    // state of the moment.
    Place(kZero)->IsHideOnRadar = true;
    Place(kZero)->m_HP = 0;
    Place(kZero)->GetObject().DestroyNow();
    Place<IngameObject>(kZero, IngameType::BULLET);
    // By 3-4-5, right is exactly 5 away, as far as left, so the range includes its edge. In this
    // tie GetNearestEnemy returns left, the earlier one, and GetNearestEnemyInside returns right.
    const auto left = Place({-5, 0, 0}), right = Place({3, 4, 0}), far = Place({0, 0, 5.01f});

    EXPECT_EQ(registry->GetNearestEnemy(kZero, 5), left);
    EXPECT_EQ(registry->GetNearestEnemyInside(kZero, 5), right);
    EXPECT_EQ(registry->GetNearestEnemy(kZero, 9, EntityList{left, right}), far);
    EXPECT_FALSE(registry->GetNearestEnemyInside(kZero, 4));
    EXPECT_THAT(registry->GetAllCreatureInArea(kZero, 5), ElementsAre(hero, left, right));
    EXPECT_FALSE(registry->GetRandomObjectInRanger(kZero, IngameType::BULLET, 9));
    EXPECT_EQ(registry->GetRandomObjectInRanger(kZero, IngameType::PLAYER, 9), hero);

    for (const auto& enemy : {left, right, far}) enemy->m_HP = 0;
    // The hidden fighter still has its 1 HP and counts here, although no search returns it.
    EXPECT_TRUE(registry->HasAnyEnemyLive()) << "the hidden one";
}

TEST_F(IngameEntityManagerTest, AFlyingCourierLooksPastBoostersButNotPastGears) {
    // The coins at heights 0 and 1 are nearer than the last one, yet only the coin at height 0.5
    // is ever chosen.
    Drop(IngameItemType::GOLD, {0, 0, 1});
    Drop(IngameItemType::GOLD, {0, 1, 1});
    Drop(IngameItemType::HEALTH, {0, 0.5f, 1});
    const auto gear = Drop(IngameItemType::GEAR, {0, 0.5f, 2});
    const auto coin = Drop(IngameItemType::GOLD, {0, 0.5f, 3});
    // The gear at distance 2 comes before the coin at 3, and the search then returns nothing
    // instead of going on to the coin.
    EXPECT_FALSE(registry->GetNearestItemTransform(kZero, 9));
    gear->SetActive(false);
    EXPECT_EQ(registry->GetNearestItemTransform(kZero, 9), coin);
    EXPECT_EQ(registry->GetTotalIngameItemByType(IngameItemType::GOLD), 3);
}

TEST_F(IngameEntityManagerTest, AWalkingCourierIsDistractedByABoosterOnce) {
    const auto booster = Drop(IngameItemType::HEALTH, {0, 0.5f, 1}), coin = Drop(IngameItemType::GOLD, {0, 0.5f, 3});
    // The booster is nearest, so this search returns nothing but clears the booster's flag. That
    // is why the same call finds the coin next time.
    EXPECT_FALSE(registry->GetNearestItem(kZero, 9));
    EXPECT_FALSE(booster->walkCouriercanPick);
    EXPECT_EQ(registry->GetNearestItem(kZero, 9), coin);
}

TEST_F(IngameEntityManagerTest, AWalkingCourierLooksForAPathAtEverySearch) {
    // The floor is 20 deep. A fence of 20 closes it from edge to edge, while one of 1 leaves a way
    // round on both sides.
    const auto room = [this](bool isFenced) {
        // Beyond the fence lies an island that no path reaches.
        Make(fmt::format(R"({{ "components": {{ "NavMesh": {{}} }}, "children": {{
            "Floor": {{ "layer": "Ground", "position": [0, -0.5, 0], "box": {{ "size": [20, 1, 20] }} }},
            "Fence": {{ "layer": "Wall", "position": [6, 1, 0], "box": {{ "size": [0.3, 2, {}] }} }} }} }})",
                         isFenced ? 20 : 1));
    };
    room(true);
    const auto coin = Drop(IngameItemType::GOLD, {0, 0.5f, 3});
    EXPECT_EQ(registry->GetNearestItem(kZero, 9), coin);
    coin->SetPosition({8, 0.5f, 0});
    EXPECT_FALSE(registry->GetNearestItem(kZero, 9));
    EXPECT_FALSE(coin->walkCouriercanPick);

    // A coin that lies still is asked about again when the room's mesh is another.
    room(false);
    const auto resting = Drop(IngameItemType::GOLD, {8, 0.5f, 5});
    // The item is 8 away, within the range of 9. The first coin, at about 9.4 from here, is out of
    // reach and cannot disturb the result.
    EXPECT_EQ(registry->GetNearestItem({0, 0, 5}, 9), resting);
    room(true);
    EXPECT_FALSE(registry->GetNearestItem({0, 0, 5}, 9));
    EXPECT_FALSE(resting->walkCouriercanPick);
}

TEST_F(IngameEntityManagerTest, OnlyHealingStopsAtTheMaximum) {
    const auto fighter = Place(kZero);
    fighter->SetMaxHP(200);
    fighter->SetHPper(50);
    fighter->AddHPPer(50);
    // The two calls with 50 leave 150 of 200, so they do not add up to a full bar.
    EXPECT_FLOAT_EQ(fighter->GetCurrentHpPercentage(), 75);
    fighter->OnHealing(500);
    EXPECT_EQ(fighter->GetHP(), 200);
    fighter->AddHP(100);
    // AddHP goes past the maximum: 300 of 200 is a progress of 1.5.
    EXPECT_FLOAT_EQ(fighter->GetCurrentHPProgress(), 1.5f);
}

TEST_F(IngameEntityManagerTest, TelegramsArriveByDueTimeWhileTheReceiverIsRegistered) {
    using enum MessageTypes;
    const auto stays = Place(kZero), leaves = Place(kZero);
    const auto dispatcher = MessageDispatcher::Instance();
    // Sent first but due last, so delivery has to follow the due time and not the order of
    // sending.
    dispatcher->DispatchMessage(0.5f, -1, stays->ID(), Msg_Dead);
    dispatcher->DispatchMessage(0.2f, -1, stays->ID(), Msg_Chase);
    dispatcher->DispatchMessage(0.2f, -1, leaves->ID(), Msg_Chase);
    dispatcher->DispatchMessage(0, -1, stays->ID(), Msg_Follow);
    // Telegrams without a delay arrive within the call: leaves hears this one although it
    // unregisters before any time passes. Its delayed Msg_Chase is dropped.
    dispatcher->DispatchMessage(IngameType::ENEMY, Msg_Idle);
    leaves->UnregisterInScene();

    RunFor(0.5f);
    // After 0.5 seconds Msg_Dead is still waiting, and it takes one more tick to arrive.
    EXPECT_THAT(stays->heard, ElementsAre(Msg_Follow, Msg_Idle, Msg_Chase));
    Tick();
    EXPECT_EQ(stays->heard.back(), Msg_Dead);
    EXPECT_THAT(leaves->heard, ElementsAre(Msg_Idle));
}

}  // namespace
}  // namespace game
