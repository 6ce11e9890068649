/*
 * Brings a profile into a playable state, either new through CreateNewPlayer or from saved data
 * through LoadLocalProfile. Loading first settles the clock and the day, then forces saved numbers
 * into range, rebuilds the inventory, and only then checks it against the tables. Timers, match,
 * quests and couriers follow, and last come the additions that older saves need. The steps build
 * on each other's results, so their order matters. Reinstate, in contrast, only realigns the
 * calendar, couriers and timers.
 */
#include "config/GameData.h"
#include "core/GameTypes.h"
#include "core/Keys.h"
#include "engine/app/Platform.h"
#include "engine/storage/Prefs.h"
#include "profile/AchievementManager.h"
#include "profile/AdsPackage.h"
#include "profile/CharacterProfileData.h"
#include "profile/DailyQuestManager.h"
#include "profile/DateTimeManager.h"
#include "profile/EndlessQuestManager.h"
#include "profile/EnergyLimit.h"
#include "profile/EquipmentItemData.h"
#include "profile/PlayerProfile.h"

namespace game {
namespace {

using engine::DateTime;
using engine::Prefs;

constexpr CharacterType kStartingHero = CharacterType::LARZ;
constexpr int kStartingCourier = 1;
constexpr int kRootSkills[] = {11, 21, 31};

constexpr int kCompensationDays = 10;
// The states of mpc: undecided leads to a check at the next load, while the two values below end
// the matter for good.
constexpr int kCompensationUndecided = -1;
constexpr int kCompensationPaid = 1;
constexpr int kNoCompensationDue = 999;

// Seconds.
constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
constexpr int kEnergyPeriod = 150;
constexpr int kEndGameRewardPeriod = 300;

struct TimerSettings {
    // A pointer to member, so that one loop can reach each of the counters in the profile passed
    // to it.
    TimeRefillUnit PlayerProfile::*unit;
    int period;
    int maximum;
    int start;
    const char* key;  ///< Also the name of its event.
};

// Serves new and loaded profiles alike, through ResetTimers and SetupTimers. The super sale, for
// example, runs 2 * 86,400 = 172,800 seconds. A counter added here must also be added to Timers,
// or it is neither loaded nor saved.
constexpr TimerSettings kTimers[] = {
    {&PlayerProfile::SSTRU, 2 * kDay, 1, 1, Keys::OffSuperSale},
    {&PlayerProfile::JSTRU, kDay, 1, 1, Keys::OnResetJudgeSale},
    {&PlayerProfile::LBT, 600, 1, 0, Keys::OnResetLootBox},
    {&PlayerProfile::WBT, kHour, 10, 10, Keys::key_winning_box},
    {&PlayerProfile::ET, kEnergyPeriod, kBaseMaxEnergy, kBaseMaxEnergy, Keys::key_energy_time},
    {&PlayerProfile::AG, kDay, 1, 1, Keys::key_ads_gem},
    {&PlayerProfile::EL, 7 * kDay, 1, 0, Keys::key_endless_season},
};

/// The game follows the device's language until it has once had a translation for it.
void ChooseLanguage() {
    if (Prefs::GetInt(Keys::key_first_check_language) != 0) return;
    const auto data = GameData::Instance();
    const auto* language = data->GetLanguageInfo(engine::Platform::Language());
    if (!language) return;
    data->LoadGameText(language->languageID);
    Prefs::SetInt(Keys::key_first_check_language, 1);
}

/// Throws for a hero or gear that the tables lack, so that such a text fails here and not in every match.
void CheckConfigurations(const PlayerProfile& profile) {
    // Called only for its exception; the result is not needed. The gear lookup below reports a gap
    // by null, so the exception is thrown by hand there.
    for (const auto& hero : profile.ucpd) GameData::Instance()->GetCharacterDataConfig(hero->cid);
    for (const auto& item : profile.eqi) {
        for (const auto& gear : item->gs) {
            if (!gear->GetGearDataConfig()) detail::ThrowMissingKey("gear", gear->i);
        }
    }
}

/// The screens and the match index their tables by these numbers, and take the selected hero for owned.
void BringIntoRange(PlayerProfile& profile) {
    for (const auto& item : profile.eqi) {
        // Keeps new inventory IDs unique: with a counter of 5 and a saved item 9 the counter
        // becomes 9, and the next item gets 10.
        profile.nivt = std::max(profile.nivt, item->id);
        item->rk = std::max(item->rk, 1);
        item->lv = std::max(item->lv, 1);
        for (const auto& gear : item->gs) gear->l = std::max(gear->l, 1);
    }
    for (const auto& skill : profile.sds) skill->p = std::clamp(skill->p, 0, SkillData::kMaxPoints);
    for (const auto& hero : profile.ucpd) hero->lv = std::clamp(hero->lv, 1, GameData::Instance()->GetMaxHeroLevel());
    for (auto& courier : profile.cu) courier.lv = std::max(courier.lv, 1);
    // A day of the calendar of this cycle, which was loaded before.
    const int days = static_cast<int>(GameData::Instance()->GetDailyGiftPack().size());
    // An empty calendar counts as one day, because std::clamp needs an upper bound that is not
    // below the lower one.
    profile.CDGI = std::clamp(profile.CDGI, 1, std::max(days, 1));
    if (!profile.ucpd.empty() && !profile.IsUnlockCharacter(profile.sldc)) profile.sldc = profile.ucpd.front()->cid;
}

}  // namespace

void PlayerProfile::CreateNewPlayer() {
    Log::Info("Create New Player");
    ChooseLanguage();
    ResetTimers();
    SetGold(0);
    STD = -1;

    UnlockCharacter(kStartingHero, false);
    InitInventoryEquipmentItem();
    SelectCharacter(kStartingHero);
    td = RG = 0;
    cot = 0;
    // With rf at 1, a later load does not grant points for past levels.
    fw = rf = 1;

    LoadOnlineTimeGoals();
    LoadHeroData();
    ResetAchievement();
    ResetDailyGift();
    OffSuperSale();
    OffJudgeSale(true);
    ActiveJudgeSale();

    m_AchievementManager->Load();
    m_DailyQuestManager->CreateNewQuestList();
    m_EndlessQuestManager->Load();
    LoadCouriers();
    InitAdsPackages();
    AddRootSkills();
    // Keeps the next load from checking a new player for compensation.
    mpc = kNoCompensationDue;
    TSS = "";
    // Set as the last step, so an exception on the way leaves it unchanged.
    m_IsComplete = true;
}

void PlayerProfile::LoadLocalProfile() {
    ChooseLanguage();
    Log::Info("Load Local Profile");
    // LoadTimers needs the rank for the energy maximum.
    UpdateVipRank();
    GameData::Instance()->LoadDailyGiftPack(cm);
    m_Coin = BigNumber(ic);
    // Must come before anything that compares with the present, such as the day change and the
    // timers.
    GoOnFromSavedTimes();
    LoadLastDayChange();

    // Needs the calendar loaded above, and comes before the rebuild, which copies the corrected
    // numbers into new items.
    BringIntoRange(*this);
    InitInventoryEquipmentItem();
    // Comes after the rebuild, so that the gear of retired items, which are gone by now, cannot
    // stop the load.
    CheckConfigurations(*this);
    LoadOnlineTimeGoals();
    LoadHeroData();
    // No screen or match can do without a hero.
    if (ucpd.empty()) UnlockCharacter(kStartingHero, false);
    LoadAchievementData();
    LoadTimers();
    LoadMatchData();
    ActiveJudgeSale();
    CheckSaleDoublePack();
    // Begins a new day at once if the date changed while the game was closed.
    UpdateOnlineTime();

    m_AchievementManager->Load();
    m_DailyQuestManager->Load();
    m_EndlessQuestManager->Load();
    FixItem();
    LoadCouriers();
    InitAdsPackages();

    // What older saves need.
    dst = std::max(dst, 0);
    if (rf == 0) GrantPastSkillPoints();
    if (mpc == kCompensationUndecided) CheckCompensationPaid();
    LoadStarLevelOneTime();
    LoadStarLevel();
    AddRootSkills();
    m_IsComplete = true;
}

// Brings what depends on the saved fields back in line with them: the calendar follows cm, the
// courier levels follow cu, and the counters write out their values.
void PlayerProfile::Reinstate() {
    GameData::Instance()->LoadDailyGiftPack(cm);
    UpdateCourier();
    for (const auto* timer : Timers()) timer->Save();
}

void PlayerProfile::GoOnFromSavedTimes() {
    DateTimeManager& clock = *DateTimeManager::Instance();
    for (const auto& text : {cod, TSS}) {
        // A text that does not parse is passed over, so one damaged time does not stop the others
        // from counting.
        if (const auto saved = DateTime::Parse(text.value_or(""))) clock.GoOnFrom(*saved);
    }
    for (const auto* timer : Timers()) clock.GoOnFrom(timer->ltc);
    for (const auto& ladder : {ga, fa, sa}) {
        if (ladder) clock.GoOnFrom(ladder->GetLastStep());
    }
}

void PlayerProfile::LoadLastDayChange() {
    const auto saved = DateTime::Parse(cod.value_or(""));
    const DateTime now = DateTimeManager::Now();
    // The clock has gone on from the saved times (`GoOnFromSavedTimes`), so a day change ahead of it comes from a
    // damaged store or from another device's copy: the day is taken as begun now.
    m_LastDateTime = std::min(saved.value_or(now), now);
    // The text is corrected too. If a day three days ahead were kept, UpdateOnlineTime would begin
    // no new day until the clock had passed it.
    if (!saved || *saved > now) cod = m_LastDateTime.ToString();
}

std::vector<RefillCounter*> PlayerProfile::Timers() { return {&SSTRU, &JSTRU, &LBT, &WBT, &ET, &AG, &ER, &EL}; }

void PlayerProfile::SetupTimers() {
    for (const auto& timer : kTimers) {
        (this->*timer.unit).Setup(timer.period, timer.maximum, timer.start, timer.key, timer.key, "");
    }
    // Not in the table, because its Setup takes only a period and a key.
    ER.Setup(kEndGameRewardPeriod, Keys::key_end_game_reward);
}

// Replaces the counters by new ones at their starting values, whereas SetupTimers only supplies
// settings before Load.
void PlayerProfile::ResetTimers() {
    for (const auto& timer : kTimers) {
        this->*timer.unit = {timer.period, timer.maximum, timer.start, timer.key, timer.key, ""};
    }
    ER = {kEndGameRewardPeriod, 1, Keys::key_end_game_reward};
}

void PlayerProfile::LoadTimers() {
    SetupTimers();
    // Raises the energy maximum before Load, so that the catch-up can fill energy up to the
    // player's real limit.
    UpdateEnergy(m_VipRank);
    // A super sale on a full timer, as older builds kept it, would never end: it ends two days after the timer's last
    // reset, which began it.
    if (!SSPID.empty() && Prefs::GetInt(SSTRU.kv, SSTRU.dv) >= SSTRU.mv) Prefs::SetInt(SSTRU.kv, 0);
    for (auto* timer : Timers()) timer->Load();
    ET.SetupRefillTime(kEnergyPeriod);
    // The catch-up raises the sale's end before the game listens at a start: a sale that ran out while the game was
    // closed ends here.
    if (!SSPID.empty() && SSTRU.IsMaxValue()) OffSuperSale();
}

void PlayerProfile::LoadOnlineTimeGoals() {
    m_OnlineTimeGoals.clear();
    for (const auto& reward : GameData::Instance()->GetOnlineRewardPackages()) {
        m_OnlineTimeGoals.push_back(reward.requiredTime);
    }
}

void PlayerProfile::LoadHeroData() {
    for (const auto& hero : ucpd) hero->Load();
}

void PlayerProfile::ResetAchievement() {
    CoA.clear();
    LvA.clear();
    LoadAchievementData();
}

void PlayerProfile::LoadAchievementData() {
    for (auto* list : {&CoA, &LvA}) {
        // The lists only grow: with 20 saved entries and 25 achievements, 5 default entries are
        // appended and the saved ones stay.
        if (std::ssize(*list) < m_TotalAchievement) list->resize(m_TotalAchievement);
    }
}

void PlayerProfile::LoadMatchData() {
    m_MatchData = {};
    const std::string text = Prefs::GetString(Keys::key_match_data);
    if (text.empty()) return;
    try {
        ReadSavedText(text, m_MatchData);
    } catch (const SavedTextError& error) {
        Log::Warning("The interrupted match cannot be read and is dropped: {}", error.what());
        // Cleared again, since reading may have filled part of the data before it failed.
        m_MatchData = {};
    }
}

void PlayerProfile::FixItem() {
    for (const auto& item : eqi) item->FixLevel();
}

void PlayerProfile::LoadCouriers() {
    if (cu.empty()) {
        UnlockCourier(kStartingCourier);
        cce = kStartingCourier;
    }
    UpdateCourier();
}

void PlayerProfile::InitAdsPackages() {
    InitGoldAdsPackage();
    InitFoodAdsPackage();
    InitGadiumAdsPackage();
}

void PlayerProfile::GrantPastSkillPoints() {
    rf = 1;
    // One point for each level above the first: heroes at levels 5 and 3 give 4 + 2 = 6.
    for (const auto& hero : ucpd) SaturatingAdd(sp, int64_t{hero->lv} - 1);
}

bool PlayerProfile::IsCompensationStill() {
    // Compared in UTC, so the device's time zone does not move the deadline. The deadline itself
    // no longer counts.
    const bool isStill = DateTimeManager::UtcNow() < DateTime::Parse(GameData::PAID_MISSING_PRIORITY_CARD_DAY).value();
    Log::Info("IsCompensationStill======================={}", isStill ? "still" : "ended");
    return isStill;
}

void PlayerProfile::CheckCompensationPaid() {
    if (IsCompensationStill() && mpc == kCompensationUndecided) {
        Compensation();
    } else {
        mpc = kNoCompensationDue;
    }
}

void PlayerProfile::Compensation() {
    // Only a count still running is extended: 5 becomes 15, while 0 stays 0.
    if (spcrw > 0) SaturatingAdd(spcrw, kCompensationDays);
    if (pcrw > 0) SaturatingAdd(pcrw, kCompensationDays);
    mpc = kCompensationPaid;
}

// Gives saves without star data one star for each level up to lv: 12 yields twelve entries of 1.
// It has to run before LoadStarLevel, which copies the list.
void PlayerProfile::LoadStarLevelOneTime() {
    if (stlvl.empty() && lv > 0) stlvl.assign(std::min(lv, kMaxStarLevels), 1);
}

void PlayerProfile::LoadStarLevel() {
    for (int index = 0; index < std::ssize(stlvl); ++index) m_LevelStarDic[index] = stlvl[index];
}

void PlayerProfile::AddRootSkills() {
    for (const int id : kRootSkills) AddSkillData({id, 0});
}

// Calling this again adds the currency and items once more; only the hero unlocks have no second
// effect.
void PlayerProfile::SetupHackInventory() {
    UnlockCharacter(CharacterType::HANK, false);
    UnlockCharacter(CharacterType::FENRIR, false);
    AddGold(1'000'000'000);
    AddGem(100'000);
    AddGadium(1'000'000);

    for (const int id : {2, 3, 4, 52, 53, 54, 102, 103, 104, 152, 153, 154}) AddNewWeaponn(id, 1, 1);
    const auto outfits = {2, 3, 4, 5, 52, 53, 54, 55, 102, 103, 104, 105, 152, 153, 154, 155};
    for (const int id : outfits) AddNewArmor(id, 1, 1);
    for (const int id : outfits) AddNewHelmet(id, 1, 1);
    for (const int id : {1, 2, 3, 4, 5}) AddNewWing(id, 1, 1);
}

}  // namespace game
