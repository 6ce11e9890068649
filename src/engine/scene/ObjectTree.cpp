/*
 * Moves objects within the tree and finds them by path, name or index. Siblings picks the list an
 * object stands in: its parent's children, the world's roots or the template roots. A change of
 * place goes through Unlink and an insertion into that list, and hooks are told once the links are
 * whole again.
 */
#include "engine/scene/Object.h"

#include <fmt/core.h>

#include "engine/scene/Hooks.h"
#include "engine/scene/World.h"

namespace engine {

Object& Object::Root() { return m_Parent ? m_Parent->Root() : *this; }

void Object::SetParent(Object* parent, Keep keep) {
    if (parent && parent->IsExpired()) parent = nullptr;
    if (parent == m_Parent || m_IsDying) return;
    // IsUnder counts the object itself, so this stops both a loop and an object becoming its own
    // parent.
    if (m_IsTemplate || (parent && (parent->m_IsTemplate || parent->IsUnder(*this)))) {
        throw std::logic_error(fmt::format("{} cannot be moved under {}", Path(), parent ? parent->Path() : "nothing"));
    }
    const WorldPlacement before = Placement();
    Object* formerParent = m_Parent;
    // Unlink looks up the list through m_Parent, so it has to come before the new parent is set.
    Unlink();
    m_Parent = parent;
    m_IsKept = false;
    Siblings().push_back(this);
    // Needed even when no local value changes, since the world placement now hangs on another
    // parent.
    MarkMoved();
    if (keep == Keep::World) {
        SetPosition(before.matrix[3]);
        SetRotation(before.rotation);
        const Vec3 parentScale = parent ? parent->WorldScale() : kOne;
        // A world scale of 2 under a parent scale of 4 becomes 0.5. With a zero on any parent axis
        // the local scale stays.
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
    // The path "arm/hand" finds arm here and asks it for hand. A missing step gives an empty
    // reference.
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
    // The index counts without the object: in A, B, C, moving A to 1 gives B, A, C.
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
    // base() lies one past the element found, hence the - 1. The object must be in the list.
    siblings.erase(siblings.front() == this ? siblings.begin()
                                            : std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

void Object::NotifyChildrenChanged() { Hooks::ChildrenChanged(*this); }

}  // namespace engine
