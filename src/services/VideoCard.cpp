/*
 * Counts unpaused, unscaled time up to the card's duration and redraws the countdown from it each
 * frame. Reaching the end, the back key and the close button all lead to Close, which reports
 * whether the full time was watched.
 */
#include "services/VideoCard.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kRaysSpeed = 20;  ///< Degrees per second.

}  // namespace

void VideoCard::Describe(Fields<VideoCard>& fields) {
    fields("m_Seconds", &VideoCard::m_Seconds);
    fields("m_Progress", &VideoCard::m_Progress);
    fields("m_Rays", &VideoCard::m_Rays);
    fields("m_Duration", &VideoCard::m_Duration);
    fields.Operation("Close", &VideoCard::Close);
}

void VideoCard::WhenCreated() {
    m_Instance = this;
    GetObject().KeepAcrossScenes();
    ShowTimeLeft();
}

void VideoCard::EachFrame() {
    if (m_IsPaused) return;
    m_Watched += Time::UnscaledDelta();
    ShowTimeLeft();
    if (m_Watched >= m_Duration || engine::Use<engine::Input>().WasPressed(engine::Key::Escape)) Close();
}

void VideoCard::ShowTimeLeft() {
    // Rounding up keeps the last second at 1 until time runs out. With 0.6 of 3 seconds watched,
    // it shows 3, a bar at 0.2 and rays turned by -12 degrees.
    m_Seconds->SetText(std::to_string(static_cast<int>(std::ceil(m_Duration - m_Watched))));
    m_Progress->SetFillAmount(m_Watched / m_Duration);
    m_Rays->SetLocalEulerAngles({0, 0, -kRaysSpeed * m_Watched});
}

void VideoCard::Close() {
    // Disabling the component makes a second call return here, so closed is raised once.
    if (!IsEnabled()) return;
    SetEnabled(false);
    // Not at once: the key press that closed it must not reach the screen below.
    GetObject().Destroy();
    closed(m_Watched >= m_Duration);
}

}  // namespace game
