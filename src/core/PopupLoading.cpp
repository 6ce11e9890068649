/*
 * Fills the texts of the loading cover: the version once at creation, and a tip that stays blank
 * until `Setup` draws a random one or `SetTip` is given one.
 */
#include "core/PopupLoading.h"

#include "config/GameData.h"
#include "core/Utilss.h"
#include "engine/ui/Text.h"

namespace game {

void PopupLoading::Describe(Fields<PopupLoading>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_TextTip", &PopupLoading::m_TextTip);
    fields("m_TextVersion", &PopupLoading::m_TextVersion);
}

void PopupLoading::WhenCreated() {
    Init(true);
    IsAvoidBackKey = true;
    m_TextVersion->SetText("v" + Utilss::GetVersionName());
    SetTip("");
}

void PopupLoading::Setup() { SetTip(GameData::Instance()->GetRandomGameTip()); }

void PopupLoading::SetTip(std::string_view tip) { m_TextTip->SetText(tip); }

}  // namespace game
