#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/ItemPackage.h"
#include "profile/TimeRefillUnit.h"

namespace game {

/// What an offer is paid with; `ADS` is one rewarded video.
enum class Currency { GOLD, GEM, ADS, FOOD };
enum class AdsPackageType { GOLD, FOOD, GADIUM };
enum class AdsPackageState { ACTIVE, BOUGHT, WAITING, LOCKED };

/// One offer of a daily ladder.
struct AdsSalePackage {
    std::shared_ptr<ItemPackage> ip = std::make_shared<ItemPackage>();
    int p = 0;  ///< Price.
    Currency cy = Currency::GOLD;

    void Init(std::shared_ptr<ItemPackage> reward, int price, Currency currency) {
        *this = {std::move(reward), price, currency};
    }
    void DescribeSaved(SavedFields& fields);
};

/// A daily ladder of offers that are taken in order, with a wait after each.
class AdsPackage {
public:
    /// `key` is the preference key of the wait's timer.
    void Init(std::string key, std::vector<AdsSalePackage> offers);
    /// Takes up the wait of a saved ladder. The key comes from the caller: a saved text must not choose where to write.
    void Load(std::string key);
    void Update() { r.Update(); }

    std::vector<AdsSalePackage> GetAdsSalePackages() const { return sps; }
    void AddPackage(AdsSalePackage offer) { sps.push_back(std::move(offer)); }
    void SetPackage(std::vector<AdsSalePackage> offers) { sps = std::move(offers); }

    AdsPackageState GetState(int offerIndex) const;
    int GetTotalBoughtPackage() const { return ci; }
    /// Moves on to the next offer and starts the wait.
    void BoughtPackage();
    bool IsWaitingTime() const;
    /// Empty when there is no wait.
    std::string GetCurrentReloadTime() const;
    /// Of the wait's last step.
    const engine::DateTime& GetLastStep() const { return r.ltc; }

    void DescribeSaved(SavedFields& fields);

private:
    std::vector<AdsSalePackage> sps;
    int ci = 0;  ///< Offers taken today, and so the index of the current one.
    TimeRefillUnit r;
};

}  // namespace game
