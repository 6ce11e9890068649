/*
 * Fills a player's list of eight daily quests, drawn anew when a day begins or taken up from the
 * saved profile, and attaches a reward to each. Both paths empty the old list, send each quest
 * through Append, which numbers it and lets it observe this subject, and then hand the finished
 * list to the profile. Rewards are mostly drawn from four weighted tables, picked by the quest's
 * rank, whose gold grows with the campaign levels passed. The events registered in the constructor
 * act only on the manager of the live profile.
 */
#include "profile/DailyQuestManager.h"

#include "config/GameData.h"
#include "core/EventManager.h"
#include "core/GameTypes.h"
#include "core/Keys.h"
#include "core/Saturate.h"
#include "engine/base/Log.h"
#include "profile/DailyQuest.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

using enum DailyQuestKind;
using enum ItemType;

constexpr int kVideoQuestGems = 50;
constexpr int kMadeUpVideoQuestGems = 100;  ///< For the one that lengthens a short saved list.
constexpr size_t kVipQuestIndex = 6;
constexpr int kVipQuestGadium = 500;

/// A quest that can be drawn, in the normal, the hard and the crazy pool.
struct PoolRow {
    DailyQuestKind kind;
    std::array<int, 3> target;     ///< 0 keeps it out of that pool.
    // Rows that leave this out get zeros, so they are open from the start.
    std::array<int, 3> fromLevel;  ///< Campaign levels passed.
};

constexpr PoolRow kPoolRows[] = {
    {Quest_DestroyEnemy, {100, 200, 300}},
    {Quest_DestroyBoss, {1, 3, 5}},
    {Quest_UpgradeWeapon, {3, 10, 20}},
    {Quest_UpgradeHelmet, {3, 10, 20}},
    {Quest_UpgradeArmor, {3, 10, 20}},
    {Quest_OpenNormalBox, {1, 2, 3}},
    {Quest_OpenEpicBox, {0, 0, 1}},
    {Quest_PassLevel, {1, 2, 3}},
    {Quest_CraftWeapon, {1, 2, 3}, {11, 11, 11}},
    {Quest_CraftHelmet, {1, 2, 3}, {11, 11, 11}},
    {Quest_CraftArmor, {1, 2, 3}, {11, 11, 11}},
    {Quest_EnhanceWeapon, {1, 1, 1}, {21, 21, 11}},
    {Quest_EnhanceHelmet, {1, 1, 1}, {21, 21, 11}},
    {Quest_EnhanceArmor, {1, 1, 1}, {21, 21, 11}},
};

/// Never negative, whatever a damaged save says: an empty pool could not be drawn from.
int PassedLevels() { return std::max(ProfileManager::MyProfile().lv, 0); }

// The rank must be one of the three pool ranks, as it becomes the column into the three-element
// arrays of a row. All rows get the same weight.
DailyQuestManager::QuestPool MakePool(int rank) {
    DailyQuestManager::QuestPool pool;
    const int column = rank - DailyQuest::kNormal;
    for (const PoolRow& row : kPoolRows) {
        // A row with 11 stays out at 10 levels passed and comes in at 11.
        if (row.target[column] == 0 || PassedLevels() < row.fromLevel[column]) continue;
        const int questRank = row.kind == Quest_OpenEpicBox ? DailyQuest::kEpicBox : rank;
        pool.AddItem(std::make_shared<DailyQuest>(row.kind, row.target[column], questRank), 1);
    }
    return pool;
}

/// A quest of its own, so that drawing one row twice gives two.
std::shared_ptr<DailyQuest> DrawCopy(const DailyQuestManager::QuestPool& pool, int rank) {
    // Append writes a number and a reward into the quest, so one object listed twice would lose
    // its first number. The rank comes from the caller, and so the caller decides which reward
    // table is used.
    const auto drawn = pool.GetRandomItem();
    return std::make_shared<DailyQuest>(drawn->GetKind(), drawn->tn, rank);
}

/// Gold rewards rise by a tenth of their base for every five levels passed.
int Gold(int base) {
    // The division by 5 comes first, so only full steps count: 12 levels give 2 * 10 + 100 = 120
    // percent, and a base of 5000 becomes 6000. The 64-bit type keeps the product from overflowing
    // before it is narrowed.
    const int64_t percent = int64_t{PassedLevels()} / 5 * 10 + 100;
    return Saturate(percent * base / 100);
}

struct RewardRow {
    ItemType type;
    int amount;
    int weight;
};

ChanceTable<std::shared_ptr<ItemPackage>> MakeRewards(std::initializer_list<RewardRow> rows) {
    ChanceTable<std::shared_ptr<ItemPackage>> table;
    for (const RewardRow& row : rows) table.AddItem(ItemPackage::Make(row.type, row.amount), row.weight);
    return table;
}

}  // namespace

DailyQuestManager::DailyQuestManager() {
    ListenWhileLive(Keys::NewDay, &DailyQuestManager::CreateNewQuestList);
    ListenWhileLive(Keys::UpdateQuest, &DailyQuestManager::UpdateQuest);
    ListenWhileLive(Keys::UpdateQuestReward, &DailyQuestManager::UpdateDailyQuestReward);
}

void DailyQuestManager::ListenWhileLive(const char* event, void (DailyQuestManager::*action)()) {
    // A profile that is only being read, or is kept to fall back on, must not write into the live one.
    EventManager::StartListening(event, this, [this, action] {
        // Compared when the event arrives, not when it is registered, so a manager built before
        // its profile goes live starts to act once it is.
        if (&ProfileManager::MyProfile().GetDailyQuestManager() == this) (this->*action)();
    });
}

void DailyQuestManager::CreateNewQuestList() {
    engine::Log::Info("CreateNewQuestList");
    // Rebuilt before any reward is drawn, because the gold amounts are fixed when the tables are
    // made and the player may have passed levels since.
    CreateRewards();
    Clear();
    AppendVideoQuest(kVideoQuestGems);
    for (const auto& quest : DrawQuests()) Append(quest, GetRewardsByDifficulty(quest->r));
    // Index 6 is the second bonus quest: the video quest is 0, the normal ones 1 and 2, the hard
    // ones 3 and 4, the bonus ones 5 and 6, and the endless one 7. A change to the order or number
    // of draws must move the index too.
    m_CurrentDailyQuests.at(kVipQuestIndex)->AcceptReward(ItemPackage::Make(GADIUM, kVipQuestGadium));
    ProfileManager::MyProfile().AcceptDailyQuest(m_CurrentDailyQuests);
}

DailyQuestManager::QuestList DailyQuestManager::DrawQuests() {
    QuestList quests;
    // The length is that of the whole list, not the number to add: 2 and then 4 give two normal
    // and two hard quests, all of different ids.
    DrawNewKinds(GetNormalQuests(), 2, quests);
    DrawNewKinds(GetHardQuests(), 4, quests);
    const QuestPool crazy = GetCrazyQuests();
    // These two are not checked against the list, so they may repeat a kind already drawn or each
    // other.
    quests.push_back(DrawCopy(crazy, DailyQuest::kBonus));
    quests.push_back(DrawCopy(crazy, DailyQuest::kBonus));
    quests.push_back(std::make_shared<DailyQuest>(Quest_EndLess, 1, DailyQuest::kCrazy));
    return quests;
}

// Draws again whenever the id is already listed, so the pool must hold enough different ids or the
// loop never ends. The normal and hard pools have seven rows without a level condition, which is
// plenty for a list of four.
void DailyQuestManager::DrawNewKinds(const QuestPool& pool, size_t length, QuestList& quests) {
    while (quests.size() < length) {
        const auto drawn = pool.GetRandomItem();
        if (!IsContainQuest(drawn->id, quests)) quests.push_back(drawn);
    }
}

void DailyQuestManager::LoadDailyQuest() {
    engine::Log::Info("LoadDailyQuest");
    Clear();
    PlayerProfile& profile = ProfileManager::MyProfile();
    const size_t length = profile.IsActiveLastQuest() ? m_EpicQuestCount : m_CommonQuestCount;

    for (const auto& quest : profile.GetSavedDailyQuests()) {
        // Saved quests beyond the full length are dropped.
        if (m_CurrentDailyQuests.size() == length) break;
        // A saved quest without a reward amount gets a newly drawn reward; the others keep their
        // own.
        Append(quest, quest->GetRewardAmount() == 0 ? GetRewardsByDifficulty(quest->r) : quest->rw);
    }
    // A short list first gets one video quest, then hard quests up to the full length: five saved
    // quests become five, a video quest and two hard ones. Kinds may repeat here.
    if (m_CurrentDailyQuests.size() < length) AppendVideoQuest(kMadeUpVideoQuestGems);
    while (m_CurrentDailyQuests.size() < length) {
        const auto quest = DrawCopy(GetHardQuests(), DailyQuest::kHard);
        Append(quest, GetRewardsByDifficulty(quest->r));
    }

    profile.AcceptDailyQuest(m_CurrentDailyQuests);
    // Comes last so that the quests added above get the multiplier as well.
    UpdateDailyQuestReward();
}

void DailyQuestManager::Clear() {
    // The observers go first, since they were added by reference and emptying the list may destroy
    // the quests.
    clearObserver();
    m_CurrentDailyQuests.clear();
}

void DailyQuestManager::Append(std::shared_ptr<DailyQuest> quest, std::shared_ptr<ItemPackage> reward) {
    // The number is the quest's index in the list, taken before it is added, so the first gets 0.
    quest->iud = quest->sid = static_cast<int>(m_CurrentDailyQuests.size());
    quest->AcceptReward(std::move(reward));
    addObserver(*quest);
    // The move empties the pointer, so it must stay the last use of the quest.
    m_CurrentDailyQuests.push_back(std::move(quest));
}

void DailyQuestManager::AppendVideoQuest(int gems) {
    Append(std::make_shared<DailyQuest>(Quest_WatchVideo, 1, DailyQuest::kCrazy), ItemPackage::Make(GEM, gems));
}

void DailyQuestManager::UpdateDailyQuestReward() {
    const int multiplier = ProfileManager::MyProfile().IsGoodToDoubleDailyQuestReward() ? 2 : 1;
    // Sets the factor rather than multiplying by it, so repeated calls do not pile up. It needs a
    // reward on each listed quest, which Append has given.
    for (const auto& quest : m_CurrentDailyQuests) quest->rw->k = multiplier;
}

void DailyQuestManager::ClaimDailyQuest(int subID) {
    // A copy: a claim raises events.
    for (const auto& quest : QuestList(m_CurrentDailyQuests)) {
        // A listener may rebuild the list during the claim; the copied pointers keep the loop
        // valid and the quests alive. A number that is not listed claims nothing.
        if (quest->sid == subID) quest->OnClaim();
    }
}

void DailyQuestManager::SaveDailyQuestToUser() {
    PlayerProfile& profile = ProfileManager::MyProfile();
    profile.AcceptDailyQuest(m_CurrentDailyQuests);
    profile.SaveDataToLocal(true);
}

int DailyQuestManager::GetTotalCompletedQuest() const {
    return static_cast<int>(std::ranges::count_if(m_CurrentDailyQuests, &DailyQuest::IsCompletedAndClaimed));
}

bool DailyQuestManager::HasAnyQuestToClaim() const {
    return std::ranges::any_of(m_CurrentDailyQuests,
                               [](const auto& quest) { return quest->IsCompleted() && !quest->IsClaimed(); });
}

const std::vector<std::shared_ptr<ItemPackage>>& DailyQuestManager::GetBonusRewards() {
    return GameData::Instance()->GetDailyQuestBonusStreaks();
}

// Each call builds a new pool from the levels passed at that moment, so its quests belong to the
// caller alone.
DailyQuestManager::QuestPool DailyQuestManager::GetNormalQuests() { return MakePool(DailyQuest::kNormal); }
DailyQuestManager::QuestPool DailyQuestManager::GetHardQuests() { return MakePool(DailyQuest::kHard); }
DailyQuestManager::QuestPool DailyQuestManager::GetCrazyQuests() { return MakePool(DailyQuest::kCrazy); }

bool DailyQuestManager::IsContainQuest(int id, const QuestList& questList) {
    return std::ranges::find(questList, id, &DailyQuest::id) != questList.end();
}

std::shared_ptr<ItemPackage> DailyQuestManager::GetRewardsByDifficulty(int difficultRate) {
    // Loading does not build the tables, so the first draw does. One count stands for all four, as
    // they are filled together.
    if (m_NormalRewards.Count() == 0) CreateRewards();
    switch (difficultRate) {
        case DailyQuest::kHard: return m_HardRewards.GetRandomItem();
        case DailyQuest::kCrazy: return m_CrazyRewards.GetRandomItem();
        case DailyQuest::kBonus: return m_BonusRewards.GetRandomItem();
        case DailyQuest::kEpicBox: return ItemPackage::Make(EPIC_BOX, 1);
        // Normal quests end up here, and so does any rank not named above.
        default: return m_NormalRewards.GetRandomItem();
    }
}

void DailyQuestManager::CreateRewards() {
    CreateNormalReward();
    CreateHardReward();
    CreateCrazyReward();
    CreateBonusReward();
}

void DailyQuestManager::CreateNormalReward() {
    // The weights add up to 18, so a row of weight 3 holds a sixth of the total.
    m_NormalRewards = MakeRewards({{GOLD, Gold(5000), 3},
                                   {GOLD, Gold(8000), 3},
                                   {GOLD, Gold(10000), 2},
                                   {ENERGY, 10, 2},
                                   {ENERGY, 15, 1},
                                   {FOOD, 100, 1},
                                   {GADIUM, 150, 3},
                                   {GADIUM, 200, 3}});
}

void DailyQuestManager::CreateHardReward() {
    m_HardRewards = MakeRewards({{GOLD, Gold(10000), 3},
                                 {GOLD, Gold(12000), 3},
                                 {GOLD, Gold(14000), 3},
                                 {NORMAL_BOX, 1, 1},
                                 {ENERGY, 20, 2},
                                 {GEM, 15, 2},
                                 {FOOD, 150, 1},
                                 {GADIUM, 250, 3},
                                 {GADIUM, 200, 3},
                                 {GADIUM, 300, 2}});
}

void DailyQuestManager::CreateCrazyReward() {
    m_CrazyRewards = MakeRewards({{GOLD, Gold(15000), 4},
                                  {GOLD, Gold(17000), 3},
                                  {GOLD, Gold(20000), 2},
                                  {GOLD, 25000, 1},
                                  {NORMAL_BOX, 2, 2},
                                  {GEM, 15, 1},
                                  {ENERGY, 20, 2},
                                  {FOOD, 250, 1},
                                  {GADIUM, 300, 3},
                                  {GADIUM, 350, 3},
                                  {GADIUM, 400, 3}});
}

void DailyQuestManager::CreateBonusReward() {
    m_BonusRewards = MakeRewards({{EPIC_BOX, 1, 1}, {GEM, 50, 1}, {NORMAL_BOX, 2, 1}, {ENERGY, 30, 1}});
}

}  // namespace game
