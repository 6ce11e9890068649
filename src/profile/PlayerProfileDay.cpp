/*
 * Drives the profile's clockwork. Update runs the timers, the online time and the ads ladders.
 * UpdateOnlineTime adds up the time played, starts NewDay once the date has passed m_LastDateTime,
 * and reports the goals just reached. NewDay resets what counts by the day and moves the gift
 * calendar on, which ResetDailyGift starts afresh after its last gift.
 */
#include <cmath>

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/Utilss.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "profile/AdsPackage.h"
#include "profile/DateTimeManager.h"
#include "profile/PlayerProfile.h"
#include "profile/RecordLists.h"

namespace game {
namespace {

constexpr int kDeveloperEXP = 1000;

}  // namespace

void PlayerProfile::Update() {
    UpdateOnlineTime();
    UpdateSuperSaleTime();
    UpdateJudgeSaleTime();
    UpdateFreeBoxTime();
    UpdateWinningBoxTime();
    UpdateEnergyTime();
    UpdateAdsGemTime();
    UpdateEndlessSeasonTime();
    UpdateEndRewardTime();
    if (engine::Use<engine::Input>().WasPressed(engine::Key::G))
        AddExpToCharacter(GetSelectedCharacterID(), kDeveloperEXP);
    // The three ladders are used without a null check, so they must exist before the first Update.
    ga->Update();
    fa->Update();
    sa->Update();
    m_SaveCooldownTime -= Time::Delta();
}

void PlayerProfile::UpdateOnlineTime() {
    const double previous = cot;
    cot += Time::Delta();

    // The game's clock never runs backwards, so each midnight begins one day, however the device's clock is set.
    if (DateTimeManager::Now().Date() > m_LastDateTime.Date()) NewDay();

    for (const double goal : m_OnlineTimeGoals) {
        // A goal fires only in the step that crosses it: going from 299.9 to 300.1 fires 300, and
        // the next step starts above it. After NewDay has set cot to 0, no goal lies between, so
        // none fires.
        if (previous < goal && goal <= cot) EventManager::TriggerEvent(Keys::OnlineTimeGoal);
    }
}

void PlayerProfile::NewDay() {
    Log::Info("New Day");
    // Moved on first, so that the next UpdateOnlineTime does not begin the same day again. However
    // many days have passed, this runs once and td grows by one.
    m_LastDateTime = DateTimeManager::Now();
    cod = m_LastDateTime.ToString();
    ResetOnlineTime();
    SaturatingAdd(td, 1);
    // The calendar waits for an unclaimed gift. With 7 gifts, a claimed day 7 becomes 8, which
    // exceeds the pack and starts the next cycle at day 1.
    if (IsClaimedDailyGift(CDGI)) SaturatingAdd(CDGI, 1);
    if (CDGI > std::ssize(GameData::Instance()->GetDailyGiftPack())) ResetDailyGift();
    EventManager::TriggerEvent(Keys::NewDay);

    ResetGoldAdsPackage();
    ResetFoodAdsPackage();
    ResetGadiumAdsPackage();
    ClaimPrivilegeReward(PrivilegeRewardType::Junior_Daily);
    ClaimPrivilegeReward(PrivilegeRewardType::Senior_Daily);
}

// The claims go together with the time, so that the same rewards can be earned again.
void PlayerProfile::ResetOnlineTime() {
    cor.clear();
    cot = 0;
}

bool PlayerProfile::IsClaimedOnlineRewards(int id) const { return Holds(cor, id); }
bool PlayerProfile::IsClaimedDailyGift(int day) const { return Holds(CaDG, day); }

void PlayerProfile::ResetDailyGift() {
    CaDG.clear();
    CDGI = 1;
    SaturatingAdd(cm, 1);
    // Loaded after the step, because cm selects the calendar; LoadLocalProfile loads it again by
    // the same number.
    GameData::Instance()->LoadDailyGiftPack(cm);
}

std::string PlayerProfile::GetDayResetTime() {
    // Read once, so that both uses below mean the same moment: with 1.6 seconds left the text is
    // made from 2.
    const auto now = DateTimeManager::Now();
    // Rounded up, so that it reads zero only as the day changes.
    return Utilss::GetTimeStringFromSecond(std::ceil((now.Date().AddDays(1) - now).TotalSeconds()));
}

}  // namespace game
