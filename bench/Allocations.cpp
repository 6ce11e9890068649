/*
 * Replaces the global `operator new` and `operator delete` with malloc and free, counting every
 * allocation in an atomic that `AllocationCount` reads.
 */
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int64_t> g_Count = 0;

}  // namespace

int64_t bench::AllocationCount() { return g_Count; }

void* operator new(size_t size) {
    g_Count.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for failure.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
