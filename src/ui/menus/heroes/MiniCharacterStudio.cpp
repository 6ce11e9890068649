#include "ui/menus/heroes/MiniCharacterStudio.h"

#include "core/SimplePool.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/menus/heroes/UICharacter.h"

namespace game {
namespace {

constexpr Vec3 kFacingViewer{0, 180, 0};

}  // namespace

void MiniCharacterStudio::Describe(Fields<MiniCharacterStudio>& fields) {
    fields("m_HeroRoot", &MiniCharacterStudio::m_HeroRoot);
    fields("m_UICharacterPrefabs", &MiniCharacterStudio::m_UICharacterPrefabs);
}

void MiniCharacterStudio::Setup(CharacterType characterType) {
    const bool HasChangeCharacter = std::exchange(m_CharacterType, characterType) != characterType;
    if (HasChangeCharacter) ChangeModel();
    m_UICurrentCharacter->Setup(characterType, ProfileManager::MyProfile().GetCharacterProfile(characterType).get());
}

void MiniCharacterStudio::ChangeModel() {
    if (m_UICurrentCharacter) SimplePool::Despawn(&m_UICurrentCharacter->GetObject());
    const Template prefab = m_UICharacterPrefabs.at(static_cast<size_t>(m_CharacterType) - 1);
    const Ref<Object> model = SimplePool::Spawn(prefab, engine::kZero, engine::Euler(kFacingViewer));
    model->SetParent(m_HeroRoot, engine::Keep::Local);
    model->SetLocalScale(1);
    m_UICurrentCharacter = model->GetComponent<UICharacter>();
}

}  // namespace game
