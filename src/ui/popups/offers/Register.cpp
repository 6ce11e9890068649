/*
 * Hands the eight offer popups to the engine's registry in a single call; a new popup joins them
 * by being added to that list.
 */
#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/popups/offers/MemberPopups.h"
#include "ui/popups/offers/PopupOfferVideo.h"
#include "ui/popups/offers/PopupOutOfEnergy.h"
#include "ui/popups/offers/PopupVipBenefit.h"
#include "ui/popups/offers/SalePopups.h"

namespace game {

void RegisterOfferComponents() {
    engine::Register<PopupOfferVideo, PopupOutOfEnergy, PopupStarterPack, PopupSpecialOffer, PopupSuperSale,
                     PopupSubscription, PopupPrivilegeCard, PopupVipBenefit>();
}

}  // namespace game
