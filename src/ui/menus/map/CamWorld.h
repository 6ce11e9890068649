#pragma once

#include <vector>

#include "core/Engine.h"

namespace game {

/// A camera that glides from one world's viewpoint to the next.
class CamWorld : public Component {
public:
    static void Describe(Fields<CamWorld>& fields);

    void WorldButton();

private:
    void EachFrame() override;

    std::vector<Ref<Object>> Worlds;
    int WorldID = 0;  ///< From 0.
    float MoveSpeed = 1;
    float timer = 0;
};

}  // namespace game
