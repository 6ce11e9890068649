#include "Game.h"
#include "engine/scene/Registry.h"
#include "ui/popups/offers/PopupOfferVideo.h"
#include "ui/popups/offers/PopupOutOfEnergy.h"

namespace game {

void RegisterOfferComponents() { engine::Register<PopupOfferVideo, PopupOutOfEnergy>(); }

}  // namespace game
