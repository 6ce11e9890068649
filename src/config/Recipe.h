#pragma once

#include "core/GameTypes.h"

namespace game {

class SavedFields;

/// A stack of crafting recipes of one kind, for one hero or for `ALL`.
struct Recipe {
    RecipeType tp = RecipeType::Weapon;
    CharacterType ct = CharacterType::NONE;
    int am = 0;

    void DescribeSaved(SavedFields& fields);
};

}  // namespace game
