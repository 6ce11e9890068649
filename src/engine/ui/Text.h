#pragma once

#include <string>

#include "engine/scene/Tintable.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

namespace engine {

/// The side of its own rectangle that a text sets to what it needs.
enum class TextFit { None, Width, Height };

/// Outlined text that wraps and shrinks until it lies inside its rectangle. A side of length 0 sets no limit.
class Text : public Widget, public Tintable {
public:
    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);
    Color GetColor() const override { return m_Color; }
    void SetColor(Color color) override { m_Color = color; }
    /// Canvas units to the em, before any shrinking.
    float FontSize() const { return m_Size; }
    void SetFontSize(float size);

    /// The width that its text, or another, takes at the full size without wrapping.
    float PreferredWidth() const { return PreferredWidth(m_Text); }
    float PreferredWidth(std::string_view text) const;
    /// The height that its text takes at the full size, wrapped to that width.
    float PreferredHeight(float width) const;
    /// What the lines cover as they are shown, in the object's own space.
    Rect ShownArea();
    /// Canvas units to the em as it is shown, after shrinking to fit.
    float ShownSize();
    /// Whether it had to break a word to fit.
    bool CutsWords();

    void Draw(Painter& painter) override;

private:
    void WhenEnabled() override { FitRect(); }
    void WhenResized() override;

    void Changed();
    void FitRect();
    void LayOut();
    void DrawLetters(Painter& painter, bool isOutline);

    std::string m_Text;
    float m_Size = 44;
    Color m_Color;
    Color m_Outline = Color::FromBytes(0x0b, 0x0e, 0x20);
    Anchor m_Align;
    bool m_Wraps = true;
    TextFit m_Fit = TextFit::None;
    float m_MaxWidth = 0;  ///< When it fits its width; 0 for none.

    TextLayout m_Layout;
    float m_ShownSize = 0;
    bool m_IsLaidOut = false;
};

}  // namespace engine
