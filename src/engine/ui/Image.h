#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Tintable.h"
#include "engine/ui/Widget.h"

namespace engine {

/// How an image that is partly filled grows: from the left, the right or the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, FromRight, Vertical, Radial };

/// A picture in the interface, or a plain colour when it has no sprite. A sprite with a border is nine-sliced; any
/// other keeps its shape in the middle of the rectangle.
class Image : public Widget, public Tintable {
public:
    static void Describe(Fields<Image>& fields);

    const Sprite& GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite) { m_Sprite = std::move(sprite); }
    Color GetColor() const override { return m_Color; }
    void SetColor(Color color) override { m_Color = color; }
    void SetFillAmount(float amount) { m_Fill = Clamp01(amount); }
    void SetBlocks(bool blocks) { m_Blocks = blocks; }

    void Draw(Painter& painter) override;
    bool TakesHits() const override { return m_Blocks; }

private:
    void DrawSliced(Painter& painter, const Sprite& sprite, const Rect& area) const;
    void DrawRadial(Painter& painter, const TextureRegion& region, const Rect& area) const;
    /// Draws as much of one piece of the whole picture as is filled.
    void DrawPiece(Painter& painter, const TextureRegion& region, const Rect& piece, const Rect& whole) const;
    Rect FilledPart(const Rect& whole) const;
    Pixel ShadeAt(const Painter& painter, float height) const;

    Sprite m_Sprite;
    Sprite m_DisabledSprite;
    Color m_Color;
    std::array<Color, 2> m_Gradient;  ///< Top and bottom.
    float m_Fill = 1;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    float m_BorderScale = 1;
    bool m_Stretches = false;
    bool m_IsAdditive = false;
    bool m_Blocks = false;
};

}  // namespace engine
