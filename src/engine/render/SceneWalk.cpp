#include "engine/render/SceneWalk.h"

#include <unordered_map>

#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tint.h"

namespace engine {
namespace {

/// Far quicker than a cast, which matters for every component in every frame.
template <class T>
const T* AsExactly(const Component& component) {
    return &component.Class() == &ClassOf<T>() && component.IsEnabled() ? static_cast<const T*>(&component) : nullptr;
}

/// A cast for every component in every frame is dear, and whether one draws depends on its class alone.
const Renderer* AsRenderer(const Component& component) {
    static std::unordered_map<const ComponentClass*, bool> isRenderer;
    const auto [entry, isNew] = isRenderer.try_emplace(&component.Class());
    if (isNew) entry->second = dynamic_cast<const Renderer*>(&component) != nullptr;
    return entry->second ? static_cast<const Renderer*>(&component) : nullptr;
}

void Apply(const Tint& tint, RenderQueue::Style& style) {
    style.tint = style.tint * tint.GetColor();
    if (tint.Flash().a > 0) style.flash = tint.Flash();
    if (tint.GetMaterial()) style.material = &*tint.GetMaterial();
}

}  // namespace

void SceneWalk::Visit(const Object& object, RenderQueue::Style style) {
    if (!object.IsActive() || std::ranges::find(m_Skipped, &object) != m_Skipped.end()) return;
    for (const auto& component : object.Components()) {
        if (const Tint* tint = AsExactly<Tint>(*component)) Apply(*tint, style);
        if (const Light* light = AsExactly<Light>(*component)) m_Light = light->GetLighting();
    }
    m_Queue.SetStyle(style);
    for (const auto& component : object.Components()) {
        const Renderer* renderer = AsRenderer(*component);
        if (renderer && renderer->IsEnabled()) renderer->Draw(m_Queue);
    }
    for (const Object* child : object.Children()) Visit(*child, style);
}

}  // namespace engine
