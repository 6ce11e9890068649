#pragma once

#include "engine/ui/RectTransform.h"

/// Each sets one edge's inset from its anchor, and keeps the other three.
namespace game::RectTransformExtensions {

inline void SetLeft(engine::RectTransform& rt, float left) { rt.SetOffsetMin({left, rt.OffsetMin().y}); }
inline void SetRight(engine::RectTransform& rt, float right) { rt.SetOffsetMax({-right, rt.OffsetMax().y}); }
inline void SetTop(engine::RectTransform& rt, float top) { rt.SetOffsetMax({rt.OffsetMax().x, -top}); }
inline void SetBottom(engine::RectTransform& rt, float bottom) { rt.SetOffsetMin({rt.OffsetMin().x, bottom}); }

}  // namespace game::RectTransformExtensions
