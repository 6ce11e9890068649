#pragma once

#include <vector>

#include "config/PetRecords.h"
#include "core/MiniPool.h"
#include "core/UICanvas.h"
#include "engine/render/Sprite.h"
#include "profile/AdsPackage.h"

namespace engine {
class Image;
class ParticleEmitter;
class Text;
}  // namespace engine

namespace game {

class UICourierItemGroup;
class UIProgressBar;

/// Where couriers are bought, fed and equipped. It prepares itself whenever it is shown.
class PopupCourier : public UICanvas {
public:
    static void Describe(Fields<PopupCourier>& fields);

    /// "No courier" stands for the first one.
    void OnClickItem(int id);
    void OnUpgrade();
    void OnBuyGoldCourier() { Buy(CourierBuyType::Gold); }
    void OnBuyGemCourier() { Buy(CourierBuyType::Gem); }
    /// Unequips the one that is equipped.
    void EquipCourier();
    void ActiveSelectedPetIntro();
    void OnStartOpen() override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    void EachFrame() override;

    void Setup();
    void OnSelectItem();
    void UpdateUICourier();
    void UpdateUIList();
    void UpdateUIPanel(const CourierDataConfig& data);
    void RarityUpdate(Rarity rarity);
    void UpdateProcess(const CourierDataConfig& data);
    void Buy(CourierBuyType currency);
    /// Says what is short, and offers the shop.
    void ShowShortage(Currency shortOf);
    void OnConfirmYes(Currency shortOf);
    void Deactive3DObject(bool active);

    Template m_UICourierItem;
    Ref<Object> m_Parent;
    std::vector<Ref<Object>> m_ObjCourier, m_PetIntroModel;  ///< In the order of the tiles.
    Ref<engine::Text> m_TextMoveSpeed, m_TextVision, m_TextFood, m_TextName, m_TextLevel, m_TextRarity;
    Ref<engine::Text> m_UpgradeCost, m_TextBuyGoldCost, m_TextBuyGemCost, m_TextEquip;
    Ref<engine::Image> m_ImageRarity;
    std::vector<engine::Sprite> m_SpriteRarity;  ///< From common to legend.
    Ref<engine::Button> m_BtnUpgrade, m_BtnBuyGold, m_BtnBuyGem, m_BtnEquip;
    Ref<Object> Maximum, Upgradeable, m_Blocker;
    Ref<UIProgressBar> m_Progress;
    Ref<engine::ParticleEmitter> m_EffectUpgrade;

    MiniPool<UICourierItemGroup> m_Tiles;
    int currentIndexSelect = 1;  ///< A courier's id.
    bool m_AreModelsHidden = false;
};

}  // namespace game
