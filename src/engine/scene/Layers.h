#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// One bit for each layer.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The named layers of content/layers.json, which lists for each the layers that it meets. Naming a pair on either
/// side is enough. The first, "Default", is where objects start.
class Layers {
public:
    static std::optional<int> Find(std::string_view name);
    /// Throws for an unknown name.
    static int Index(std::string_view name);
    static const std::string& Name(int layer);
    static LayerMask Mask(std::initializer_list<std::string_view> names);
    static LayerMask MetBy(int layer);
};

}  // namespace engine
