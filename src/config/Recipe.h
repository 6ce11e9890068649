#pragma once

#include "core/GameEnums.h"

namespace game {

class SavedFields;

/// A stack of crafting recipes of one kind, for one hero or for `ALL`.
struct Recipe {
    RecipeType tp{};     ///< Weapon.
    CharacterType ct{};  ///< NONE.
    int am = 0;

    void DescribeSaved(SavedFields& fields);
};

}  // namespace game
