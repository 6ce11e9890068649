/*
 * Answers questions about layers from a table built out of layers.json. A layer's index is its
 * place among the file's members and also its bit in a `LayerMask`. Lookups by name search the
 * list of names, and those by index throw when it is out of range.
 */
#include "engine/scene/Layers.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct LayerTable {
    LayerTable() {
        const Data file = Data::FromFile("layers.json");
        // All names are gathered first, since a layer may list one that comes later.
        for (const auto& [name, others] : file.Members()) names.emplace_back(name);
        if (names.size() > met.size()) file.Fail("has too many layers");
        for (const auto& [name, others] : file.Members()) {
            for (const Data& item : others.Items()) {
                const auto other = Find(item.Text());
                if (!other) item.Fail("is an unknown layer");
                // Sets both directions: if layer 0 lists layer 2, `met[0]` gains 4 and `met[2]`
                // gains 1.
                met[*Find(name)] |= 1u << *other;
                met[*other] |= 1u << *Find(name);
            }
        }
    }

    std::optional<int> Find(std::string_view name) const {
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? std::nullopt : std::optional<int>(found - names.begin());
    }

    std::vector<std::string> names;
    std::array<LayerMask, 32> met{};
};

}  // namespace

std::optional<int> Layers::Find(std::string_view name) { return Use<LayerTable>().Find(name); }

int Layers::Index(std::string_view name) {
    if (const auto layer = Find(name)) return *layer;
    throw ContentError(fmt::format("there is no layer \"{}\"", name));
}

const std::string& Layers::Name(int layer) { return Use<LayerTable>().names.at(layer); }

// Layers 0 and 3 give 1 | 8 = 9. An empty list gives 0, and an unknown name throws.
LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view name : names) mask |= 1u << Index(name);
    return mask;
}

LayerMask Layers::MetBy(int layer) { return Use<LayerTable>().met.at(layer); }

}  // namespace engine
