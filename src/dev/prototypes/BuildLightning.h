#pragma once

#include <vector>

#include "core/Engine.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// One bolt of the prototype lightning: a bundle of lines that jitter between two points.
class BuildLightning {
public:
    BuildLightning(float segmentLength, int index) : SegmentLength(segmentLength), Index(index) {}

    void Init(int lineCount, Template lineTemplate, Template lightTemplate);
    void Activate();
    void DrawLightning(Vec3 source, Vec3 target, Color LColor);

    std::vector<Ref<engine::LineRenderer>> lineRenderer;
    Ref<engine::LineRenderer> lightRenderer;
    float SegmentLength;
    int Index;  ///< Its place in the chain.
    bool IsActive = false;
};

}  // namespace game
