/*
 * Checks that the JSON and MessagePack readers answer malformed, overly deep or oversized input
 * with a JsonError.
 */
#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

TEST(Json, RefusesWhatIsMalformedTooDeepOrTooLarge) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(ParseJson(nested(64)));
    for (const std::string& text :
         {nested(65), nested(1'000'000), std::string(), std::string("{} x"), std::string("1e999")}) {
        EXPECT_THROW(ParseJson(text), JsonError) << text.substr(0, 10);
    }
    // The text is six bytes long, one more than the limit.
    EXPECT_THROW(ParseJson("[1, 2]", {.bytes = 5}), JsonError);

    // In MessagePack 0x91 opens a list of one item, so each byte nests one level deeper.
    const std::string listsInLists(1'000'000, '\x91');
    const std::string fourBillionItemsPromised = "\xDD\xFF\xFF\xFF\xFF";
    for (const std::string& bytes : {listsInLists, fourBillionItemsPromised})
        EXPECT_THROW(ParseMessagePack(bytes), JsonError);
}

}  // namespace
}  // namespace engine
