#pragma once

#include <array>

#include "config/ItemPackage.h"
#include "core/GameEnums.h"
#include "core/UICanvas.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class UIProgressBar;

/// Where loot boxes are opened: it grants the contents at once, then reveals them tile by tile. It charges nothing; its
/// buttons have done that.
class PopupBox : public UICanvas {
public:
    static constexpr int kBatchSize = 10;

    static void Describe(Fields<PopupBox>& fields);

    void StartOpen(BoxType type);
    /// Only normal and epic boxes open by ten. Ten epic ones always hold an epic item.
    void StartOpenX10(BoxType type);
    /// Shows a kind's inner panel, and opens nothing.
    void OpenInner(BoxType type);
    /// With `VIDEO`, the next showing opens one video box for free, and leaving its panel closes the popup.
    void SetupVideoBox(BoxType type);
    /// Shows or hides the models of the boxes.
    void Deactive3DObject(bool active);

    // The answers to the message about missing gems.
    void OnConfirmYes();
    void OnConfirmNo() { Deactive3DObject(true); }
    void OnConfirmOK() { Deactive3DObject(true); }

    /// Back to the overview.
    void ResetUI();
    void OnStartOpen() override;
    void OnClose() override;

    static bool IsX10EpicIncludeEpicItem(const ItemPackages& list);
    /// For display: what stacks is merged into one entry of each kind, after all the rest.
    static ItemPackages SortedList(ItemPackages list);

private:
    /// The inner panel of one kind of box.
    struct Inner {
        static void Describe(Fields<Inner>& fields);
        /// Shows the list for one box or that for ten, and gives it.
        Ref<Object> ShowList(bool isBatch) const;

        Ref<Object> panel;
        Ref<engine::Animator> box;
        Ref<engine::Button> back;
        Ref<Object> hint;  ///< Says what the box holds, while the list is empty.
        Ref<Object> list;
        Ref<Object> listX10;  ///< Only for the kinds that open by ten.
    };

    void WhenCreated() override { Init(false); }
    void WhenStarted() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void UpdateLegendaryBoxContent();
    void UpdateUIBoxNormal();
    void UpdateUIBoxEpic();

    const Inner& InnerOf(BoxType type) const { return m_Inners.at(static_cast<size_t>(type)); }
    /// Gives the list that the tiles go into.
    Ref<Object> BeginOpening(BoxType type, int count);
    Routine Open(ItemPackages reward, Ref<Object> container);
    void CreateSpriteByItem(const std::shared_ptr<ItemPackage>& ip, Object& container);
    void OnClosePanel();
    void HoldInput(bool isHeld);
    void ScaleModels(float scale);

    std::array<Inner, 4> m_Inners;  ///< By `BoxType`.
    Ref<engine::Button> m_OpenNormalPanel, m_OpenEpicPanel;
    Ref<engine::Button> m_ButtonNormalX10Inside, m_ButtonEpicX10Inside;
    Ref<Object> m_BoxNormal, m_BoxNormalInside;
    Ref<Object> m_BoxVideo, m_BoxVideoInside;  ///< In place of those two while a video pays for the box.
    Ref<UIProgressBar> m_LegendBoxKeyProgressBar;
    Template m_UIItem;
    Ref<Object> m_Effect;
    Ref<Object> Blocker;

    bool IsOpenEndGame = false;
    bool m_OwesVideoBox = false;
    engine::RoutineHandle m_CurrentCoroutine;
};

}  // namespace game
