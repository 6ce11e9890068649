/*
 * Commands that make pictures: one saves the current frame, the other replaces the scene with a
 * grid of templates on a floor, seen by a camera of its own. The preview reads its line, clears
 * the world, places copies stripped of game code under an inactive stage, and switches the stage
 * on last. It draws nothing itself, so a shot has to follow.
 */
#include "engine/app/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widget.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float kDefaultSpacing = 3;
constexpr float kDefaultPitch = 55;
constexpr float kDefaultYaw = 160;      ///< Nearly facing the camera.
constexpr float kSheetDistance = 1.5f;  ///< Sheet heights; with the camera's lens, the sheet just fills the picture.
constexpr Color kFloorColor = Color::FromBytes(0x36, 0x41, 0x6c);

/// What a `preview` line asks for.
struct Sheet {
    std::vector<std::string> templates;
    float spacing = kDefaultSpacing;
    float pitch = kDefaultPitch;
    float yaw = kDefaultYaw;
};

Sheet ReadSheet(const Line& line) {
    Sheet sheet;
    for (int i = 0; i < line.Count(); ++i) {
        const std::string& word = line.Word(i);
        if (word == "spacing") {
            // Steps onto the value, so the loop does not take it for a template. An option at the
            // very end of the line fails here as a missing argument.
            sheet.spacing = line.Number(++i);
        } else if (word == "pitch") {
            sheet.pitch = line.Number(++i);
        } else if (word == "yaw") {
            sheet.yaw = line.Number(++i);
        } else if (word.ends_with("/*")) {
            std::ranges::copy(Templates::List(word.substr(0, word.size() - 2)), std::back_inserter(sheet.templates));
        } else {
            sheet.templates.push_back(word);
        }
    }
    if (sheet.templates.empty()) throw Failure("that names no template");
    return sheet;
}

template <class... Kind>
bool IsOneOf(const Component& component) {
    return (dynamic_cast<const Kind*>(&component) || ...);
}

/// Keeps only the engine's drawing and animation, as game components would look for a match that is not there.
void StripBehaviour(Object& object) {
    // Gathered first and destroyed afterwards, since destroying a component while walking the
    // object's own list would disturb the walk.
    std::vector<Component*> behaviour;
    for (const auto& component : object.Components()) {
        if (!IsOneOf<Tintable, Animator, Widget, RectTransform>(*component)) behaviour.push_back(component.get());
    }
    for (Component* component : behaviour) component->DestroyComponentNow();
    for (Object* child : object.Children()) StripBehaviour(*child);
}

void AddFloor(Object& stage, Vec2 size) {
    const Ref<MeshRenderer> floor = Object::Create("Floor", &stage)->AddComponent<MeshRenderer>();
    floor->color = kFloorColor;
    floor->shape = Shape::plane;
    floor->size = {0.97f, 1, 0.97f};
    // Twice the sheet each way, rounded up, so that the floor runs on past the outer templates: a
    // sheet of 10.67 by 6 gives 22 by 12.
    floor->count = {std::ceil(size.x) * 2, 1, std::ceil(size.y) * 2};
}

void Preview(Playtest& test, const Line& line) {
    const Sheet sheet = ReadSheet(line);
    World::Current().DestroySceneObjects();
    // What outlives the clearing is only switched off. The list is taken before the stage exists,
    // so the stage is not among these roots.
    const std::vector<Object*> kept(World::Current().Roots().begin(), World::Current().Roots().end());
    for (Object* root : kept) root->SetActive(false);

    const float aspect = Use<Screen>().Aspect();
    const int count = std::ssize(sheet.templates);
    // Gives the grid roughly the screen's shape. Five templates at 16:9 give sqrt(8.9), so 3
    // columns, and the rounded-up division below gives 2 rows. ReadSheet never returns an empty
    // sheet, which keeps the clamp valid and the divisor above zero.
    const int columns = std::clamp(RoundToInt(std::sqrt(count * aspect)), 1, count);
    const Vec2 cells(columns, (count + columns - 1) / columns);
    const Ref<Object> stage = Object::Create("Preview");
    // Stays off until everything is placed, so that each copy loses its game components before it
    // becomes active in the world.
    stage->SetActive(false);
    for (int i = 0; i < count; ++i) {
        // Centres the grid on the origin. With 3 columns, 2 rows and spacing 3, the first template
        // gets (-3, -1.5); y is negated into z below, which puts row 1 farthest from the camera.
        const Vec2 place = (Vec2(i % columns, i / columns) - (cells - 1.f) / 2.f) * sheet.spacing;
        const Ref<Object> copy = Instantiate(Templates::Load(sheet.templates[i]), stage.Get());
        copy->SetPosition({place.x, copy->Position().y, -place.y});
        copy->SetRotation(AngleAxis(sheet.yaw, kUp) * copy->Rotation());
        copy->SetActive(true);
        StripBehaviour(*copy);
        test.Print(fmt::format("row {}, column {}: {}", i / columns + 1, i % columns + 1, sheet.templates[i]));
    }

    // The height that shows all rows and, at this aspect, all columns too: 3 by 2 cells at 16:9
    // need max(2, 1.69) * 3 = 6.
    const float height = std::max(cells.y, cells.x / aspect) * sheet.spacing;
    AddFloor(*stage, {height * aspect, height});
    const Ref<Object> eye = Object::Create("Camera", stage.Get());
    eye->SetEulerAngles({sheet.pitch, 0, 0});
    // Backs away from a point slightly above the floor's centre, along the line of sight, so any
    // pitch keeps the sheet in the middle.
    eye->SetPosition(kUp * sheet.spacing / 5.f - eye->Forward() * height * kSheetDistance);
    eye->AddComponent<Camera>();
    stage->SetActive(true);
}

void Shoot(Playtest&, const Line& line) {
    Window& window = Use<Window>();
    // Draws without a tick, so the picture shows the state that the previous line left.
    window.Draw();
    window.SavePng(line.Word(0));
}

}  // namespace

Commands PictureCommands() {
    return {
        {"shot FILE", "draws this frame into a PNG file", Shoot},
        {"preview TEXT", "sets out templates (or Folder/*) alone, for a shot; also: spacing N, pitch N, yaw N",
         Preview},
    };
}

}  // namespace playtest
