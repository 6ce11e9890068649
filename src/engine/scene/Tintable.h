#pragma once

#include "engine/base/Color.h"

namespace engine {

/// A component whose colour tweens and clips can change. One that only has an opacity keeps white for the rest.
class Tintable {
public:
    virtual ~Tintable() = default;

    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    float GetAlpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }
};

}  // namespace engine
