#pragma once

#include <cstdint>

namespace bench {

/// How often `operator new` has been called since the program began.
int64_t AllocationCount();

}  // namespace bench
