#pragma once

#include "match/items/IngameItem.h"

namespace game {

class Character;
class UI_Player;

/// A pad that heals, shields or hurts the hero each time he steps on it.
class Pickup : public IngameItem {
    void WhenStarted() override;
    void WhenTriggerEntered(Collider& other) override;

    Ref<UI_Player> uI_Player;
    Ref<Character> Char;
};

/// A pad that only logs what touches it.
class HealthP : public Pickup {
    void WhenTriggerEntered(Collider& other) override;
};

}  // namespace game
