#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <vector>

#include "config/TableFile.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using TranslationsTest = engine::WorldTest;

/// The placeholders and markup tags of each text of a language. Their order is the translator's to choose.
std::map<int, std::multiset<std::string>> MarksByID(std::string_view language) {
    const std::regex mark(R"(\{[^}]*\}|<[^>]*>)");
    std::map<int, std::multiset<std::string>> marks;
    for (const TableRow& row : ReadTableFile(TextsPath(language))) {
        const int id = row.Whole("ID");
        const std::string text = row.Text("Text");
        EXPECT_TRUE(id == 0 || !text.empty()) << language << " has an empty text " << id;
        EXPECT_FALSE(marks.contains(id)) << language << " repeats text " << id;
        marks[id] = {std::sregex_token_iterator(text.begin(), text.end(), mark), std::sregex_token_iterator()};
    }
    return marks;
}

TEST_F(TranslationsTest, HaveEveryEnglishTextWithItsPlaceholdersAndMarkup) {
    const auto english = MarksByID("EN");
    for (const char* language : {"FR", "DE", "IT", "ES", "PT", "RU", "IND", "VI"}) {
        const auto translated = MarksByID(language);
        for (const auto& [id, marks] : english)
            EXPECT_TRUE(translated.contains(id)) << language << " lacks text " << id;
        for (const auto& [id, marks] : translated) {
            ASSERT_TRUE(english.contains(id)) << language << " has text " << id << ", which English lacks";
            EXPECT_EQ(marks, english.at(id)) << language << ", text " << id;
        }
    }
}

/// Rows in id order, and the row of id 0 last, so that git merges rows added by different hands.
TEST_F(TranslationsTest, ListTheirTextsInIdOrderAboveTheLastRow) {
    for (const char* language : {"EN", "FR", "DE", "IT", "ES", "PT", "RU", "IND", "VI"}) {
        std::vector<int> ids;
        for (const TableRow& row : ReadTableFile(TextsPath(language))) ids.push_back(row.Whole("ID"));
        ASSERT_FALSE(ids.empty()) << language;
        EXPECT_EQ(ids.back(), 0) << language << " does not end on the row of id 0";
        const auto misplaced = std::ranges::adjacent_find(ids.begin(), ids.end() - 1, std::greater_equal<>());
        EXPECT_EQ(misplaced, ids.end() - 1)
            << language << " has text " << *std::next(misplaced) << " after " << *misplaced;
    }
}

}  // namespace
}  // namespace game
