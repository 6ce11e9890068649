/*
 * Copies object trees and wakes the copies. `Clone` builds all objects and components first,
 * noting which copy stands for which original, and then copies the described fields, with
 * references translated through that map. Callers wake the result only afterwards, so hooks find
 * complete fields and a finished tree.
 */
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

namespace engine {

/// Copies trees in two passes, so that a reference can point to something further down.
class Cloner {
public:
    /// Neither pass runs a hook: the copy sleeps until `Wake`.
    Object& Clone(const Object& original, Object* parent) {
        // `IsUnder` also holds for the original itself. A copy placed in there would turn up among
        // the children still to be copied, and the recursion would not end.
        if (parent && parent->IsUnder(original)) throw std::logic_error("an object cannot be copied into itself");
        m_Clones.Clear();
        m_Components.clear();
        Object& copy = CopyTree(original, parent);
        for (const auto& [from, to] : m_Components) from->Class().layout.Copy(from, to, m_Clones);
        return copy;
    }

    static Ref<Object> Wake(Object& copy) {
        copy.RefreshActivity();
        if (copy.m_Parent) copy.m_Parent->NotifyChildrenChanged();
        return copy;
    }

    // Used when only the children are wanted. Emptying the holder's list first keeps them from
    // being destroyed with it, and their hooks wait until all are roots and the holder is gone.
    static void WakeChildrenAsRoots(Object& holder) {
        std::vector<Component*> components;
        for (Object* root : std::exchange(holder.m_Children, {})) {
            root->m_Parent = nullptr;
            root->Siblings().push_back(root);
            root->UpdateActiveFlags(components);
        }
        holder.DestroyNow();
        for (Component* component : components) component->CatchUp();
    }

private:
    Object& CopyTree(const Object& original, Object* parent) {
        // Never a template, even when the original is one; otherwise the copy could not become
        // active.
        Object& copy = Object::Allocate(original.m_Name, parent, false);
        copy.m_Tag = original.m_Tag;
        copy.m_Layer = original.m_Layer;
        copy.m_IsActiveSelf = original.m_IsActiveSelf;
        copy.m_LocalPosition = original.m_LocalPosition;
        copy.m_LocalRotation = original.m_LocalRotation;
        copy.m_LocalScale = original.m_LocalScale;
        m_Clones.Add(original, copy);
        for (const auto& component : original.m_Components) {
            Component& twin = copy.Attach(*component->m_Class);
            m_Clones.Add(*component, twin);
            m_Components.emplace_back(component.get(), &twin);
        }
        copy.m_Children.reserve(original.m_Children.size());
        for (const Object* child : original.m_Children) CopyTree(*child, &copy);
        return copy;
    }

    CloneMap m_Clones;
    std::vector<std::pair<const Component*, Component*>> m_Components;
};

Ref<Object> Instantiate(Ref<const Object> original, Object* parent) {
    return Cloner::Wake(Use<Cloner>().Clone(*original, parent));
}

Ref<Object> Instantiate(Ref<const Object> original, Vec3 position, Quat rotation, Object* parent) {
    Object& copy = Use<Cloner>().Clone(*original, parent);
    // Placed before waking, so that no hook sees the copy where the original's local transform
    // would put it.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    return Cloner::Wake(copy);
}

void InstantiateChildren(const Object& original) {
    Cloner::WakeChildrenAsRoots(Use<Cloner>().Clone(original, nullptr));
}

}  // namespace engine
