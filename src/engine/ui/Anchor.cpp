/*
 * Reads anchors and insets from data, in their short and long forms, and brings both to a min and
 * a max. Four numbers do not mean the same in both: an anchor has its bottom second, insets have
 * their top there.
 */
#include "engine/ui/Anchor.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Anchor> kNamedAnchors[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill-width", {{0, 0.5f}, {1, 0.5f}}},   {"fill-height", {{0.5f, 0}, {0.5f, 1}}},
    {"top-edge", {{0, 1}, {1, 1}}},           {"bottom-edge", {{0, 0}, {1, 0}}},
    {"left-edge", {{0, 0}, {0, 1}}},          {"right-edge", {{1, 0}, {1, 1}}},
};

std::vector<float> TwoOrFourNumbers(const Data& data) {
    const auto numbers = data.As<std::vector<float>>();
    if (numbers.size() != 2 && numbers.size() != 4) data.Fail("must have 2 or 4 numbers");
    return numbers;
}

}  // namespace

Anchor Anchor::FromData(const Data& data) {
    if (!data.IsText()) {
        const auto numbers = TwoOrFourNumbers(data);
        // The last two numbers make the max. For [x, y] they are the first two again, so min
        // equals max and neither axis stretches.
        return {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
    }
    // Gathers the names passed over, so that a failed search can list them all.
    std::string known;
    for (const auto& [name, anchor] : kNamedAnchors) {
        if (name == data.Text()) return anchor;
        (known += ' ') += name;
    }
    data.Fail("must be one of:" + known);
}

Insets Insets::FromData(const Data& data) {
    if (data.IsNumber()) return {Vec2(data.As<float>()), Vec2(data.As<float>())};
    const auto numbers = TwoOrFourNumbers(data);
    // [1, 2, 3, 4] gives min (1, 4) and max (3, 2), and [1, 2] gives (1, 2) for both.
    return {{numbers[0], numbers.back()}, {numbers[numbers.size() - 2], numbers[1]}};
}

}  // namespace engine
