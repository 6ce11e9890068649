#pragma once

#include <string_view>

namespace playtest {

/// Whether that text of a language's table is rightly the same as the English one: a word that the language has
/// taken in, or a name. Any other English in a translated table was pasted there by mistake.
bool IsSameAsEnglish(std::string_view language, int id);

}  // namespace playtest
