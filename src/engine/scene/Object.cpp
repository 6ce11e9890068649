/*
 * Creates, activates, destroys and searches objects. Activity spreads down the tree:
 * `UpdateActiveFlags` gathers the components affected, and `RefreshActivity` lets them catch up.
 * Destruction uses the same path to put the tree to sleep, then says farewells, and only then
 * unlinks and expires it. These walks share the world's `m_WakeStack`: each works above the size
 * it found and cuts the stack back to it at the end, so walks started by hooks nest.
 */
#include "engine/scene/Object.h"

#include <fmt/core.h>

#include "engine/scene/Component.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Visits the active objects in tree order until the visitor answers true.
template <class Visitor>
Object* SearchActive(std::span<Object* const> objects, const Visitor& visit) {
    for (Object* object : objects) {
        // Skips everything below as well, since nothing under an inactive object is active.
        if (!object->IsActive()) continue;
        if (visit(*object)) return object;
        if (Object* found = SearchActive(object->Children(), visit)) return found;
    }
    return nullptr;
}

}  // namespace

Object::Object(Passkey) {}

Object::~Object() = default;

Object& Object::Allocate(std::string name, Object* parent, bool isTemplate) {
    Object& object = World::Current().Store(std::make_unique<Object>(Passkey{}));
    object.m_Name = std::move(name);
    object.m_IsTemplate = isTemplate;
    // An expired parent counts as none, which makes the object a root.
    object.m_Parent = parent && !parent->IsExpired() ? parent : nullptr;
    object.Siblings().push_back(&object);
    return object;
}

Ref<Object> Object::Create(std::string name, Object* parent) {
    Object& object = Allocate(std::move(name), parent, false);
    object.RefreshActivity();
    if (parent) parent->NotifyChildrenChanged();
    return object;
}

Ref<Object> Object::Find(std::string_view name) {
    return SearchActive(World::Current().Roots(), [&](const Object& object) { return object.m_Name == name; });
}

std::string Object::Path() const { return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name; }

// Under an inactive parent this only stores the wish: `RefreshActivity` then finds no change, and
// the flag takes effect once the parent becomes active.
void Object::SetActive(bool active) {
    if (m_IsActiveSelf == active) return;
    m_IsActiveSelf = active;
    RefreshActivity();
    if (m_Parent) m_Parent->NotifyChildrenChanged();
}

// All flags are set before any hook runs, and each component then catches up with the flags as they are by its turn,
// so a hook may switch, move or destroy anything.
void Object::RefreshActivity() {
    std::vector<Component*>& changed = World::Current().m_WakeStack;
    const size_t first = changed.size();
    UpdateActiveFlags(changed);
    // Goes by index, because a hook may push onto this same stack and so move its storage.
    for (size_t i = first, end = changed.size(); i < end; ++i) changed[i]->CatchUp();
    changed.resize(first);
}

void Object::UpdateActiveFlags(std::vector<Component*>& changed) {
    const bool active = m_IsActiveSelf && !m_IsDying && !m_IsTemplate && (!m_Parent || m_Parent->m_IsActive);
    // The flags below depend on this one and their own switches, so an unchanged flag ends the
    // walk here. A child switched off by itself is thus passed over when its parent goes to sleep.
    if (active == m_IsActive) return;
    m_IsActive = active;
    for (const auto& component : m_Components) changed.push_back(component.get());
    for (Object* child : m_Children) child->UpdateActiveFlags(changed);
}

void Object::Destroy(float delay) { World::Current().DestroyLater(*this, delay); }

void Object::DestroyNow() {
    if (m_IsTemplate) throw std::logic_error(fmt::format("the template {} cannot be destroyed", Path()));
    // A farewell that destroys the same object again ends here.
    if (m_IsDying) return;
    m_IsDying = true;
    RefreshActivity();
    // Again until nothing is new: a farewell may move further objects in here.
    while (SayFarewells()) {
    }
    // A farewell may have destroyed an object further up, which buried this one along with it.
    if (IsExpired()) return;
    // Read now, because `Bury` clears it.
    Object* parent = m_Parent;
    Unlink();
    Bury();
    if (parent) parent->NotifyChildrenChanged();
}

// One round of farewells over the whole tree; the answer tells whether another is needed.
bool Object::SayFarewells() {
    std::vector<Component*>& components = World::Current().m_WakeStack;
    const size_t first = components.size();
    CollectComponents(components);
    bool anyTold = false;
    for (size_t i = first, end = components.size(); i < end; ++i) {
        Object* holder = &components[i]->GetObject();
        // An earlier farewell may have moved this holder out of the tree, which spares its
        // components.
        if (!holder->IsUnder(*this)) continue;
        // Until now it could be saved by moving it out; from here on it would come out with dead components.
        for (; holder != this; holder = holder->m_Parent) holder->m_IsDying = true;
        anyTold |= components[i]->SayFarewell();
    }
    components.resize(first);
    return anyTold;
}

void Object::CollectComponents(std::vector<Component*>& components) const {
    for (const auto& component : m_Components) components.push_back(component.get());
    for (const Object* child : m_Children) child->CollectComponents(components);
}

void Object::Bury() {
    for (Object* child : std::exchange(m_Children, {})) child->Bury();
    for (const auto& component : m_Components) component->Expire();
    // `SayFarewells` marks only the way up from a component, so a branch without components is
    // still unmarked here.
    m_IsDying = true;
    m_Parent = nullptr;
    Expire();
    World::Current().Release(*this);
}

void Object::KeepAcrossScenes() {
    // Moves with the default `Keep::World`, so the object stays where it is in the world.
    SetParent(nullptr);
    m_IsKept = true;
}

Component& Object::Attach(ComponentClass& info) {
    Component& component = *m_Components.emplace_back(info.Create());
    component.m_Object = this;
    // `Bury` has already expired the other components and will not come by again, so a late one
    // must expire here.
    if (IsExpired()) component.Expire();
    return component;
}

Component& Object::AddComponent(ComponentClass& info) {
    Component& component = Attach(info);
    component.CatchUp();
    return component;
}

// Sleeping components are called too. The result tells whether any component has the operation,
// not whether the call succeeded.
bool Object::Call(std::string_view operation, double argument) {
    bool found = false;
    Hooks::ForEachComponent(*this, [&](Component& component) {
        if (const auto* named = component.Class().layout.FindOperation(operation)) {
            found = true;
            Guard(&component, operation, [&] { named->call(component, argument); });
        }
    });
    return found;
}

// The caster returns a pointer already adjusted to the wanted type. Callers must cast it back to
// exactly that type, not to `Component`.
void* Object::FindOwn(detail::Caster cast) const {
    for (const auto& component : m_Components) {
        if (void* found = cast(component.get())) return found;
    }
    return nullptr;
}

// Without `all`, returns the first match, an object's own components before those of its children.
// With `all`, collects each match and returns null, so that the recursion never stops early.
void* Object::FindBelow(detail::Caster cast, Include include, std::vector<void*>* all) const {
    for (const auto& component : m_Components) {
        void* found = cast(component.get());
        if (found && !all) return found;
        if (found) all->push_back(found);
    }
    for (const Object* child : m_Children) {
        // Asks for the child's own switch and not `IsActive`, so that the search also works inside
        // a template, where nothing is active.
        if (include == Include::Active && !child->m_IsActiveSelf) continue;
        if (void* found = child->FindBelow(cast, include, all)) return found;
    }
    return nullptr;
}

void* Object::FindAbove(detail::Caster cast) const {
    void* found = FindOwn(cast);
    return found || !m_Parent ? found : m_Parent->FindAbove(cast);
}

void* Object::FindInWorld(detail::Caster cast) {
    void* found = nullptr;
    // The assignment is also the visitor's answer: the first non-null pointer ends the search and
    // stays in `found`.
    SearchActive(World::Current().Roots(), [&](const Object& object) { return (found = object.FindOwn(cast)); });
    return found;
}

}  // namespace engine
