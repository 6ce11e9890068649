/*
 * Smooths the frame time and rewrites a label with it every frame, sizing the label to the canvas
 * each time so that it follows a resize.
 */
#include "dev/FPSMonitor.h"

#include "engine/app/FramePacer.h"
#include "engine/base/Text.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr int kHeightPercent = 2;

}  // namespace

void FPSMonitor::WhenCreated() {
    m_Label = engine::Instantiate(engine::Templates::Load("Dev/FrameTime"), &GetObject())->GetComponent<engine::Text>();
    Show();
}

void FPSMonitor::EachFrame() {
    // Moves a tenth of the way to the newest frame time, so one slow frame barely shows: from 10
    // ms, a frame of 50 ms gives 14.
    deltaTime = engine::Lerp(deltaTime, engine::Use<engine::FrameTime>().seconds, kSmoothing);
    Show();
}

void FPSMonitor::Show() {
    const int screenHeight = engine::RoundToInt(engine::RectTransform::Of(GetObject()).Size().y);
    // Integer arithmetic rounds down: a height of 1080 gives 21.
    const auto height = static_cast<float>(screenHeight * kHeightPercent / 100);
    engine::RectTransform::Of(m_Label->GetObject()).SetLength(1, height);
    m_Label->SetFontSize(height);
    m_Label->SetText(engine::Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime));
}

}  // namespace game
