#include "playtest/SameAsEnglish.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr struct {
    std::string_view language;
    int id;
} kSameAsEnglish[] = {
    // Words that every one of these languages uses as they are.
    {"FR", 126},
    {"DE", 126},
    {"IT", 126},
    {"PT", 126},
    {"IND", 126},
    {"VI", 126},  // OK
    {"FR", 5705},
    {"DE", 5705},
    {"IT", 5705},
    {"ES", 5705},
    {"PT", 5705},
    {"RU", 5705},  // VIP
    {"IND", 5705},
    {"VI", 5705},  //
    {"FR", 5644},
    {"DE", 5644},
    {"IT", 5644},  // MAX
    // The crafting dust is named, and a name is not translated.
    {"FR", 5424},
    {"DE", 5424},
    {"IND", 5424},
    {"VI", 5424},  // Gadium
    // The easiest difficulty is spelt alike.
    {"FR", 203},
    {"DE", 203},
    {"ES", 203},
    {"PT", 203},
    {"IND", 203},  // Normal
    // French words of the same spelling.
    {"FR", 5125},  // Vibration
    {"FR", 5400},  // Talents
    {"FR", 5611},  // Talents
    {"FR", 5401},  // Stats, as French players say it
    {"FR", 5403},  // Catalogue
    {"FR", 5495},  // Type
    {"FR", 5602},  // Rare
    {"FR", 5642},  // Vision
    // Gaming words that German has taken in, and its own "Vibration".
    {"DE", 160},
    {"DE", 163},   // Level
    {"DE", 5108},  // Kills
    {"DE", 5125},  // Vibration
    {"DE", 5200},  // Quests
    {"DE", 5204},  // Shop
    {"DE", 5402},  // Items
    {"DE", 5422},  // Gold
    {"DE", 5438},  // Community
    {"DE", 5447},  // Online
    // Italian, Spanish, Portuguese and Indonesian gaming words.
    {"IT", 5438},  // Community
    {"IT", 5447},  // Online
    {"ES", 5210},
    {"PT", 5210},  // Ranking
    {"PT", 5447},  // Online
    {"IND", 160},
    {"IND", 163},   // Level
    {"IND", 412},   // HP +{0}
    {"IND", 5447},  // Online
};

}  // namespace

bool IsSameAsEnglish(std::string_view language, int id) {
    return std::ranges::any_of(kSameAsEnglish,
                               [&](const auto& same) { return same.language == language && same.id == id; });
}

}  // namespace playtest
