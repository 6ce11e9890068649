#pragma once

#include "core/Engine.h"

namespace engine {
class Light;
class RibbonRenderer;
class SpriteRenderer;
}  // namespace engine

/// Small components that keep a piece of scenery or of an effect moving by themselves.
namespace game {

/// A clock that runs from 0 to 1 and, if it is allowed to, back and forth for ever.
class SwingingTween : public Component {
public:
    static void Describe(Fields<SwingingTween>& fields);

protected:
    /// One frame on; the result may lie just outside 0 to 1.
    float Advance(bool mayTurnBack);

private:
    void Validate() const override;

    float duration = 1;  ///< Seconds each way.
    float timer = 0;
    bool pong = false;  ///< On its way back.
};

/// Fades its object's picture.
class FloatTween : public SwingingTween {
public:
    static void Describe(Fields<FloatTween>& fields);

    float value() const;
    void SetValue(float alpha);

private:
    void WhenCreated() override;
    void EachFrame() override { SetValue(engine::Lerp(from, to, Advance(pinpong))); }

    float from = 0;
    float to = 1;
    bool pinpong = false;
    Ref<engine::SpriteRenderer> mTrans;
};

/// Makes its object throb.
class ScaleTween : public SwingingTween {
public:
    static void Describe(Fields<ScaleTween>& fields);

    Vec3 value() const { return GetObject().LocalScale(); }

private:
    void EachFrame() override { GetObject().SetLocalScale(engine::Lerp(from, to, Advance(true))); }

    Vec3 from = engine::kOne;
    Vec3 to = engine::kOne;
};

/// Spins its object.
class FxRotate : public Component {
public:
    enum class spaceEnum { Local, World };

    static void Describe(Fields<FxRotate>& fields);

private:
    void EachFrame() override;

    Vec3 rotateVector = engine::kZero;  ///< Degrees a second.
    spaceEnum rotateSpace = spaceEnum::Local;
};

/// Turns its object slowly about the vertical, like a thing on display.
class Rotate : public Component {
    void WhenStarted() override { angle = GetObject().EulerAngles(); }
    void EachFrame() override;

    Vec3 angle = engine::kZero;
};

/// Makes a line's texture flow along it.
class LineEffect : public Component {
public:
    static void Describe(Fields<LineEffect>& fields);

private:
    void WhenEnabled() override;
    void EachFrame() override;

    Ref<engine::RibbonRenderer> m_Material;
};

/// Turns the battle's light to shine along its own object's z, as a sun that stands apart from the light, which keeps
/// the colours and intensity.
class DirectionalLightShader : public Component {
public:
    static void Describe(Fields<DirectionalLightShader>& fields);

private:
    /// A light on its own object, or on one above or below it, would not be turned, or would spin.
    void Validate() const override;
    void EachFrame() override;

    Ref<engine::Light> dirLight;
};

}  // namespace game
