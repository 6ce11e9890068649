/*
 * Runs the page where spare equipment and a recipe are turned into a new item. Choosing a recipe
 * empties the slots and narrows the list to that kind of equipment; tapping tiles then fills or
 * frees slots. Every change of the selection ends in UpdateDropRateStatus, which refreshes the
 * button, fee and odds that Craft later relies on. The selection lives in three places that must
 * change together: the tiles in m_UIItemSlotList, their IsReadyCraft marks and the filled slots.
 */
#include "ui/menus/crafting/PanelCrafting.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameTypes.h"
#include "engine/base/Text.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/AnalysticManager.h"
#include "ui/menus/crafting/UIItemRecipe.h"
#include "ui/menus/crafting/UIPanelItemCraftList.h"
#include "ui/menus/widgets/UIStat.h"

namespace game {
namespace {

// Goes only into the message. Whether the page is locked is decided by the profile's
// IsUnlockedCrafting.
constexpr int kUnlockLevel = 8;
constexpr int kTextNotice = 123;
constexpr int kTextNoGold = 129;
constexpr int kTextNoRecipe = 130;
constexpr int kTextLocked = 224;

PlayerProfile& Profile() { return ProfileManager::MyProfile(); }

// The recipe's type is used as an index, so the array must follow the order of RecipeType; a value
// of 2 gives HELMET. A value outside the array makes at() throw.
EquipmentType KindOf(const Recipe& recipe) {
    constexpr std::array kKinds{EquipmentType::WEAPON, EquipmentType::ARMOR, EquipmentType::HELMET,
                                EquipmentType::WING};
    return kKinds.at(static_cast<int>(recipe.tp));
}

// Compares the object and not just the id: the profile must still hold this very item, and it must
// not be equipped. An item that left the inventory after it was placed fails here.
bool IsSpare(const std::shared_ptr<EquipmentItemData>& item) {
    return Profile().GetEquipmentItemByInventoryID(item->id) == item && !item->IsUsing();
}

}  // namespace

void PanelCrafting::Describe(Fields<PanelCrafting>& fields) {
    fields("CraftAnim", &PanelCrafting::CraftAnim);
    fields("m_SlotsPhysic", &PanelCrafting::m_SlotsPhysic);
    fields("m_UIStats", &PanelCrafting::m_UIStats);
    fields("m_UIPanelItemCraftList", &PanelCrafting::m_UIPanelItemCraftList);
    fields("m_ButtonCraft", &PanelCrafting::m_ButtonCraft);
    fields("m_CommonRate", &PanelCrafting::m_CommonRate);
    fields("m_RareRate", &PanelCrafting::m_RareRate);
    fields("m_EpicRate", &PanelCrafting::m_EpicRate);
    fields("m_LegendRate", &PanelCrafting::m_LegendRate);
    fields("m_CraftingFee", &PanelCrafting::m_CraftingFee);
    fields("m_TextUnlockRequire", &PanelCrafting::m_TextUnlockRequire);
    fields("ObjectComplete", &PanelCrafting::ObjectComplete);
    fields("ButtonComplete", &PanelCrafting::ButtonComplete);
    fields("m_PanelChooseRecipe", &PanelCrafting::m_PanelChooseRecipe);
    fields("m_PanelCraftingFee", &PanelCrafting::m_PanelCraftingFee);
    fields("m_RecipeContent", &PanelCrafting::m_RecipeContent);
    fields("Blocker", &PanelCrafting::Blocker);
    fields("Lock", &PanelCrafting::Lock);
    fields("m_ItemRecipe", &PanelCrafting::m_ItemRecipe);
    fields("m_RecipeSlot", &PanelCrafting::m_RecipeSlot);
    fields("Light1", &PanelCrafting::Light1);
    fields("Light2", &PanelCrafting::Light2);
    fields("type", &PanelCrafting::type);
    fields.Operation("CloseChooser", &PanelCrafting::CloseChooser);
    fields.Operation("CloseResult", &PanelCrafting::CloseResult);
}

void PanelCrafting::WhenStarted() {
    GUIManager::AddClickEvent(m_ButtonCraft, this, &PanelCrafting::Craft);
    EventManager::StartListening(Keys::UpdateCraftingUI, this, &PanelCrafting::UpdateCraftingUI);
    Profile().AddRecipe(RecipeType::Weapon, CharacterType::ALL, 0);
    Lock->SetActive(!Profile().IsUnlockedCrafting());
    // The same function fills the text now and again on each UpdateText event.
    const auto showRequirement = [this] {
        m_TextUnlockRequire->SetText(engine::Format(GameText(kTextLocked), kUnlockLevel));
    };
    showRequirement();
    EventManager::StartListening(Keys::UpdateText, this, showRequirement);
    UpdateCraftingUI();
}

void PanelCrafting::Setup() {
    Lock->SetActive(!Profile().IsUnlockedCrafting());
    // While locked, the tab's own setup and the refresh below are skipped.
    if (Lock->IsActiveSelf()) return m_TextUnlockRequire->SetText(engine::Format(GameText(kTextLocked), kUnlockLevel));
    UITab::Setup();
    Log::Info("Open Crafting");
    CloseChooser();
    // The shop, the mail and the quests give recipes and items without telling this page.
    m_UIPanelItemCraftList->IsUpToDate(Profile().eqi) ? SetupRecipeSlot() : UpdateCraftingUI();
}

void PanelCrafting::UpdateCraftingUI() {
    // The list is refilled first, since choosing the recipe then filters it by kind.
    UpdateInventory();
    OnSelectRecipe(m_CurrentRecipe);
}

void PanelCrafting::UpdateInventory() {
    m_UIPanelItemCraftList->Setup(
        Profile().eqi, [this](auto& tile) { OnSelectItem(tile); }, [this](auto& tile) { OnDesectItem(tile); });
}

// Choosing the recipe that is already current also empties the slots; UpdateCraftingUI and Craft
// use this to reset the page.
void PanelCrafting::OnSelectRecipe(Recipe recipe) {
    m_CurrentRecipe = recipe;
    ResetSlot();
    m_UIPanelItemCraftList->ActiveEquipmentByType(KindOf(recipe));
    SetupRecipeSlot();
    CloseChooser();
}

void PanelCrafting::SetupRecipeSlot() {
    // The page keeps its own copy of the recipe, so the amount must be read from the profile again
    // whenever it may have changed.
    m_CurrentRecipe.am = Profile().GetRecipeAmount(m_CurrentRecipe.tp, m_CurrentRecipe.ct);
    m_RecipeSlot->Setup(m_CurrentRecipe, [this](Recipe) { ActivePanelChooseRecipe(); });
}

void PanelCrafting::OnSelectItem(UIItemCraftAndSlot& tile) {
    const Ref<CraftingSlot> slot = GetFreeCraftingSlot();
    // Nothing has been marked yet, so a tap that finds no room leaves the tile as it was.
    if (isLockDownAll || IsNumberSlotFull() || !slot) return;
    slot->FillSlot(tile, [this](auto& placed) { OnDesectItem(placed); });
    tile.SetReadyCraft(true);
    m_UIItemSlotList.emplace_back(&tile);
    UpdateDropRateStatus();
}

// Called with either the tile in the list or the one in the slot. They are different objects for
// one item, so both are looked up by inventory id.
void PanelCrafting::OnDesectItem(const UIItemCraftAndSlot& tile) {
    if (isLockDownAll) return;
    const int id = tile.m_InventoryID;
    for (const auto& slot : m_SlotsPhysic) {
        if (slot->Holds(id)) slot->DropSlot();
    }
    if (const auto listed = m_UIPanelItemCraftList->GetUIItem(id)) listed->SetReadyCraft(false);
    // Goes by the mark, so the listed tile has to be unmarked before this line or it would stay
    // selected.
    std::erase_if(m_UIItemSlotList, [](const auto& placed) { return !placed->IsReadyCraft; });
    UpdateDropRateStatus();
}

// Takes the first gap: with the first and third slots filled, it returns the second. Null when all
// are filled.
Ref<CraftingSlot> PanelCrafting::GetFreeCraftingSlot() const {
    const auto slot = std::ranges::find_if(m_SlotsPhysic, [](const auto& each) { return !each->filled; });
    return slot == m_SlotsPhysic.end() ? nullptr : *slot;
}

void PanelCrafting::ResetSlot() {
    // The marks are cleared through the list, so this must come before the list is emptied.
    for (const auto& tile : m_UIItemSlotList) tile->SetReadyCraft(false);
    m_UIItemSlotList.clear();
    for (const auto& slot : m_SlotsPhysic) slot->Clear();
    UpdateDropRateStatus();
}

PanelCrafting::Items PanelCrafting::GetListItemSelected() const {
    Items items;
    for (const auto& tile : m_UIItemSlotList) items.push_back(tile->data);
    return items;
}

void PanelCrafting::CalculateCraftingFee() {
    // Runs only for a full selection. Until then craftingFee keeps its last value, which is why
    // Craft checks for full slots before reading it.
    craftingFee = GameData::Instance()->GetCraftingFee(GetListItemSelected());
    m_CraftingFee->SetText(craftingFee.ToString());
}

void PanelCrafting::UpdateDropRateStatus() {
    const bool isFull = IsNumberSlotFull();
    m_ButtonCraft->SetInteractable(isFull);
    m_PanelCraftingFee->SetActive(isFull);
    if (isFull) CalculateCraftingFee();
    m_rates = isFull ? GameData::Instance()->GetRarityDropRate(GetListItemSelected()) : GameData::RarityOdds{};
    // The texts are listed in the order of the odds' indexes, from common at 0 to legend at 3. A
    // rate is already a percentage, so 12.5 is shown as 12.5%.
    for (size_t rarity = 0; const auto& text : {m_CommonRate, m_RareRate, m_EpicRate, m_LegendRate}) {
        text->SetText(engine::Format("{0:0.0}%", m_rates[rarity++]));
    }
}

void PanelCrafting::Craft() {
    if (!IsNumberSlotFull()) return;
    PlayerProfile& profile = Profile();
    if (!profile.IsEnoughGold(craftingFee)) return Refuse(kTextNoGold);
    if (!profile.IsGoodToConsumeRecipe(m_CurrentRecipe.tp, m_CurrentRecipe.ct, 1)) return Refuse(kTextNoRecipe);
    // These shared pointers keep the items alive while they are removed from the profile and the
    // slots are emptied below.
    const Items used = GetListItemSelected();
    // If a placed item is no longer spare, the page is rebuilt from the inventory and nothing is
    // spent.
    if (!std::ranges::all_of(used, IsSpare)) return UpdateCraftingUI();

    // The draw is the one step that can fail, so nothing is taken before it.
    const EquipmentType kind = KindOf(m_CurrentRecipe);
    m_Reward = profile.GetEquipmentItemByInventoryID(profile.Craft(kind, m_CurrentRecipe.ct, m_rates));
    // No reward means no charge: gold, recipe and items are all still untouched.
    if (!m_Reward) return;
    profile.ConsumeGold(craftingFee);
    profile.ConsumeRecipe(m_CurrentRecipe, 1);
    for (const auto& item : used) profile.RemoveEquipmentItem(*item);
    profile.MarkCraft(kind);
    // Saved after the reward, the payment and the removals, so the save holds the whole exchange.
    profile.SaveDataToLocal(false);

    AnalysticManager::Instance()->LogCraftingItem(m_Reward->did, kind, m_Reward->GetRarity());
    // Must follow the draw, because emptying the slots also resets m_rates. It also shows the
    // recipe's reduced amount before the result is played.
    OnSelectRecipe(m_CurrentRecipe);
    StartRoutine(Craft2());
}

void PanelCrafting::Refuse(int textID) {
    Log::Error("Out Of Coin");
    GUIManager::Instance()->ShowMessage(PopupMessageType::YES_NO, GameText(kTextNotice), GameText(textID),
                                        OnConfirmYes);
}

void PanelCrafting::OnConfirmYes() {
    EventManager::TriggerEvent(Keys::OpenShop);
    EventManager::TriggerEvent(Keys::OpenGoldTab);
}

}  // namespace game
