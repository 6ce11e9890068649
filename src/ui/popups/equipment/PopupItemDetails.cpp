/*
 * Shows one piece of equipment, either an owned item or a catalogue entry, and handles its
 * upgrade, equip and fuse buttons. Setup() and SetupShowItem() load the same members, and the
 * drawing methods read from those, so loading has to come first. A null m_EquipItemData tells them
 * that no owned item stands behind the view. The click handlers look the item up in the profile
 * again before they act. An upgrade redraws this popup at once, while the update events for other
 * screens wait for OnClose().
 */
#include "ui/popups/equipment/PopupItemDetails.h"

#include <ranges>

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameTypes.h"
#include "core/OpenPopup.h"
#include "core/SpriteManager.h"
#include "core/StatType.h"
#include "core/TutorialType.h"
#include "core/UIID.h"
#include "core/UIProgressBar.h"
#include "engine/base/Text.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "profile/TutorialManager.h"
#include "ui/menus/inventory/UIPanelAbility.h"
#include "ui/menus/inventory/UIPanelGear.h"
#include "ui/menus/widgets/UIItem.h"
#include "ui/menus/widgets/UIStat.h"
#include "ui/popups/equipment/ItemTexts.h"
#include "ui/popups/equipment/PopupFuse.h"

namespace game {
namespace {

// Compared with the profile's upgrade count, so upgrades made at counts 0, 1 and 2 cost nothing
// and the fourth is the first to be paid.
constexpr int kFreeUpgrades = 3;
constexpr int kWingHeroLevel = 10;
// In seconds.
constexpr float kHintDelay = 0.1f;
constexpr int kTextFree = 86;
constexpr int kTextRequiredHeroLevel = 228;
/// By `EquipmentType`.
constexpr std::array<const char*, 4> kEquippedEvents{Keys::OnWeaponChange, Keys::OnHelmetChange, Keys::OnArmorChange,
                                                     Keys::OnWingChange};

PlayerProfile& Profile() { return ProfileManager::MyProfile(); }

// The count covers the whole profile, not one item, so three upgrades of a single item use up the
// free ones for the others too.
bool IsUpgradeFree() { return Profile().ugrd < kFreeUpgrades; }

/// With the discounts of VIP rank and membership.
BigNumber NextLevelPrice(const EquipmentItemData& item) {
    // Priced for the level to be reached, hence lv + 1; callers must rule out an item at its top
    // level first.
    const BigNumber price = GameData::Instance()->GetEquipmentPrice(item.dvt, item.did, item.lv + 1, item.GetRarity());
    const int discount = Profile().GetReduceCostFromVIP() + Profile().GetReduceCostFromPremiumMember();
    // The two discounts are percentages that add up: 10 and 20 take 30% off, so 1000 becomes 700.
    // Dividing by 100.0 keeps the fraction, which integer division would cut to 0 for any sum from
    // 0 to 99.
    return price - price * (discount / 100.0);
}

/// One for each rank.
std::vector<StatConfig> AbilitiesOf(const EquipmentConfigData& config) {
    // Other kinds already hold their abilities as a list. A weapon's are collected rank by rank,
    // so that index 0 is rank 1 in the result, as RankBonus() expects.
    if (config.equipmentType != EquipmentType::WEAPON) return config.stats;
    std::vector<StatConfig> abilities;
    for (int rank = 1; rank <= EquipmentConfigData::kMaxRank; ++rank)
        abilities.push_back(config.GetStatConfigByRank(rank));
    return abilities;
}

float RankBonus(const std::vector<StatConfig>& abilities, int rank, StatType statType) {
    float sum = 0;
    // take() stops at the end of a shorter list, so a rank above its length is harmless here.
    for (const StatConfig& ability : abilities | std::views::take(rank)) {
        if (ability.statType == statType) sum += ability.value;
    }
    return sum;
}

std::vector<StatConfig> WeaponStats(const WeaponConfigData& config, int level, int rank) {
    using enum StatType;
    const auto abilities = AbilitiesOf(config);
    // The attack bonus is a percentage and the fire rate bonus a plain addition: 200 damage with a
    // bonus of 25 shows 250, while a rate of 1.5 with a bonus of 0.2 shows 1.7.
    return {{ATK, config.GetBaseAttackDamage(level) * (1 + RankBonus(abilities, rank, ATK) / 100)},
            {RATE_OF_FIRE, config.GetAttackSpeed(level) + RankBonus(abilities, rank, RATE_OF_FIRE)}};
}

/// Without an item, as it comes new.
std::vector<StatConfig> OutfitStats(const OutfitConfigData& config, const EquipmentItemData* item, int rank) {
    using enum StatType;
    // A null item is a valid input and selects the starting values from the config.
    const BigNumber hitPoints = item ? item->GetHP() : config.GetHp(1, 1);
    const BigNumber shield = item ? item->GetShieldPoint() : config.GetShield(1, 1);
    const StatConfig first{HP, PlusPercent(hitPoints, RankBonus(config.stats, rank, HP)).ToFloat()};
    // Wings have a single line, so the popup hides the shield line for them.
    if (config.equipmentType == EquipmentType::WING) return {first};
    // Rank abilities raise the shield of a helmet alone; for the other kind that gets this far the
    // bonus is 0 percent.
    const float shieldBonus = config.equipmentType == EquipmentType::HELMET ? RankBonus(config.stats, rank, SHIELD) : 0;
    return {first, {SHIELD, PlusPercent(shield, shieldBonus).ToFloat()}};
}

/// Calls `show(line, value, icon, format)` for each stat, and hides the spare lines.
template <class Show>
void FillLines(const std::vector<Ref<UIStat>>& lines, const std::vector<StatConfig>& stats, Show show) {
    // Runs over the lines, not the stats, so that lines left from an item with more stats are
    // hidden. Stats beyond the last line are not shown.
    for (size_t i = 0; i < lines.size(); ++i) {
        lines[i]->SetActive(i < stats.size());
        if (i >= stats.size()) continue;
        const StatType type = stats[i].statType;
        // Fire rates are small numbers whose differences lie behind the decimal point, so they get
        // two decimals; the other stats are shown whole.
        show(*lines[i], stats[i].value, SpriteManager::Instance()->GetStatIconSprite(type),
             type == StatType::RATE_OF_FIRE ? "F2" : "F0");
    }
}

void AnnounceEquipment() {
    EventManager::TriggerEvent(Keys::UpdateEquipment);
    EventManager::TriggerEvent(Keys::UpdateCraftingUI);
}

}  // namespace

// Pairs text keys with the widget, sprite and effect members. What the setup methods fill at run
// time, such as m_Level or m_CurrentStat, is not listed.
void PopupItemDetails::Describe(Fields<PopupItemDetails>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_UIItem", &PopupItemDetails::m_UIItem);
    fields("m_TextItemName", &PopupItemDetails::m_TextItemName);
    fields("m_TextRarity", &PopupItemDetails::m_TextRarity);
    fields("m_TextClassName", &PopupItemDetails::m_TextClassName);
    fields("m_TextPrice", &PopupItemDetails::m_TextPrice);
    fields("m_TextRequireHeroLevel", &PopupItemDetails::m_TextRequireHeroLevel);
    fields("m_TextSpecAbilityName", &PopupItemDetails::m_TextSpecAbilityName);
    fields("m_TextSpecAbilityDes", &PopupItemDetails::m_TextSpecAbilityDes);
    fields("m_ImageBG", &PopupItemDetails::m_ImageBG);
    fields("m_ImageRarity", &PopupItemDetails::m_ImageRarity);
    fields("m_ImageSpecialAbility", &PopupItemDetails::m_ImageSpecialAbility);
    fields("m_BGSprites", &PopupItemDetails::m_BGSprites);
    fields("m_RaritySprites", &PopupItemDetails::m_RaritySprites);
    fields("m_UILevelProgress", &PopupItemDetails::m_UILevelProgress);
    fields("m_UIStats", &PopupItemDetails::m_UIStats);
    fields("m_UIPanelAbility", &PopupItemDetails::m_UIPanelAbility);
    fields("m_UIPanelGear", &PopupItemDetails::m_UIPanelGear);
    fields("m_ButtonUpgrade", &PopupItemDetails::m_ButtonUpgrade);
    fields("m_ButtonUse", &PopupItemDetails::m_ButtonUse);
    fields("m_ButtonFuse", &PopupItemDetails::m_ButtonFuse);
    fields("m_PanelActions", &PopupItemDetails::m_PanelActions);
    fields("m_PanelMax", &PopupItemDetails::m_PanelMax);
    fields("m_PanelRequiredHeroLevel", &PopupItemDetails::m_PanelRequiredHeroLevel);
    fields("m_PanelSpecialAbility", &PopupItemDetails::m_PanelSpecialAbility);
    fields("m_LevelUpFx", &PopupItemDetails::m_LevelUpFx);
    fields("m_EffectLevelUp", &PopupItemDetails::m_EffectLevelUp);
}

void PopupItemDetails::WhenCreated() {
    Init(false);
    GUIManager::AddClickEvent(m_ButtonUpgrade, this, &PopupItemDetails::OnUpgrade);
    GUIManager::AddClickEvent(m_ButtonUse, this, &PopupItemDetails::OnUsingItem);
    GUIManager::AddClickEvent(m_ButtonFuse, this, &PopupItemDetails::OnOpenFuse);
    // Loads the shown item again under its current id and hero. Setup() leaves the popup as it is
    // when the profile no longer has that id.
    EventManager::StartListening(Keys::UpdateItemUI, this,
                                 [this] { Setup(m_InventoryID, m_CharacterType, hasUseButton); });
    EventManager::StartListening(Keys::UpdateItemStats, this, [this] {
        // Without this check the event would also redraw the catalogue's view, or an item that has
        // left the profile but is still held by m_EquipItemData.
        if (IsOwned()) UpdateStats();
    });
}

void PopupItemDetails::WhenEnabled() {
    // Equipping is taught before upgrading, so the upgrade hint has to wait until the equip
    // tutorial is passed.
    const bool hasEquipped = Profile().IsTutorialPassed(TutorialType::InventoryEquip);
    StartRoutine(HintSoon(hasEquipped ? TutorialType::InventoryUpgrade : TutorialType::InventoryEquip));
}

// The hint is taken by value, so it lives in the coroutine's own frame and is still valid after
// the wait.
Routine PopupItemDetails::HintSoon(TutorialType hint) {
    co_await engine::Seconds(kHintDelay);
    TutorialManager::Instance()->TryTriggerTutorial(hint);
}

// Asks the profile instead of testing m_EquipItemData, because that shared pointer can keep an
// item alive after the profile has dropped it.
bool PopupItemDetails::IsOwned() const { return Profile().GetEquipmentItemByInventoryID(m_InventoryID) != nullptr; }

void PopupItemDetails::Setup(int inventoryID, CharacterType selectedCharacter, bool useButton) {
    const auto item = Profile().GetEquipmentItemByInventoryID(inventoryID);
    // An unknown id leaves the previous contents in place, since nothing has been assigned yet.
    if (!item) return;
    m_CharacterType = selectedCharacter;
    // Has to precede the three calls below, which read the config, level and rank that it stores.
    Take(item);
    ShowHeading();
    UpdateStats();
    ShowUseButton(useButton);
}

void PopupItemDetails::SetupShowItem(int itemID, EquipmentType equipmentType) {
    // This null is what makes the stats come from the config and UpdateUpgradeStatus() hide the
    // actions. It must be cleared before UpdateStats(), or the last owned item would show through.
    m_EquipItemData = nullptr;
    m_InventoryID = UIItem::kUnowned;
    m_ItemConfigID = itemID;
    m_EquipmentType = equipmentType;
    m_DataConfig = GameData::Instance()->GetEquipmentConfigData(itemID, equipmentType);
    m_Level = m_Rank = 1;
    m_UIItem->SetupUnowned(*m_DataConfig);
    ShowHeading();
    UpdateStats();
}

// Redraws after a level-up. It differs from Setup() in that the stats count up to their new values
// and the heading stays, because that depends on the config and not on the level. The id must
// belong to an owned item, as there is no null check; OnUpgrade() makes sure of it.
void PopupItemDetails::SetupUpgrade(int inventoryID, bool useButton) {
    Take(Profile().GetEquipmentItemByInventoryID(inventoryID));
    UpdateEquipmentInfo();
    UpdateUpgradeStatus();
    hasUseButton = useButton;
    m_ButtonUse->SetActive(hasUseButton);
    UpdateStats2(m_CurrentStat);
}

// The item must not be null. Level and rank are copied, so after a change to the item this has to
// run again before the stats are drawn.
void PopupItemDetails::Take(std::shared_ptr<EquipmentItemData> item) {
    m_EquipItemData = item;
    m_InventoryID = item->id;
    m_ItemConfigID = item->did;
    m_EquipmentType = item->dvt;
    m_DataConfig = GameData::Instance()->GetEquipmentConfigData(item->did, item->dvt);
    m_Level = item->lv;
    m_Rank = item->rk;
    m_UIItem->Setup(*item);
}

void PopupItemDetails::ShowHeading() {
    const Rarity rarity = m_DataConfig->rarity;
    // Rarities count from 1 and sprites from 0, so rarity 3 uses index 2. With a rarity of 0 the
    // unsigned subtraction wraps to a huge index, and at() throws, as it does for a list that is
    // too short.
    m_ImageBG->SetSprite(m_BGSprites.at(static_cast<size_t>(rarity) - 1));
    m_ImageRarity->SetSprite(m_RaritySprites.at(static_cast<size_t>(rarity) - 1));
    ShowRarity(*m_TextRarity, rarity);
    m_TextItemName->SetText(m_DataConfig->name);
    m_TextItemName->SetColor(GameData::GetRarityColor(rarity));
    m_TextClassName->SetText(engine::EnumName(m_DataConfig->characterType));
    m_TextClassName->SetActive(m_EquipmentType != EquipmentType::WING);
}

void PopupItemDetails::ShowUseButton(bool useButton) {
    const CharacterType wearer = m_DataConfig->characterType;
    // The hero must be unlocked, and the item must be made for that hero or for all of them.
    const bool suits =
        Profile().IsUnlockCharacter(m_CharacterType) && (wearer == m_CharacterType || wearer == CharacterType::ALL);
    // The level message appears just for wings that would otherwise suit: at hero level 9 it
    // replaces the button, at level 10 it is gone. A locked hero gets neither.
    const bool isTooEarly = suits && m_EquipmentType == EquipmentType::WING &&
                            Profile().GetCharacterLevel(m_CharacterType) < kWingHeroLevel;
    m_PanelRequiredHeroLevel->SetActive(isTooEarly);
    m_TextRequireHeroLevel->SetText(engine::Format(GameText(kTextRequiredHeroLevel), kWingHeroLevel));
    // The outcome is stored, not the request, and OnUpgrade() passes it on so that a level-up
    // leaves the button as it was.
    hasUseButton = useButton && suits && !isTooEarly;
    m_ButtonUse->SetActive(hasUseButton);
}

void PopupItemDetails::UpdateStats() {
    // Fills m_CurrentStat, which the last call here draws.
    UpdateEquipmentInfo();
    UpdateUpgradeStatus();
    UpdateStats(m_CurrentStat);
}

void PopupItemDetails::UpdateStats(const std::vector<StatConfig>& stats) {
    FillLines(m_UIStats, stats,
              [](UIStat& line, float value, Sprite icon, const char* format) { line.Setup(value, icon, format); });
}

void PopupItemDetails::UpdateStats2(const std::vector<StatConfig>& stats) {
    FillLines(m_UIStats, stats, [this](UIStat& line, float value, Sprite icon, const char* format) {
        // Each visible line runs its own routine, so the lines count up side by side.
        StartRoutine(line.SetupCouroutine2(value, icon, format));
    });
}

void PopupItemDetails::UpdateEquipmentInfo() {
    // Weapons and outfits compute their stats from different config types. The reference cast in
    // the other branch throws std::bad_cast for a config that is neither, where a pointer cast
    // would give null.
    if (const auto* weapon = dynamic_cast<const WeaponConfigData*>(m_DataConfig)) {
        m_CurrentStat = WeaponStats(*weapon, m_Level, m_Rank);
    } else {
        m_CurrentStat =
            OutfitStats(dynamic_cast<const OutfitConfigData&>(*m_DataConfig), m_EquipItemData.get(), m_Rank);
    }
    m_UIPanelAbility->Setup(m_ItemConfigID, m_Rank, *m_DataConfig, AbilitiesOf(*m_DataConfig), false);
    SetupSpecialAbility();
}

void PopupItemDetails::SetupSpecialAbility() {
    const SpecialAbilityConfigs* ability = m_DataConfig->specialAbilityConfig;
    m_PanelSpecialAbility->SetActive(ability != nullptr);
    // The texts are emptied as well, so nothing of the previous item's ability stays behind in the
    // hidden panel.
    m_TextSpecAbilityName->SetText(ability ? ability->GetName() : "");
    m_TextSpecAbilityDes->SetText(ability ? ability->GetDescription() : "");
    if (ability)
        m_ImageSpecialAbility->SetSprite(SpriteManager::Instance()->GetSpecialAbilitySprite(ability->spriteName));
}

void PopupItemDetails::UpdateUpgradeStatus() {
    m_PanelActions->SetActive(m_EquipItemData != nullptr);
    // Everything below reads the owned item, so the catalogue's view has to leave here.
    if (!m_EquipItemData) return ShowCatalogueStatus();
    const EquipmentItemData& item = *m_EquipItemData;
    m_UIPanelGear->Setup(m_EquipItemData, *m_DataConfig);
    m_UILevelProgress->SetProgress(item.GetLevelProgress());
    m_UILevelProgress->SetTextProgress(item.GetLevelProgressString());
    // Rank and level have separate limits: an item at its top level can still offer fusing.
    m_ButtonFuse->SetActive(!item.IsMaxRank());
    m_PanelMax->SetActive(item.IsMaxLevel());
    m_ButtonUpgrade->SetActive(!item.IsMaxLevel());
    // There is no next level to price from here on.
    if (item.IsMaxLevel()) return;

    // Kept in a member because OnUpgrade() charges exactly this amount, including the discounts
    // shown to the player.
    m_UpgradePrice = NextLevelPrice(item);
    m_TextPrice->SetText(IsUpgradeFree() ? engine::ToUpper(GameText(kTextFree)) : m_UpgradePrice.ToString3());
    m_ButtonUpgrade->SetInteractable(Profile().IsEnoughGold(m_UpgradePrice));
}

void PopupItemDetails::ShowCatalogueStatus() {
    const int maxLevel = GameData::GetEquipItemMaxLevel(m_Rank);
    m_UIPanelGear->ActiveShow(*m_DataConfig);
    // The cast avoids integer division, which would turn 1 of 20 into 0 instead of 0.05.
    m_UILevelProgress->SetProgress(static_cast<float>(m_Level) / maxLevel);
    m_UILevelProgress->SetTextProgress(fmt::format("{}/{}", m_Level, maxLevel));
    // ShowUseButton() does not run for this view, so a message left from an owned wing is cleared
    // here.
    m_PanelRequiredHeroLevel->SetActive(false);
}

void PopupItemDetails::OnUpgrade() {
    // The order matters: IsOwned() is false in the catalogue's view, which keeps the null
    // m_EquipItemData from being read.
    if (IsClosing || !IsOwned() || m_EquipItemData->lv >= m_EquipItemData->GetMaxLevel()) return;
    PlayerProfile& profile = Profile();
    if (!IsUpgradeFree()) {
        // Gold is tested again at the click, as it may have changed since the button was drawn.
        if (!profile.IsEnoughGold(m_UpgradePrice)) return;
        profile.ConsumeGold(m_UpgradePrice);
    }
    // Leaves the update events to OnClose(), so a run of upgrades sends them once.
    IsNeedToUpdateUI = true;
    profile.LevelUpItem(m_InventoryID, m_EquipmentType);
    m_LevelUpFx->SetTrigger("LevelUp");
    m_EffectLevelUp->Play();

    // Counted after the payment step, so the third upgrade, made at count 2, is still free.
    profile.IncreaseUpgradeTime();
    // Testing for equality ties this hint to the upgrade that uses up the free ones, and to an
    // item with nothing at gear position 1.
    if (profile.ugrd == kFreeUpgrades && !m_EquipItemData->GetGearData(1))
        StartRoutine(HintSoon(TutorialType::UnlockSkill));
    // Comes after the count has risen, so that the price label changes from free to a sum right
    // after the third upgrade.
    SetupUpgrade(m_InventoryID, hasUseButton);
    profile.SaveDataToLocal(false);
    StartRoutine(HintSoon(TutorialType::InventoryUpgrade));
}

void PopupItemDetails::OnUsingItem() {
    if (IsClosing || !IsOwned()) return;
    IsNeedToUpdateUI = true;
    // The item is equipped before OnClose(), because closing triggers the update events, whose
    // listeners should find the new equipment in the profile.
    Profile().EquipItem(m_EquipmentType, m_CharacterType, m_InventoryID);
    OnClose();
    AnnounceEquipment();
    // The enum value is the index into the table, so a new equipment type needs an entry there;
    // at() throws without one.
    EventManager::TriggerEvent(kEquippedEvents.at(static_cast<size_t>(m_EquipmentType)));
    TutorialManager::Instance()->TryTriggerTutorial(TutorialType::InventoryPreUpgrade);
}

void PopupItemDetails::OnOpenFuse() {
    if (IsClosing || !IsOwned()) return;
    OpenPrepared<PopupFuse>(Previous::Hides, UIID::POPUP_FUSE, m_InventoryID, m_ItemConfigID, m_EquipmentType);
}

void PopupItemDetails::OnClose() {
    UICanvas::OnClose();
    // Reads and clears the flag in one step, so closing again without a new change announces
    // nothing.
    if (!std::exchange(IsNeedToUpdateUI, false)) return;
    AnnounceEquipment();
    if (Profile().IsTutorialPassed(TutorialType::InventoryEquip)) StartRoutine(HintSoon(TutorialType::DashBoard));
}

}  // namespace game
