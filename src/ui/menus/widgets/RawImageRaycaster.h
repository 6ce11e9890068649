#pragma once

#include "core/Engine.h"

namespace game {

/// Turns a previewed model while the player drags across an object named "Raycast".
class RawImageRaycaster : public Component {
public:
    static void Describe(Fields<RawImageRaycaster>& fields) { fields("m_Source", &RawImageRaycaster::m_Source); }

    void SetSource(Ref<Object> src) { m_Source = src; }
    /// Rolls the model a little further towards the pointer.
    void RotateObject();

    Ref<Object> m_Source;

private:
    void EachFrame() override;
};

}  // namespace game
