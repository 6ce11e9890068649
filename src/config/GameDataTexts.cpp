/*
 * Loads the texts of one language, remembers the chosen language in the preferences and serves
 * texts by id. LoadLanguageInfo has to run first, because the language lookups fall back on the
 * first entry of its list. LoadGameText then fills m_GameTexts, from which GameText, the VIP
 * benefit lines and the difficulty names are read. An id without a text gives an empty string
 * instead of an error.
 */
#include "config/FindFirst.h"
#include "config/GameData.h"
#include "config/TableFile.h"
#include "core/EventManager.h"
#include "core/GameModes.h"
#include "core/Keys.h"
#include "engine/base/Content.h"
#include "engine/storage/Prefs.h"

namespace game {
namespace {

using Texts = std::unordered_map<int, std::string>;

constexpr int kFirstTipText = 140;
constexpr int kTipCount = 10;
constexpr int kNormalDifficultyText = 203;

/// Returns the language that the table names for the ids it lacks, if it does.
std::string AddTexts(std::string_view language, Texts& texts) {
    const std::string path = TextsPath(language);
    std::string fallback;
    for (const TableRow& row : ReadTableFile(path)) {
        try {
            const int id = row.Whole("ID");
            if (!texts.try_emplace(id, row.Text("Text")).second) detail::ThrowDuplicateKey("text", id);
        } catch (const std::invalid_argument& error) {
            // Adds the file and row to the message, so that a bad cell can be found in the table.
            throw engine::ContentError(fmt::format("{}, row {}: {}", path, row.Index(), error.what()));
        }
        // The first row with a value in this column decides; later ones are not looked at.
        if (fallback.empty()) fallback = row.Text("Fallback");
    }
    return fallback;
}

/// English for a language that is not in the list.
const LanguageInfo& Listed(const std::vector<LanguageInfo>& languages, LANGUAGE_ID id) {
    const auto* language = FindFirst(languages, [id](const auto& entry) { return entry.languageID == id; });
    // Throws on an empty list. English is the answer only because it stands first in
    // ShippedLanguages.
    return language ? *language : languages.at(0);
}

}  // namespace

std::string GameText(int id) { return GameData::Instance()->GetGameTextByID(id); }

const std::vector<LanguageInfo>& ShippedLanguages() {
    using enum LANGUAGE_ID;
    static const std::vector<LanguageInfo> languages = {
        {EN, "English", "EN", "en"},    {FR, "Français", "FR", "fr"},
        {GR, "Deutsche", "DE", "de"},   {IT, "Italiano", "IT", "it"},
        {ES, "Español", "ES", "es"},    {PT, "Português", "PT", "pt"},
        {RU, "русский", "RU", "ru"},    {IND, "Bahasa Indonesia", "IND", "id"},
        {VN, "Tiếng Việt", "VI", "vi"},
    };
    return languages;
}

void GameData::LoadLanguageInfo() { m_LanguageInfoList = ShippedLanguages(); }

// The fallback is followed one step only: a fallback named by the second table is ignored.
void GameData::LoadGameText(LANGUAGE_ID languageID) {
    const LanguageInfo& language = Listed(m_LanguageInfoList, languageID);
    m_GameTexts.clear();
    if (const std::string fallback = AddTexts(language.fileName, m_GameTexts); !fallback.empty()) {
        Texts standIns;
        AddTexts(fallback, standIns);
        // merge moves over only the ids that are still absent, so the language's own text wins. If
        // both tables have id 140, the fallback's version stays behind.
        m_GameTexts.merge(standIns);
    }
    // Saves the language that was found, so an unlisted request is stored as English. A table that
    // fails to load throws before this point and leaves the preference as it was.
    SetCurrentLanguage(language.languageID);
    // The benefit lines hold finished text and must be rebuilt from the new table before the
    // events announce the change.
    LoadVipBenefitLines();
    EventManager::TriggerEvent(Keys::UpdateText);
    EventManager::TriggerEvent(Keys::UpdateShopInfo);
}

LANGUAGE_ID GameData::GetCurrentLanguage() const {
    // A stored number that matches no listed language reads as English.
    return Listed(m_LanguageInfoList, static_cast<LANGUAGE_ID>(engine::Prefs::GetInt(Keys::key_language))).languageID;
}

void GameData::SetCurrentLanguage(LANGUAGE_ID languageID) {
    engine::Prefs::SetInt(Keys::key_language, static_cast<int>(languageID));
}

const LanguageInfo* GameData::GetLanguageInfo(std::string_view systemLanguage) const {
    return FindFirst(m_LanguageInfoList, [&](const auto& entry) { return entry.systemLanguage == systemLanguage; });
}

std::string GameData::GetGameTextByID(int id) const {
    const auto text = m_GameTexts.find(id);
    return text != m_GameTexts.end() ? text->second : std::string();
}

void GameData::LoadGameTips() {
    // Covers text ids 140 to 149. The tips are appended, so a second call would list each one
    // twice.
    for (int tip = 0; tip < kTipCount; ++tip) m_GameTips.push_back({kFirstTipText + tip});
}

std::string GameData::GetRandomGameTip() const { return engine::Random::Pick(m_GameTips).GetGameTip(); }

std::string GameData::GetLevelDifficultyName(LevelDifficulty levelDifficulty) const {
    if (levelDifficulty < LevelDifficulty::NORMAL || levelDifficulty > LevelDifficulty::CRAZY) return {};
    // The names must lie in the text table in the order of the enum, as the value is added to the
    // first id.
    return GetGameTextByID(kNormalDifficultyText + static_cast<int>(levelDifficulty));
}

}  // namespace game
