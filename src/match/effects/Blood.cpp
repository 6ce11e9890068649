/*
 * Gives a pooled floor mark a random look and, if marks are set to vanish, a delayed fade that
 * ends with its return to the pool; a second component fits a picture to the camera's view.
 * `WhenCreated` notes the sprite's own opacity, which every later `Init` needs.
 */
#include "match/effects/Blood.h"

#include "core/GameManager.h"
#include "core/SimplePool.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"

namespace game {
namespace {

// Seconds.
constexpr float kFadeDelay = 5;
constexpr float kFadeTime = 1;

}  // namespace

void Blood::Describe(Fields<Blood>& fields) {
    fields("m_Sprite", &Blood::m_Sprite);
    fields("m_list", &Blood::m_list);
    fields("shader", &Blood::shader);
}

void Blood::Validate() const {
    if (m_list.empty() || m_list.size() != shader.size()) {
        throw engine::ContentError("m_list and shader need as many entries as each other, and at least one");
    }
}

void Blood::WhenCreated() { m_Opacity = m_Sprite->GetColor().a; }

void Blood::WhenDisabled() { engine::Tween::KillAll(m_Sprite); }

void Blood::Init() {
    const int look = engine::Random::Range(0, static_cast<int>(shader.size()));
    m_Sprite->SetSprite(m_list[look]);
    // The last use may have faded the sprite to 0, so the alpha is put back with each new look.
    m_Sprite->SetColor(shader[look].WithAlpha(m_Opacity));
    if (GameManager::Instance()->GetBloodType() != BloodLifeType::AUTO_DEACTIVE) return;
    engine::Tween::Fade(m_Sprite, 0, kFadeTime).Delayed(kFadeDelay).OwnedBy(this).OnComplete([this] {
        SimplePool::Despawn(&GetObject());
    });
}

void BloodScaller::WhenCreated() {
    const auto picture = GetComponent<engine::SpriteRenderer>();
    if (!picture) return;
    // The orthographic size is half the view's height: size 5 at aspect 0.5 gives a view 5 wide
    // and 10 high.
    const float height = 2 * engine::Camera::Main()->OrthographicSize();
    const Vec2 view{height * engine::Use<engine::Screen>().Aspect(), height};
    GetObject().SetLocalScale(Vec3(view / picture->Size(), 1));
}

}  // namespace game
