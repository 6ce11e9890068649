/*
 * Sorts a list of items and spreads it over pooled tiles, the first 20 at once and the rest one by
 * one in a routine. A tile's index is its item's index in the list, so a new order needs a refill;
 * an inactive panel gets its refill when it is enabled. Scrolling only switches the contents of
 * tiles on and off. It checks every tile until the routine has ended, and after that only a range
 * found by binary search.
 */
#include "ui/menus/widgets/UIPanelItemList.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GameTypes.h"
#include "core/TutorialType.h"
#include "engine/ui/Dropdown.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/TutorialElement.h"
#include "ui/CommonTexts.h"
#include "ui/menus/widgets/UIItem.h"

namespace game {
namespace {

constexpr int kTilesAtOnce = 20;
constexpr float kTileInterval = 0.1f;

}  // namespace

// Level and rarity are negated so that higher ones come first. An item of kind 0, level 5 and
// rarity 3 gives {0, -5, -3} by type and {-3, 0, -5} by rarity.
std::array<int, 3> SortKeys(const EquipmentItemData& item, SortingType sorting) {
    const int kind = static_cast<int>(item.dvt), level = -item.lv, rarity = -static_cast<int>(item.GetRarity());
    switch (sorting) {
        case SortingType::TYPE: return {kind, level, rarity};
        case SortingType::RARITY: return {rarity, kind, level};
        case SortingType::LEVEL: return {level, rarity, kind};
    }
    return {};
}

void UIPanelItemList::Describe(Fields<UIPanelItemList>& fields) {
    fields("m_DropdownSelectSortType", &UIPanelItemList::m_DropdownSelectSortType);
    fields("m_PanelItem", &UIPanelItemList::m_PanelItem);
    fields("m_UIItemPrefab", &UIPanelItemList::m_UIItemPrefab);
    fields("m_TopBorder", &UIPanelItemList::m_TopBorder);
    fields("m_BottomBorder", &UIPanelItemList::m_BottomBorder);
    fields.Operation("OnChangeSortingType", &UIPanelItemList::OnChangeSortingType);
    fields.Operation("OnValueChanged", &UIPanelItemList::OnValueChanged);
}

void UIPanelItemList::WhenCreated() {
    // Without a drop-down the sorting stays at its default, by type.
    if (!m_DropdownSelectSortType) return;
    NameSortingTypes();
    EventManager::StartListening(Keys::UpdateText, this, &UIPanelItemList::NameSortingTypes);
}

// The options must keep the order of `SortingType`, because `OnChangeSortingType` casts the chosen
// index straight to it: index 1 is rarity.
void UIPanelItemList::NameSortingTypes() {
    m_DropdownSelectSortType->SetOptions(
        {GameText(kSortByTypeTextID), GameText(kSortByRarityTextID), GameText(kLevelTextID)});
}

void UIPanelItemList::Setup(const List<WeaponData>& weapons, const List<HelmetData>& helmets,
                            const List<ArmorData>& armors, const List<WingData>& wings, Tapped onClickCallback,
                            CharacterType characterType) {
    // Set before the other `Setup` runs, since its sort already asks `Suits`. That overload,
    // called directly, keeps the hero of the last call.
    m_CharacterType = characterType;
    List<EquipmentItemData> items(weapons.begin(), weapons.end());
    items.insert(items.end(), helmets.begin(), helmets.end());
    items.insert(items.end(), armors.begin(), armors.end());
    items.insert(items.end(), wings.begin(), wings.end());
    Setup(std::move(items), std::move(onClickCallback));
}

void UIPanelItemList::Setup(List<EquipmentItemData> list, Tapped onClick) {
    m_EquipmentItems = std::move(list);
    m_OnClickCallback = std::move(onClick);
    OnSorting();
    if (GetObject().IsActive()) UpdateUIItemInfo();
}

Ref<UIItem> UIPanelItemList::GetUIItem(int inventoryID) const {
    for (const auto& tile : m_UIItemPools) {
        // Surplus tiles are switched off but keep their old inventory ID, so an inactive match
        // does not count.
        if (tile->GetObject().IsActive() && tile->m_InventoryID == inventoryID) return tile;
    }
    return nullptr;
}

void UIPanelItemList::OnChangeSortingType() {
    m_CurrentSortingType = static_cast<SortingType>(m_DropdownSelectSortType->Value());
    OnSorting();
    UpdateUIItemInfo();
}

void UIPanelItemList::OnClickOnItem(int inventoryID) {
    // A copy: it may set this list up again.
    if (const Tapped callback = m_OnClickCallback) callback(inventoryID);
}

bool UIPanelItemList::Suits(const EquipmentItemData& item) const {
    const CharacterType wearer = item.GetCharacterType();
    return m_CharacterType == CharacterType::NONE || wearer == m_CharacterType || wearer == CharacterType::ALL;
}

void UIPanelItemList::OnSorting() {
    // False sorts before true, so wearable items lead. The id settles ties, which keeps equal
    // items in the same order from one sort to the next.
    std::ranges::sort(m_EquipmentItems, {}, [this](const auto& item) {
        return std::tuple(!Suits(*item), SortKeys(*item, m_CurrentSortingType), item->id);
    });
}

void UIPanelItemList::UpdateUIItemInfo() {
    const int count = std::ssize(m_EquipmentItems);
    const int first = std::min(count, kTilesAtOnce);
    // A fill still running for the previous list would otherwise go on adding tiles next to the
    // new one.
    StopAllRoutines();
    m_PlacedTiles = 0;
    m_UIItemPools.Init(first, m_UIItemPrefab, m_PanelItem);
    MarkFirstTile();
    for (int index = 0; index < first; ++index) FillTile(index);
    // The pool may still hold tiles from a longer list.
    for (int index = first; index < m_UIItemPools.Count(); ++index) m_UIItemPools[index]->SetActive(false);
    if (count > first) StartRoutine(FillRemainingTiles());
}

void UIPanelItemList::MarkFirstTile() {
    constexpr TutorialType kHint = TutorialType::InventoryPreEquip;
    if (m_UIItemPools.Count() == 0 || ProfileManager::MyProfile().IsTutorialPassed(kHint)) return;
    Object& tile = m_UIItemPools[0]->GetObject();
    // Tiles are reused, so the first one may carry the element already.
    if (!tile.GetComponent<TutorialElement>()) tile.AddComponent<TutorialElement>()->m_TutorialID = kHint;
}

void UIPanelItemList::FillTile(int index) {
    const EquipmentItemData& item = *m_EquipmentItems[index];
    UIItem& tile = *(index < m_UIItemPools.Count() ? m_UIItemPools[index] : m_UIItemPools.AddNewItem());
    tile.SetActive(true);
    tile.Setup(item);
    tile.ActiveItem(Suits(item));
    // Captures the id and not the index, which may mean another item after a sort.
    tile.m_OnClickCallback = [this, id = item.id] { OnClickOnItem(id); };
}

// With 45 items, 25 remain for this routine; at one per 0.1 seconds, after a first wait, it ends
// after about 2.6 seconds.
Routine UIPanelItemList::FillRemainingTiles() {
    co_await engine::Seconds(kTileInterval);
    for (int index = kTilesAtOnce; index < std::ssize(m_EquipmentItems); ++index) {
        FillTile(index);
        UpdateUIItemVisible();
        co_await engine::Seconds(kTileInterval);
    }
    // The last tile has only now been given its place.
    UpdateUIItemVisible();
    // The range starts as the whole list, so the next scroll visits every tile once and narrows
    // it.
    m_FirstDrawn = 0;
    m_EndDrawn = m_PlacedTiles = std::ssize(m_EquipmentItems);
}

void UIPanelItemList::OnValueChanged() {
    if (m_PlacedTiles == 0) return UpdateUIItemVisible();

    // Placed tiles descend in the pool's order, so a long list need not look at each of them in every frame.
    const float top = m_TopBorder->Position().y, bottom = m_BottomBorder->Position().y;
    const auto tiles = m_UIItemPools.begin(), placed = tiles + m_PlacedTiles;
    // With tiles at heights 500, 400, 300, 200 and 100, a top of 400 and a bottom of 200, `first`
    // is 1 and `end` is 4. Tiles exactly on a border are drawn, as in `UpdateUIItemVisible`.
    const int first =
        std::partition_point(tiles, placed, [top](const auto& tile) { return tile->Position().y > top; }) - tiles;
    const int end =
        std::partition_point(tiles, placed, [bottom](const auto& tile) { return tile->Position().y >= bottom; }) -
        tiles;
    // Covers the old range and the new one, so that tiles which have just left the view are
    // hidden. Going from 1–4 to 3–6, with the ends excluded, it visits 1 to 5 and hides 1 and 2.
    for (int index = std::min(first, m_FirstDrawn); index < std::max(end, m_EndDrawn); ++index) {
        m_UIItemPools[index]->ShowContent(first <= index && index < end);
    }
    m_FirstDrawn = first;
    m_EndDrawn = end;
}

void UIPanelItemList::UpdateUIItemVisible() {
    const float top = m_TopBorder->Position().y, bottom = m_BottomBorder->Position().y;
    for (const auto& tile : m_UIItemPools) {
        const float y = tile->Position().y;
        tile->ShowContent(bottom <= y && y <= top);
    }
}

}  // namespace game
