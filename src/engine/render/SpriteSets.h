#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Data.h"

namespace engine {

/// Sprites that are put together from other SVG files, recoloured and placed, as the "*.set.json" files of their folder
/// say. A family of icons then needs each shape only once.
class SpriteSets {
public:
    /// The text of an SVG file, or of a member of a set. Throws `ContentError` for a broken one.
    std::optional<std::string> ReadSvg(std::string_view path);

private:
    using Members = std::map<std::string, Data, std::less<>>;

    const Members& MembersOf(std::string_view folder);

    std::map<std::string, Members, std::less<>> m_Folders;
};

}  // namespace engine
