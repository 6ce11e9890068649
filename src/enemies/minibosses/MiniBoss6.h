#pragma once

#include "enemies/minibosses/Summoner.h"

namespace game {

/// A summoner that fires as it walks, and from far off may wind up for a dash.
class MiniBoss6 : public Summoner {
public:
    MiniBoss6() : Summoner(2, {.minion = "Enemy30_Metalon", .interval = 7}) {}

private:
    void InitData() override;
    void WhenTriggerEntered(Collider& other) override;
    Vec3 MinionPlace(int index) const override;
    void OnControlStart() override;
    void OnRandomMoveStart() override;
    void OnRandomMoveExecute() override;
    void OnChaseStart() override;
    void OnChaseExecute() override;

    bool m_IsDash = false;
};

}  // namespace game
