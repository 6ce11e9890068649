/*
 * Fills a recipe's tile and reports taps on it, and gives another object's image the picture of a
 * recipe kind. `Setup` stores the recipe and the callback, and `OnClick` reads whatever was stored
 * last, so a tile can be set up again without binding its button anew. Both classes use the number
 * of the `RecipeType` as an index into their pictures.
 */
#include "ui/menus/crafting/UIItemRecipe.h"

#include "core/GUIManager.h"
#include "core/GameTypes.h"
#include "core/SpriteManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void UIItemRecipe::Describe(Fields<UIItemRecipe>& fields) {
    fields("m_SpriteWeapon", &UIItemRecipe::m_SpriteWeapon);
    fields("m_SpriteArmor", &UIItemRecipe::m_SpriteArmor);
    fields("m_SpriteHelmet", &UIItemRecipe::m_SpriteHelmet);
    fields("m_SpriteWing", &UIItemRecipe::m_SpriteWing);
    fields("m_BGAll", &UIItemRecipe::m_BGAll);
    fields("m_BGEnhance", &UIItemRecipe::m_BGEnhance);
    fields("m_BG", &UIItemRecipe::m_BG);
    fields("m_ImageRecipe", &UIItemRecipe::m_ImageRecipe);
    fields("m_ImageChar", &UIItemRecipe::m_ImageChar);
    fields("m_TextAmount", &UIItemRecipe::m_TextAmount);
    fields("m_Button", &UIItemRecipe::m_Button);
}

void UIItemRecipe::WhenStarted() {
    if (m_Button) GUIManager::AddClickEvent(m_Button, this, &UIItemRecipe::OnClick);
}

void UIItemRecipe::Setup(const Recipe& recipe, Tapped callback) {
    m_Recipe = recipe;
    OnClickCallBack = std::move(callback);
    // The order must follow the values of `RecipeType`. A kind beyond the four makes `at` throw.
    const std::array pictures{m_SpriteWeapon, m_SpriteArmor, m_SpriteHelmet, m_SpriteWing};
    m_ImageRecipe->SetSprite(pictures.at(static_cast<int>(recipe.tp)));
    m_TextAmount->SetText(fmt::format("x{}", recipe.am));

    const bool isForAll = recipe.ct == CharacterType::ALL;
    m_BG->SetSprite(isForAll ? m_BGAll : m_BGEnhance);
    m_ImageChar->SetActive(!isForAll);
    // Looked up for a single hero only; for `ALL` the hidden image keeps its former sprite.
    if (!isForAll) m_ImageChar->SetSprite(SpriteManager::Instance()->GetCharacterSprite(recipe.ct));
}

// Without a callback, which is the default in `Setup`, a tap does nothing.
void UIItemRecipe::OnClick() {
    // A copy: it may set this tile up again.
    if (const Tapped callback = OnClickCallBack) callback(m_Recipe);
}

void CraftRecipe::Describe(Fields<CraftRecipe>& fields) {
    fields("RecipeWeapon", &CraftRecipe::RecipeWeapon);
    fields("RecipeArmor", &CraftRecipe::RecipeArmor);
    fields("RecipeHelmet", &CraftRecipe::RecipeHelmet);
    fields("RecipeAccesory", &CraftRecipe::RecipeAccesory);
}

void CraftRecipe::ChangeImage(RecipeType type) {
    const std::array pictures{RecipeWeapon, RecipeArmor, RecipeHelmet, RecipeAccesory};
    // A negative value turns into a huge index, so the one comparison below rejects it too. The
    // image then keeps its sprite.
    const auto index = static_cast<size_t>(type);
    if (index < pictures.size()) GetComponent<engine::Image>()->SetSprite(pictures[index]);
}

}  // namespace game
