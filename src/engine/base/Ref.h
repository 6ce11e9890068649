#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

namespace detail {
/// For each slot, how often it has changed hands. A handle is good while its own count matches.
extern const uint32_t* g_SlotGenerations;
[[noreturn]] void ThrowEmptyRef(const char* where);
}  // namespace detail

/// Something that a `Ref` can point to, and that can own listeners, tweens and requests.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

    /// What error messages call it.
    virtual std::string DebugName() const;

protected:
    /// Empties every `Ref` to this, ahead of its destructor.
    void Expire();
    bool IsExpired() const { return m_Slot == 0; }

private:
    template <class>
    friend class Ref;
    friend class CloneMap;

    uint32_t m_Slot;
    uint32_t m_Generation;
};

/// A weak handle: it reads as empty once its target is destroyed, and using an empty one throws.
/// It converts to and from a plain pointer. `T` is `Tracked`, or an interface of something that is.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target) {
        if (const Tracked* tracked = AsTracked(target)) {
            m_Slot = tracked->m_Slot;
            m_Generation = tracked->m_Generation;
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
            : m_Target(other.Get()), m_Slot(other.m_Slot), m_Generation(other.m_Generation) {}

        T* Get() const { return detail::g_SlotGenerations[m_Slot] == m_Generation ? m_Target : nullptr; }
        operator T*() const { return Get(); }
        T& operator*() const { return *operator->(); }
        T* operator->() const {
            if (detail::g_SlotGenerations[m_Slot] != m_Generation) detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
            return m_Target;
        }

        /// The same target as another class or interface; empty if it is none.
        template <class U>
        Ref<U> As() const {
            return dynamic_cast<U*>(Get());
        }

    private:
        template <class>
        friend class Ref;

        static const Tracked* AsTracked(T* target) { return dynamic_cast<const Tracked*>(target); }

        T* m_Target = nullptr;
        uint32_t m_Slot = 0;
        uint32_t m_Generation = 0;
};

/// Whoever a callback belongs to: it is dropped once the owner is gone.
using Owner = Ref<const Tracked>;

}  // namespace engine
