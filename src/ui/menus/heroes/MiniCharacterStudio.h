#pragma once

#include "core/Engine.h"
#include "core/GameTypes.h"

namespace game {

/// The one 3D preview of a hero in the main menu.
class MiniCharacterStudio : public Component {
public:
    static Ref<MiniCharacterStudio> Instance() { return m_Instance; }

    void Setup(CharacterType) {}  // TODO(#11)

private:
    void WhenCreated() override { m_Instance = this; }

    static inline Ref<MiniCharacterStudio> m_Instance;
};

}  // namespace game
