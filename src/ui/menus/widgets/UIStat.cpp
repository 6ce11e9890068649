/*
 * Shows a stat as an icon and a number, written at once or counted up by a tween. `m_CurrentIndex`
 * remembers the last number given as a float, and `SetupCouroutine2` counts on from it: after 12,
 * a target of 20 runs from 12 to 20. Text set directly leaves it unchanged.
 */
#include "ui/menus/widgets/UIStat.h"

#include "engine/base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kCountDelay = 0.25f;
constexpr float kCountTime = 0.5f;

}  // namespace

void UIStat::Describe(Fields<UIStat>& fields) {
    fields("m_ImageStat", &UIStat::m_ImageStat);
    fields("m_TextValue", &UIStat::m_TextValue);
}

void UIStat::Setup(std::string_view value, engine::Sprite sp) {
    SetSprite(sp);
    SetValue(value);
}

void UIStat::Setup(float value, engine::Sprite sp, std::string_view format) {
    // A count that is under way would end on the number of the item shown before.
    transitionTweener.Kill();
    Setup(engine::ToText(value, format), sp);
    m_CurrentIndex = value;
}

Routine UIStat::SetupCouroutine(float value, engine::Sprite sp) {
    Setup("0", sp);
    co_await Count(0, value, "F2", engine::Ease::InExpo);
}

Routine UIStat::SetupCouroutine2(float target, engine::Sprite sp, std::string format) {
    SetSprite(sp);
    co_await Count(m_CurrentIndex, target, format, engine::Ease::InCirc);
}

// Waits, starts the tween and returns without awaiting it, so a caller resumes while the number is
// still moving. The lambda therefore holds its own copy of the format.
Routine UIStat::Count(float from, float to, std::string format, engine::Ease ease) {
    co_await engine::Seconds(kCountDelay);
    const auto write = [this, format](float now) { SetValue(engine::ToText(now, format)); };
    transitionTweener = engine::Tween::Value(this, from, to, kCountTime, write).Eased(ease);
    m_CurrentIndex = to;
}

void UIStat::SetValue(std::string_view value) { m_TextValue->SetText(value); }

void UIStat::SetSprite(engine::Sprite sp) { m_ImageStat->SetSprite(sp); }

}  // namespace game
