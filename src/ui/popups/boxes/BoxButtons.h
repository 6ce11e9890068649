#pragma once

#include "core/Engine.h"
#include "core/GameTypes.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PopupBox;

/// A button of the loot-box popup: it pays for a box, and only then has the popup open it.
class UIButtonBox : public Component {
public:
    static void Describe(Fields<UIButtonBox>& fields);

    virtual void OpenBox() = 0;

protected:
    /// What a tap charges when no box is held; 0 for a button that takes no gems.
    virtual int GemPrice() const { return 0; }
    /// Opens a box that is held, or else buys one.
    void OpenHeldOrBought(BoxType type, int gemPrice);
    /// Shows how many are held, and whether a tap costs a box or gems.
    void ShowStock(int held);
    /// Otherwise it offers the way to the shop.
    bool CheckGems(int price);

    bool IsOutSide = false;  ///< On the overview, where a tap only shows the inner panel.
    Ref<engine::Button> m_Button;
    Ref<engine::Text> m_TextAmount;
    Ref<Object> m_PanelOpen, m_PanelOpenByGem;
    bool IsShowAmount = false;  ///< Even when it is 0.
    Ref<PopupBox> m_PopupBox;

private:
    void WhenStarted() override;
};

/// Opens a normal box, and can count down to the next free one.
class UIButtonBoxNormal : public UIButtonBox {
public:
    static void Describe(Fields<UIButtonBoxNormal>& fields);

    void OpenBox() override;

private:
    int GemPrice() const override;
    void EachFrame() override { UpdateUIBox(); }
    void UpdateUIBox();

    Ref<engine::Text> m_TxtTimeRefill;  ///< Optional.
};

/// Opens an epic box.
class UIButtonBoxEpic : public UIButtonBox {
public:
    void OpenBox() override;

private:
    int GemPrice() const override;
    void EachFrame() override { UpdateUIBox(); }
    void UpdateUIBox();
};

/// Opens a legend box, for one that is held or for keys.
class UIButtonBoxLegend : public UIButtonBox {
public:
    void OpenBox() override;

private:
    void EachFrame() override { UpdateUIBox(); }
    void UpdateUIBox();
};

/// Opens a normal box for a video.
class UIButtonBoxVideo : public UIButtonBox {
public:
    static void Describe(Fields<UIButtonBoxVideo>& fields);

    void OpenBox() override;
    void OnWatchSuccess();

private:
    void EachFrame() override { UpdateBoxUI(); }
    void UpdateBoxUI();

    Ref<engine::Text> m_TxtTimeRefill;
};

/// Opens ten normal or epic boxes, held or bought.
class UIButtonX10 : public UIButtonBox {
public:
    static void Describe(Fields<UIButtonX10>& fields);

    void OpenBox() override;

private:
    int GemPrice() const override;
    void Validate() const override;
    void Buy(int price);

    BoxType type = BoxType::NORMAL;
    bool isGem = false;
};

}  // namespace game
