#pragma once

#include <string>
#include <string_view>

#include "core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A stat's icon and its number, which can count up to a new value. Formats are those of `engine::ToText`.
class UIStat : public Component {
public:
    static void Describe(Fields<UIStat>& fields);

    void Setup(std::string_view value, engine::Sprite sp);
    void Setup(float value, engine::Sprite sp, std::string_view format);
    /// Counts from 0, with two decimals.
    Routine SetupCouroutine(float value, engine::Sprite sp);
    /// Counts from the number that it was last given.
    Routine SetupCouroutine2(float target, engine::Sprite sp, std::string format);
    void SetValue(std::string_view value);
    void SetSprite(engine::Sprite sp);

private:
    Routine Count(float from, float to, std::string format, engine::Ease ease);

    Ref<engine::Image> m_ImageStat;
    Ref<engine::Text> m_TextValue;
    engine::Tween transitionTweener;
    float m_CurrentIndex = 0;
};

}  // namespace game
