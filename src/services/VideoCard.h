#pragma once

#include "core/Engine.h"
#include "engine/base/Signal.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// What the player watches in place of a rewarded video: a card over the whole screen that counts down in real time and
/// then closes. Its close button and the back key end it early.
class VideoCard : public Component {
public:
    static void Describe(Fields<VideoCard>& fields);
    /// While one is, the back key belongs to it.
    static bool IsShowing() { return m_Instance; }

    void SetPaused(bool paused) { m_IsPaused = paused; }

    /// Raised once, with whether it was watched to the end.
    engine::Signal<bool> closed;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void ShowTimeLeft();
    void Close();

    static inline Ref<VideoCard> m_Instance;

    Ref<engine::Text> m_Seconds;
    Ref<engine::Image> m_Progress;
    Ref<Object> m_Rays;
    float m_Duration = 3;  ///< Seconds.
    float m_Watched = 0;
    bool m_IsPaused = false;
};

}  // namespace game
