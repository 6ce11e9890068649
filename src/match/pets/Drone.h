#pragma once

#include <optional>

#include "match/hero/Character.h"

namespace game {

/// A combat pet that hovers round the hero.
class Drone : public Creature {
public:
    void InitDrone(int, const std::vector<int>&) {}                   // TODO(#13)
    void BindCharacter(Ref<Character>, std::optional<DronePoint>) {}  // TODO(#13)

    int m_DroneID = 0;
};

}  // namespace game
