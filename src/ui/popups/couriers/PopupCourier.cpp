/*
 * Runs the courier screen around one selected id, currentIndexSelect, from which tiles, models and
 * side panel are redrawn. Upgrading, buying and equipping follow one pattern: check the profile,
 * change it, then call UpdateUICourier to read everything afresh. When a price can't be met,
 * ShowShortage hides the models behind a message, and m_AreModelsHidden records this so that
 * OnStartOpen can tell a return from a new opening. UpdateCourierUI is triggered after an upgrade
 * or a change of equipment, for listeners outside the popup.
 */
#include "ui/popups/couriers/PopupCourier.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GUIManager.h"
#include "core/GameTypes.h"
#include "core/UIProgressBar.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "ui/popups/couriers/UICourierItemGroup.h"
#include "ui/popups/couriers/UICourierManager.h"

namespace game {
namespace {

constexpr int kFirstCourier = 1;
constexpr int kTextNoGems = 89;
constexpr int kTextNoGold = 129;
constexpr int kTextNoFood = 5270;
constexpr int kTextNotice = 123;
constexpr int kTextEquip = 131;
constexpr int kTextUnequip = 261;

PlayerProfile& Profile() { return ProfileManager::MyProfile(); }

}  // namespace

void PopupCourier::Describe(Fields<PopupCourier>& fields) {
    fields.Inherit<UICanvas>();
    fields("m_UICourierItem", &PopupCourier::m_UICourierItem);
    fields("m_Parent", &PopupCourier::m_Parent);
    fields("m_ObjCourier", &PopupCourier::m_ObjCourier);
    fields("m_PetIntroModel", &PopupCourier::m_PetIntroModel);
    fields("m_TextMoveSpeed", &PopupCourier::m_TextMoveSpeed);
    fields("m_TextVision", &PopupCourier::m_TextVision);
    fields("m_TextFood", &PopupCourier::m_TextFood);
    fields("m_TextName", &PopupCourier::m_TextName);
    fields("m_TextLevel", &PopupCourier::m_TextLevel);
    fields("m_TextRarity", &PopupCourier::m_TextRarity);
    fields("m_TextBuyGoldCost", &PopupCourier::m_TextBuyGoldCost);
    fields("m_TextBuyGemCost", &PopupCourier::m_TextBuyGemCost);
    fields("m_TextEquip", &PopupCourier::m_TextEquip);
    fields("m_UpgradeCost", &PopupCourier::m_UpgradeCost);
    fields("m_ImageRarity", &PopupCourier::m_ImageRarity);
    fields("m_SpriteRarity", &PopupCourier::m_SpriteRarity);
    fields("m_BtnUpgrade", &PopupCourier::m_BtnUpgrade);
    fields("m_BtnBuyGold", &PopupCourier::m_BtnBuyGold);
    fields("m_BtnBuyGem", &PopupCourier::m_BtnBuyGem);
    fields("m_BtnEquip", &PopupCourier::m_BtnEquip);
    fields("Maximum", &PopupCourier::Maximum);
    fields("Upgradeable", &PopupCourier::Upgradeable);
    fields("m_Blocker", &PopupCourier::m_Blocker);
    fields("m_Progress", &PopupCourier::m_Progress);
    fields("m_EffectUpgrade", &PopupCourier::m_EffectUpgrade);
}

void PopupCourier::WhenCreated() { Init(false); }

void PopupCourier::WhenStarted() {
    UICanvas::WhenStarted();
    GUIManager::AddClickEvent(m_BtnUpgrade, this, &PopupCourier::OnUpgrade);
    GUIManager::AddClickEvent(m_BtnBuyGold, this, &PopupCourier::OnBuyGoldCourier);
    GUIManager::AddClickEvent(m_BtnBuyGem, this, &PopupCourier::OnBuyGemCourier);
    GUIManager::AddClickEvent(m_BtnEquip, this, &PopupCourier::EquipCourier);
}

void PopupCourier::OnStartOpen() {
    UICanvas::OnStartOpen();
    // Coming back from under the message is no new opening, and the back key gives that message no answer.
    if (m_AreModelsHidden) return Deactive3DObject(true);
    Setup();
    // Starts on the equipped courier; if none is equipped, OnClickItem falls back to the first.
    OnClickItem(Profile().cce);
}

void PopupCourier::WhenDisabled() {
    if (m_Blocker) m_Blocker->SetActive(false);
}

// Read every frame, so food gained or spent elsewhere shows without an event.
void PopupCourier::EachFrame() { m_TextFood->SetText(std::to_string(Profile().cf)); }

void PopupCourier::Setup() {
    m_Tiles.Show(Profile().GetAllCourier(), m_UICourierItem, m_Parent, [this](auto& tile, const auto& courier) {
        // The click keeps the id and not the record, because records are replaced when the profile
        // changes.
        tile.Setup(courier, [this, id = courier->id] { OnClickItem(id); });
    });
}

void PopupCourier::OnClickItem(int id) {
    // After this the id is known to the profile, provided the first courier exists.
    // UpdateUICourier, OnUpgrade and Buy rely on that and use the record without a null check.
    currentIndexSelect = Profile().GetCourierByID(id) ? id : kFirstCourier;
    UpdateUICourier();
}

void PopupCourier::UpdateUICourier() {
    // The tiles must fetch their new records first, since OnSelectItem takes ids and levels from
    // them.
    UpdateUIList();
    OnSelectItem();
    UpdateUIPanel(*Profile().GetCourierByID(currentIndexSelect));
}

void PopupCourier::UpdateUIList() {
    for (const auto& tile : m_Tiles) {
        tile->UpdateData();
        // SetLock expects the unlocked state and inverts it itself.
        tile->SetLock(tile->data->IsUnlocked);
        tile->UpdateLevelText();
    }
}

void PopupCourier::OnSelectItem() {
    for (size_t index = 0; const auto& tile : m_Tiles) {
        tile->data->id == currentIndexSelect ? tile->OnSelect() : tile->OnDeSelect();
        // Models are paired with tiles by position, so there must be at least as many models as
        // tiles; at() throws otherwise.
        Object& model = *m_ObjCourier.at(index++);
        // IsSelected reads the tile's selector, so this works only after the selection two lines
        // above.
        model.SetActive(tile->IsSelected());
        ActiveCourierForm(model, tile->data->lv);
    }
}

// An owned courier shows upgrade and equip; one not owned shows the single buy button that matches
// its currency. Both cost labels are filled, as only the visible one matters.
void PopupCourier::UpdateUIPanel(const CourierDataConfig& data) {
    m_BtnUpgrade->SetActive(data.IsUnlocked);
    m_BtnEquip->SetActive(data.IsUnlocked);
    m_BtnBuyGold->SetActive(!data.IsUnlocked && data.m_BuyType == CourierBuyType::Gold);
    m_BtnBuyGem->SetActive(!data.IsUnlocked && data.m_BuyType == CourierBuyType::Gem);
    m_TextBuyGoldCost->SetText(std::to_string(data.m_cost));
    m_TextBuyGemCost->SetText(std::to_string(data.m_cost));
    // The label names what a click will do, so the equipped courier reads as unequip.
    m_TextEquip->SetText(GameText(Profile().IsEquiped(data.id) ? kTextUnequip : kTextEquip));

    m_TextMoveSpeed->SetText(std::to_string(data.m_Speed));
    m_TextVision->SetText(std::to_string(data.m_Vision));
    m_UpgradeCost->SetText(std::to_string(data.GetCost()));
    m_TextLevel->SetText(std::to_string(data.lv));

    // From the top level on, the upgrade button stays visible but can't be pressed, and Maximum
    // takes the place of Upgradeable.
    const bool isGrown = data.lv >= CourierDataConfig::kMaxLevel;
    m_TextName->SetText(isGrown ? data.fn : data.n);
    Maximum->SetActive(isGrown);
    Upgradeable->SetActive(!isGrown);
    m_BtnUpgrade->SetInteractable(!isGrown);
    RarityUpdate(data.m_Rarity);
    UpdateProcess(data);
}

void PopupCourier::RarityUpdate(Rarity rarity) {
    // Rarity values start at 1 and the sprites at 0, so value 1 takes sprite 0. A value of 0 would
    // make at() throw.
    m_ImageRarity->SetSprite(m_SpriteRarity.at(static_cast<int>(rarity) - 1));
    m_TextRarity->SetText(engine::EnumName(rarity));
}

void PopupCourier::UpdateProcess(const CourierDataConfig& data) {
    // The cast keeps the fraction: half the top level gives 0.5, where integer division would give
    // 0.
    m_Progress->SetProgress(static_cast<float>(data.lv) / CourierDataConfig::kMaxLevel);
}

void PopupCourier::OnUpgrade() {
    // The local pointer keeps the old record alive through the changes below, so its id can still
    // be read after the food is spent.
    const auto courier = Profile().GetCourierByID(currentIndexSelect);
    if (!courier->IsUnlocked || courier->lv >= CourierDataConfig::kMaxLevel) return;
    if (!Profile().IsEnoughCourierFood(courier->GetCost())) return ShowShortage(Currency::FOOD);
    Profile().ConsumeCourierFood(courier->GetCost());
    Profile().LevelUpCourier(courier->id);
    // Saved once, after both changes, so that the food spent and the level gained are stored
    // together.
    Profile().SaveDataToLocal(false);
    m_EffectUpgrade->Play();
    UpdateUICourier();
    // The main menu's model listens to this and may have to switch to its flying form.
    EventManager::TriggerEvent(Keys::UpdateCourierUI);
}

void PopupCourier::Buy(CourierBuyType currency) {
    PlayerProfile& profile = Profile();
    // A second click after a purchase ends here and is not charged.
    if (profile.HasCourier(currentIndexSelect)) return;
    // The price is copied before the profile changes, so the check and the charge use the same
    // number.
    const int price = profile.GetCourierByID(currentIndexSelect)->m_cost;
    const bool isGold = currency == CourierBuyType::Gold;
    if (!(isGold ? profile.IsEnoughGold(price) : profile.IsEnoughtGem(price)))
        return ShowShortage(isGold ? Currency::GOLD : Currency::GEM);
    isGold ? profile.ConsumeGold(price) : profile.ConsumeGem(price);
    profile.UnlockCourier(currentIndexSelect);
    profile.SaveDataToLocal(false);
    UpdateUICourier();
}

void PopupCourier::EquipCourier() {
    PlayerProfile& profile = Profile();
    if (!profile.HasCourier(currentIndexSelect)) return;
    // One button does both: it unequips the courier that is equipped and equips any other.
    profile.IsEquiped(currentIndexSelect) ? profile.UnEquipCourier() : profile.EquipCourier(currentIndexSelect);
    UpdateUICourier();
    EventManager::TriggerEvent(Keys::UpdateCourierUI);
}

void PopupCourier::ShowShortage(Currency shortOf) {
    Deactive3DObject(false);
    // The callbacks hold a Ref to the popup instead of a bare this, since they run later, when the
    // message is answered.
    const auto showModels = [popup = Ref<PopupCourier>(this)] { popup->Deactive3DObject(true); };
    const int text = shortOf == Currency::GOLD ? kTextNoGold : shortOf == Currency::FOOD ? kTextNoFood : kTextNoGems;
    GUIManager::Instance()->ShowMessage(
        PopupMessageType::YES_NO, GameText(kTextNotice), GameText(text),
        [popup = Ref<PopupCourier>(this), shortOf] { popup->OnConfirmYes(shortOf); }, showModels, showModels);
}

void PopupCourier::OnConfirmYes(Currency shortOf) {
    // This also clears m_AreModelsHidden. If it stayed set, the next opening would pass for a
    // return from the message and skip Setup.
    Deactive3DObject(true);
    OnClose();
    EventManager::TriggerEvent(Keys::OpenShop);
    // The shop is opened first, and then exactly one tab is asked for, by the currency that was
    // short.
    if (shortOf == Currency::GOLD) EventManager::TriggerEvent(Keys::OpenGoldTab);
    if (shortOf == Currency::GEM) EventManager::TriggerEvent(Keys::OpenGemTab);
    // Food is sold among the offers, which a sale's band stands above.
    if (shortOf == Currency::FOOD) EventManager::TriggerEvent(Keys::OpenOffersTab);
}

void PopupCourier::Deactive3DObject(bool active) {
    m_AreModelsHidden = !active;
    // Scale is used because the active flags already say which model is selected; they survive
    // hiding and need no restoring.
    for (const auto& model : m_ObjCourier) model->SetLocalScale(active ? 1 : 0);
}

void PopupCourier::ActiveSelectedPetIntro() {
    // Ids are counted up from 1 along the list, so with id 2 selected only the second model shows.
    // This holds only while ids follow each other without gaps.
    for (int id = kFirstCourier; const auto& model : m_PetIntroModel) model->SetActive(id++ == currentIndexSelect);
}

}  // namespace game
