#pragma once

#include <vector>

#include "match/patterns/ShootPattern.h"

namespace engine {
class Camera;
}

namespace game {

/// A harmless beam that points wherever the finger is. Developer keys step through its looks.
class SPDroneLaser : public ShootPattern {
public:
    static void Describe(Fields<SPDroneLaser>& fields);

    void Shoot() override {}

private:
    void Validate() const override;
    void WhenCreated() override;
    void EachFrame() override;
    void ReadKeys();
    /// Steps round the looks. The choice shows only when the beam is next made.
    void Counter(int step);
    void RotateToMouseDirection();

    Ref<Object> FirePoint;
    Ref<engine::Camera> Cam;
    float MaxLength = 0;
    std::vector<Template> Prefabs;
    int Prefab = 0;
    Ref<Object> Instance;
    float buttonSaver = 0;  ///< Seconds since the last step.
};

}  // namespace game
