/*
 * Lays a text out within its rectangle and draws it letter by letter. A change of text, size or
 * rectangle only marks the layout as stale; LayOut redoes it when a size, an area or the drawing
 * asks for it. With a fit set, the text in turn sets its rectangle's width or height.
 */
#include "engine/ui/Text.h"

#include "engine/render/Screen.h"
#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"

namespace engine {
namespace {

constexpr float kNoLimit = 1e6f;

// Zero or less means no limit, so a maximum width left at 0 does not squeeze the text.
float Limit(float length) { return length > 0 ? length : kNoLimit; }

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields("text", &Text::m_Text);
    fields("size", &Text::m_Size);
    fields("color", &Text::m_Color);
    fields("outline", &Text::m_Outline);
    fields("align", &Text::m_Align);
    fields("wrap", &Text::m_Wraps);
    fields("fit", &Text::m_Fit);
    fields("maxWidth", &Text::m_MaxWidth);
}

void Text::SetText(std::string_view text) {
    if (m_Text == text) return;
    m_Text = text;
    Changed();
}

void Text::SetFontSize(float size) {
    if (std::exchange(m_Size, size) != size) Changed();
}

void Text::Changed() {
    m_IsLaidOut = false;
    FitRect();
}

void Text::WhenResized() {
    m_IsLaidOut = false;
    // Wrapping makes the height depend on the width, while the preferred width does not depend on
    // the rectangle. Setting the height leads back here, until SetLength finds the change too
    // small.
    if (m_Fit == TextFit::Height) FitRect();
}

float Text::PreferredWidth(std::string_view text) const {
    TextLayout layout;
    layout.SetText(text, Use<Font>());
    return layout.Width() * m_Size;
}

float Text::PreferredHeight(float width) const {
    TextLayout layout;
    layout.SetText(m_Text, Use<Font>());
    const float size = layout.Fit({Limit(width), kNoLimit}, m_Size, m_Wraps);
    return layout.Height() * size;
}

void Text::FitRect() {
    m_IsLaidOut = false;
    if (m_Fit == TextFit::None) return;
    if (m_Fit == TextFit::Width) return GetRect().SetLength(0, std::min(PreferredWidth(), Limit(m_MaxWidth)));
    GetRect().SetLength(1, ShownArea().Size().y);
}

void Text::LayOut() {
    // Asked before the flag is read: the question may place the rectangle, and WhenResized then
    // clears the flag.
    const Vec2 size = GetRect().Size();
    if (std::exchange(m_IsLaidOut, true)) return;
    m_Layout.SetText(m_Text, Use<Font>());
    m_ShownSize = m_Layout.Fit({Limit(size.x), m_Fit == TextFit::Height ? kNoLimit : Limit(size.y)}, m_Size, m_Wraps);
}

Rect Text::ShownArea() {
    LayOut();
    const Vec2 size = Vec2(m_Layout.Width(), m_Layout.Height()) * m_ShownSize;
    // Puts the block's aligned point on the same point of the rectangle: in one from -100 to 100,
    // a block 60 wide starts at -30 when centred and at 40 when aligned right.
    const Vec2 corner = GetRect().Area().At(m_Align.min) - size * m_Align.min;
    return {corner, corner + size};
}

float Text::ShownSize() {
    LayOut();
    return m_ShownSize;
}

bool Text::CutsWords() {
    LayOut();
    return m_Layout.CutsWords();
}

void Text::Draw(Painter& painter) {
    if (m_Text.empty() || m_Color.a <= 0) return;
    // All outlines first, or one would cut into the letter before it.
    if (m_Outline.a > 0) DrawLetters(painter, true);
    DrawLetters(painter, false);
}

void Text::DrawLetters(Painter& painter, bool isOutline) {
    // Comes first because it brings m_Layout and m_ShownSize up to date, which everything below
    // reads.
    const Rect block = ShownArea();
    const float em = m_ShownSize;
    Font& font = Use<Font>();
    // The object's scale is left out, so that a pop or a pulse rasterises nothing.
    const int rasterSize = Font::RasterSizeFor(em * Use<Screen>().PixelsPerCanvasUnit());
    // The outline shows through a faded face, so it fades faster.
    const float opacity = m_Color.a * painter.Around().tint.a;
    // For an opaque outline round a face at 0.5, with no tint, the alpha handed to Shade is 0.5 *
    // 0.5 = 0.25.
    const Pixel color = painter.Shade(isOutline ? m_Outline.WithAlpha(m_Outline.a * m_Color.a * opacity) : m_Color);

    Vec2 pen(0, block.max.y - TextLayout::kFirstBaseline * em);
    for (const TextLayout::Line& line : m_Layout.Lines()) {
        // Each line is aligned by its own width within the block, which is as wide as the layout.
        pen.x = block.min.x + (block.Size().x - line.width * em) * m_Align.min.x;
        for (size_t i = line.begin; i < line.end; ++i) {
            const TextLayout::Letter letter = m_Layout.Letters()[i];
            if (letter.code == TextLayout::kBreakHere) continue;
            const Font::Glyph& glyph = font.GetGlyph(letter.code, rasterSize);
            const auto& [region, area] = isOutline ? glyph.outline : glyph.face;
            // A glyph without a picture draws nothing but still moves the pen on.
            if (region.texture) painter.Quad(region, {pen + area.min * em, pen + area.max * em}, color, color);
            pen.x += letter.advance * em;
        }
        pen.y -= TextLayout::kLineHeight * em;
    }
}

}  // namespace engine
