#include "config/StartFailure.h"

#include <map>
#include <optional>
#include <vector>

#include "config/TableFile.h"
#include "config/TextRecords.h"
#include "core/Keys.h"
#include "engine/base/Text.h"
#include "engine/storage/PrefPeek.h"

namespace game {
namespace {

/// The texts of what the engine says when the game cannot start, and of the pieces that it puts together.
constexpr int kFirstStartFailureText = 360;
constexpr int kLastStartFailureText = 400;
/// A piece within a piece within a message, and no deeper.
constexpr int kDeepestPiece = 3;
/// Stands for the player's data folder while a message is matched. The folder's name may hold the words and marks
/// that the texts are made of, as "/media/Games (old). 2" does, and the paths under it would then split where the
/// texts meet: the German dialog would name "/media/Games" and go on with the rest of the path in its words.
constexpr std::string_view kDataFolder = "\x1F";

using Texts = std::map<int, std::string>;

Texts ReadStartFailureTexts(std::string_view language) {
    Texts texts;
    for (const TableRow& row : ReadTableFile(TextsPath(language))) {
        const int id = row.Whole("ID");
        if (id >= kFirstStartFailureText && id <= kLastStartFailureText) texts[id] = row.Text("Text");
    }
    return texts;
}

/// Every way in which the text is the pattern with its "{0}", "{1}"... filled in: the values of the placeholders.
void Match(std::string_view text, std::string_view pattern, std::vector<std::string>& values,
           std::vector<std::vector<std::string>>& matches) {
    const size_t open = pattern.find('{');
    if (open == pattern.npos) {
        if (text == pattern) matches.push_back(values);
        return;
    }
    const size_t close = pattern.find('}', open);
    if (close == pattern.npos || !text.starts_with(pattern.substr(0, open))) return;
    const auto index = engine::ParseInt(pattern.substr(open + 1, close - open - 1));
    if (!index || *index < 0) return;
    text.remove_prefix(open);
    const std::string_view rest = pattern.substr(close + 1);
    const std::string_view next = rest.substr(0, rest.find('{'));
    // A value may hold the piece of the pattern that follows it, so every place where that piece comes is tried.
    for (size_t end = 1; end <= text.size(); ++end) {
        if (!text.substr(end).starts_with(next)) continue;
        if (values.size() <= static_cast<size_t>(*index)) values.resize(*index + 1);
        values[*index] = std::string(text.substr(0, end));
        Match(text.substr(end), rest, values, matches);
    }
}

struct Translation {
    std::string text;
    size_t covered = 0;  ///< Of the English message's letters, those that the texts account for.
};

/// The message in the other language, put together from the texts that match most of it; empty when none does.
std::optional<Translation> Translate(std::string_view message, const Texts& english, const Texts& translated,
                                     int depth) {
    if (depth > kDeepestPiece) return std::nullopt;
    std::optional<Translation> best;
    for (const auto& [id, pattern] : english) {
        const auto wording = translated.find(id);
        if (wording == translated.end()) continue;
        std::vector<std::string> values;
        std::vector<std::vector<std::string>> matches;
        Match(message, pattern, values, matches);
        for (const std::vector<std::string>& match : matches) {
            Translation candidate{.covered = message.size()};
            std::vector<std::string> filled;
            for (const std::string& value : match) {
                candidate.covered -= value.size();
                // Paths and the system's own reasons stay as they are.
                const auto piece = Translate(value, english, translated, depth + 1);
                filled.push_back(piece ? piece->text : value);
                if (piece) candidate.covered += piece->covered;
            }
            if (best && best->covered >= candidate.covered) continue;
            const std::vector<engine::TextArgument> arguments(filled.begin(), filled.end());
            candidate.text = engine::FormatList(wording->second, arguments);
            best = std::move(candidate);
        }
    }
    return best;
}

}  // namespace

std::string TranslateStartFailure(std::string_view message, std::string_view language, std::string_view dataDirectory) {
    if (language == "EN") return std::string(message);
    while (dataDirectory.size() > 1 && dataDirectory.ends_with('/')) dataDirectory.remove_suffix(1);
    // Only a whole path stands out from the words around it; a relative one may be a word of the texts.
    const bool isMasked = dataDirectory.size() > 1 && dataDirectory.starts_with('/');
    const std::string masked = isMasked ? engine::Replace(message, dataDirectory, kDataFolder) : std::string(message);
    try {
        const auto translation = Translate(masked, ReadStartFailureTexts("EN"), ReadStartFailureTexts(language), 0);
        if (!translation) return std::string(message);
        return isMasked ? engine::Replace(translation->text, kDataFolder, dataDirectory) : translation->text;
    } catch (const std::exception&) {
        // With its texts unreadable, the game says it as the engine does.
        return std::string(message);
    }
}

std::string StartFailureText(std::string_view message, const std::string& dataDirectory,
                             std::string_view systemLanguage) {
    const auto saved = dataDirectory.empty() ? std::nullopt : engine::PeekPrefInt(dataDirectory, Keys::key_language);
    const LanguageInfo* chosen = nullptr;
    const LanguageInfo* system = nullptr;
    for (const LanguageInfo& language : ShippedLanguages()) {
        if (saved == static_cast<int>(language.languageID)) chosen = &language;
        if (language.systemLanguage == systemLanguage) system = &language;
    }
    const LanguageInfo* language = chosen ? chosen : system;
    return language ? TranslateStartFailure(message, language->fileName, dataDirectory) : std::string(message);
}

}  // namespace game
