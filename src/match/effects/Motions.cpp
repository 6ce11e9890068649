/*
 * Moves scenery and effects a little each frame: pictures fade, objects throb or spin, a line's
 * texture flows and a light copies a rotation. The two tweens share the clock in `SwingingTween`,
 * whose `Advance` both steps the timer and returns the fraction to blend by, so it must run just
 * once a frame.
 */
#include "match/effects/Motions.h"

#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

constexpr float kDisplayTurnRate = 100;  ///< Degrees a second.
constexpr float kLineFlowRate = 5;       ///< Textures a second.

}  // namespace

void SwingingTween::Describe(Fields<SwingingTween>& fields) {
    fields("duration", &SwingingTween::duration);
    fields("timer", &SwingingTween::timer);
}

void SwingingTween::Validate() const {
    if (duration <= 0) throw engine::ContentError("duration must be positive");
}

float SwingingTween::Advance(bool mayTurnBack) {
    // With a duration of 2, a frame of 0.5 seconds is a step of 0.25: from 0.9 the timer goes to
    // 1.15, turns if it may, and is back at 0.9 a frame later.
    timer += (pong ? -Time::Delta() : Time::Delta()) / duration;
    if (timer < 0) pong = false;
    if (timer > 1 && mayTurnBack) pong = true;
    return timer;
}

void FloatTween::Describe(Fields<FloatTween>& fields) {
    fields.Inherit<SwingingTween>();
    fields("from", &FloatTween::from);
    fields("to", &FloatTween::to);
    fields("pinpong", &FloatTween::pinpong);
}

void FloatTween::WhenCreated() { mTrans = GetComponent<engine::SpriteRenderer>(); }

float FloatTween::value() const { return mTrans->GetColor().a; }

void FloatTween::SetValue(float alpha) { mTrans->SetColor(mTrans->GetColor().WithAlpha(alpha)); }

void ScaleTween::Describe(Fields<ScaleTween>& fields) {
    fields.Inherit<SwingingTween>();
    fields("from", &ScaleTween::from);
    fields("to", &ScaleTween::to);
}

void FxRotate::Describe(Fields<FxRotate>& fields) {
    fields("rotateVector", &FxRotate::rotateVector);
    fields("rotateSpace", &FxRotate::rotateSpace);
}

void FxRotate::EachFrame() {
    const Vec3 turn = rotateVector * Time::Delta();
    if (rotateSpace == spaceEnum::Local) {
        GetObject().Rotate(turn);
    } else {
        // Multiplying from the left turns it about the world's axes; normalising keeps rounding
        // errors from piling up over the frames.
        SetRotation(glm::normalize(engine::Euler(turn) * Rotation()));
    }
}

void Rotate::EachFrame() {
    // Wrapped to stay below 360: at 359, a frame of 0.02 seconds adds 2 and leaves 1.
    angle.y = engine::Repeat(angle.y + kDisplayTurnRate * Time::Delta(), 360);
    GetObject().SetEulerAngles(angle);
}

void LineEffect::Describe(Fields<LineEffect>& fields) { fields("m_Material", &LineEffect::m_Material); }

void LineEffect::WhenEnabled() { m_Material->GetMaterial().offset = {0, 0}; }

void LineEffect::EachFrame() { m_Material->GetMaterial().offset.x -= kLineFlowRate * Time::Delta(); }

void DirectionalLightShader::Describe(Fields<DirectionalLightShader>& fields) {
    fields("dirLight", &DirectionalLightShader::dirLight);
}

void DirectionalLightShader::Validate() const {
    if (!dirLight) throw engine::ContentError("dirLight must name the light that it turns");
    const Object& light = dirLight->GetObject();
    // A light above this object would carry it along when turned, so each frame would copy a
    // rotation that the last one had changed.
    if (light.IsUnder(GetObject()) || GetObject().IsUnder(light))
        throw engine::ContentError("dirLight must stand apart from it, neither on its object nor above or below it");
}

void DirectionalLightShader::EachFrame() { dirLight->SetRotation(Rotation()); }

}  // namespace game
