#pragma once

#include "engine/scene/Tintable.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Fades or tints an object and all below it, and can let the pointer through them.
class CanvasGroup : public Widget, public Tintable {
public:
    static void Describe(Fields<CanvasGroup>& fields) {
        fields("alpha", &CanvasGroup::m_Alpha);
        fields("tint", &CanvasGroup::m_Tint);
        fields("blocks", &CanvasGroup::m_Blocks);
    }

    Color GetColor() const override { return m_Tint.WithAlpha(m_Alpha); }
    void SetColor(Color color) override {
        m_Tint = color;
        m_Alpha = color.a;
    }
    /// Without it, nothing in the group is hit.
    void SetBlocks(bool blocks) { m_Blocks = blocks; }

    void Affect(Surroundings& surroundings) const override {
        surroundings.tint = surroundings.tint * m_Tint.WithAlpha(Clamp01(m_Alpha));
        surroundings.takesHits &= m_Blocks;
    }

private:
    float m_Alpha = 1;
    Color m_Tint;
    bool m_Blocks = true;
};

}  // namespace engine
