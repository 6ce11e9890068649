/*
 * Draws a jagged bolt as several lines that share their two ends but take separate random paths
 * between them. Init() must come first to create the lines, which stay hidden until Activate().
 * DrawLightning() can then be called again and again, and each call replaces the whole shape.
 */
#include "dev/prototypes/BuildLightning.h"

#include "engine/base/Random.h"
#include "engine/render/LineRenderer.h"

namespace game {
namespace {

constexpr int kShortBoltPoints = 4;
constexpr float kJitter = 0.1f;

Ref<engine::LineRenderer> CreateLine(Template original) {
    return engine::Instantiate(original)->GetComponent<engine::LineRenderer>();
}

float Jitter() { return engine::Random::Range(-kJitter, kJitter); }

}  // namespace

void BuildLightning::Init(int lineCount, Template lineTemplate, Template lightTemplate) {
    lineRenderer.clear();
    for (int i = 0; i < lineCount; ++i) lineRenderer.emplace_back(CreateLine(lineTemplate))->SetEnabled(false);
    lightRenderer = CreateLine(lightTemplate);
    IsActive = false;
}

void BuildLightning::Activate() {
    for (const auto& line : lineRenderer) line->SetEnabled(true);
    lightRenderer->SetEnabled(true);
    IsActive = true;
}

void BuildLightning::DrawLightning(Vec3 source, Vec3 target, Color LColor) {
    const float distance = engine::Distance(source, target);
    // The count includes both ends. A distance of 1.1 with segments of 0.25 gives 4 + 2 = 6
    // points, four of them jittered. SegmentLength must be above 0, as it divides here.
    const int count = distance > SegmentLength ? engine::TruncateToInt(distance / SegmentLength) + 2 : kShortBoltPoints;
    for (const auto& line : lineRenderer) {
        std::vector<Vec3> points{source};
        for (int i = 1; i < count - 1; ++i) {
            const Vec3 offset{Jitter(), Jitter(), Jitter()};
            points.push_back(engine::Lerp(source, target, static_cast<float>(i) / count) + offset);
        }
        // The ends get no jitter, so that bolts in a chain meet exactly.
        points.push_back(target);
        line->SetPoints(std::move(points));
        line->SetColor(LColor);
    }
}

}  // namespace game
