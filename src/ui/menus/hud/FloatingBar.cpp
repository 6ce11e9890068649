/*
 * Runs down a bar's time and gives it the main camera's rotation, if there is a camera.
 */
#include "ui/menus/hud/FloatingBar.h"

#include "engine/render/Camera.h"

namespace game {

bool FloatingBar::CountDown() {
    m_HideTime -= Time::Delta();
    return m_HideTime > 0;
}

void FloatingBar::FaceScreen() {
    if (const auto camera = engine::Camera::Main()) SetRotation(camera->Rotation());
}

}  // namespace game
