/*
 * Draws the picture of the first enabled camera whose object has the set name, and nothing when
 * none has it.
 */
#include "engine/ui/CameraImage.h"

#include "engine/render/Camera.h"
#include "engine/ui/Painter.h"

namespace engine {

void CameraImage::Draw(Painter& painter) {
    for (const Camera* camera : Camera::Enabled()) {
        if (camera->GetObject().Name() != m_CameraName) continue;
        return painter.List().AddPicture(*camera, GetRect().WorldArea(), painter.Around().tint.a);
    }
}

}  // namespace engine
