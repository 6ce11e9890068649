/*
 * Shows the version on the boot screen, begins loading the init scene on start, and fades the
 * screen out when told to. The fade does not remove the object: until `OnDisappearAnimationDone`
 * destroys it, `IsShowing` can still answer yes.
 */
#include "core/LoadingStart.h"

#include "core/GUIManager.h"
#include "core/Utilss.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kFadeTime = 1;

}  // namespace

void LoadingStart::Describe(Fields<LoadingStart>& fields) {
    fields("m_TextVersion", &LoadingStart::m_TextVersion);
    fields("m_CanvasGroup", &LoadingStart::m_CanvasGroup);
    // Both are registered by name, so a rename has to reach whatever calls them by it.
    fields.Operation("FadeOut", &LoadingStart::FadeOut);
    fields.Operation("OnDisappearAnimationDone", &LoadingStart::OnDisappearAnimationDone);
}

void LoadingStart::WhenCreated() {
    m_Instance = this;
    m_TextVersion->SetText("v" + Utilss::GetVersionName());
}

void LoadingStart::WhenStarted() { GUIManager::Instance()->LoadInitScene(); }

void LoadingStart::FadeOut() {
    Log::Info("Fade out");
    engine::Tween::Fade(m_CanvasGroup, 0, kFadeTime).Eased(engine::Ease::Flash);
}

}  // namespace game
