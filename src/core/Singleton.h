#pragma once

#include <string>

#include "core/Engine.h"

/// How a manager stays single and outlives scene changes. `instance` is its static `Ref`.
namespace game {

/// For `WhenCreated`: the first copy lives for the whole run. A later one destroys its object, and gets false.
template <class T>
bool KeepFirst(Ref<T>& instance, T& manager) {
    if (instance) {
        manager.GetObject().DestroyNow();
        return false;
    }
    instance = manager;
    manager.GetObject().KeepAcrossScenes();
    return true;
}

/// For `WhenCreated`: the newest copy is the instance, and earlier ones live on.
template <class T>
void TakeOver(Ref<T>& instance, T& manager) {
    instance = manager;
    manager.GetObject().KeepAcrossScenes();
}

/// For `Instance`: makes the manager on an object of that name when none is alive.
template <class T>
Ref<T> MakeOnFirstUse(Ref<T>& instance, const char* objectName) {
    if (!instance) instance = Object::Create(objectName)->AddComponent<T>();
    return instance;
}

/// The base of a component that exists once: the one in the scene, or else one that it makes for the whole run.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() {
        if (!_instance) _instance = Object::FindComponent<T>();
        if (!_instance) MakeOnFirstUse(_instance, "[]")->GetObject().KeepAcrossScenes();
        return _instance;
    }
    static void SetInstance(Ref<T> instance) { _instance = instance; }

private:
    static inline Ref<T> _instance;
};

}  // namespace game
