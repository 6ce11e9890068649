/*
 * Turns the worth of the ingredients into four odds that fill one after another, and keeps them
 * for Odds().
 */
#include "dev/weapons/CraftInfoPanel.h"

#include "engine/base/Text.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float kWorthPerStep = 10;
constexpr float kCertain = 100;
// The first three must add up to exactly 100, because they are compared with ==.
constexpr float kCommonStep = 1, kRareStep = 0.5f, kEpicStep = 0.25f, kLegendStep = 0.0175f;

}  // namespace

void CraftInfoPanel::Describe(Fields<CraftInfoPanel>& fields) {
    fields("C", &CraftInfoPanel::C);
    fields("R", &CraftInfoPanel::R);
    fields("E", &CraftInfoPanel::E);
    fields("L", &CraftInfoPanel::L);
}

void CraftInfoPanel::RefreshCIP(float total) {
    c = r = e = l = 0;
    // A started step counts whole, so 25 gives three steps. A total of 1010 gives 101 steps: c is
    // 100 and r is 1, as r already rises in the step that fills c.
    for (int step = 0; step < total / kWorthPerStep; ++step) {
        if (c < kCertain) c += kCommonStep;
        if (c == kCertain && r < kCertain) r += kRareStep;
        if (r == kCertain && e < kCertain) e += kEpicStep;
        if (e == kCertain && l < kCertain) l += kLegendStep;
    }
    C->SetText(engine::ToText(c));
    R->SetText(engine::ToText(r));
    E->SetText(engine::ToText(e));
    L->SetText(engine::ToText(l));
}

}  // namespace game
