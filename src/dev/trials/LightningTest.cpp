/*
 * Keeps one BuildLightning for each link of a chain and redraws the links at short intervals,
 * which makes them flicker. WhenCreated() builds and activates the bolts, and EachFrame() gives
 * them their ends.
 */
#include "dev/trials/LightningTest.h"

#include "engine/base/Content.h"

namespace game {
namespace {

constexpr float kRefreshSeconds = 0.01f;

}  // namespace

void LightningTest::Describe(Fields<LightningTest>& fields) {
    fields("chainLength", &LightningTest::chainLength);
    fields("segmentLength", &LightningTest::segmentLength);
    fields("lightnings", &LightningTest::lightnings);
    fields("lineRendererPrefab", &LightningTest::lineRendererPrefab);
    fields("lightRendererPrefab", &LightningTest::lightRendererPrefab);
    fields("Targets", &LightningTest::Targets);
    fields("LightningColor", &LightningTest::LightningColor);
}

void LightningTest::Validate() const {
    // EachFrame() indexes LightningBolts by target, so fewer bolts than targets would read past
    // the end.
    if (std::ssize(Targets) > chainLength) throw engine::ContentError("chainLength must give each target a bolt");
    if (segmentLength <= 0) throw engine::ContentError("segmentLength must be above 0");
}

void LightningTest::WhenCreated() {
    for (int i = 0; i < chainLength; ++i) {
        LightningBolts.emplace_back(segmentLength, i).Init(lightnings, lineRendererPrefab, lightRendererPrefab);
    }
    BuildChain();
}

void LightningTest::BuildChain() {
    for (auto& bolt : LightningBolts) bolt.Activate();
}

void LightningTest::EachFrame() {
    if (!Time::HasReached(nextRefresh)) return;
    // At 60 frames a second a frame lasts about 0.017 seconds, so the chain is redrawn in every
    // one.
    nextRefresh = Time::Now() + kRefreshSeconds;
    for (size_t i = 0; i < Targets.size(); ++i) {
        // Each link starts where the one before it ended. Three targets give self to 0, 0 to 1 and
        // 1 to 2.
        LightningBolts[i].DrawLightning(i == 0 ? Position() : Targets[i - 1], Targets[i], LightningColor);
    }
}

}  // namespace game
