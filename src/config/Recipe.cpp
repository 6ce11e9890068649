/*
 * Lists a recipe's kind, hero and amount under their saved keys.
 */
#include "config/Recipe.h"

#include "core/SavedFields.h"

namespace game {

void Recipe::DescribeSaved(SavedFields& fields) {
    fields("tp", tp);
    fields("ct", ct);
    fields("am", am);
}

}  // namespace game
