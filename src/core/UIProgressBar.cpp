/*
 * Setters only store a share, and the bar is redrawn from it once a frame in `AfterFrame`, so a
 * glide, a jump and a resized frame all reach the screen by the same path.
 */
#include "core/UIProgressBar.h"

#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void UIProgressBar::Describe(Fields<UIProgressBar>& fields) {
    fields("m_FullProgressBar", &UIProgressBar::m_FullProgressBar);
    fields("m_ProgressBar", &UIProgressBar::m_ProgressBar);
    fields("m_TextProgress", &UIProgressBar::m_TextProgress);
    fields("m_FillType", &UIProgressBar::m_FillType);
    fields("duration", &UIProgressBar::duration);
}

void UIProgressBar::AfterFrame() {
    // Measured anew each frame, so the fill follows a change of layout: a full width of 200 at a
    // share of 0.25 gives 50.
    m_MaxProgressSize = std::abs(m_FullProgressBar->Size().x);
    UpdateProgressBar(m_CurrentProgress);
}

void UIProgressBar::UpdateProgressBar(float f) {
    m_ProgressBar->SetSizeDelta({m_MaxProgressSize * f, m_ProgressBar->SizeDelta().y});
}

void UIProgressBar::SetProgress(float f, std::function<void()> callback) {
    if (m_FillType == FillType::Instance) return SetProgress2(f);
    // The glide starts from the share reached so far, not from the last target.
    engine::Tween::Value(this, m_CurrentProgress, std::min(f, 1.0f), duration, [this](float now) {
        m_CurrentProgress = now;
    }).OnComplete(std::move(callback));
}

void UIProgressBar::SetProgress2(float f) { m_CurrentProgress = std::min(f, 1.0f); }

void UIProgressBar::SetTextProgress(std::string_view text) {
    if (m_TextProgress) m_TextProgress->SetText(text);
}

}  // namespace game
