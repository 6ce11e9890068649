#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

/// Shows what a camera sees, as for the hero in a menu. The camera goes by its object's name, because it usually
/// stands in the scene while the image comes from a template.
class CameraImage : public Widget {
public:
    static void Describe(Fields<CameraImage>& fields) { fields("camera", &CameraImage::m_CameraName); }

    void Draw(Painter& painter) override;

private:
    std::string m_CameraName;
};

}  // namespace engine
