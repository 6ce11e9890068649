/*
 * Counts a cooldown down by the time passed and calls the save function when it runs out.
 */
#include "profile/SavingMachine.h"

namespace game {

void SavingMachine::Setup(float maxSaveCooldown, std::function<void()> save) {
    maxCooldown = maxSaveCooldown;
    cooldown = 0;
    saveFunction = std::move(save);
}

void SavingMachine::Update(float deltaTime) {
    if (cooldown > 0) cooldown -= deltaTime;
    if (cooldown > 0) return;
    // Starts a full period again; time overshot is dropped, not carried over.
    cooldown = maxCooldown;
    if (saveFunction) saveFunction();
}

}  // namespace game
