/*
 * Runs the timed sales: starter packs in order, then randomly drawn judge sales, and a super sale
 * that ends the judge sale when it starts. A charge in JSTRU means that a new sale is due;
 * creating one spends it, which leads back into ActiveJudgeSale, so the new state must be stored
 * first. STID holds the starter pack or the done mark, SID the judge sale, SSPID the super sale,
 * and SIDL what was already offered.
 */
#include "config/GameData.h"
#include "config/IAPPackage.h"
#include "core/Saturate.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "profile/DateTimeManager.h"
#include "profile/PlayerProfile.h"

namespace game {
namespace {

using engine::Log;

/// Stands in `STID` once the starter packs are over.
constexpr char kStarterPacksDone[] = "done";
constexpr int kLastStarterStep = 3;
constexpr double kQuietHoursAfterPurchase = 8;

}  // namespace

// Starter packs wait for a charge. Afterwards an empty SID is enough, so a new judge sale can
// start right after one was switched off.
void PlayerProfile::ActiveJudgeSale() {
    const bool isDue = JSTRU.GetCurrentValue() > 0;
    if (STID != kStarterPacksDone) {
        if (isDue) CreatStarterSale();
    } else if (isDue || SID.empty()) {
        CreatJudgeSale();
    }
}

void PlayerProfile::CreatStarterSale() {
    const auto& packs = GameData::Instance()->GetStarterPackages();
    // Steps run from -1 (not begun) through 0 to 3; the next one, 4, ends the starter packs, as
    // does having offered as many as exist. With two packs the third call ends them.
    STD = STD < 0 ? 0 : Saturate(int64_t{STD} + 1);
    if (STD > kLastStarterStep || SIDL.size() >= packs.size()) {
        STID = kStarterPacksDone;
        SIDL.clear();
        CreatJudgeSale();
        return;
    }

    STID = packs[std::min<size_t>(STD, packs.size() - 1)]->productID;
    SIDL.push_back(STID);
    // Last: consuming raises the event that leads back to `ActiveJudgeSale`.
    JSTRU.Consume(1);
    Log::Info("Creat Starter Sale With Index: {}", STID);
}

void PlayerProfile::CreatJudgeSale() {
    std::vector<std::string> all;
    for (const auto& pack : GameData::Instance()->GetSalePackages()) all.push_back(pack->productID);

    std::vector<std::string> candidates = all;
    for (const std::string& offered : SIDL) std::erase(candidates, offered);
    // Once everything has been offered, the round starts over with all packs.
    if (candidates.empty()) {
        SIDL.clear();
        candidates = all;
    }
    if (candidates.empty()) return;

    // A new round could draw the sale just shown, so it is drawn again without it, unless it is
    // the only pack.
    std::string drawn = engine::Random::Pick(candidates);
    if (drawn == SID) {
        std::erase(candidates, SID);
        if (!candidates.empty()) drawn = engine::Random::Pick(candidates);
    }
    SID = drawn;
    SIDL.push_back(SID);
    JSTRU.Consume(1);
    Log::Info("Creat Jugde Sale With Index: {}", SID);
}

// A full reset also returns to the first starter pack, as -1 becomes step 0. Otherwise starter
// progress and the list of offers stay.
void PlayerProfile::OffJudgeSale(bool resetAll) {
    if (resetAll) {
        SIDL.clear();
        STD = -1;
        STID.clear();
    }
    SID.clear();
    JSTRU.Reset();
}

void PlayerProfile::OffSuperSale() {
    SSPID.clear();
    SSTRU.Reset();
}

// A running super sale is never replaced or prolonged by another.
void PlayerProfile::ActiveSuperSale(const std::string& productID) {
    if (!SSPID.empty()) return;
    Log::Info("New Super Sale With ID: {}", productID);
    SSPID = productID;
    StartSuperSaleTimer();
    OffJudgeSale(false);
}

void PlayerProfile::StartSuperSaleTimer() {
    // The sale lasts one period of its timer, whose step ends it ("OffSuperSale"): so the timer starts empty, and
    // quietly, as consuming its charge would raise that event at once.
    SSTRU.cv = 0;
    SSTRU.UpdateLastTimeChanged();
    SSTRU.tta = SSTRU.ta;
    SSTRU.Save();
}

void PlayerProfile::UpdateJudgeSaleTime() {
    if (!SID.empty() || !STID.empty()) JSTRU.Update();
}

void PlayerProfile::UpdateSuperSaleTime() {
    if (!SSPID.empty()) SSTRU.Update();
}

std::string PlayerProfile::GetSaleCooldownTime() const {
    return SSPID.empty() ? JSTRU.GetTimeToNextAdd(RefillCounter::kHoursText, "")
                         : SSTRU.GetTimeToNextAdd(RefillCounter::kDaysText, "");
}

void PlayerProfile::SaveTimeBuySale() {
    TSS = DateTimeManager::Now().ToString();
    SaveDataToLocal(false);
}

// No purchase time, or an unreadable one, counts as ready. After a purchase at 10:00 sales return
// at 18:00.
bool PlayerProfile::IsReadyShowSale() {
    const auto bought = engine::DateTime::Parse(TSS.value_or(""));
    if (!bought) return true;
    const engine::DateTime now = DateTimeManager::Now();
    // Only a damaged store, or another device's copy, holds a purchase ahead of the game's clock: the quiet hours
    // begin again now.
    if (*bought > now) TSS = now.ToString();
    return (now - std::min(*bought, now)).TotalHours() >= kQuietHoursAfterPurchase;
}

// Without a judge sale the packs keep their current flag; a product that is not found switches it
// off.
void PlayerProfile::CheckSaleDoublePack() {
    if (SID.empty()) return;
    const auto pack = GameData::Instance()->GetSalePackByProductID(SID);
    SetDoubleGemPack(pack && pack->IsDoublePack());
}

void PlayerProfile::SetDoubleGemPack(bool b) {
    for (const auto& pack : GameData::Instance()->GetIAPPackages()) {
        if (pack->iapType == IAP_TYPE::GEM_PACK) pack->isDouble = b;
    }
    SaveDataToLocal(true);
}

}  // namespace game
