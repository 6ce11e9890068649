#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <vector>

#include "config/TableFile.h"
#include "playtest/SameAsEnglish.h"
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

/// English pasted into another table reads as a translation to every other check; only a word that the language
/// shares with English may stay as it is, and the list of those stays true.
TEST_F(TranslationsTest, SayInTheirOwnWordsWhatEnglishSays) {
    std::map<int, std::string> english;
    for (const TableRow& row : ReadTableFile(TextsPath("EN"))) english[row.Whole("ID")] = row.Text("Text");
    for (const char* language : {"FR", "DE", "IT", "ES", "PT", "RU", "IND", "VI"}) {
        for (const TableRow& row : ReadTableFile(TextsPath(language))) {
            const int id = row.Whole("ID");
            if (id == 0 || !english.contains(id)) continue;
            const bool isSame = row.Text("Text") == english.at(id);
            EXPECT_EQ(isSame, playtest::IsSameAsEnglish(language, id))
                << language << " text " << id
                << (isSame ? " is the English \"" + english.at(id) + "\""
                           : " is no longer listed as the same as English");
        }
    }
}

/// Whether each of the marks in `text` follows that space.
bool FollowsSpace(std::string_view text, std::string_view marks, std::string_view space) {
    for (size_t at = text.find_first_of(marks); at != text.npos; at = text.find_first_of(marks, at + 1)) {
        if (!text.substr(0, at).ends_with(space)) return false;
    }
    return true;
}

/// French sets a no-break space before ":", ";", "!" and "?", and a narrow one before "%"; no text doubles a space.
TEST_F(TranslationsTest, SpaceTheirMarksOneWayAndNeverTwice) {
    const std::regex marks(R"(\{[^}]*\}|<[^>]*>)");
    const std::regex doubled("( |\u00A0|\u202F)( |\u00A0|\u202F)");
    for (const char* language : {"EN", "FR", "DE", "IT", "ES", "PT", "RU", "IND", "VI"}) {
        for (const TableRow& row : ReadTableFile(TextsPath(language))) {
            const std::string text = std::regex_replace(row.Text("Text"), marks, "x");
            EXPECT_FALSE(std::regex_search(text, doubled)) << language << " doubles a space in " << row.Whole("ID");
            if (std::string_view(language) != "FR") continue;
            EXPECT_TRUE(FollowsSpace(text, ":;!?", "\u00A0")) << "French text " << row.Whole("ID");
            EXPECT_TRUE(FollowsSpace(text, "%", "\u202F")) << "French text " << row.Whole("ID");
        }
    }
}

/// The buttons that stand side by side on one screen, which a player tells apart by their words.
TEST_F(TranslationsTest, NameTheButtonsOfOneScreenApart) {
    const std::vector<std::vector<int>> screens = {
        {5118, 5419},             // the shop: a video to watch, a perk to view
        {5118, 5119, 5120},       // the extra reward: watch, skip, claim
        {5409, 131, 5408, 5411},  // the item popup's actions
    };
    for (const char* language : {"EN", "FR", "DE", "IT", "ES", "PT", "RU", "IND", "VI"}) {
        std::map<int, std::string> texts;
        for (const TableRow& row : ReadTableFile(TextsPath(language))) texts[row.Whole("ID")] = row.Text("Text");
        for (const std::vector<int>& buttons : screens) {
            std::set<std::string> words;
            for (const int id : buttons) words.insert(texts.at(id));
            EXPECT_EQ(words.size(), buttons.size()) << language << " gives two buttons of one screen one word";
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
