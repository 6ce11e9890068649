/*
 * Turns clicks and keys into two actions, leafing through a list of effects and playing the
 * current one. `m_Current` links them: `Step` moves it and refreshes the label, and `Play` reads
 * it. Clicks are told apart by the name of the object hit, so renaming one of those in the scene
 * disconnects it.
 */
#include "dev/GameManagerHit.h"

#include "engine/base/Content.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr std::string_view kNextArrow = "UI-arrow-right";
constexpr std::string_view kPreviousArrow = "UI-arrow-left";

}  // namespace

void GameManagerHit::Describe(Fields<GameManagerHit>& fields) {
    fields("m_Label", &GameManagerHit::m_Label);
    fields("m_Effects", &GameManagerHit::m_Effects);
}

void GameManagerHit::Validate() const {
    // An empty list would make `Step` divide by zero and `ShowName` read past the end.
    if (m_Effects.empty()) throw engine::ContentError("m_Effects must list an effect");
}

void GameManagerHit::EachFrame() {
    using engine::Key;
    const auto& input = engine::Use<engine::Input>();
    if (input.WasPointerPressed()) OnClick();
    // Handled before the steps, so when both keys go down in one frame, the effect that plays is
    // the one the label was showing.
    if (input.WasPressed(Key::Space)) Play(engine::kZero);
    if (input.WasPressed(Key::X) || input.WasPressed(Key::Right)) Step(1);
    if (input.WasPressed(Key::Z) || input.WasPressed(Key::Left)) Step(-1);
}

void GameManagerHit::OnClick() {
    const auto hit =
        engine::Physics::Raycast(engine::Camera::Main()->ScreenRay(engine::Use<engine::Input>().PointerPosition()));
    if (!hit) return;
    Object& clicked = hit->collider->GetObject();
    if (clicked.Name() == "BG") Play(hit->point);
    if (clicked.Name() == kNextArrow) Step(1);
    if (clicked.Name() == kPreviousArrow) Step(-1);
    if (clicked.Name() == "Instructions") clicked.Destroy();
}

void GameManagerHit::Step(int direction) {
    const int count = static_cast<int>(m_Effects.size());
    // Adding `count` keeps the remainder from going negative: with 3 effects, a step back from 0
    // gives (0 - 1 + 3) % 3 = 2.
    m_Current = (m_Current + direction + count) % count;
    // Keys come through here too, so the arrow reacts even when it was not clicked. A scene
    // without arrows still steps.
    if (const auto arrow = Object::Find(direction > 0 ? kNextArrow : kPreviousArrow)) arrow->Call("Go");
    ShowName();
}

void GameManagerHit::Play(Vec3 position) const {
    engine::Instantiate(m_Effects.at(m_Current), position, engine::kNoRotation);
}

void GameManagerHit::ShowName() const {
    m_Label->SetText(fmt::format("[{}] {}", m_Current + 1, m_Effects.at(m_Current)->Name()));
}

}  // namespace game
