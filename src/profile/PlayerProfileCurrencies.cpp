/*
 * Changes the player's gold, gems, energy and legend boxes, mostly followed by an event for
 * listeners. Gold goes through SetGold, which keeps the number and its saved text in step. The int
 * stocks grow through SaturatingAdd and shrink through Spend, while energy is left to the counter
 * ET.
 */
#include "config/GameData.h"
#include "core/EventManager.h"
#include "profile/EnergyLimit.h"
#include "profile/PlayerProfile.h"

namespace game {
namespace {

/// The most that still has a text to be saved as.
constexpr BigNumber kMaxGold(999, 30);

}  // namespace

// Takes the whole amount or nothing: 7 from a stock of 5 returns false and leaves 5, while 5 from
// 5 leaves 0. The amount is widened before the minus sign, since the lowest int has no positive
// counterpart.
bool PlayerProfile::Spend(int& stock, int amount) {
    if (stock < amount) return false;
    SaturatingAdd(stock, -int64_t{amount});
    return true;
}

// LoadLocalProfile rebuilds m_Coin from ic, so a change that bypassed this method would be lost at
// the next load.
void PlayerProfile::SetGold(BigNumber gold) {
    m_Coin = gold.min(kMaxGold);
    ic = m_Coin.ToString();
}

void PlayerProfile::AddGold(BigNumber amount) {
    SetGold(m_Coin + amount);
    EventManager::TriggerEvent(Keys::UpdateGold);
}

// The event goes out even when the gold does not suffice and nothing was taken.
void PlayerProfile::ConsumeGold(BigNumber amount) {
    if (IsEnoughGold(amount)) SetGold(m_Coin - amount);
    EventManager::TriggerEvent(Keys::UpdateGold);
}

void PlayerProfile::AddGem(int amount) {
    SaturatingAdd(cc, amount);
    EventManager::TriggerEvent(Keys::UpdateGem);
}

void PlayerProfile::ConsumeGem(int amount) {
    Spend(cc, amount);
    EventManager::TriggerEvent(Keys::UpdateGem);
}

std::string PlayerProfile::GetTimeToNextAddEnergy() const { return ET.GetTimeToNextAdd(RefillCounter::kClockText, ""); }

void PlayerProfile::ConsumeEnergy(int amount) {
    ET.Consume(amount);
    EventManager::TriggerEvent(Keys::key_energy_time);
    SaveDataToLocal(false);
}

void PlayerProfile::AddEnergy(int amount, bool isCapMax) {
    ET.Add(amount, isCapMax);
    ET.Save();
    EventManager::TriggerEvent(Keys::key_energy_time);
}

void PlayerProfile::AddEnergyToMax() {
    ET.AddToMax();
    ET.Save();
    EventManager::TriggerEvent(Keys::key_energy_time);
}

void PlayerProfile::UpdateEnergy(int vipRank) {
    // Without a rank the maximum stays as SetupTimers or ResetTimers set it. A rank above
    // kMaxVipRank gets the bonus of kMaxVipRank.
    if (vipRank <= 0) return;
    ET.SetMaxValue(kBaseMaxEnergy + GameData::GetBonusEnergyByVip(std::min(vipRank, GameData::kMaxVipRank)));
    EventManager::TriggerEvent(Keys::key_energy_time);
}

void PlayerProfile::AddBoxLegend(int amount) {
    Log::Info("Here");
    SaturatingAdd(lb, amount);
}

// Boxes go first and keys only when the boxes do not suffice, matching the two ways that
// CanOpenLegendBox accepts.
void PlayerProfile::ConsumeBoxLegend(int amount) {
    if (!Spend(lb, amount)) Spend(lbk, GameData::LEGEND_BOX_KEY_PRICE);
}

bool PlayerProfile::CanOpenLegendBox() const { return lb > 0 || lbk >= GameData::LEGEND_BOX_KEY_PRICE; }

}  // namespace game
