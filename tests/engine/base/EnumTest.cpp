/*
 * Checks that enum names convert both ways across gaps and a negative value, and that an unnamed
 * value or wrong case gives nothing.
 */
#include "engine/base/Enum.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

enum class Fruit { NONE = -1, APPLE, PEAR = 7, LAST = 64 };

TEST(Enum, NamesAndParsesSparseValues) {
    EXPECT_EQ(EnumEntries<Fruit>().size(), 4u);
    EXPECT_EQ(EnumName(Fruit::NONE), "NONE");
    EXPECT_EQ(EnumName(Fruit::LAST), "LAST");
    EXPECT_EQ(EnumName(static_cast<Fruit>(3)), "");
    EXPECT_EQ(ParseEnum<Fruit>("PEAR"), Fruit::PEAR);
    EXPECT_EQ(ParseEnum<Fruit>("pear"), std::nullopt);
}

}  // namespace
}  // namespace engine
