#pragma once

#include <vector>

#include "core/GameEnums.h"
#include "engine/render/SpriteRenderer.h"
#include "match/items/IngameItem.h"

namespace game {

/// A recipe, which shows the kind of equipment that it is for.
class RecipeItem : public IngameItem {
public:
    static void Describe(Fields<RecipeItem>& fields) {
        fields.Inherit<IngameItem>();
        fields("m_Textures", &RecipeItem::m_Textures);
        fields("m_Mesh", &RecipeItem::m_Mesh);
    }

    void InitRecipe(RecipeType recipeType, CharacterType characterType) {
        m_Value = static_cast<int>(recipeType);
        m_Value2 = static_cast<int>(characterType);
        m_Mesh->SetSprite(m_Textures.at(m_Value));
    }

private:
    std::vector<engine::Sprite> m_Textures;  ///< By `RecipeType`.
    Ref<engine::SpriteRenderer> m_Mesh;
};

}  // namespace game
