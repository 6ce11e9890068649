/*
 * Turns the text of a colour into a `Color`, or into nothing if its form is wrong.
 */
#include "engine/base/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Five digits get width 2 and so 2 channels, and 2 * 2 is not 5: refused.
    const size_t width = text.size() > 4 ? 2 : 1;
    const size_t channels = text.size() / width;
    if (channels * width != text.size() || channels < 3 || channels > 4) return std::nullopt;

    unsigned bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < channels; ++i) {
        const char* digits = text.data() + i * width;
        if (std::from_chars(digits, digits + width, bytes[i], 16).ptr != digits + width) return std::nullopt;
        // One digit stands for itself doubled: 0xf * 0x11 is 0xff.
        if (width == 1) bytes[i] *= 0x11;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace engine
