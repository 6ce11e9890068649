#pragma once

#include <string>
#include <string_view>

namespace game {

/// What the player is told when the game cannot start, in his language where the game knows it: the one he chose,
/// saved with his data, else his system's, else English. Reading the saved choice neither waits nor fails, whatever
/// state the data is in. A message that the texts do not hold stays as it is.
std::string StartFailureText(std::string_view message, const std::string& dataDirectory,
                             std::string_view systemLanguage);

/// The same, in the language of that table (as "DE"), for a message in English about the data in that folder.
std::string TranslateStartFailure(std::string_view message, std::string_view language,
                                  std::string_view dataDirectory = {});

}  // namespace game
