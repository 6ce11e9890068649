/*
 * Builds rooms from rows of symbols and checks the colliders, marks and walkable ground that come
 * of them. The good room is probed from its start mark with line casts for physics and with path
 * queries for navigation, and the two must differ at the gateway. Malformed rows must make the
 * template fail to load with one error that tells what is wrong.
 */
#include "engine/rooms/GridRoom.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using GridRoomTest = WorldTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(GridRoomTest, RowsGiveMergedTaggedCollidersMarksAndWalkableGround) {
    const Ref<Object> room = Make(R"({ "room": { "kit": "Kits/Lab", "rows": [
        "..~...1",
        ".2~....",
        "~~~..##",
        "o..:.##",
        "..:S:.."] },
      "children": { "Start": { "mark": { "at": "S" }, "position": [0, 1, 0], "active": false } } })");
    // Cells are 1.5 wide and the first row lies farthest off: "S" in column 3 of 7 and row 4 of 5
    // gives x = 0 and z = -3.
    const Vec3 start{0, 0, -3};
    EXPECT_EQ(room->Child("Start")->Position(), start + kUp);

    const std::tuple<Vec3, const char*, const char*> sights[] = {{{3.5f, 1, 0}, "Wall", "Undestruction"},
                                                                 {{-4.5f, 1, -1.5f}, "WallTrigger", ""},
                                                                 {{-1.5f, 1, 0}, "Water", ""},
                                                                 {{0, 1, -9}, "Default", "Undestruction"},
                                                                 {{0, -1, -3}, "Ground", "Ground"}};
    for (const auto& [target, layer, tag] : sights) {
        // If the line hits nothing, `value()` throws and the test fails.
        const Object& seen = Physics::Linecast(start + kUp, target).value().collider->GetObject();
        EXPECT_EQ(Layers::Name(seen.Layer()), layer);
        EXPECT_EQ(seen.Tag(), tag);
    }
    EXPECT_FALSE(Physics::Linecast(start + kUp, {0, 1, 6})) << "the gateway is open";
    // The four "#" cells merge into one block, and the five "~" cells, which form an L, into two
    // boxes.
    EXPECT_EQ(room->Child("Floor")->ChildCount(), 5)
        << "ground, one block, one low obstacle and two stretches of water: an inlay is floor";

    const Grid grid = room->GetComponent<GridRoom>()->GetGrid();
    EXPECT_TRUE(NavMesh::HasPath(start, *grid.Find('1')));
    // The L of water cuts the corner around "2" off from the rest.
    EXPECT_FALSE(NavMesh::HasPath(start, *grid.Find('2')));
    EXPECT_TRUE(NavMesh::Raycast(start, {0, 0, 6})) << "walkers stay out of the gateway";
}

TEST_F(GridRoomTest, ABadGridIsAContentError) {
    const std::pair<const char*, const char*> cases[] = {{R"(["...", ".."])", "not 3 cells long"},
                                                         {R"([".."])", "odd number of columns"},
                                                         {R"([".?S"])", "unknown symbol ?"},
                                                         {R"(["..."])", "no mark \"S\""}};
    for (const auto& [rows, message] : cases) {
        // A new world for each case, because they all define a template of the same name.
        m_World.emplace();
        // The mark asks for "S", which is what makes the last case fail although its rows are well
        // formed.
        Define("Test/Room", fmt::format(R"({{ "room": {{ "rows": {} }}, "mark": {{ "at": "S" }} }})", rows));
        EXPECT_FALSE(Templates::Load("Test/Room"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace engine
