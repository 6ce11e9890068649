/*
 * Finds the SVG text for a sprite's path: a file of that name comes first, then a member of the
 * sets in its folder, whose layers are composed into one new SVG. Layers are read through the same
 * lookup, so a layer may itself be a member of a set. Each folder's sets are read once and kept.
 */
#include "engine/render/SpriteSets.h"

#include <fmt/core.h>

#include "engine/base/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr int kCanvas = 128;

/// What stands between a file's opening and closing tags.
std::string ReadShapes(const Data& name, SpriteSets& sets) {
    const auto svg = sets.ReadSvg(name.Text());
    if (!svg) name.Fail("names no sprite");
    // The opening svg tag must come first in the text, since whatever precedes the first '>' is
    // taken for it.
    const size_t start = svg->find('>') + 1;
    return svg->substr(start, svg->rfind("</svg>") - start);
}

std::string ComposeLayer(const Data& layer, size_t index, SpriteSets& sets) {
    const bool isPlain = layer.IsText();
    std::string shapes = ReadShapes(isPlain ? layer : layer["svg"], sets);
    // Layers may use the same ids, so each gets its own prefix: in layer 1, "a" becomes "l1a" and
    // url(#a) becomes url(#l1a).
    shapes = Replace(shapes, " id=\"", fmt::format(" id=\"l{}", index));
    shapes = Replace(shapes, "url(#", fmt::format("url(#l{}", index));
    if (!isPlain) {
        for (const auto& [key, value] : layer.Members()) {
            // The quotes are part of the match, so the key "a" fills "$a" but leaves "$ab" alone.
            if (value.IsText())
                shapes = Replace(shapes, fmt::format("\"${}\"", key), fmt::format("\"{}\"", value.Text()));
        }
    }
    if (const size_t at = shapes.find('$'); at != shapes.npos) {
        layer.Fail("gives no value for " + shapes.substr(at, shapes.find('"', at) - at));
    }
    // `at` counts from the canvas's middle, and SVG applies the rightmost step first, so a layer
    // turns and scales about its own middle. With `at` (10, 0) and scale 0.5, the point (64, 64)
    // lands on (74, 64) and the corner (0, 0) on (42, 32).
    const Vec2 at = layer.Get("at", Vec2(0)) + kCanvas / 2.0f;
    return fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale({}) translate(-{} -{})">{}</g>)svg", at.x,
                       at.y, layer.Get("turn", 0.0f), layer.Get("scale", 1.0f), kCanvas / 2, kCanvas / 2, shapes);
}

}  // namespace

std::optional<std::string> SpriteSets::ReadSvg(std::string_view path) {
    if (auto file = Content::Read(fmt::format("{}/{}.svg", Sprite::kContentFolder, path))) return file;
    const size_t slash = path.rfind('/');
    if (slash == path.npos) return std::nullopt;
    const Members& members = MembersOf(path.substr(0, slash));
    const auto member = members.find(path.substr(slash + 1));
    if (member == members.end()) return std::nullopt;

    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">)", kCanvas);
    const std::vector<Data> layers = member->second.Items();
    for (size_t i = 0; i < layers.size(); ++i) svg += ComposeLayer(layers[i], i, *this);
    return svg + "</svg>";
}

const SpriteSets::Members& SpriteSets::MembersOf(std::string_view folder) {
    if (const auto known = m_Folders.find(folder); known != m_Folders.end()) return known->second;
    Members members;
    const std::string contentFolder = fmt::format("{}/{}", Sprite::kContentFolder, folder);
    for (const std::string& file : Content::List(contentFolder)) {
        if (!file.ends_with(".set.json")) continue;
        const Data set = Data::FromFile(contentFolder + "/" + file);
        // `emplace` keeps what is there: of two members with one name, the first that is read
        // wins.
        for (const auto& [name, layers] : set.Members()) members.emplace(name, layers);
    }
    return m_Folders.emplace(folder, std::move(members)).first->second;
}

}  // namespace engine
