#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/SpriteManager.h"
#include "core/UICanvas.h"
#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/Mail.h"

namespace game {

/// One letter in the mailbox's list.
class UIMailItem : public Component {
public:
    static void Describe(Fields<UIMailItem>& fields);

    /// How long ago that universal time was, as in "5m ago".
    static std::string CalculateSecond(engine::DateTime date);

    void Setup(std::shared_ptr<Mail> mail);
    void OpenMailDetail();
    void DeleteMail();
    /// The delete button: a reward that has not been claimed goes only with the player's yes.
    void OnDelete();

private:
    void WhenStarted() override;

    Ref<engine::Text> m_Title, m_Des, m_TimeAgo;
    Ref<engine::Image> m_Icon;
    std::vector<engine::Sprite> m_SpriteIcon;  ///< Without a reward, then with one.
    Ref<Object> itemReward, m_Content;
    Ref<engine::Button> m_BtnClick, m_BtcClaim;
    std::shared_ptr<Mail> m_Mail;
};

/// The mailbox.
class PopupMail : public UICanvas {
public:
    static void Describe(Fields<PopupMail>& fields);

    void OnUpdateUI();

private:
    void WhenCreated() override;
    void WhenEnabled() override;

    Ref<Object> m_MailItem, m_Parent, m_EmptyNotify;
};

/// Shows one letter, and stays open until its reward is claimed.
class PopupReadMail : public UICanvas {
public:
    static void Describe(Fields<PopupReadMail>& fields);

    void Setup(std::shared_ptr<Mail> mail);
    void OnClaim();
    void OnClose() override;

private:
    void WhenCreated() override;
    bool HasReward() const;
    void UpdateButtons();

    Ref<engine::Text> m_Title, m_Date, m_Des;
    Ref<Object> m_ItemMail, m_ContentMail;
    Ref<engine::Button> m_BtnClaim;
    std::shared_ptr<Mail> m_Mail;
};

}  // namespace game
