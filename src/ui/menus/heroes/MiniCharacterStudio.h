#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/GameTypes.h"

namespace game {

class UICharacter;

/// The one 3D preview of a hero in the main menu. Screens show it through the camera named "StudioCamera".
class MiniCharacterStudio : public Component {
public:
    static void Describe(Fields<MiniCharacterStudio>& fields);
    static Ref<MiniCharacterStudio> Instance() { return m_Instance; }

    /// For the hero already shown, it only renews his equipment.
    void Setup(CharacterType characterType);

private:
    void WhenCreated() override { m_Instance = this; }
    void ChangeModel();

    static inline Ref<MiniCharacterStudio> m_Instance;

    Ref<Object> m_HeroRoot;
    std::vector<Template> m_UICharacterPrefabs;  ///< From `LARZ` on.
    CharacterType m_CharacterType = CharacterType::NONE;
    Ref<UICharacter> m_UICurrentCharacter;
};

}  // namespace game
