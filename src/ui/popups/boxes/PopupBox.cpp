/*
 * Draws the contents of boxes, credits them to the profile and saves, and only then plays a reveal
 * that is pure display. StartOpen and StartOpenX10 share one path: BeginOpening blocks input,
 * clears the last reveal and picks the list, Grant pays out, and the routine Open fills the list
 * and releases input. EachFrame keeps the buttons, the key bar and the hints in step with the
 * profile. Two flags carry a video box: m_OwesVideoBox makes the next showing open it, and
 * IsOpenEndGame makes ResetUI close the popup.
 */
#include "ui/popups/boxes/PopupBox.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameTypes.h"
#include "core/MissionTargets.h"
#include "core/UIProgressBar.h"
#include "engine/base/Random.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/AnalysticManager.h"
#include "ui/menus/widgets/UIItemReward.h"

namespace game {
namespace {

constexpr float kLidTime = 1.1f;
constexpr float kFlashTime = 0.15f;
constexpr float kTileTime = 0.5f;
constexpr float kTileStartScale = 3;
constexpr float kModelScale = 2.5f;

constexpr std::array kEquipmentKinds{ItemType::WEAPON, ItemType::HELMET, ItemType::ARMOR, ItemType::WING};
// SortedList walks this array, so its order is the order on display. A kind missing here, such as
// equipment, keeps one tile per entry.
constexpr std::array kStackingKinds{ItemType::GOLD,          ItemType::FOOD,          ItemType::GEM,
                                    ItemType::NORMAL_BOX,    ItemType::EPIC_BOX,      ItemType::LEGEND_BOX,
                                    ItemType::WEAPON_RECIPE, ItemType::HELMET_RECIPE, ItemType::ARMOR_RECIPE,
                                    ItemType::WING_RECIPE,   ItemType::LEGEND_KEY};

int DrawEpicID(ItemType kind) {
    const auto data = GameData::Instance();
    switch (kind) {
        case ItemType::WEAPON: return data->GetRandomWeaponConfigDataByRarity(Rarity::EPIC).id;
        case ItemType::HELMET: return data->GetRandomHelmetConfigDataByRarity(Rarity::EPIC).id;
        case ItemType::ARMOR: return data->GetRandomArmorConfigDataByRarity(Rarity::EPIC).id;
        default: return data->GetRandomWingConfigDataByRarity(Rarity::EPIC).id;
    }
}

// The kind is drawn first and the id second, because an id is looked up together with its kind.
std::shared_ptr<ItemPackage> DrawEpicItem() {
    const auto item = ItemPackage::Make(engine::Random::Pick(kEquipmentKinds), 1);
    item->i2 = DrawEpicID(item->it);
    return item;
}

void Grant(const ItemPackages& reward) {
    for (const auto& entry : reward) ProfileManager::Instance()->ProcessItemPack(*entry);
    // With the box or the gems that paid for it, which were taken just before.
    ProfileManager::MyProfile().SaveDataToLocal(false);
    EventManager::TriggerEvent(Keys::UpdateCraftingUI);
}

}  // namespace

void PopupBox::Inner::Describe(Fields<Inner>& fields) {
    fields("panel", &Inner::panel);
    fields("box", &Inner::box);
    fields("back", &Inner::back);
    fields("hint", &Inner::hint);
    fields("list", &Inner::list);
    fields("listX10", &Inner::listX10);
}

// The parents are switched, not the lists themselves, so exactly one of the two areas shows. A
// batch needs listX10, or the result is null; StartOpenX10 checks that beforehand.
Ref<Object> PopupBox::Inner::ShowList(bool isBatch) const {
    list->Parent()->SetActive(!isBatch);
    if (listX10) listX10->Parent()->SetActive(isBatch);
    return isBatch ? listX10 : list;
}

void PopupBox::Describe(Fields<PopupBox>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_Inners", &PopupBox::m_Inners);
    fields("m_OpenNormalPanel", &PopupBox::m_OpenNormalPanel);
    fields("m_OpenEpicPanel", &PopupBox::m_OpenEpicPanel);
    fields("m_ButtonNormalX10Inside", &PopupBox::m_ButtonNormalX10Inside);
    fields("m_ButtonEpicX10Inside", &PopupBox::m_ButtonEpicX10Inside);
    fields("m_BoxNormal", &PopupBox::m_BoxNormal);
    fields("m_BoxNormalInside", &PopupBox::m_BoxNormalInside);
    fields("m_BoxVideo", &PopupBox::m_BoxVideo);
    fields("m_BoxVideoInside", &PopupBox::m_BoxVideoInside);
    fields("m_LegendBoxKeyProgressBar", &PopupBox::m_LegendBoxKeyProgressBar);
    fields("m_UIItem", &PopupBox::m_UIItem);
    fields("m_Effect", &PopupBox::m_Effect);
    fields("Blocker", &PopupBox::Blocker);
    fields.Operation("OpenInner", &PopupBox::OpenInner);
}

void PopupBox::WhenStarted() {
    UICanvas::WhenStarted();
    GUIManager::AddClickEvent(m_OpenEpicPanel, [this] { OpenInner(BoxType::EPIC); });
    GUIManager::AddClickEvent(m_OpenNormalPanel, [this] { OpenInner(BoxType::NORMAL); });
    for (const Inner& inner : m_Inners) GUIManager::AddClickEvent(inner.back, this, &PopupBox::ResetUI);
}

void PopupBox::OnStartOpen() {
    UICanvas::OnStartOpen();
    // The back key closes a message without any of its answers.
    ScaleModels(kModelScale);
    // The flag is cleared as it is read, so one promised video box opens once, however often the
    // popup is shown afterwards.
    if (std::exchange(m_OwesVideoBox, false)) StartOpen(BoxType::VIDEO);
}

void PopupBox::WhenDisabled() {
    // Its reveal has just been cut off.
    if (Blocker->IsActiveSelf()) HoldInput(false);
}

void PopupBox::EachFrame() {
    UpdateLegendaryBoxContent();
    UpdateUIBoxNormal();
    UpdateUIBoxEpic();
    for (const Inner& inner : m_Inners) inner.hint->SetActive(!Blocker->IsActive() && inner.list->ChildCount() == 0);
}

void PopupBox::UpdateLegendaryBoxContent() {
    const int keys = ProfileManager::MyProfile().lbk;
    // The cast comes before the division; with integers the bar would stay at zero until the full
    // price was reached.
    m_LegendBoxKeyProgressBar->SetProgress(static_cast<float>(keys) / GameData::LEGEND_BOX_KEY_PRICE);
    m_LegendBoxKeyProgressBar->SetTextProgress(fmt::format("{}/{}", keys, GameData::LEGEND_BOX_KEY_PRICE));
}

void PopupBox::UpdateUIBoxNormal() {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    const bool isFree = profile.IsGoodToWatchLootBoxVideo();
    m_BoxNormal->SetActive(!isFree);
    m_BoxNormalInside->SetActive(!isFree);
    m_BoxVideo->SetActive(isFree);
    m_BoxVideoInside->SetActive(isFree);
    m_ButtonNormalX10Inside->SetInteractable(profile.nb >= kBatchSize);
}

void PopupBox::UpdateUIBoxEpic() {
    m_ButtonEpicX10Inside->SetInteractable(ProfileManager::MyProfile().eb >= kBatchSize);
}

void PopupBox::SetupVideoBox(BoxType type) {
    // Both flags are set together but end apart: OnStartOpen uses up the first, ResetUI the
    // second. Other kinds leave both as they were.
    if (type == BoxType::VIDEO) IsOpenEndGame = m_OwesVideoBox = true;
}

void PopupBox::OpenInner(BoxType type) {
    InnerOf(type).ShowList(false);
    InnerOf(type).panel->SetActive(true);
}

void PopupBox::StartOpen(BoxType type) {
    const Ref<Object> container = BeginOpening(type, 1);
    const ItemPackages reward = GameData::Instance()->GetRandomLootBoxReward(type);
    // Paying out before the reveal means that closing the popup halfway loses tiles on screen, but
    // no reward.
    Grant(reward);
    m_CurrentCoroutine = StartRoutine(Open(reward, container));
    AnalysticManager::Instance()->LogOpenBox(type);
}

void PopupBox::StartOpenX10(BoxType type) {
    // Leaves before anything is cleared, counted or granted for a kind without a list for ten.
    if (!InnerOf(type).listX10) return;
    const Ref<Object> container = BeginOpening(type, kBatchSize);
    ItemPackages reward;
    for (int i = 0; i < kBatchSize; ++i) {
        std::ranges::copy(GameData::Instance()->GetRandomLootBoxReward(type), std::back_inserter(reward));
    }
    // The guarantee adds an entry and replaces none: if ten boxes gave no epic equipment, one such
    // item comes on top of everything drawn.
    if (type == BoxType::EPIC && !IsX10EpicIncludeEpicItem(reward)) reward.push_back(DrawEpicItem());
    Grant(reward);
    // Merging comes after Grant, which needs the entries as drawn, with their ids. The routine
    // takes its list by value, so it outlives this call.
    m_CurrentCoroutine = StartRoutine(Open(SortedList(std::move(reward)), container));
    AnalysticManager::Instance()->LogOpenX10Box(type);
}

Ref<Object> PopupBox::BeginOpening(BoxType type, int count) {
    // A video can pay out after the popup has been put away, and no reveal would then let go again.
    if (IsActive()) HoldInput(true);
    m_Effect->SetActive(false);
    // The previous reveal has to stop before its tiles go, or it would keep adding old rewards to
    // the new list and release input too early.
    OnClosePanel();

    const Inner& inner = InnerOf(type);
    inner.panel->SetActive(true);
    PlayerProfile& profile = ProfileManager::MyProfile();
    // Missions count boxes, not calls, so a batch reports "10" at once. Legend and video boxes
    // report nothing here.
    if (type == BoxType::NORMAL) profile.NotifyMission(MissionTargetID::OPEN_NORMAL_BOX, std::to_string(count));
    if (type == BoxType::EPIC) profile.NotifyMission(MissionTargetID::OPEN_EPIC_BOX, std::to_string(count));
    inner.box->SetTrigger("Open");
    return inner.ShowList(count > 1);
}

bool PopupBox::IsX10EpicIncludeEpicItem(const ItemPackages& list) {
    return std::ranges::any_of(list, [](const auto& entry) {
        // Only equipment can satisfy the guarantee, and i2 is looked up as an equipment id only
        // after this test.
        if (std::ranges::count(kEquipmentKinds, entry->it) == 0) return false;
        const auto* config = GameData::Instance()->GetEquipmentConfigData(entry->i2, entry->it);
        // An id without a config counts as not epic, so the batch still receives its extra item.
        return config && config->rarity == Rarity::EPIC;
    });
}

// Gold 50, a helmet, gem 5 and gold 30 become the helmet, gold 80 and gem 5. Merged entries are
// newly made, so the granted ones stay unchanged.
ItemPackages PopupBox::SortedList(ItemPackages list) {
    for (const ItemType kind : kStackingKinds) {
        int total = 0;
        for (const auto& entry : list) {
            if (entry->it == kind) SaturatingAdd(total, entry->am);
        }
        // Erasing comes before appending, since the merged entry has the same kind and would be
        // erased with the rest.
        std::erase_if(list, [kind](const auto& entry) { return entry->it == kind; });
        if (total > 0) list.push_back(ItemPackage::Make(kind, total));
    }
    return list;
}

// Input stays blocked until the last line. Whatever stops this routine early must release it:
// WhenDisabled does, while BeginOpening hands the hold on to the next reveal.
Routine PopupBox::Open(ItemPackages reward, Ref<Object> container) {
    co_await engine::Seconds(kLidTime);
    m_Effect->SetActive(true);
    co_await engine::Seconds(kFlashTime);
    for (const auto& entry : reward) {
        CreateSpriteByItem(entry, *container);
        co_await engine::Seconds(kTileTime);
    }
    HoldInput(false);
}

void PopupBox::CreateSpriteByItem(const std::shared_ptr<ItemPackage>& ip, Object& container) {
    const Ref<Object> tile = engine::Instantiate(m_UIItem, &container);
    // The tile drops in from triple size and full transparency. Both tweens last as long as the
    // pause in Open, so one tile lands as the next begins.
    const auto group = tile->GetComponent<engine::CanvasGroup>();
    tile->SetLocalScale(kTileStartScale);
    group->SetAlpha(0);
    engine::Tween::Scale(tile, 1, kTileTime).Eased(engine::Ease::InOutQuad);
    engine::Tween::Fade(group, 1, kTileTime);
    tile->GetComponent<UIItemReward>()->Setup(ip);
    if (const auto view = container.GetComponentInParent<engine::ScrollView>()) view->SetVerticalPosition(0);
}

void PopupBox::OnClosePanel() {
    if (m_CurrentCoroutine) Log::Info("StopCoroutine");
    // Stopping comes first, so that the routine cannot add a tile to a list that is being emptied.
    StopRoutine(m_CurrentCoroutine);
    for (const Inner& inner : m_Inners) {
        // DestroyNow has to take the child away at once, because the loop ends only when
        // ChildCount reaches zero. Kinds without a list for ten are skipped by the null check.
        for (const auto& container : {inner.list, inner.listX10}) {
            while (container && container->ChildCount() > 0) container->ChildAt(0).DestroyNow();
        }
    }
}

void PopupBox::HoldInput(bool isHeld) {
    Blocker->SetActive(isHeld);
    // The blocker stops taps and this stops the back key, so both must change together. Without a
    // GUIManager only the blocker changes.
    if (const auto screens = GUIManager::Instance()) screens->HoldBackkey(isHeld);
}

// Scaling to zero hides a model while its object stays active.
void PopupBox::ScaleModels(float scale) {
    for (const Inner& inner : m_Inners) inner.box->GetObject().SetLocalScale(scale);
}

// Despite the name, true shows the models. The effect returns only if an inner panel is open, as
// it has no place on the overview.
void PopupBox::Deactive3DObject(bool active) {
    ScaleModels(active ? kModelScale : 0);
    const auto isShown = [](const Inner& inner) { return inner.panel->IsActiveSelf(); };
    m_Effect->SetActive(active && std::ranges::any_of(m_Inners, isShown));
}

void PopupBox::OnConfirmYes() {
    // The models get their size back before closing, so the popup is not left with them hidden.
    Deactive3DObject(true);
    OnClose();
    EventManager::TriggerEvent(Keys::OpenShop);
    EventManager::TriggerEvent(Keys::OpenGemTab);
}

void PopupBox::ResetUI() {
    for (const Inner& inner : m_Inners) {
        inner.panel->SetActive(false);
        inner.box->SetTrigger("Idle");
    }
    m_Effect->SetActive(false);
    // Clearing the flag first ends the mutual calls: OnClose calls ResetUI again, which now finds
    // false and stops.
    if (std::exchange(IsOpenEndGame, false)) OnClose();
}

void PopupBox::OnClose() {
    UICanvas::OnClose();
    // This leaves the tiles in their lists; the next BeginOpening clears them.
    ResetUI();
}

}  // namespace game
