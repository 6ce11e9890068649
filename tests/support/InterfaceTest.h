#pragma once

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "support/WorldTest.h"

namespace engine {

/// A world with a canvas of 1080 by 1920, and a finger. Points are canvas units from the middle of the screen.
class InterfaceTest : public WorldTest {
protected:
    InterfaceTest() {
        Use<Screen>().SetDisplay({540, 960});
        m_Canvas = Make(R"({"canvas": {}})");
    }

    /// Puts a template written in place on the canvas, and lets it settle.
    Ref<Object> Show(std::string json) {
        const Ref<Object> object = Make(std::move(json), m_Canvas);
        Tick();
        return object;
    }

    template <class T>
    Ref<T> Get(std::string_view name) {
        return m_Canvas->Descendant(name)->GetComponent<T>();
    }
    /// Left, bottom, right and top, to the nearest unit.
    Vec4 Edges(std::string_view name) {
        const Rect area = Get<RectTransform>(name)->WorldArea();
        return glm::round(Vec4(area.min, area.max) * kCanvasUnitsPerWorldUnit);
    }

    void Send(input::Event event) {
        Use<Input>().Post(std::move(event));
        Tick();
    }
    void Press(Vec2 point) { Send(input::PointerPressed{OnScreen(point)}); }
    void Move(Vec2 point) { Send(input::PointerMoved{OnScreen(point)}); }
    void Release() { Send(input::PointerReleased{Use<Input>().PointerPosition()}); }
    void Tap(Vec2 point = {0, 0}) {
        Press(point);
        Release();
    }
    /// Presses and moves in ten ticks; the finger stays down.
    void Drag(Vec2 from, Vec2 travel) {
        Press(from);
        for (int step = 1; step <= 10; ++step) Move(from + travel * (step / 10.0f));
    }

    static InterfaceFrame Draw(Quat cameraRotation = kNoRotation) {
        InterfaceFrame frame{cameraRotation};
        Use<Interface>().Draw(frame);
        return frame;
    }

    Ref<Object> m_Canvas;

private:
    static Vec2 OnScreen(Vec2 point) { return Use<Screen>().CanvasPlaneToScreen(point / kCanvasUnitsPerWorldUnit); }
};

}  // namespace engine
