/*
 * Draws a bolt between two objects by moving its parts anew in each frame. SetUp stores the two
 * ends and EachFrame follows them, stretching the line and picking a random sprite for the
 * flicker.
 */
#include "match/effects/ThunderEffect.h"

#include "engine/render/LineRenderer.h"

namespace game {
namespace {

/// World units that the line object spans at scale 1.
constexpr float kLineObjectLength = 3.5f;
constexpr int kOrder = 5;

}  // namespace

void ThunderEffect::Describe(Fields<ThunderEffect>& fields) {
    fields("m_StartObject", &ThunderEffect::m_StartObject);
    fields("m_EndObject", &ThunderEffect::m_EndObject);
    fields("m_LineObject", &ThunderEffect::m_LineObject);
    fields("m_LineRenderer", &ThunderEffect::m_LineRenderer);
    fields("m_SpriteList", &ThunderEffect::m_SpriteList);
}

void ThunderEffect::Validate() const {
    // EachFrame picks an index below the list's size, so an empty list would leave it nothing to
    // index.
    if (m_SpriteList.empty()) throw engine::ContentError("m_SpriteList needs a bolt to show");
}

void ThunderEffect::SetUp(Ref<Object> start, Ref<Object> end) {
    m_StartTrans = start;
    m_EndTrans = end;
    // It may be drawn before its first frame, and must not show where it last struck.
    EachFrame();
}

void ThunderEffect::SetOrderLayer(std::string_view /*layerName*/, int z) { m_LineRenderer->SetOrder(z); }

void ThunderEffect::EachFrame() {
    // Once either end is gone, the bolt stays as it was last drawn.
    if (!m_StartTrans || !m_EndTrans) return;
    Stretch(m_StartTrans->Position(), m_EndTrans->Position());
    m_LineRenderer->GetMaterial().texture = m_SpriteList[m_Flicker.Range(0, static_cast<int>(m_SpriteList.size()))];
    SetOrderLayer("Effect", kOrder);
}

void ThunderEffect::Stretch(Vec3 start, Vec3 end) {
    m_LineRenderer->SetPoint(0, start);
    m_LineRenderer->SetPoint(1, end);
    m_StartObject->SetPosition(start);
    m_EndObject->SetPosition(end);

    const Vec3 span = end - start;
    const float fromUp = engine::Angle(engine::kUp, Vec3(span.x, span.y, 0));
    m_LineObject->SetPosition(start + span / 2.0f);
    // The angle from up has no sign, so a span to the left is counted as 360 minus it. Pointing
    // right gives 90 - 90 = 0, pointing up 90 - 0 = 90, pointing left 90 - 270 = -180.
    m_LineObject->SetEulerAngles({0, 0, 90 - (span.x < 0 ? 360 - fromUp : fromUp)});
    // A span of 7 units gives a scale of 2.
    m_LineObject->SetLocalScale({engine::Length(span) / kLineObjectLength, 1, 1});
}

}  // namespace game
