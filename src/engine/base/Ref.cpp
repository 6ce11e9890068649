/*
 * Hands out the numbered slots through which a `Ref` learns that its target is gone. A `Tracked`
 * takes a slot and copies its generation; `Expire` raises the slot's generation, so older handles
 * stop matching, and then frees the slot for reuse.
 */
#include "engine/base/Ref.h"

#include <fmt/core.h>

#include <stdexcept>
#include <vector>

#include "engine/base/Fault.h"

namespace engine {
namespace {

// Slot 0 is what empty handles point to; its generation is never theirs, 0.
constexpr uint32_t kFirstGeneration = 1;

struct Slots {
    std::vector<uint32_t> generations{kFirstGeneration};
    std::vector<uint32_t> unused;
};

Slots& AllSlots() {
    // Never destroyed: statics of other files may die after it.
    static union Immortal {
        Slots slots;
        Immortal() : slots() {}
        ~Immortal() {}
    } immortal;
    return immortal.slots;
}

}  // namespace

// Valid before any `Tracked` exists: an empty handle reads slot 0, finds 1 instead of its own 0,
// and is empty.
constinit const uint32_t* detail::g_SlotGenerations = &kFirstGeneration;

void detail::ThrowEmptyRef(const char* where) {
    std::string_view type = where;
    // Cuts the type out of the compiler's function signature: `[T = Door]` leaves `Door`.
    type.remove_prefix(type.find("T = ") + 4);
    throw std::runtime_error(fmt::format("used a missing or destroyed {}", type.substr(0, type.find_first_of(";]"))));
}

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        m_Slot = slots.generations.size();
        slots.generations.push_back(kFirstGeneration);
        // Growing the vector may move its storage, so the pointer that handles read must follow.
        detail::g_SlotGenerations = slots.generations.data();
    } else {
        m_Slot = slots.unused.back();
        slots.unused.pop_back();
    }
    m_Generation = slots.generations[m_Slot];
}

std::string Tracked::DebugName() const { return ClassName(typeid(*this)); }

void Tracked::Expire() {
    if (IsExpired()) return;
    ++AllSlots().generations[m_Slot];
    AllSlots().unused.push_back(m_Slot);
    // Slot 0 marks this as expired, so the destructor's call does nothing after an early one.
    m_Slot = m_Generation = 0;
}

}  // namespace engine
