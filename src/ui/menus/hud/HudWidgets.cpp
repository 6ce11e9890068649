/*
 * Small displays that other code feeds: a direction arrow, a counting total, a room summary and a
 * floating amount. Only the counter works from frame to frame: SetGold stores a target and a rate,
 * and EachFrame moves the shown amount towards it. The others change just when they are called.
 */
#include "ui/menus/hud/HudWidgets.h"

#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kCountsPerSecond = 2;

}  // namespace

void PanelDirection::Describe(Fields<PanelDirection>& fields) {
    fields("m_DirectionIcon", &PanelDirection::m_DirectionIcon);
    fields("m_Center", &PanelDirection::m_Center);
    fields("m_TopLeft", &PanelDirection::m_TopLeft);
    fields("m_TopRight", &PanelDirection::m_TopRight);
    fields("m_BottomLeft", &PanelDirection::m_BottomLeft);
}

void PanelDirection::SetDirection(Vec3 direction, float distance) {
    // Maps the ground's x and z to the screen's x and y: a direction of (0, 0, 5) with a distance
    // of 200 gives a point 200 above the centre.
    const Vec3 point = m_Center->Position() + engine::Normalized(Vec3(direction.x, direction.z, 0)) * distance;
    const Vec3 topLeft = m_TopLeft->Position();
    // Each axis is clamped by itself, so an arrow that reaches one edge can still slide along it.
    // Three corners are enough to give all four limits.
    m_DirectionIcon->SetPosition({glm::clamp(point.x, topLeft.x, m_TopRight->Position().x),
                                  glm::clamp(point.y, m_BottomLeft->Position().y, topLeft.y),
                                  m_DirectionIcon->Position().z});
}

void UIInstageGold::Describe(Fields<UIInstageGold>& fields) { fields("m_TextGold", &UIInstageGold::m_TextGold); }

// Whatever it holds already: the totals of a resumed match, or else 0.
void UIInstageGold::WhenCreated() { m_TextGold->SetText(m_CurrentGold.ToString3()); }

void UIInstageGold::SetGold(BigNumber amount) {
    m_TargetGold = amount;
    // From 100 to 160 the rate is 120 per second, which takes half a second. It is negative when
    // the total falls. A call in the middle of a count starts from the amount shown at that
    // moment.
    m_Rate = (amount - m_CurrentGold) * kCountsPerSecond;
}

void UIInstageGold::ShowGold(BigNumber amount) {
    // Making both equal leaves EachFrame nothing to count.
    m_CurrentGold = m_TargetGold = amount;
    m_Rate = 0;
    m_TextGold->SetText(amount.ToString3());
}

void UIInstageGold::EachFrame() {
    if (m_CurrentGold == m_TargetGold) return;
    const BigNumber next = m_CurrentGold + m_Rate * Time::Delta();
    // Stops exactly on the target, which the equality test above relies on: at 158 of 160, a step
    // of 4 gives 160 and not 162.
    m_CurrentGold = m_CurrentGold < m_TargetGold ? next.min(m_TargetGold) : next.max(m_TargetGold);
    m_TextGold->SetText(m_CurrentGold.ToString3());
}

void UIRoom::Describe(Fields<UIRoom>& fields) {
    fields("Intro", &UIRoom::Intro);
    fields("Kills", &UIRoom::Kills);
    fields("Wave", &UIRoom::Wave);
    fields("Room", &UIRoom::Room);
}

void UIRoom::SetText() {
    Intro->SetText(fmt::format("ROOM {}", m_CurrentRoom));
    Kills->SetText(fmt::format("KILLS\n{}/{}", m_CurrentKillCount, m_KillRequired));
    Wave->SetText(fmt::format("WAVE\n{}/{}", m_CurrentWave, m_MaxWave));
    Room->SetText(fmt::format("ROOM\n{}/{}", m_CurrentRoom, m_MaxRoom));
}

void UIEffectGold::Describe(Fields<UIEffectGold>& fields) {
    fields.Inherit<Effect>();
    fields("m_TextGold", &UIEffectGold::m_TextGold);
}

void UIEffectGold::SetupAmount(BigNumber amount) { m_TextGold->SetText(amount.ToString3()); }

}  // namespace game
