/*
 * Moves its object each frame towards the viewpoint chosen by WorldID. WorldButton picks the next
 * viewpoint, returning to the first after the last, and restarts the timer.
 */
#include "ui/menus/map/CamWorld.h"

namespace game {

void CamWorld::Describe(Fields<CamWorld>& fields) {
    fields("Worlds", &CamWorld::Worlds);
    fields("WorldID", &CamWorld::WorldID);
    fields("MoveSpeed", &CamWorld::MoveSpeed);
    fields.Operation("WorldButton", &CamWorld::WorldButton);
}

void CamWorld::WorldButton() {
    timer = 0;
    if (++WorldID >= std::ssize(Worlds)) WorldID = 0;
}

void CamWorld::EachFrame() {
    timer += Time::Delta();
    const Object& viewpoint = *Worlds.at(WorldID);
    // At a MoveSpeed of 0.5, one second gives a share of 0.5, and from two seconds on it stays at
    // 1, which holds the camera on the viewpoint.
    const float share = engine::Clamp01(timer * MoveSpeed);
    SetPosition(engine::Lerp(Position(), viewpoint.Position(), share));
    SetRotation(engine::Lerp(Rotation(), viewpoint.Rotation(), share));
}

}  // namespace game
