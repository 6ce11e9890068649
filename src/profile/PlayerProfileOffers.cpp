/*
 * Covers the profile's offers: ad-paid reward ladders, the end-of-game reward, VIP rank, premium
 * membership and privilege cards. The ladders are built from level-dependent or fixed amounts, and
 * the VIP rank is derived from the points in vp and then drives the bonus getters. Privilege cards
 * are counters of remaining days; claiming a daily pack uses up a day, and the packs reach the
 * player by mail.
 */
#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GameTypes.h"
#include "profile/AdsPackage.h"
#include "profile/DateTimeManager.h"
#include "profile/MailHandler.h"
#include "profile/PlayerProfile.h"
#include "profile/RecordLists.h"

namespace game {
namespace {

constexpr int kEndGameRewardLevel = 3;
constexpr int kPremiumBonus = 100;    ///< Percent.
constexpr int kPremiumDiscount = 10;  ///< Percent.
constexpr int kCardDays = 30;

/// The end of the last band of amounts; players beyond it stay in that band.
constexpr int kLastLadderLevel = 80;
constexpr int kLadderGemPrice = 30;
constexpr char kGoldLadderKey[] = "GA";
constexpr char kFoodLadderKey[] = "FA";
constexpr char kGadiumLadderKey[] = "SA";

// Builds a ladder of three steps: the first and third are paid by watching an ad, the second costs
// 30 gems. The list of amounts needs at least three entries, since at() throws on a shorter one.
std::shared_ptr<AdsPackage> MakeLadder(const char* key, ItemType kind, const std::vector<BigNumber>& amounts) {
    const auto reward = [&](size_t index) { return ItemPackage::Make(kind, amounts.at(index).ToInt()); };
    auto ladder = std::make_shared<AdsPackage>();
    ladder->Init(
        key,
        {{reward(0), 0, Currency::ADS}, {reward(1), kLadderGemPrice, Currency::GEM}, {reward(2), 0, Currency::ADS}});
    return ladder;
}

// A missing pack sends nothing. Otherwise the mail carries the reward itself and borrows its name
// and description.
void SendByMail(const std::shared_ptr<RewardPackage>& reward) {
    if (!reward) return;
    MailHandler::SendMail(
        std::make_shared<Mail>(MailType::Client, DateTimeManager::UtcNow(), reward->m_Name, reward->m_Des, reward));
}

}  // namespace

std::string PlayerProfile::GetTimeToNextAdsGem() const { return AG.GetTimeToNextAdd(RefillCounter::kClockText, ""); }
std::string PlayerProfile::GetLootBoxVideoCoolDown() const {
    return LBT.GetTimeToNextAdd(RefillCounter::kHoursText, "");
}
std::string PlayerProfile::GetNextTimeToWinningBoxReady() const {
    return WBT.GetTimeToNextAdd(RefillCounter::kMinutesText, "");
}

bool PlayerProfile::IsGoodToShowEndGameReward() const { return lv >= kEndGameRewardLevel && ER.GetCurrentValue() > 0; }

// With a charge left, one is spent. At zero nothing is taken; the counter's time of last change is
// renewed and saved instead.
void PlayerProfile::ConsumeEndGameReward() {
    if (ER.GetCurrentValue() > 0) {
        ER.Consume(1);
    } else {
        ER.UpdateLastTimeChanged();
        ER.Save();
    }
}

void PlayerProfile::ResetGoldAdsPackage() {
    // The clamp keeps the lookup within the known bands: level 95 reads the amounts of level 80,
    // and a negative level those of 0.
    ga = MakeLadder(kGoldLadderKey, ItemType::GOLD, GameData::GetAdsGoldList(std::clamp(lv, 0, kLastLadderLevel)));
}

void PlayerProfile::ResetFoodAdsPackage() {
    fa = MakeLadder(kFoodLadderKey, ItemType::FOOD, GameData::GetFoodAdsList(std::clamp(lv, 0, kLastLadderLevel)));
}

void PlayerProfile::ResetGadiumAdsPackage() {
    // These amounts take no level, so this ladder does not grow with the player.
    sa = MakeLadder(kGadiumLadderKey, ItemType::GADIUM, GameData::GetScrewAdsList());
}

// An existing ladder is loaded under its own key; only a missing one is built anew. The key must
// be the same one that the matching reset passes to MakeLadder.
void PlayerProfile::InitGoldAdsPackage() { ga ? ga->Load(kGoldLadderKey) : ResetGoldAdsPackage(); }
void PlayerProfile::InitFoodAdsPackage() { fa ? fa->Load(kFoodLadderKey) : ResetFoodAdsPackage(); }
void PlayerProfile::InitGadiumAdsPackage() { sa ? sa->Load(kGadiumLadderKey) : ResetGadiumAdsPackage(); }

void PlayerProfile::AddVipPoint(int amount) {
    SaturatingAdd(vp, amount);
    UpdateVipRank();
}

// Must follow each change of vp, because the rank is kept, not computed on reading. Rank and
// benefits are updated before the events, so that listeners read the new values. The events are
// raised even if the rank stayed the same.
void PlayerProfile::UpdateVipRank() {
    m_VipRank = GameData::Instance()->GetVipRank(vp);
    UpdateVipBenefit();
    EventManager::TriggerEvent(Keys::UpdateVipBenefits);
    EventManager::TriggerEvent(Keys::UpdateVipStatus);
    EventManager::TriggerEvent(Keys::UpdateVIPShopStatus);
}

// Only records that this rank's reward was taken; it pays nothing.
void PlayerProfile::SetRewardRecieved(int vipRank) { AddOnce(vrwd, vipRank); }
bool PlayerProfile::IsVIPRewardRecievied(int vipRank) const { return Holds(vrwd, vipRank); }
bool PlayerProfile::IsGoodToDoubleDailyQuestReward() const { return m_VipRank >= GameData::kVipRankOfQuestBonus; }

int PlayerProfile::GetBonusGoldByVip() const { return GameData::GetBonusGoldByVip(m_VipRank); }
int PlayerProfile::GetBonusEXPByVip() const { return GameData::GetBonusEXPByVip(m_VipRank); }
int PlayerProfile::GetReduceCostFromVIP() const { return GameData::GetBonusReduceCostByVip(m_VipRank); }
int PlayerProfile::GetBonusGoldByPremiumMember() const { return IsPremiumMember() ? kPremiumBonus : 0; }
int PlayerProfile::GetBonusEXPByPremiumMember() const { return IsPremiumMember() ? kPremiumBonus : 0; }
int PlayerProfile::GetReduceCostFromPremiumMember() const { return IsPremiumMember() ? kPremiumDiscount : 0; }

// The three terms are separate flags: switching one on leaves the others as they are, and NONE
// changes nothing. Nothing is saved here.
void PlayerProfile::SetPremium(PremiumMember premiumType, bool isActive) {
    Log::Info("Set Premium {} active {}", engine::EnumName(premiumType), isActive ? "True" : "False");
    switch (premiumType) {
        case PremiumMember::WEEK: prw = isActive; break;
        case PremiumMember::MONTH: prm = isActive; break;
        case PremiumMember::QUARTER: prq = isActive; break;
        case PremiumMember::NONE: break;
    }
}

// With several terms active the shortest wins: week and quarter together give the week product.
// Without a membership the result is empty.
std::string PlayerProfile::GetPremiumMemberProductID() const {
    if (IsPremiumWeek()) return kPremiumWeekProduct;
    if (IsPremiumMonth()) return kPremiumMonthProduct;
    return IsPremiumQuarter() ? kPremiumQuarterProduct : "";
}

// The days are added before the daily claim, which needs one to spend. A first card thus goes from
// 0 to 30 and at once to 29, with one daily and one instant pack sent; without that order the
// first daily pack would be lost.
void PlayerProfile::ActivePrivilegeCard() {
    SaturatingAdd(pcrw, kCardDays);
    ClaimPrivilegeReward(PrivilegeRewardType::Junior_Daily);
    ClaimPrivilegeReward(PrivilegeRewardType::Junior_Instantly);
}

void PlayerProfile::ActiveSeniorPrivilegeCard() {
    SaturatingAdd(spcrw, kCardDays);
    ClaimPrivilegeReward(PrivilegeRewardType::Senior_Daily);
    ClaimPrivilegeReward(PrivilegeRewardType::Senior_Instantly);
}

// Instant packs cost no day. A daily pack is sent only if a day could be spent, so a card that has
// run out yields nothing. The senior daily pack also depends on the VIP rank at the moment of the
// claim.
void PlayerProfile::ClaimPrivilegeReward(PrivilegeRewardType type) {
    const auto data = GameData::Instance();
    switch (type) {
        case PrivilegeRewardType::Senior_Instantly: SendByMail(data->GetSeniorPrivilegeInstantlyPack()); break;
        case PrivilegeRewardType::Junior_Instantly: SendByMail(data->GetPrivilegeInstantlyPack()); break;
        case PrivilegeRewardType::Senior_Daily:
            if (Spend(spcrw, 1)) SendByMail(data->GetSeniorPrivilegeDailyPack(m_VipRank));
            break;
        case PrivilegeRewardType::Junior_Daily:
            if (Spend(pcrw, 1)) SendByMail(data->GetPrivilegeDailyPack());
            break;
    }
}

}  // namespace game
