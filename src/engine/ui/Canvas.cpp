/*
 * Keeps a canvas registered with the interface while it is enabled, and lays a root canvas of the
 * screen over it. CoverScreen sets size, place, rotation and scale afresh, so it can be repeated;
 * nested and world canvases stay as they are.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Pointer.h"

namespace engine {

void Canvas::Describe(Fields<Canvas>& fields) {
    fields("order", &Canvas::m_Order);
    fields("world", &Canvas::m_IsInWorld);
    fields("facesCamera", &Canvas::m_FacesCamera);
}

bool Canvas::IsRoot() const {
    const Object* parent = GetObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::CoverScreen() {
    if (m_IsInWorld || !IsRoot()) return;
    GetRect().SetSize(Use<Screen>().CanvasSize());
    SetPosition(kZero);
    SetRotation(kNoRotation);
    // The size above is in canvas units, which this scale brings to world units.
    GetObject().SetLocalScale(1 / kCanvasUnitsPerWorldUnit);
}

void Canvas::WhenEnabled() {
    Use<Interface>().Add(*this);
    Use<Pointer>();  // Starts listening.
    CoverScreen();
}

void Canvas::WhenDisabled() { Use<Interface>().Remove(*this); }

}  // namespace engine
