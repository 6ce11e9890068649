/*
 * Moves the marker onto the hero's living target each frame; with no match, hero or such target it
 * waits at `kParked`, still active and so still running.
 */
#include "match/effects/EffectTarget.h"

#include "match/flow/IngameManager.h"
#include "match/hero/Character.h"

namespace game {
namespace {

constexpr Vec3 kParked{2000, 2000, 2000};

}  // namespace

void EffectTarget::EachFrame() {
    const auto match = IngameManager::Instance();
    const Ref<Character> hero = match ? match->CurrentCharacter() : nullptr;
    const Ref<IngameObject> target = hero ? hero->Target() : nullptr;
    SetPosition(target && !target->IsDead() ? target->Position() : kParked);
}

}  // namespace game
