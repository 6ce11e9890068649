#pragma once

#include <string>
#include <string_view>

namespace engine {

class Data;

/// An effect or a piece of music, or none. A template names it by its recipe: "effects/click" is
/// content/sounds/effects/click.json, which the build renders.
class Sound {
public:
    static constexpr std::string_view kContentFolder = "sounds";

    Sound() = default;
    /// Throws `ContentError` when there is no such recipe.
    static Sound Load(std::string_view path);
    /// A path as for `Load`; null and "" are none.
    static Sound FromData(const Data& data);

    explicit operator bool() const { return !m_Path.empty(); }
    bool operator==(const Sound&) const = default;
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

}  // namespace engine
