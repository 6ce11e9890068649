#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Font;

/// A text broken into lines. Lengths are in ems, so one layout serves every size that breaks the same way.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.18f;
    /// From the top of the block to the first baseline; it puts capitals in the middle of a one-line block.
    static constexpr float kFirstBaseline = 0.855f;
    /// An invisible space: a line may break there, as at a space, where a long word such as a file's path allows it.
    static constexpr char32_t kBreakHere = U'\u200B';
    /// A file's path that may break after any of its folders, though not after the root: a line of a message would
    /// end in a lone "/".
    static std::string BreakablePath(std::string_view path);

    struct Letter {
        char32_t code;
        float advance;
    };
    struct Line {
        size_t begin, end;  ///< Into `Letters()`.
        float width;
    };

    /// Leaves the text broken at its line feeds only.
    void SetText(std::string_view utf8, Font& font);
    /// Breaks between words, and at `kBreakHere`. A word wider than `maxWidth` sticks out, or is cut when `cutsWords`.
    void Wrap(float maxWidth, bool cutsWords = false);
    /// Breaks the text for a box and returns the largest font size, up to `size`, at which it lies inside.
    float Fit(Vec2 box, float size, bool wraps);
    /// Whether the last `Fit` had to break a word to make the text lie inside.
    bool CutsWords() const { return m_CutsWords; }

    const std::vector<Letter>& Letters() const { return m_Letters; }
    const std::vector<Line>& Lines() const { return m_Lines; }
    float Width() const;
    float Height() const { return 1 + static_cast<float>(m_Lines.size() - 1) * kLineHeight; }

private:
    /// Adds the line that starts at `begin` and returns where the next one does.
    size_t AddLine(size_t begin, float maxWidth, bool cutsWords);
    float LargestSizeIn(Vec2 box) const;
    /// Whether a line that ends before this letter ends between words.
    bool EndsBetweenWords(size_t end) const;

    std::vector<Letter> m_Letters;
    std::vector<Line> m_Lines{Line{}};
    bool m_CutsWords = false;
};

}  // namespace engine
