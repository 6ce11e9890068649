#pragma once

#include "core/Singleton.h"

namespace game {

/// Keeps its object, and the event bus on it, alive and single for the whole run.
class Managers : public Component {
public:
    static Ref<Managers> Instance() { return m_Instance; }

private:
    void WhenCreated() override { KeepFirst(m_Instance, *this); }

    static inline Ref<Managers> m_Instance;
};

}  // namespace game
