/*
 * Registers the component types of the heroes, their parts and their equipment with the engine.
 * Outfit and EquipmentItem serve as bases and are not registered here.
 */
#include "Game.h"
#include "match/hero/CharacterParts.h"
#include "match/hero/EquipmentManager.h"
#include "match/hero/Heroes.h"
#include "match/hero/Outfit.h"
#include "match/hero/Player.h"

namespace game {

void RegisterHeroComponents() {
    engine::Register<Player, Character_Larz, Character_Hank, Character_Fenrir, Character_Ada>();
    engine::Register<CharacterAnimator, CharacterTriggerCollision, CharacterPickUpMagnet>();
    engine::Register<EquipmentManager, Helmet, Armor, Wing>();
}

}  // namespace game
