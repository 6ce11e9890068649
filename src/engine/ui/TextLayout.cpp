/*
 * Breaks text into lines measured in ems and finds the font size at which they lie inside a box.
 * `SetText` stores each letter's advance, `Wrap` rebuilds `m_Lines` from those letters through
 * `AddLine`, and `Fit` wraps at one trial size after another. Every trial overwrites the lines, so
 * the last `Wrap` must use the size that is kept.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/base/Text.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
/// Keeps a box made exactly as wide as its text from breaking it over a rounding error.
constexpr float kSlack = 1e-3f;
// Eight halvings leave 1/256 of the range: between 17.6 and 44 the result is within about 0.1.
constexpr int kFitSteps = 8;
/// Below this share of the wanted size, cutting a long word reads better than shrinking further.
constexpr float kSmallestWholeWords = 0.4f;

}  // namespace

std::string TextLayout::BreakablePath(std::string_view path) {
    std::string breakable;
    for (size_t at = 0; at < path.size(); ++at) {
        breakable += path[at];
        if (path[at] == '/' && at > 0) AppendUtf8(breakable, kBreakHere);
    }
    return breakable;
}

void TextLayout::SetText(std::string_view utf8, Font& font) {
    m_Letters.clear();
    while (!utf8.empty()) {
        const char32_t code = TakeCodePoint(utf8);
        if (code == U'\r') continue;
        const char32_t letter = code == U'\t' ? U' ' : code;
        // Line feeds and break marks take no width, so they never push a line over its limit.
        m_Letters.push_back({letter, letter == U'\n' || letter == kBreakHere ? 0 : font.Advance(letter)});
    }
    Wrap(kEndless);
}

void TextLayout::Wrap(float maxWidth, bool cutsWords) {
    m_Lines.clear();
    // The `<=` gives an empty text one empty line, and a final line feed one more. `Height` relies
    // on there being at least one line.
    for (size_t next = 0; next <= m_Letters.size();) next = AddLine(next, maxWidth + kSlack, cutsWords);
}

size_t TextLayout::AddLine(size_t begin, float maxWidth, bool cutsWords) {
    Line line{begin, begin, 0};
    Line wholeWords = line;
    for (; line.end < m_Letters.size() && m_Letters[line.end].code != U'\n'; ++line.end) {
        const Letter letter = m_Letters[line.end];
        if (letter.code == U' ' || letter.code == kBreakHere) {
            wholeWords = line;
        } else if (line.width + letter.advance > maxWidth) {
            // The space or mark at the break belongs to neither line, hence the + 1. A break at
            // `begin` does not count, as it would leave an empty line.
            if (wholeWords.end > begin) return m_Lines.emplace_back(wholeWords).end + 1;
            // No + 1 here, because the letter that did not fit opens the next line. Each line
            // takes at least one letter, so even a tiny width makes progress.
            if (cutsWords && line.end > begin) return m_Lines.emplace_back(line).end;
        }
        line.width += letter.advance;
    }
    return m_Lines.emplace_back(line).end + 1;
}

float TextLayout::Fit(Vec2 box, float size, bool wraps) {
    m_CutsWords = false;
    if (!wraps) {
        Wrap(kEndless);
        return std::min(size, LargestSizeIn(box));
    }
    const auto fitsAt = [&](float tried, bool cutsWords) {
        // A box 100 wide at size 20 holds 5 ems.
        Wrap(box.x / tried, cutsWords);
        return LargestSizeIn(box) >= tried * (1 - kSlack);
    };
    if (fitsAt(size, false)) return size;

    const float smallest = size * kSmallestWholeWords;
    // Words are cut only if whole ones still stick out at 40 percent of the size. The search then
    // starts near zero instead.
    const bool cutsWords = !fitsAt(smallest, false);
    float low = cutsWords ? size / (1 << kFitSteps) : smallest;
    float high = size;
    for (int step = 0; step < kFitSteps; ++step) {
        const float middle = (low + high) / 2;
        (fitsAt(middle, cutsWords) ? low : high) = middle;
    }
    // The last trial may have been one that failed, so the lines are made again for `low`.
    Wrap(box.x / low, cutsWords);
    // A line that ends on a letter, rather than on a space or a line feed, ends inside a word.
    m_CutsWords = std::ranges::any_of(m_Lines, [&](const Line& line) { return !EndsBetweenWords(line.end); });
    // The lines made for `low` may leave some room, which the size may still grow into.
    return std::min(size, LargestSizeIn(box));
}

bool TextLayout::EndsBetweenWords(size_t end) const {
    if (end >= m_Letters.size()) return true;
    const char32_t code = m_Letters[end].code;
    return code == U' ' || code == U'\n' || code == kBreakHere;
}

float TextLayout::Width() const {
    float width = 0;
    for (const Line& line : m_Lines) width = std::max(width, line.width);
    return width;
}

float TextLayout::LargestSizeIn(Vec2 box) const {
    const float width = Width();
    return std::min(width > 0 ? box.x / width : kEndless, box.y / Height());
}

}  // namespace engine
