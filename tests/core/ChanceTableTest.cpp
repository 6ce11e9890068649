/*
 * Checks a weighted table in which each item owns a band of numbers as wide as its summed weight,
 * and a random draw below the total picks the band.
 */
#include "core/ChanceTable.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(ChanceTable, MergesEqualItemsIntoBandsOfWeight) {
    ChanceTable<char> table;
    // Weights of zero or less add no entry.
    table.AddItem('X', 0);
    table.AddItem('X', -5);
    table.AddItem('A', 3);
    table.AddItem('B', 1);
    table.AddItem('A', 2);

    EXPECT_EQ(table.Count(), 2);
    std::vector<char> items;
    for (int no = 0; no <= 6; ++no) items.push_back(table.GetItem(no));
    // A has 3 + 2 = 5 and owns 0 to 4, B owns 5, and 6 is past the end, so it yields the empty
    // value.
    EXPECT_THAT(items, testing::ElementsAre('A', 'A', 'A', 'A', 'A', 'B', '\0'));
}

TEST(ChanceTable, DrawsBelowTheTotalAndNotAtAllWhenEmpty) {
    const engine::ScriptedRandom random{5};
    const int first = 1, twin = 1;
    ChanceTable<const int*> table;
    table.AddItem(&first, 40);
    table.ClearTable();
    EXPECT_EQ(table.GetRandomItem(), nullptr);

    table.AddItem(&first, 5);
    table.AddItem(&twin, 1);
    // Both ints hold 1, but the items are pointers and stay apart, so the scripted 5 falls in the
    // second band.
    EXPECT_EQ(table.GetRandomItem(), &twin);
    // Just one draw is recorded, which shows that the cleared table used up no random number.
    EXPECT_THAT(random.Draws(), testing::ElementsAre(engine::ScriptedRandom::Draw{0, 6}));
}

}  // namespace
}  // namespace game
