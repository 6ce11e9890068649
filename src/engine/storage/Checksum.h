#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The CRC-32 of the bytes (that of zip files), continued from an earlier one.
uint32_t Crc32(std::string_view bytes, uint32_t crc = 0);

}  // namespace engine
