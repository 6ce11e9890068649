#include "services/VideoCard.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace game {

void VideoCard::Describe(Fields<VideoCard>& fields) {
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
    // TODO(#8): show the seconds and the progress once the interface has texts and images.
}

void VideoCard::Close() {
    if (!IsEnabled()) return;
    SetEnabled(false);
    // Not at once: the key press that closed it must not reach the screen below.
    GetObject().Destroy();
    closed(m_Watched >= m_Duration);
}

}  // namespace game
