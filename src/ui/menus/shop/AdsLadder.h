#pragma once

#include <memory>
#include <vector>

#include "core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/AdsPackage.h"
#include "ui/menus/shop/UIItemPackage.h"

namespace game {

/// One offer of a daily ladder, paid with a video, gems or gold.
class UIAdsPackage : public Component {
public:
    static void Describe(Fields<UIAdsPackage>& fields);

    /// Shows the ladder's offer at that place.
    void Setup(std::shared_ptr<AdsPackage> ladder, int index);
    void OnBuy();
    void OnWatch();

private:
    void WhenCreated() override;
    void EachFrame() override;
    /// Asked of the ladder each time, so that a second tap within a frame finds the offer taken.
    bool IsOnOffer() const;
    bool IsAffordable() const;
    void OnWatchSuccess();
    void OnBuySuccess();

    Ref<UIItemPackage> m_UIItem;
    Ref<engine::Text> m_TextPrice, m_TextTime;
    Ref<engine::Button> m_ButtonBuy, m_ButtonWatch;
    Ref<engine::Image> m_ImageCurrency;
    Ref<Object> m_Ticked, m_PanelWaitingTime;
    AdsPackageType m_AdsPackageType = AdsPackageType::GOLD;
    std::shared_ptr<AdsPackage> m_Ladder;
    int m_Index = 0;
    AdsSalePackage m_AdsSalePackage;
};

/// A row of offers that are taken in order and renewed every day.
class UIPanelAdsPackage : public Component {
public:
    static void Describe(Fields<UIPanelAdsPackage>& fields);

    void Setup(const std::shared_ptr<AdsPackage>& ladder);

private:
    void EachFrame() override;

    std::vector<Ref<UIAdsPackage>> m_UIAdsPackages;
    Ref<engine::Text> m_TextTimeToNextDay;
};

}  // namespace game
