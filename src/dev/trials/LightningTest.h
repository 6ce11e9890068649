#pragma once

#include <vector>

#include "core/Engine.h"
#include "dev/prototypes/BuildLightning.h"

namespace game {

/// A chain of lightning that flickers from its own position through a list of points.
class LightningTest : public Component {
public:
    static void Describe(Fields<LightningTest>& fields);

private:
    void Validate() const override;
    void WhenCreated() override;
    void EachFrame() override;

    void BuildChain();

    int chainLength = 0;
    float segmentLength = 0.2f;
    int lightnings = 0;  ///< Lines in each bolt.
    Template lineRendererPrefab, lightRendererPrefab;
    std::vector<Vec3> Targets;
    Color LightningColor;

    std::vector<BuildLightning> LightningBolts;
    double nextRefresh = 0;
};

}  // namespace game
