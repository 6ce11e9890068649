#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Registry.h"

namespace engine {

class Component;

/// What stays as it is when an object gets a new parent.
enum class Keep { World, Local };
/// Whether a search also looks at inactive objects.
enum class Include { Active, Inactive };

/// A thing in the world: a name, a place in the tree, a transform, and the components that make it what it is.
class Object final : public Tracked {
    struct Passkey {};

public:
    explicit Object(Passkey);
    ~Object() override;

    /// A new, empty, active object.
    static Ref<Object> Create(std::string name, Object* parent = nullptr);

    /// These look through the active objects of the whole world, in tree order.
    static Ref<Object> Find(std::string_view name);
    template <class T>
    static Ref<T> FindComponent() {
        return static_cast<T*>(FindInWorld(&detail::CastComponent<T>));
    }

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    const std::string& Tag() const { return m_Tag; }
    bool HasTag(std::string_view tag) const { return m_Tag == tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    /// An index into `Layers`.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    /// Part of a template: it can be read and instantiated, but is never active itself.
    bool IsTemplate() const { return m_IsTemplate; }

    // Life

    /// Active itself, and so are all above it.
    bool IsActive() const { return m_IsActive; }
    bool IsActiveSelf() const { return m_IsActiveSelf; }
    void SetActive(bool active);
    /// At the end of this tick, or of the one in which `delay` scaled seconds have passed.
    void Destroy(float delay = 0);
    /// At once. The memory stays until the end of the tick, so a caller's `this` remains valid.
    void DestroyNow();
    /// Makes it a root that scene changes leave alone.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const { return m_IsKept; }

    // Tree (ObjectTree.cpp)

    Ref<Object> Parent() const { return m_Parent; }
    Object& Root();
    /// Null makes it a root. It becomes the last child.
    void SetParent(Object* parent, Keep keep = Keep::World);
    /// True for the object itself too.
    bool IsUnder(const Object& ancestor) const;
    /// A view that any change to the children spoils: copy it before destroying or moving them.
    std::span<Object* const> Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Object& ChildAt(int index) const { return *m_Children.at(index); }
    /// Follows a path such as "Body/Arm" or "../Label", through inactive objects too.
    Ref<Object> Child(std::string_view path) const;
    /// The first of that name at any depth.
    Ref<Object> Descendant(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

    // Transform (ObjectTransform.cpp)

    Vec3 LocalPosition() const { return m_LocalPosition; }
    Quat LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(m_LocalRotation); }
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const;
    Quat Rotation() const { return Placement().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a turned child sits under an unevenly scaled parent.
    Vec3 WorldScale() const { return Placement().scale; }
    const Mat4& WorldMatrix() const { return Placement().matrix; }
    /// Changes whenever the object has moved, turned or been scaled in the world, also through a parent.
    uint32_t TransformVersion() const { return Placement().version; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Keeps its rotation when given no direction.
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point) { SetForward(point - Position()); }
    /// Turns about its own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(glm::normalize(m_LocalRotation * Euler(angles))); }
    Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
    Vec3 WorldToLocal(Vec3 point) const;

    // Components. `T` may be a base class or an interface.

    std::span<const std::unique_ptr<Component>> Components() const { return m_Components; }
    /// On an active object the new component's `WhenCreated` runs before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(ClassOf<T>()));
    }
    Component& AddComponent(ComponentClass& info);
    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(FindOwn(&detail::CastComponent<T>));
    }
    /// Looks at this object, active or not, and then below it.
    template <class T>
    Ref<T> GetComponentInChildren(Include include = Include::Active) const {
        return static_cast<T*>(FindBelow(&detail::CastComponent<T>, include, nullptr));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::Active) const {
        std::vector<void*> found;
        FindBelow(&detail::CastComponent<T>, include, &found);
        std::vector<Ref<T>> components;
        for (void* component : found) components.push_back(static_cast<T*>(component));
        return components;
    }
    /// Looks at this object and then above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return static_cast<T*>(FindAbove(&detail::CastComponent<T>));
    }
    /// Calls a named operation on each component that has it. False when none has.
    bool Call(std::string_view operation, double argument = 0);

private:
    friend class Component;
    friend class Cloner;
    friend class TemplateBuilder;
    friend class World;

    struct WorldPlacement {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        uint32_t version = 0;
    };

    /// Made without waking anything: it is not active until `RefreshActivity`.
    static Object& Allocate(std::string name, Object* parent, bool isTemplate);
    Component& Attach(ComponentClass& info);
    std::vector<Object*>& Siblings() const;
    void Unlink();
    void RefreshActivity();
    void UpdateActiveFlags(std::vector<Component*>& changed);
    void CollectComponents(std::vector<Component*>& components) const;
    bool SayFarewells();
    void Bury();
    void NotifyChildrenChanged();

    const WorldPlacement& Placement() const {
        if (m_IsPlacementStale) UpdatePlacement();
        return m_Placement;
    }
    void UpdatePlacement() const;
    void MarkMoved();

    void* FindOwn(detail::Caster cast) const;
    void* FindBelow(detail::Caster cast, Include include, std::vector<void*>* all) const;
    void* FindAbove(detail::Caster cast) const;
    static void* FindInWorld(detail::Caster cast);

    Object* m_Parent = nullptr;
    std::vector<Object*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    bool m_IsActiveSelf = true;
    bool m_IsActive = false;
    bool m_IsDying = false;
    bool m_IsTemplate = false;
    bool m_IsKept = false;
    mutable bool m_IsPlacementStale = true;  ///< If set, it is set on all below as well.
    int m_Layer = 0;
    Vec3 m_LocalPosition;
    Quat m_LocalRotation = kNoRotation;
    Vec3 m_LocalScale = kOne;
    mutable WorldPlacement m_Placement;
    std::string m_Name;
    std::string m_Tag;
    size_t m_StoreIndex = 0;
};

}  // namespace engine
