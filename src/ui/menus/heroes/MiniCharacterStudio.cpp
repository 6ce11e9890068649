/*
 * Stands a hero's pooled model on its root and dresses it from the profile. `Setup` swaps the
 * model only when the hero changes, then renews the equipment either way. A swap ends in
 * `OnModelChanged`, where `UIPanelCharacter` points its image at the new model.
 */
#include "ui/menus/heroes/MiniCharacterStudio.h"

#include "core/SimplePool.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/heroes/UICharacter.h"
#include "ui/menus/widgets/RawImageRaycaster.h"

namespace game {
namespace {

constexpr Vec3 kFacingViewer{0, 180, 0};

}  // namespace

void HeroStand::Describe(Fields<HeroStand>& fields) {
    fields("m_HeroRoot", &HeroStand::m_HeroRoot);
    fields("m_UICharacterPrefabs", &HeroStand::m_UICharacterPrefabs);
}

void HeroStand::Setup(CharacterType characterType) {
    // Stores the new hero before `ChangeModel` reads it. The initial `NONE` differs from a real
    // hero, so the first call creates a model.
    const bool HasChangeCharacter = std::exchange(m_CharacterType, characterType) != characterType;
    if (HasChangeCharacter) ChangeModel();
    m_UICurrentCharacter->Setup(characterType, ProfileManager::MyProfile().GetCharacterProfile(characterType).get());
}

void HeroStand::ChangeModel() {
    if (m_UICurrentCharacter) SimplePool::Despawn(&m_UICurrentCharacter->GetObject());
    // The hero of value 1 has prefab 0.
    const Template prefab = m_UICharacterPrefabs.at(static_cast<size_t>(m_CharacterType) - 1);
    const Ref<Object> model = SimplePool::Spawn(prefab, engine::kZero, engine::Euler(kFacingViewer));
    model->SetParent(m_HeroRoot, engine::Keep::Local);
    model->SetLocalScale(1);
    m_UICurrentCharacter = model->GetComponent<UICharacter>();
    OnModelChanged(*model);
}

void UIPanelCharacter::Describe(Fields<UIPanelCharacter>& fields) {
    fields.Inherit<HeroStand>();
    fields("m_RawImage", &UIPanelCharacter::m_RawImage);
}

void UIPanelCharacter::OnModelChanged(Object& model) { m_RawImage->SetSource(model); }

}  // namespace game
