/*
 * Plays a barrel's explosion as one timed routine: a red warning with the radius shown, the blast
 * at 3 seconds, and the barrel back at 5.
 */
#include "dev/trials/TorbTEsting.h"

#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

constexpr float kFuseSeconds = 3;
constexpr float kBlastSeconds = 2;

}  // namespace

void TorbTEsting::Describe(Fields<TorbTEsting>& fields) {
    fields("TrapBarrel", &TorbTEsting::TrapBarrel);
    fields("Effect", &TorbTEsting::Effect);
    fields("Radius", &TorbTEsting::Radius);
    fields("Red", &TorbTEsting::Red);
    fields.Operation("ExplodeBarrel", &TorbTEsting::ExplodeBarrel);
}

Routine TorbTEsting::Explode() {
    Radius->SetActive(true);
    BarrelMaterial() = Red;
    co_await engine::Seconds(kFuseSeconds);
    Effect->SetActive(true);
    TrapBarrel->SetActive(false);
    Radius->SetActive(false);
    co_await engine::Seconds(kBlastSeconds);
    TrapBarrel->SetActive(true);
    Effect->SetActive(false);
    // Default was copied from the barrel in WhenStarted(), before any explosion could paint it
    // red.
    BarrelMaterial() = Default;
}

// Returns a reference, so that assigning to the result changes the barrel's own material.
engine::Material& TorbTEsting::BarrelMaterial() const {
    return TrapBarrel->GetComponent<engine::MeshRenderer>()->GetMaterial();
}

}  // namespace game
