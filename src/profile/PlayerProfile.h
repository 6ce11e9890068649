#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigNumber.h"
#include "core/GameEnums.h"
#include "core/MissionTargets.h"
#include "core/Saturate.h"
#include "core/StatType.h"
#include "core/TutorialType.h"
#include "profile/CharacterEquipmentGroup.h"
#include "profile/CourierData.h"
#include "profile/MatchData.h"
#include "profile/SkillData.h"
#include "profile/TimeRefillUnit.h"

namespace game {

class Achievement;
class AchievementManager;
class AdsPackage;
class CharacterProfileData;
class DailyQuest;
class DailyQuestManager;
class EndlessQuest;
class EndlessQuestManager;
class EquipmentItemData;
class WingData;
struct CourierDataConfig;
struct Mail;
struct Recipe;

enum class PremiumMember { NONE, WEEK, MONTH, QUARTER };
inline constexpr char kPremiumWeekProduct[] = "double_gold_week";
inline constexpr char kPremiumMonthProduct[] = "double_gold_month";
inline constexpr char kPremiumQuarterProduct[] = "double_gold_quarter";

enum class PrivilegeRewardType { Senior_Instantly, Senior_Daily, Junior_Instantly, Junior_Daily };

/// All that the player owns and has done. `ProfileManager::MyProfile` gives the live one; ask for it at each use, since
/// a server copy can replace it.
///
/// The short names are the keys of the saved text, and screens read and write them directly. Spending more than is held
/// changes nothing, a lookup of what is not held gives null or zero, and counters saturate.
class PlayerProfile {
public:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;
    /// The odds of the four rarities as fractions, `COMMON` first.
    using Rates = std::span<const float>;

    static constexpr int kNoCourier = -1;
    static constexpr char kSignedOutID[] = "-1";

    PlayerProfile();
    ~PlayerProfile();

    // ---- The saved fields ----

    // Currencies and stock.
    int cc = 0;            ///< Gems.
    std::string ic = "0";  ///< Gold, as the text of `m_Coin`.
    int dst = 0;           ///< Gadium.
    int cf = 0;            ///< Courier food.
    int nb = 0;            ///< Normal boxes.
    int eb = 0;            ///< Epic boxes.
    int lb = 0;            ///< Legend boxes.
    int lbk = 0;           ///< Legend keys.
    int vp = 0;            ///< VIP points.

    // Heroes, equipment and pets.
    CharacterType sldc;               ///< The selected hero: Hank at first.
    List<CharacterProfileData> ucpd;  ///< Heroes, in the order unlocked.
    List<EquipmentItemData> eqi;      ///< Items, in the order obtained.
    int nivt = 0;                     ///< The last inventory id handed out.
    List<Recipe> rcp;                 ///< One stack per kind and hero.
    std::vector<CourierData> cu;      ///< Couriers.
    int cce = kNoCourier;             ///< The equipped courier.
    int sp = 0;                       ///< Unspent skill points.
    List<SkillData> sds;              ///< Opened skills.
    int rf = 0;                       ///< 1 once the skill points of past hero levels have been given.

    // Progress.
    int lv = 0;                     ///< Campaign levels passed.
    int slv = 1;                    ///< The selected level, counted across worlds.
    int wld = 1;                    ///< The selected world.
    int sltb = 0;                   ///< The selected boss.
    std::vector<int> stlvl;         ///< Stars by level, as of the last save.
    int nelh = 0;                   ///< Best endless stage on `NORMAL`.
    int helh = 0;                   ///< Best endless stage on `HEROIC`.
    std::vector<std::string> elrw;  ///< Weekly rewards claimed.
    int tk = 0;                     ///< Enemies killed.
    int tkb = 0;                    ///< Bosses killed.
    int td = 0;                     ///< Days played.
    std::vector<TutorialType> tut;  ///< Hints passed.
    std::vector<int> CoA;           ///< By achievement, 1 when finished.
    std::vector<int> LvA;           ///< By achievement, its level.

    // Counters; each four are for weapons, helmets, armors and wings.
    int hwr = 0, hhr = 0, har = 0, hwgr = 0;  ///< Highest rank reached.
    int tuw = 0, tuh = 0, tua = 0, tuwg = 0;  ///< Level-ups.
    int tcw = 0, tch = 0, tca = 0, tcwg = 0;  ///< Items crafted.
    int onb = 0;                              ///< Normal boxes opened.
    int oeb = 0;                              ///< Epic boxes opened.
    int ugrd = 0;                             ///< Level-ups made on the item screen; the first three are free.

    // The day and its gifts.
    std::optional<std::string> cod;  ///< Local time of the last day change.
    double cot = 0;                  ///< Seconds online since then.
    std::vector<int> cor;            ///< Online rewards claimed since then.
    int CDGI = 1;                    ///< Today's day of the gift calendar.
    int cm = 0;                      ///< Gift calendars begun.
    std::vector<int> CaDG;           ///< Days of this calendar claimed.
    std::vector<int> vrwd;           ///< VIP ranks whose reward has been taken.
    int fw = 1;                      ///< 1 until the first video box is opened.
    int RG = 0;                      ///< Asked to rate the game: 0 no answer, 1 rated, 2 declined.

    // Offers and memberships.
    int prw = 0, prm = 0, prq = 0;           ///< 1 while a member for a week, a month, a quarter.
    int ra = 0;                              ///< 1 once any pack has been bought.
    int pcrw = 0;                            ///< Days left on the junior card.
    int spcrw = 0;                           ///< Days left on the senior card.
    int mpc = -1;                            ///< Card compensation: -1 undecided, 1 paid, 999 none due.
    int STD = -1;                            ///< Index of the starter pack on offer.
    std::string STID;                        ///< The starter pack on offer, or "done".
    std::string SID;                         ///< The judge sale on offer.
    std::string SSPID;                       ///< The running super sale.
    std::vector<std::string> SIDL;           ///< Packs already offered in this round.
    std::optional<std::string> TSS;          ///< Network time of the last purchase from a sale.
    std::shared_ptr<AdsPackage> ga, fa, sa;  ///< Today's ladders of gold, food and gadium.

    // Refill timers.
    TimeRefillUnit SSTRU;  ///< The super sale.
    TimeRefillUnit JSTRU;  ///< The next starter pack or judge sale.
    TimeRefillUnit LBT;    ///< The free video box.
    TimeRefillUnit WBT;    ///< Video boxes after a won level.
    TimeRefillUnit ET;     ///< Energy.
    TimeRefillUnit AG;     ///< The daily video gems.
    TimeRefillUnit EL;     ///< The endless season.
    MiniTimeRefill ER;     ///< The video at the end of a match.

    // Quests, mail and account.
    List<DailyQuest> dlq;
    List<EndlessQuest> elq;
    List<Mail> mls;
    int ml = 0;                       ///< The last mail id handed out.
    std::string fbid = kSignedOutID;  ///< User id of the social login.
    std::string fbnm;                 ///< User name of the social login.
    std::string plrRank = "0";        ///< Leaderboard rank, as the server sent it.

    // ---- Saving, and the plain lists (PlayerProfile.cpp) ----

    void DescribeSaved(SavedFields& fields);
    std::string ToJsonString() const;
    /// Throws `SavedTextError`. The record is usable only after `LoadLocalProfile`.
    static std::unique_ptr<PlayerProfile> FromJsonString(std::string_view json);
    /// With `checkCooldown`, nothing happens within five seconds of the last save. Nor does it while the record is
    /// still being created or loaded.
    void SaveDataToLocal(bool checkCooldown);
    void PrepareDataToSave();
    void SaveMatchData() const;
    void SaveStarData();

    void SetTutorialPassed(TutorialType type);
    bool IsTutorialPassed(TutorialType type) const;
    const std::vector<TutorialType>& GetTutorialPassed() const { return tut; }

    /// Screens use `MailHandler`, which also raises the events.
    void AddMail(std::shared_ptr<Mail> mail) { mls.push_back(std::move(mail)); }
    void DeleteMail(int mailID);
    void DeleteAllMail() { mls.clear(); }
    const List<Mail>& GetMails() const { return mls; }
    void IncreaseMail() { SaturatingAdd(ml, 1); }
    int GetMailID() const { return ml; }

    const std::string& GetFacebookID() const { return fbid; }
    const std::string& GetFacebookName() const { return fbnm; }

    // ---- A new player, and the load (PlayerProfileLoading.cpp) ----

    /// For both, the record must already be the live profile.
    void CreateNewPlayer();
    /// Throws when the record cannot be made whole; it must then be discarded.
    void LoadLocalProfile();
    /// Puts back what the failed load of another record changed outside itself.
    void Reinstate();
    void LoadHeroData();
    void SetupHackInventory();
    static bool IsCompensationStill();
    void CheckCompensationPaid();
    void Compensation();

    // ---- Currencies, energy and boxes (PlayerProfileCurrencies.cpp) ----

    BigNumber GetGold() const { return m_Coin; }
    bool IsEnoughGold(BigNumber price) const { return m_Coin >= price; }
    void AddGold(BigNumber amount);
    void ConsumeGold(BigNumber amount);
    int GetGem() const { return cc; }
    bool IsEnoughtGem(int amount) const { return cc >= amount; }
    void AddGem(int amount);
    void ConsumeGem(int amount);
    int GetTotalGadium() const { return dst; }
    bool IsEnoughGadium(int amount) const { return dst >= amount; }
    void AddGadium(int amount) { SaturatingAdd(dst, amount); }
    /// Can go below zero: ask `IsEnoughGadium` first.
    void ConsumeGadium(int amount) { SaturatingAdd(dst, -int64_t{amount}); }
    int GetCourierFood() const { return cf; }
    bool IsEnoughCourierFood(int amount) const { return cf >= amount; }
    void AddCourierFood(int amount) { SaturatingAdd(cf, amount); }
    void ConsumeCourierFood(int amount) { Spend(cf, amount); }

    int GetCurrentEnergy() const { return ET.GetCurrentValue(); }
    int GetMaxEnery() const { return ET.GetMaxValue(); }
    bool IsMaxEnergy() const { return ET.IsMaxValue(); }
    bool IsEnoughEnergy(int amount) const { return GetCurrentEnergy() >= amount; }
    std::string GetCurrentEnergyProgress() const { return ET.GetCurrentValueProgress(); }
    std::string GetTimeToNextAddEnergy() const;
    double GetTimeToFullEnergy() const { return ET.GetTimeToFullfill(); }
    /// Saves at once.
    void ConsumeEnergy(int amount);
    void AddEnergy(int amount, bool isCapMax);
    void AddEnergyToMax();
    /// Sets the maximum for that rank.
    void UpdateEnergy(int vipRank);
    void UpdateEnergyTime() { ET.Update(); }

    int GetBoxNormalAmount() const { return nb; }
    int GetBoxEpicAmount() const { return eb; }
    int GetBoxLegendAmount() const { return lb; }
    int GetBoxLegendKeyAmount() const { return lbk; }
    void AddBoxNormal(int amount) { SaturatingAdd(nb, amount); }
    void AddBoxEpic(int amount) { SaturatingAdd(eb, amount); }
    void AddBoxLegend(int amount);
    void AddBoxLegendKey(int amount) { SaturatingAdd(lbk, amount); }
    void ConsumeBoxNormal(int amount) { Spend(nb, amount); }
    void ConsumeBoxEpic(int amount) { Spend(eb, amount); }
    /// With too few boxes it takes the keys for one, whatever the amount.
    void ConsumeBoxLegend(int amount);
    bool CanOpenNormalBox() const { return nb > 0; }
    bool CanOpenEpicBox() const { return eb > 0; }
    bool CanOpenLegendBox() const;
    void IncreaseOpennedNormalBox(int amount) { SaturatingAdd(onb, amount); }
    void IncreaseOpennedEpicBox(int amount) { SaturatingAdd(oeb, amount); }
    int GetTotalOpennedNormalBox() const { return onb; }
    int GetTotalOpennedEpicBox() const { return oeb; }

    // ---- Video offers, VIP and memberships (PlayerProfileOffers.cpp) ----

    bool IsGoodToGetAdsGem() const { return AG.GetCurrentValue() > 0; }
    void ConsumeAdsGem() { AG.Consume(1); }
    std::string GetTimeToNextAdsGem() const;
    void UpdateAdsGemTime() { AG.Update(); }
    bool IsGoodToWatchLootBoxVideo() const { return LBT.GetCurrentValue() > 0; }
    void ConsumeLootBoxVideo() { LBT.Consume(1); }
    std::string GetLootBoxVideoCoolDown() const;
    /// Seconds.
    int GetTimeToNextAddLootBox() const { return LBT.tta; }
    void UpdateFreeBoxTime() { LBT.Update(); }
    int GetRemainingWinningBox() const { return WBT.GetCurrentValue(); }
    void ConsumeWinningBox() { WBT.Consume(1); }
    std::string GetNextTimeToWinningBoxReady() const;
    void UpdateWinningBoxTime() { WBT.Update(); }
    bool IsFirstWatchVideo() const { return fw == 1; }
    void MarkPassedFirstWatch() { fw = 0; }
    bool IsGoodToShowEndGameReward() const;
    /// Without a charge, the wait starts again.
    void ConsumeEndGameReward();
    void UpdateEndRewardTime() { ER.Update(); }

    std::shared_ptr<AdsPackage> GetGoldAdsPackage() const { return ga; }
    std::shared_ptr<AdsPackage> GetFoodAdsPackage() const { return fa; }
    std::shared_ptr<AdsPackage> GetGadiumAdsPackage() const { return sa; }
    void ResetGoldAdsPackage();
    void ResetFoodAdsPackage();
    void ResetGadiumAdsPackage();

    int GetVipPoint() const { return vp; }
    int GetVipRank() const { return m_VipRank; }
    void AddVipPoint(int amount);
    void UpdateVipRank();
    void UpdateVipBenefit() { UpdateEnergy(m_VipRank); }
    void SetRewardRecieved(int vipRank);
    bool IsVIPRewardRecievied(int vipRank) const;
    bool IsGoodToDoubleDailyQuestReward() const;
    bool IsActiveLastQuest() const { return IsGoodToDoubleDailyQuestReward(); }

    // These six are percentages.
    int GetBonusGoldByVip() const;
    int GetBonusEXPByVip() const;
    int GetReduceCostFromVIP() const;
    int GetBonusGoldByPremiumMember() const;
    int GetBonusEXPByPremiumMember() const;
    int GetReduceCostFromPremiumMember() const;

    void SetPremium(PremiumMember premiumType, bool isActive);
    bool IsPremiumWeek() const { return prw == 1; }
    bool IsPremiumMonth() const { return prm == 1; }
    bool IsPremiumQuarter() const { return prq == 1; }
    bool IsPremiumMember() const { return IsPremiumWeek() || IsPremiumMonth() || IsPremiumQuarter(); }
    /// Of the shortest active membership; empty without one.
    std::string GetPremiumMemberProductID() const;

    void ActivePrivilegeCard();
    void ActiveSeniorPrivilegeCard();
    /// Sends the reward by mail. A daily one costs a day of its card.
    void ClaimPrivilegeReward(PrivilegeRewardType type);
    int GetJuniorRemaining() const { return pcrw; }
    int GetSeniorRemaining() const { return spcrw; }
    bool IsPrivilegeCardActive() const { return pcrw > 0; }
    bool IsSeniorPrivilegeCardActive() const { return spcrw > 0; }
    void ConsumePrivilegeReward() { SaturatingAdd(pcrw, -1); }
    void ConsumeSeniorPrivilegeReward() { SaturatingAdd(spcrw, -1); }

    void SetRemoveAds(bool isRemoveAds) { ra = isRemoveAds; }
    /// Every ad is a video that the player asks for, so there is none to remove.
    bool IsRemoveAds() const { return false; }
    void SetRateGameState(int state) { RG = state; }
    bool IsEnableShowRateGame() const { return RG == 0; }

    // ---- Starter packs and sales (PlayerProfileSales.cpp) ----

    /// Makes the next offer when one is due.
    void ActiveJudgeSale();
    void CreatStarterSale();
    void CreatJudgeSale();
    void OffJudgeSale(bool resetAll);
    void ActiveSuperSale(const std::string& productID);
    void OffSuperSale();
    void UpdateJudgeSaleTime();
    void UpdateSuperSaleTime();
    std::string GetSaleCooldownTime() const;
    const std::string& GetStarterPackIdCurrent() const { return STID; }
    const std::string& GetJudgeSaleIdCurrent() const { return SID; }
    const std::string& GetSuperSaleIdCurrent() const { return SSPID; }
    void SaveTimeBuySale();
    /// False for some hours after a purchase. A purchase time ahead of the clock starts those hours again from now.
    bool IsReadyShowSale();
    void CheckSaleDoublePack();
    void SetDoubleGemPack(bool b);

    // ---- Heroes, skills and couriers (PlayerProfileHeroes.cpp) ----

    std::shared_ptr<CharacterProfileData> GetCharacterProfile(CharacterType characterType) const;
    std::shared_ptr<CharacterProfileData> GetCharacterProfile(int characterID) const;
    List<CharacterProfileData> GetCharacterProfileDatas() const { return ucpd; }
    bool IsUnlockCharacter(CharacterType characterType) const { return GetCharacterProfile(characterType) != nullptr; }
    /// The hero comes wearing its starting items and is selected. Saves at once.
    void UnlockCharacter(CharacterType characterType, bool useTracking);
    void SelectCharacter(CharacterType characterType);
    int GetSelectedCharacterID() const { return static_cast<int>(sldc); }
    CharacterType GetSelectedCharacterType() const { return sldc; }
    int GetCharacterLevel(CharacterType characterType) const;
    int GetHighestHeroLevel() const;
    void AddExpToCharacter(int characterID, int amount);
    /// Without gear percentages. A hero that is not owned counts as it would be unlocked, without skills.
    BigNumber GetAttackFromCharacter(CharacterType characterType) const;
    BigNumber GetTotalHpFromEquipment(CharacterType characterType) const;
    float GetStatValueFromSkillData(StatType statType) const;
    float GetStatValueFromGearData(StatType statType, CharacterType characterType) const;

    int GetSkillPoint() const { return sp; }
    bool IsSkillPointAvailable() const { return sp > 0; }
    bool IsEnoughSkillPoint(int amount) const { return sp >= amount; }
    void AddSkillPoint(int amount) { SaturatingAdd(sp, amount); }
    void SpendSkillPoint(int amount) { Spend(sp, amount); }
    const List<SkillData>& GetTotalSkillData() const { return sds; }
    const List<SkillData>& GetSkillTreeData() const { return sds; }
    /// Unless that skill is already open.
    void AddSkillData(SkillData data);
    std::shared_ptr<SkillData> GetSkillDataByID(int id) const;
    /// Also opens the next skill of the chain. Answers the new points, or 0 when nothing changed.
    int UpgradeSkillDataByID(int id);
    /// Gives no points back. The first skill of each chain returns at the next load.
    void ResetSkillData() { sds.clear(); }

    void UnlockCourier(int id);
    /// Rebuilds the couriers' configurations: those taken before are stale. `GetAllCourier` does so too.
    void UpdateCourier();
    List<CourierDataConfig> GetAllCourier();
    const std::vector<CourierData>& GetCourierData() const { return cu; }
    bool HasCourier(int id) const;
    std::shared_ptr<CourierDataConfig> GetCourierByID(int id) const;
    std::shared_ptr<CourierDataConfig> GetEquipedCourierData() const { return GetCourierByID(cce); }
    int GetEquipedCourierID() const { return cce; }
    bool IsEquiped(int id) const { return id == cce; }
    void EquipCourier(int id) { cce = id; }
    void UnEquipCourier() { cce = kNoCourier; }
    void LevelUpCourier(int id);

    // ---- The inventory (PlayerProfileInventory.cpp) ----
    // An item stands in `eqi`, in the list of its kind and, unless it is a wing, in its hero's group.

    /// These answer the inventory id. An unknown configuration id throws and changes nothing.
    int AddNewWeaponn(int id, int level, int rank);
    int AddNewWeapon(int id, int level, int rank) { return AddNewWeaponn(id, level, rank); }
    int AddNewHelmet(int id, int level, int rank);
    int AddNewArmor(int id, int level, int rank);
    int AddNewWing(int id, int level, int rank);
    /// At level 1 and rank 1. Answers -1 for a kind that is not equipment.
    int AddEquipmentItem(int id, EquipmentType equipmentType);
    int GenerateNextInventoryID();

    /// A new item of a random rarity, for that hero or, with `ALL`, from what the player's progress allows.
    int Craft(EquipmentType kind, CharacterType hero, Rates rates);
    static Rarity RandomRarity(Rates rates);
    int AddRandomWeapon(Rates rates);
    int AddRandomLarzWeapon(Rates rates);
    int AddRandomHankWeapon(Rates rates);
    int AddRandomFenrirWeapon(Rates rates);
    int AddRandomAdaWeapon(Rates rates);
    int AddRandomHelmet(Rates rates);
    int AddRandomLarzHelmet(Rates rates);
    int AddRandomHankHelmet(Rates rates);
    int AddRandomFenrirHelmet(Rates rates);
    int AddRandomAdaHelmet(Rates rates);
    int AddRandomArmor(Rates rates);
    int AddRandomLarzArmor(Rates rates);
    int AddRandomHankArmor(Rates rates);
    int AddRandomFenrirArmor(Rates rates);
    int AddRandomAdaArmor(Rates rates);
    int AddRandomWing(Rates rates);
    int AddRandomLarzWing(Rates rates);
    int AddRandomHankWing(Rates rates);
    int AddRandomFenrirWing(Rates rates);
    int AddRandomAdaWing(Rates rates);

    std::shared_ptr<EquipmentItemData> GetEquipmentItemByInventoryID(int iID) const;
    /// Null also when the item is of another kind.
    std::shared_ptr<EquipmentItemData> GetEquipmentItem(int inventoryID, EquipmentType kind) const;
    std::shared_ptr<WeaponData> GetWeaponByInventoryID(int inventoryID) const;
    std::shared_ptr<HelmetData> GetHelmetByInventoryID(int inventoryID) const;
    std::shared_ptr<ArmorData> GetArmorByInventoryID(int inventoryID) const;
    std::shared_ptr<WingData> GetWingByInventoryID(int inventoryID) const;
    std::shared_ptr<WeaponData> GetSelectedWeaponByCharacter(int characterID) const;
    List<WeaponData> GetAllWeapons() const { return m_WeaponData; }
    List<HelmetData> GetAllHelmets() const { return m_HelmetData; }
    List<ArmorData> GetAllArmors() const { return m_ArmorData; }
    List<WingData> GetAllWings() const { return m_WingData; }
    List<WingData> GetWings() const { return m_WingData; }
    List<WeaponData> GetAllUnUsingWeapons() const;
    List<HelmetData> GetAllUnUsingHelmets() const;
    List<ArmorData> GetAllUnUsingArmors() const;
    List<WingData> GetAllUnUsingWings() const;
    List<WeaponData> GetWeapons(CharacterType ct) const { return GroupOf(ct).weaponDatas; }
    List<HelmetData> GetHelmets(CharacterType ct) const { return GroupOf(ct).helmetDatas; }
    List<ArmorData> GetArmors(CharacterType ct) const { return GroupOf(ct).armorDatas; }
    const List<WeaponData>& GetWeaponsByCharacterID(int characterID) const;
    CharacterEquipmentGroup* GetCharacterEquipmentGroup(int characterID);

    /// A hero that wears the item keeps its id in the slot.
    void RemoveEquipmentItem(int inventoryID, EquipmentType equipmentType);
    void RemoveEquipmentItem(const EquipmentItemData& item);
    void RemoveWeapon(int inventoryID) { RemoveWeapon(GetWeaponByInventoryID(inventoryID)); }
    void RemoveHelmet(int inventoryID) { RemoveHelmet(GetHelmetByInventoryID(inventoryID)); }
    void RemoveArmor(int inventoryID) { RemoveArmor(GetArmorByInventoryID(inventoryID)); }
    void RemoveWing(int inventoryID) { RemoveAccessory(GetWingByInventoryID(inventoryID)); }
    void RemoveWeapon(std::shared_ptr<WeaponData> weaponData);
    void RemoveHelmet(std::shared_ptr<HelmetData> helmetData);
    void RemoveArmor(std::shared_ptr<ArmorData> armorData);
    void RemoveAccessory(std::shared_ptr<WingData> accessory);

    // Each of these changes one of the three lists alone, and leaves it to the caller to keep the others in step.
    void AddEquipmentItemToInventory(std::shared_ptr<EquipmentItemData> ei) { eqi.push_back(std::move(ei)); }
    void AddWeaponToList(std::shared_ptr<WeaponData> item) { m_WeaponData.push_back(std::move(item)); }
    void AddHelmetToList(std::shared_ptr<HelmetData> item) { m_HelmetData.push_back(std::move(item)); }
    void AddArmorToList(std::shared_ptr<ArmorData> item) { m_ArmorData.push_back(std::move(item)); }
    void AddWingToList(std::shared_ptr<WingData> item) { m_WingData.push_back(std::move(item)); }
    void AddWeaponToCharacter(const std::shared_ptr<WeaponData>& item);
    void AddHelmetToCharacter(const std::shared_ptr<HelmetData>& item);
    void AddArmorToCharacter(const std::shared_ptr<ArmorData>& item);
    void AddRandomedWeaponToCharacter(const std::shared_ptr<WeaponData>& item) { AddWeaponToCharacter(item); }
    void AddRandomedHelmetToCharacter(const std::shared_ptr<HelmetData>& item) { AddHelmetToCharacter(item); }
    void AddRandomedArmorToCharacter(const std::shared_ptr<ArmorData>& item) { AddArmorToCharacter(item); }
    void RemoveEquipmentItemFromInventory(const EquipmentItemData& equipmentItem);
    void RemoveWeaponFromWeaponInventory(std::shared_ptr<WeaponData> item) { std::erase(m_WeaponData, item); }
    void RemoveHelmetFromHelmetInventory(std::shared_ptr<HelmetData> item) { std::erase(m_HelmetData, item); }
    void RemoveArmorFromArmorInventory(std::shared_ptr<ArmorData> item) { std::erase(m_ArmorData, item); }
    void RemoveAccessoryFromAccessoryInventory(std::shared_ptr<WingData> item) { std::erase(m_WingData, item); }
    void RemoveWeaponFromCharacterInventory(std::shared_ptr<WeaponData> item);
    void RemoveHelmetFromCharacterInventory(std::shared_ptr<HelmetData> item);
    void RemoveArmorFromCharacterInventory(std::shared_ptr<ArmorData> item);

    /// Saves at once. A wing goes to the selected hero, here and in the `CharacterType` form of `EquipWing`.
    void EquipItem(EquipmentType equipmentType, CharacterType characterType, int inventoryID);
    void EquipWeapon(int cid, int inventoryID);
    void EquipHelmet(int cid, int inventoryID);
    void EquipArmor(int cid, int inventoryID);
    void EquipWing(int cid, int inventoryID);
    void EquipWeapon(CharacterType ctp, int inventoryID) { EquipWeapon(static_cast<int>(ctp), inventoryID); }
    void EquipHelmet(CharacterType ctp, int inventoryID) { EquipHelmet(static_cast<int>(ctp), inventoryID); }
    void EquipArmor(CharacterType ctp, int inventoryID) { EquipArmor(static_cast<int>(ctp), inventoryID); }
    void EquipWing(CharacterType, int inventoryID) { EquipWing(GetSelectedCharacterID(), inventoryID); }

    void AddRecipe(std::shared_ptr<Recipe> recipe);
    void AddRecipe(RecipeType recipeType, CharacterType recipeCharType, int amount);
    std::shared_ptr<Recipe> GetRecipe(RecipeType type, CharacterType cType) const;
    int GetRecipeAmount(RecipeType type, CharacterType cType) const;
    bool IsGoodToConsumeRecipe(RecipeType type, CharacterType cType, int amount) const;
    void ConsumeRecipe(const Recipe& recipe, int amount);
    void ClearRecipe() { rcp.clear(); }
    const List<Recipe>& GetAllRecipe() const { return rcp; }

    // ---- Improving items; each counts the deed and reports its mission (PlayerProfileUpgrades.cpp) ----

    void LevelUpItem(int inventoryID, EquipmentType et);
    void LevelUpWeapon(int inventoryID);
    void LevelUpHelmet(int inventoryID);
    void LevelUpArmor(int inventoryID);
    void LevelUpWing(int inventoryID);
    void MarkLevelUpWeapon();
    void MarkLevelUpHelmet();
    void MarkLevelUpArmor();
    void MarkLevelUpWing();
    /// Saves at once, which the four after it do not.
    void RankUpItem(int inventoryID, EquipmentType equipmentType);
    void RankUpWeapon(int inventoryID);
    void RankUpHelmet(int inventoryID);
    void RankUpArmor(int inventoryID);
    void RankUpWing(int inventoryID);
    void MarkCraft(EquipmentType kind);
    void MarkCraftWeapon();
    void MarkCraftHelmet();
    void MarkCraftArmor();
    void MarkCraftWing();

    void IncreaseUpgradeTime() { SaturatingAdd(ugrd, 1); }
    int GetUpgradeTime() const { return ugrd; }
    int GetTotalCraftWeaponTime() const { return tcw; }
    int GetTotalCraftHelmetTime() const { return tch; }
    int GetTotalCraftArmorTime() const { return tca; }
    int GetTotalCraftWingTime() const { return tcwg; }
    int GetTotalUpgradeWeaponLevel() const { return tuw; }
    int GetTotalUpgradeHelmetLevel() const { return tuh; }
    int GetTotalUpgradeArmorLevel() const { return tua; }
    int GetTotalUpgradeWingLevel() const { return tuwg; }
    int GetWeaponHighestRank() const { return hwr; }
    int GetHelmetHighestRank() const { return hhr; }
    int GetArmorHighestRank() const { return har; }
    int GetWingHighestRank() const { return hwgr; }
    static constexpr int GetMaxFuseSlot() { return 4; }

    // ---- Levels, stars, matches and endless rewards (PlayerProfileProgress.cpp) ----

    int GetPassedLevel() const { return lv; }
    void SetPassedLevel(int level) { lv = level; }
    /// True for a first win. Saves at once.
    bool WinLevelByWorld(int level);
    bool IsGoodToPlayLevel(int /*world*/, int level) const { return int64_t{lv} + 1 >= level; }
    void SelectLevel(int level) { slv = level; }
    int GetSelectedLevel() const { return slv; }
    void SetSelectedBoss(int boss) { sltb = boss; }
    int GetSelectedBoss() const { return sltb; }
    /// Also brings a stored world beyond the last playable one back to it.
    int GetSelectedWorld();
    void SetWorld(int world);
    /// The world of the next level to play.
    int GetCurrentWorldPass() const;
    bool IsWorldComplete(int world) const;
    bool IsUnlockedWorldByID(int worldID) const;
    int GetPassedLevelByWorld(int world) const;
    bool IsUnlockedCrafting() const;
    bool IsGoodToPlayEndless() const;
    bool IsGoodToPlayBossMode() const;
    bool IsPassedDemoTutorial() const;

    void IncreaseStarByLevel(int level, LevelDifficulty type);
    int GetStarByLevel(int level) const;
    /// Keyed by level - 1.
    const std::map<int, int>& GetStars() const { return m_LevelStarDic; }
    int GetTotalStars() const;

    // Kept in the preference store, and so not part of a server copy.
    void IncreaseTryTime(int level);
    void IncreaseTryTimeOnFirstWin(int level);
    int GetLevelTryTime(int level) const;
    int GetLevelTryTimeOnFirstWin(int level) const;

    MatchData& GetMatchData() { return m_MatchData; }
    void InitNewMatch(int level, int world, LevelDifficulty df, GameMode gm);
    void InitNewEndlessMatch(EndlessDifficulty edf, GameMode gm) { m_MatchData.InitNewEndlessMatch(edf, gm); }
    void InitNewBossMatch(int boss, GameMode gm) { m_MatchData.InitNewBossMatch(boss, gm); }
    void ClearMatch() { m_MatchData.Clear(); }
    void ResetMatch() { m_MatchData.ResetMatch(); }
    void SetIsNewMatchData(bool isNew) { m_MatchData.SetIsNewMatch(isNew); }
    /// Whether there is an interrupted match to resume.
    bool IsInPreviousMatch() const;
    GameMode PreviousMode() const { return m_MatchData.gm; }

    /// On the difficulty that is being played.
    void SetEndlessHighScore(int stage);
    int GetEndlessHighScore(EndlessDifficulty dif) const;
    static std::string GetWeekFromYearString();
    bool IsGoodToClaimEndlessReward(EndlessDifficulty dif, int level) const;
    bool IsClaimedEndlessReward(EndlessDifficulty dif, int level) const;
    /// Only marks it as claimed for this week: the screen grants it.
    void ClaimEndlessReward(EndlessDifficulty dif, int level);
    bool IsGoodToEndSeason() const { return EL.GetCurrentValue() > 0; }
    void ConsumeEndlessSeason() { EL.Consume(1); }
    std::string GetTimeToEndSeason() const;
    void UpdateEndlessSeasonTime() { EL.Update(); }

    void UpdateDifficultyPoint();
    /// The percentage that scales enemies' hit points and damage.
    int GetDifficultyPoint() const;

    // ---- The frame, the day and its gifts (PlayerProfileDay.cpp) ----

    void Update();
    void NewDay();
    void ResetOnlineTime();
    double GetCurrentOnlineTime() const { return cot; }
    bool IsClaimedOnlineRewards(int id) const;
    void ClaimOnlineReward(int id) { cor.push_back(id); }
    int GetDailyGiftIndexCurrent() const { return CDGI; }
    bool IsClaimedDailyGift(int day) const;
    void ClaimDailyGift(int day) { CaDG.push_back(day); }
    int GetTotalDailyClaimed() const { return static_cast<int>(CaDG.size()); }
    void ResetDailyGift();
    /// Until the next local midnight.
    static std::string GetDayResetTime();
    int GetTotalPlayDay() const { return td; }
    float GetTotalPlayTime() const { return 0; }
    void OnApplicationPause(bool /*isPause*/) {}

    // ---- Quests and achievements (PlayerProfileMissions.cpp) ----

    /// Tells the daily quests, the achievements and the endless quests, in that order. `info` is a count.
    void NotifyMission(MissionTargetID targetID, std::string_view info);
    void NotifyDailyQuest(MissionTargetID targetID, std::string_view info);
    void NotifyAchievement(MissionTargetID targetID, std::string_view info);
    void NotifyEndlessQuest(MissionTargetID targetID, std::string_view info);
    /// For the kill achievements alone, which keep these totals.
    void AddKilledEnemy(int amount) { SaturatingAdd(tk, amount); }
    void AddKilledBoss(int amount) { SaturatingAdd(tkb, amount); }
    int GetTotalKilledEnemy() const { return tk; }
    int GetTotalKilledBoss() const { return tkb; }

    DailyQuestManager& GetDailyQuestManager() const { return *m_DailyQuestManager; }
    const List<DailyQuest>& GetDailyQuests() const;
    const List<ItemPackage>& GetDailyQuestBonusStreak() const;
    bool IsDailyQuestReadyToClaim() const;
    void ClaimDailyQuest(int subID);
    void AcceptDailyQuest(List<DailyQuest> list) { dlq = std::move(list); }
    List<DailyQuest>& GetSavedDailyQuests() { return dlq; }
    void SetResetDailyQuest() {}

    EndlessQuestManager& GetEndlessQuestManager() const { return *m_EndlessQuestManager; }
    const List<EndlessQuest>& GetEndlessQuests() const;
    void ClaimEndlessQuest(int subID);
    void AcceptEndlessQuest(List<EndlessQuest> list) { elq = std::move(list); }
    List<EndlessQuest>& GetSaveEndlessQuests() { return elq; }
    void AddEndlessQuest(std::shared_ptr<EndlessQuest> quest) { elq.push_back(std::move(quest)); }
    void AddDailyQuest(std::shared_ptr<EndlessQuest> quest) { AddEndlessQuest(std::move(quest)); }

    /// Achievement ids count from 1.
    AchievementManager& GetAchievementManager() const { return *m_AchievementManager; }
    const List<Achievement>& GetAchievementList() const;
    int GetTotalAchievement() const { return m_TotalAchievement; }
    bool HasAnyAchievementToClaim() const;
    bool IsCompletedAchievement(int id) const { return CoA.at(id - 1) == 1; }
    void CompleteAchievement(int id) { CoA.at(id - 1) = 1; }
    int GetAchievementLevel(int id) const { return LvA.at(id - 1); }
    void LevelUpAchievement(int id) { SaturatingAdd(LvA.at(id - 1), 1); }

private:
    static constexpr int m_TotalAchievement = 12;
    /// Far beyond the campaign: it keeps a damaged level number from filling the memory with stars.
    static constexpr int kMaxStarLevels = 1000;

    /// False when the stock is too small.
    static bool Spend(int& stock, int amount);
    void SetGold(BigNumber gold);

    /// Before the game's clock compares anything with the times saved here.
    void GoOnFromSavedTimes();
    void LoadLastDayChange();
    std::vector<RefillCounter*> Timers();
    void SetupTimers();
    void ResetTimers();
    void LoadTimers();
    /// Empties the super sale's timer, whose step ends the sale.
    void StartSuperSaleTimer();
    void InitInventoryEquipmentItem();
    void LoadOnlineTimeGoals();
    void ResetAchievement();
    void LoadAchievementData();
    void LoadMatchData();
    void FixItem();
    void LoadCouriers();
    void InitAdsPackages();
    void InitGoldAdsPackage();
    void InitFoodAdsPackage();
    void InitGadiumAdsPackage();
    void GrantPastSkillPoints();
    void LoadStarLevelOneTime();
    void LoadStarLevel();
    void AddRootSkills();
    void UpdateOnlineTime();

    template <class Item>
    int AddNewItem(int id, int level, int rank);
    template <class Item>
    void Restore(const EquipmentItemData& saved);
    template <class Item>
    void Store(const std::shared_ptr<Item>& item);
    template <class Item>
    void Remove(const std::shared_ptr<Item>& item);
    template <class Item>
    void AddToCharacter(const std::shared_ptr<Item>& item);
    template <class Item>
    void RemoveFromCharacter(std::shared_ptr<Item> item);
    template <class Item>
    List<Item>& KindList();
    template <class Item>
    List<Item>* HeroList(const Item& item);
    /// An empty group for what is no hero.
    const CharacterEquipmentGroup& GroupOf(CharacterType hero) const;
    void Equip(EquipmentType kind, int cid, int inventoryID);
    void MarkLevelUp(EquipmentType kind);
    void RankUp(int inventoryID, EquipmentType kind);

    // Saved, but no longer used.
    int v = 0;
    std::string OLT;
    std::vector<int> COLR;
    std::string m_sTotalPlayTime;

    // Rebuilt by the load.
    BigNumber m_Coin;
    int m_VipRank = 0;
    std::map<int, int> m_LevelStarDic;
    List<CourierDataConfig> cuc;  ///< Every courier, the owned ones at their levels.
    std::unique_ptr<DailyQuestManager> m_DailyQuestManager;
    std::unique_ptr<EndlessQuestManager> m_EndlessQuestManager;
    std::unique_ptr<AchievementManager> m_AchievementManager;
    List<WeaponData> m_WeaponData;
    List<HelmetData> m_HelmetData;
    List<ArmorData> m_ArmorData;
    List<WingData> m_WingData;
    CharacterEquipmentGroup m_Larz_EquipmentItems;
    CharacterEquipmentGroup m_Hank_EquipmentItems;
    CharacterEquipmentGroup m_Fenrir_EquipmentItems;
    CharacterEquipmentGroup m_Ada_EquipmentItems;
    std::vector<double> m_OnlineTimeGoals;  ///< Seconds.
    engine::DateTime m_LastDateTime;        ///< Of the last day change.
    MatchData m_MatchData;

    // Percent: in general, and for the first, second and third five levels of the campaign.
    int m_DifficultyPoint = 100;
    int m_DifficultyPoint1 = 100;
    int m_DifficultyPoint2 = 100;
    int m_DifficultyPoint3 = 100;

    float m_SaveCooldownTime = 0;  ///< Seconds.
    bool m_IsComplete = false;     ///< Only a record that has been created or loaded to the end is saved.
};

}  // namespace game
