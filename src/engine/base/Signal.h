#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Fault.h"
#include "engine/base/Ref.h"

namespace engine {

/// Listeners that are called in the order added, each for as long as its owner lives. A listener may add and remove
/// listeners; one that is added during a call is first heard in the next.
template <class... Args>
class Signal {
public:
    void Add(Owner owner, std::function<void(Args...)> listener) {
        DropOrphans();
        m_Listeners.push_back({owner, std::make_unique<std::function<void(Args...)>>(std::move(listener))});
    }

    void Remove(const Tracked* owner) {
        for (Listener& listener : m_Listeners) {
            if (listener.owner == owner) listener.owner = nullptr;
        }
    }

    void Clear() {
        for (Listener& listener : m_Listeners) listener.owner = nullptr;
    }

    void operator()(Args... args) {
        ++m_CallDepth;
        for (size_t i = 0, count = m_Listeners.size(); i < count; ++i) {
            const Owner owner = m_Listeners[i].owner;
            if (owner) Guard(owner, "a listener", [&] { (*m_Listeners[i].call)(args...); });
        }
        --m_CallDepth;
        DropOrphans();
    }

private:
    struct Listener {
        Owner owner;
        std::unique_ptr<std::function<void(Args...)>> call;  ///< Stays put while the list grows under it.
    };

    void DropOrphans() {
        if (m_CallDepth == 0) std::erase_if(m_Listeners, [](const Listener& listener) { return !listener.owner; });
    }

    std::vector<Listener> m_Listeners;
    int m_CallDepth = 0;
};

}  // namespace engine
