#pragma once

#include "engine/ui/Painter.h"

namespace engine {

/// Draws the meshes and particles below it in its turn among the images and texts, as for a chest in a popup.
class ModelView : public Widget {
public:
    void Draw(Painter& painter) override { painter.List().AddModels(GetObject(), painter.Around().tint.a); }
};

}  // namespace engine
