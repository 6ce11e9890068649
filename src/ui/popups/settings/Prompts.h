#pragma once

#include <functional>
#include <string>

#include "config/ItemPackage.h"
#include "config/RewardPackage.h"
#include "core/Engine.h"
#include "core/UICanvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace game {

/// Asks the player to rate the game, and keeps the answer.
class PopupRateGame : public UICanvas {
public:
    static void Describe(Fields<PopupRateGame>& fields);

    static bool isGoodToShowPopupReview() { return true; }

    /// Runs after any answer, "later" included.
    void SetCallback(std::function<void()> action) { m_OnAnswered = std::move(action); }
    void Open();
    void OnRate();
    void OnNo();
    void OnLater();

private:
    void WhenCreated() override;
    void WhenStarted() override;

    Ref<engine::Button> m_BtnYes, m_BtnNo;
    std::function<void()> m_OnAnswered;
};

/// Takes a gift code. There is no service to send it to, so it grants nothing.
class PopupGiftCode : public UICanvas {
public:
    static void Describe(Fields<PopupGiftCode>& fields);

    static void SaveItem(const ItemPackages& items);
    static void OnComplete(const ItemGiftPackage&) {}
    static void OnComplete(bool actionDelete);

    void Open();
    void Send();
    void OnClose() override;

    std::string giftCode;  ///< The last one entered.

private:
    void WhenCreated() override;
    void WhenEnabled() override;

    Ref<engine::InputField> m_InputGiftCode;
    Ref<engine::Button> m_ButtonSend;
    Ref<Object> m_PanelInfor, m_PanelInsert, m_PanelWrong;
};

/// Asks whether to quit the game.
class PopupExitGame : public Component {
public:
    static void Describe(Fields<PopupExitGame>& fields);

    void Open() { SetActive(true); }
    void OnExit();
    void OnClose() { SetActive(false); }

private:
    void WhenCreated() override;

    Ref<engine::Button> m_BtnYes, m_BtnCancle;
};

}  // namespace game
