/*
 * Walks a ladder of offers with an index, ci, and a one-unit timer, r, that spaces the offers 480
 * seconds apart. BoughtPackage moves the index and spends the unit, and GetState derives its
 * answer from these two. A saved ladder needs Load, which sets the timer up under the caller's key
 * before reading it.
 */
#include "profile/AdsPackage.h"

#include "core/SavedFields.h"

namespace game {
namespace {

constexpr int kSecondsBetweenOffers = 480;

}  // namespace

void AdsSalePackage::DescribeSaved(SavedFields& fields) {
    fields.Required("ip", ip);
    fields("p", p);
    fields("cy", cy);
}

void AdsPackage::Init(std::string key, std::vector<AdsSalePackage> offers) {
    r = TimeRefillUnit(kSecondsBetweenOffers, 1, 1, std::move(key), "", "");
    // The stored count is the wait of the ladder that this one replaces.
    r.Save();
    sps = std::move(offers);
    ci = 0;
}

void AdsPackage::Load(std::string key) {
    r.Setup(kSecondsBetweenOffers, 1, 1, std::move(key), "", "");
    r.Load();
}

AdsPackageState AdsPackage::GetState(int offerIndex) const {
    // With ci at 2, offers 0 and 1 are bought, 3 is locked, and 2 is waiting or active.
    if (offerIndex < ci) return AdsPackageState::BOUGHT;
    if (offerIndex > ci) return AdsPackageState::LOCKED;
    return IsWaitingTime() ? AdsPackageState::WAITING : AdsPackageState::ACTIVE;
}

void AdsPackage::BoughtPackage() {
    ++ci;
    r.Consume(1);
}

// Past the last offer there is nothing left to wait for, even with the unit spent.
bool AdsPackage::IsWaitingTime() const { return ci < std::ssize(sps) && r.GetCurrentValue() == 0; }

std::string AdsPackage::GetCurrentReloadTime() const { return r.GetTimeToNextAdd(TimeRefillUnit::kMinutesText, ""); }

void AdsPackage::DescribeSaved(SavedFields& fields) {
    fields("sps", sps);
    fields("ci", ci);
    fields("r", r);
}

}  // namespace game
