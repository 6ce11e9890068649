/*
 * Opens a reward popup and, on success, brings in one tile for each package. StartShow wires the
 * buttons, picks the success or the failure half and hands the packages to the Reveal routine.
 * Reveal locks Back and OK while it makes the tiles and unlocks them when it is through.
 */
#include "ui/menus/widgets/PanelReward.h"

#include "core/GUIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/menus/widgets/UIItemReward.h"

namespace game {
namespace {

constexpr float kRevealInterval = 0.25f;
constexpr float kLandingTime = 0.5f;
constexpr float kStartScale = 3;

}  // namespace

void PanelReward::Describe(Fields<PanelReward>& fields) {
    fields("ItemReward", &PanelReward::ItemReward);
    fields("Parent", &PanelReward::Parent);
    fields("Back", &PanelReward::Back);
    fields("OK", &PanelReward::OK);
    fields("OKFailure", &PanelReward::OKFailure);
    fields("Title", &PanelReward::Title);
    fields("m_VIPPoint", &PanelReward::m_VIPPoint);
    fields("m_VIPPanel", &PanelReward::m_VIPPanel);
    fields("PanelSuccess", &PanelReward::PanelSuccess);
    fields("PanelFailure", &PanelReward::PanelFailure);
}

void PanelReward::SetTitle(std::string_view title) { Title->SetText(title); }

void PanelReward::StartShow(ItemPackages ipkg, bool isSuccess, int VIP) {
    // After a video that ran to its end it opens by itself.
    UICanvas::ComeInAtOnce(GetObject());
    for (const auto& button : {Back, OK, OKFailure}) {
        GUIManager::AddClickEvent(button, [this] {
            // It goes at once: what it uncovers takes no tap until the player has had the time of a fade to see it.
            const auto screens = GUIManager::Instance();
            screens->HoldInputFor(UICanvas::kFadeTime);
            if (const auto below = screens->GetCurrentPopup()) below->Uncover();
            GetObject().Destroy();
        });
    }
    // A failure shows neither packages nor points. OKFailure is not among the buttons that
    // SetClosable locks, so this half can be closed at once.
    if (!isSuccess) return PanelFailure->SetActive(true);

    PanelSuccess->SetActive(true);
    m_VIPPanel->SetActive(VIP > 0);
    m_VIPPoint->SetText(fmt::format("+{}", VIP));
    StartRoutine(Reveal(std::move(ipkg)));
}

// Takes the list by value: the routine outlives the call that starts it, so a reference to the
// caller's list could dangle at the first wait.
Routine PanelReward::Reveal(ItemPackages packages) {
    SetClosable(false);
    for (const auto& package : packages) {
        CreateSpriteByItem(*package);
        // Shorter than the landing time, so two tiles are in motion at once. The wait also follows
        // the last tile: three packages lock the buttons for about 0.75 seconds, an empty list for
        // no time.
        co_await engine::Seconds(kRevealInterval);
    }
    SetClosable(true);
}

void PanelReward::SetClosable(bool isClosable) {
    Back->SetInteractable(isClosable);
    OK->SetInteractable(isClosable);
}

void PanelReward::CreateSpriteByItem(const ItemPackage& ip) {
    ip.GetAmount();  // Settles a random amount, which the tile then shows.
    const Ref<Object> tile = engine::Instantiate(ItemReward, Parent);
    const auto group = tile->GetComponent<engine::CanvasGroup>();
    tile->SetActive(true);
    tile->SetLocalScale(kStartScale);
    // The tile starts at three times its size and fully transparent, then shrinks and fades in
    // over the same half second.
    group->SetAlpha(0);
    engine::Tween::Scale(tile, 1, kLandingTime).Eased(engine::Ease::InOutQuad);
    engine::Tween::Fade(group, 1, kLandingTime);
    tile->GetComponent<UIItemReward>()->Setup(ip);
}

}  // namespace game
