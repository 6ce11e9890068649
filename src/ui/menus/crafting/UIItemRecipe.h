#pragma once

#include <functional>

#include "config/Recipe.h"
#include "core/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The tile of a stack of recipes: its kind, its count, and its hero if it is for one alone.
class UIItemRecipe : public Component {
public:
    using Tapped = std::function<void(Recipe)>;

    static void Describe(Fields<UIItemRecipe>& fields);

    void Setup(const Recipe& recipe, Tapped callback = {});
    void OnClick();

private:
    void WhenStarted() override;

    engine::Sprite m_SpriteWeapon, m_SpriteArmor, m_SpriteHelmet, m_SpriteWing, m_BGAll, m_BGEnhance;
    Ref<engine::Image> m_BG, m_ImageRecipe, m_ImageChar;
    Ref<engine::Text> m_TextAmount;
    Ref<engine::Button> m_Button;  ///< Optional.

    Recipe m_Recipe;
    Tapped OnClickCallBack;
};

/// Makes its object's image the blueprint of a kind of recipe.
class CraftRecipe : public Component {
public:
    static void Describe(Fields<CraftRecipe>& fields);

    void ChangeImage(RecipeType type);

private:
    engine::Sprite RecipeWeapon, RecipeArmor, RecipeHelmet, RecipeAccesory;
};

}  // namespace game
