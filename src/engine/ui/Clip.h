#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Shows its object and all below it, and lets them be hit, only inside its rectangle.
class Clip : public Widget {
public:
    void Affect(Surroundings& surroundings) const override {
        const Rect area = GetRect().WorldArea();
        surroundings.clip = surroundings.clip ? surroundings.clip->Intersection(area) : area;
    }
};

}  // namespace engine
