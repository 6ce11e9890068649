#pragma once

#include <functional>

#include "core/Engine.h"
#include "core/GameTypes.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// A world's button in the world chooser, locked until the player has reached it.
class UISelectWorld : public Component {
public:
    static void Describe(Fields<UISelectWorld>& fields);

    void Setup(int worldID, std::string_view name, std::function<void()> onClick);

private:
    Ref<engine::Button> m_Button;
    Ref<engine::Text> m_worldName;
    Ref<Object> m_Lock;
};

/// A hero's button in the hero drawer, locked until the player owns him.
class UISelectHero : public Component {
public:
    static void Describe(Fields<UISelectHero>& fields);

    void Setup();
    CharacterType Hero() const { return m_Type; }
    Ref<engine::Button> GetButton() const { return m_button; }

private:
    CharacterType m_Type = CharacterType::LARZ;
    Ref<engine::Button> m_button;
    Ref<Object> m_Lock;
};

}  // namespace game
