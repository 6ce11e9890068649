#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/GameTypes.h"

namespace game {

class RawImageRaycaster;
class UICharacter;

/// A place where one hero's model stands at a time, facing the viewer.
class HeroStand : public Component {
public:
    static void Describe(Fields<HeroStand>& fields);

    /// For the hero already shown, it only renews his equipment.
    void Setup(CharacterType characterType);

private:
    void ChangeModel();
    virtual void OnModelChanged(Object& /*model*/) {}

    Ref<Object> m_HeroRoot;
    std::vector<Template> m_UICharacterPrefabs;  ///< From `LARZ` on.
    CharacterType m_CharacterType = CharacterType::NONE;
    Ref<UICharacter> m_UICurrentCharacter;
};

/// The one 3D preview of a hero in the main menu. Screens show it through the camera named "StudioCamera".
class MiniCharacterStudio : public HeroStand {
public:
    static Ref<MiniCharacterStudio> Instance() { return m_Instance; }

private:
    void WhenCreated() override { m_Instance = this; }

    static inline Ref<MiniCharacterStudio> m_Instance;
};

/// A screen's own preview of a hero, whom the player can turn by dragging.
class UIPanelCharacter : public HeroStand {
public:
    static void Describe(Fields<UIPanelCharacter>& fields);

private:
    void OnModelChanged(Object& model) override;

    Ref<RawImageRaycaster> m_RawImage;
};

}  // namespace game
