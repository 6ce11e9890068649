/*
 * Exercises the object tree through JSON descriptions that Make turns into live objects: world
 * placement under a parent, searches by name, and timed destruction.
 */
#include "support/WorldTest.h"

namespace engine {
namespace {

using ObjectTest = WorldTest;

TEST_F(ObjectTest, AChildFollowsItsParentAndKeepsItsPlaceWhenMovedOut) {
    const Ref<Object> parent = Make(
        R"({"rotation": [0, 90, 0], "scale": 2, "children": {"Arm": {"children": {"Hand": {"position": [0, 0, 1]}}}}})");
    const Ref<Object> hand = parent->Child("Arm/Hand");
    // The quarter turn takes the hand's +z to +x and the scale doubles it: (0, 0, 1) becomes (2,
    // 0, 0).
    EXPECT_LT(Distance(hand->Position(), {2, 0, 0}), 1e-5);
    parent->SetPosition({0, 5, 0});
    EXPECT_LT(Distance(hand->Position(), {2, 5, 0}), 1e-5);

    hand->SetParent(nullptr);
    EXPECT_LT(Distance(hand->Position(), {2, 5, 0}), 1e-5);
    EXPECT_LT(Distance(hand->Forward(), kRight), 1e-5);
    // The scale of 2 that came from the parent is now the hand's own.
    EXPECT_EQ(hand->LocalScale(), Vec3(2));
    EXPECT_THROW(parent->SetParent(parent->Child("Arm")), std::logic_error);
}

TEST_F(ObjectTest, SearchesOfTheWorldSkipWhatIsInactive) {
    const Ref<Object> root = Make(
        R"({"children": {"Pool": {"active": false, "children": {"Coin": {"tag": "Loot"}}}, "Coin": {"tag": "Loot"}}})");
    EXPECT_EQ(Object::Find("Coin"), root->Child("Coin"));
    // Unlike Find, Descendant does look into the inactive pool.
    EXPECT_EQ(root->Descendant("Coin"), root->Child("Pool/Coin"));
}

TEST_F(ObjectTest, ADelayedDestructionCountsScaledTimeAndTakesTheChildren) {
    const Ref<Object> parent = Make(R"({"children": {"Child": {}}})");
    const Ref<Object> child = parent->Child("Child");
    parent->Destroy(0.5f);
    child->Destroy(2);
    Time::SetScale(0.5f);
    // A tick is 1/60 s, so at half speed 0.5 s takes 60 ticks.
    Tick(59);
    EXPECT_TRUE(parent && child);
    Tick();
    EXPECT_FALSE(parent || child);
    // Runs past the child's own 2 s, with the child already gone.
    RunFor(4);
}

}  // namespace
}  // namespace engine
