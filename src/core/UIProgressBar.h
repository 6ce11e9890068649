#pragma once

#include <functional>

#include "core/Engine.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// Whether a bar glides to a new value or jumps there.
enum class FillType { Timing, Instance };

/// A bar that shows a share from 0 to 1, with an optional label. More than 1 counts as 1.
class UIProgressBar : public Component {
public:
    static void Describe(Fields<UIProgressBar>& fields);

    /// The callback runs when the glide ends, so never on a bar that jumps.
    void SetProgress(float f, std::function<void()> callback = {});
    /// Both jump, whatever the fill type.
    void SetProgress2(float f);
    void ResetProgress(float f) { SetProgress2(f); }
    float GetProgress() const { return m_CurrentProgress; }

    void SetNewDuration(float seconds) { duration = seconds; }
    void SetTextProgress(std::string_view text);
    void UpdateProgressBar(float f);

private:
    void AfterFrame() override;

    Ref<engine::RectTransform> m_FullProgressBar;
    Ref<engine::RectTransform> m_ProgressBar;
    Ref<engine::Text> m_TextProgress;
    FillType m_FillType = FillType::Timing;
    float duration = 0.25f;  ///< Of a glide, in scaled seconds.

    float m_MaxProgressSize = 0;
    float m_CurrentProgress = 0;
};

}  // namespace game
