#pragma once

#include <string>
#include <vector>

namespace game {

/// Stored as its number. Only the languages of `GameData::GetLanguageList` have texts.
enum class LANGUAGE_ID { EN, FR, GR, IT, ES, PT, RU, CN, CNT, JP, VN, IND, KO };

/// A language that the settings offer.
struct LanguageInfo {
    LANGUAGE_ID languageID;
    std::string name;            ///< In the language itself.
    std::string fileName;        ///< Of its table under content/texts.
    std::string systemLanguage;  ///< The device language that selects it, as two letters of ISO 639-1.
};

/// The languages that the game has tables for, English first.
const std::vector<LanguageInfo>& ShippedLanguages();

/// A hint on the loading screen.
struct GameTip {
    int id;

    std::string GetGameTip() const;
};

}  // namespace game
