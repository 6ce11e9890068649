#pragma once

#include "core/Engine.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

/// The boot screen. Its own animation fades it out and ends it.
class LoadingStart : public Component {
public:
    static void Describe(Fields<LoadingStart>& fields);

    void FadeOut();
    void OnDisappearAnimationDone() { GetObject().Destroy(); }
    /// Until it is gone, it covers the screens, and its taps go nowhere.
    static bool IsShowing() { return m_Instance && m_Instance->IsActive(); }

private:
    void WhenCreated() override;
    void WhenStarted() override;

    static inline Ref<LoadingStart> m_Instance;

    Ref<engine::Text> m_TextVersion;
    Ref<engine::CanvasGroup> m_CanvasGroup;
};

}  // namespace game
