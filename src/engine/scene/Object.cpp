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
    for (size_t i = first, end = changed.size(); i < end; ++i) changed[i]->CatchUp();
    changed.resize(first);
}

void Object::UpdateActiveFlags(std::vector<Component*>& changed) {
    const bool active = m_IsActiveSelf && !m_IsDying && !m_IsTemplate && (!m_Parent || m_Parent->m_IsActive);
    if (active == m_IsActive) return;
    m_IsActive = active;
    for (const auto& component : m_Components) changed.push_back(component.get());
    for (Object* child : m_Children) child->UpdateActiveFlags(changed);
}

void Object::Destroy(float delay) { World::Current().DestroyLater(*this, delay); }

void Object::DestroyNow() {
    if (m_IsTemplate) throw std::logic_error(fmt::format("the template {} cannot be destroyed", Path()));
    if (m_IsDying) return;
    m_IsDying = true;
    RefreshActivity();
    // Again until nothing is new: a farewell may move further objects in here.
    while (SayFarewells()) {
    }
    if (IsExpired()) return;
    Object* parent = m_Parent;
    Unlink();
    Bury();
    if (parent) parent->NotifyChildrenChanged();
}

bool Object::SayFarewells() {
    std::vector<Component*>& components = World::Current().m_WakeStack;
    const size_t first = components.size();
    CollectComponents(components);
    bool anyTold = false;
    for (size_t i = first, end = components.size(); i < end; ++i) {
        Object* holder = &components[i]->GetObject();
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
    m_IsDying = true;
    m_Parent = nullptr;
    Expire();
    World::Current().Release(*this);
}

void Object::KeepAcrossScenes() {
    SetParent(nullptr);
    m_IsKept = true;
}

Object& Object::Root() { return m_Parent ? m_Parent->Root() : *this; }

void Object::SetParent(Object* parent, Keep keep) {
    if (parent && parent->IsExpired()) parent = nullptr;
    if (parent == m_Parent || m_IsDying) return;
    if (m_IsTemplate || (parent && (parent->m_IsTemplate || parent->IsUnder(*this)))) {
        throw std::logic_error(fmt::format("{} cannot be moved under {}", Path(), parent ? parent->Path() : "nothing"));
    }
    const WorldPlacement before = Placement();
    Object* formerParent = m_Parent;
    Unlink();
    m_Parent = parent;
    m_IsKept = false;
    Siblings().push_back(this);
    MarkMoved();
    if (keep == Keep::World) {
        SetPosition(before.matrix[3]);
        SetRotation(before.rotation);
        const Vec3 parentScale = parent ? parent->WorldScale() : kOne;
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(before.scale / parentScale);
    }
    RefreshActivity();
    Hooks::ParentChanged(*this);
    if (formerParent) formerParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsUnder(ancestor));
}

Ref<Object> Object::Child(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Object* next = m_Parent;
    if (name != "..") {
        const auto found = std::ranges::find(m_Children, name, &Object::m_Name);
        next = found == m_Children.end() ? nullptr : *found;
    }
    return next && slash != path.npos ? next->Child(path.substr(slash + 1)) : Ref<Object>(next);
}

Ref<Object> Object::Descendant(std::string_view name) const {
    for (Object* child : m_Children) {
        if (child->m_Name == name) return child;
        if (const Ref<Object> found = child->Descendant(name)) return found;
    }
    return nullptr;
}

int Object::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
    if (IsExpired()) return;
    std::vector<Object*>& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    Unlink();
    siblings.insert(siblings.begin() + index, this);
    if (m_Parent) m_Parent->NotifyChildrenChanged();
}

std::vector<Object*>& Object::Siblings() const {
    if (m_Parent) return m_Parent->m_Children;
    return m_IsTemplate ? World::Current().m_TemplateRoots : World::Current().m_Roots;
}

void Object::Unlink() {
    // A teardown takes them from the front. Otherwise what came last, as from a pool, tends to leave first.
    std::vector<Object*>& siblings = Siblings();
    siblings.erase(siblings.front() == this ? siblings.begin()
                                            : std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

void Object::NotifyChildrenChanged() { Hooks::ChildrenChanged(*this); }

Component& Object::Attach(ComponentClass& info) {
    Component& component = *m_Components.emplace_back(info.Create());
    component.m_Object = this;
    if (IsExpired()) component.Expire();
    return component;
}

Component& Object::AddComponent(ComponentClass& info) {
    Component& component = Attach(info);
    component.CatchUp();
    return component;
}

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

void* Object::FindOwn(detail::Caster cast) const {
    for (const auto& component : m_Components) {
        if (void* found = cast(component.get())) return found;
    }
    return nullptr;
}

void* Object::FindBelow(detail::Caster cast, Include include, std::vector<void*>* all) const {
    for (const auto& component : m_Components) {
        void* found = cast(component.get());
        if (found && !all) return found;
        if (found) all->push_back(found);
    }
    for (const Object* child : m_Children) {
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
    SearchActive(World::Current().Roots(), [&](const Object& object) { return (found = object.FindOwn(cast)); });
    return found;
}

}  // namespace engine
