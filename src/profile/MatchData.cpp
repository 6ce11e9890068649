/*
 * Keeps the state of one match, from its start through loot and revives to its end. The Init
 * methods go through Begin, which clears the progress before the new place is written. During play
 * the setters and counters change single fields, and loot is merged by kind.
 */
#include "profile/MatchData.h"

#include "config/ItemPackage.h"
#include "core/GameModes.h"
#include "core/Saturate.h"
#include "core/SavedFields.h"
#include "profile/RecordLists.h"

namespace game {
namespace {

constexpr size_t kMaxGears = 5;

}  // namespace

// m_MaxReviveTime is not saved: after a restart it is 0, and IsGoodToRevive refuses until
// SetMaxReviveTime has been called.
void MatchData::DescribeSaved(SavedFields& fields) {
    fields("gm", gm);
    fields("w", w);
    fields("lv", lv);
    fields("st", st);
    fields("ste", ste);
    fields("df", df);
    fields("edf", edf);
    fields("e", e);
    fields("isN", isN);
    fields("rv", rv);
    fields("plt", plt);
    fields("stt", stt);
    fields("inl", inl);
    fields("isd", isd);
    fields("hp", hp);
    fields("shd", shd);
    fields("dg", dg);
    fields("cb", cb);
    fields("its", its);
    fields("eqs", eqs);
    fields("gs", gs);
}

void MatchData::ResetProgress() {
    e = rv = plt = stt = inl = isd = 0;
    hp = shd = 100;
    isN = 1;
    // With 1 here, one ConsumeDropGearCooldown must pass before the first gear can drop.
    dg = 1;
    its.clear();
    eqs.clear();
    gs.clear();
}

void MatchData::Begin(GameMode mode) {
    ResetProgress();
    gm = mode;
    ste = 1;
}

void MatchData::InitNewMatch(int world, int level, int stage, LevelDifficulty difficulty, GameMode mode) {
    Begin(mode);
    w = world;
    lv = level;
    st = stage;
    df = difficulty;
}

// The endless and boss modes have no campaign difficulty: their rooms play as on `NORMAL`, whatever the last
// campaign match was played on.

void MatchData::InitNewEndlessMatch(EndlessDifficulty difficulty, GameMode mode) {
    InitNewMatch(0, 1, 0, LevelDifficulty::NORMAL, mode);
    edf = difficulty;
}

void MatchData::InitNewBossMatch(int boss, GameMode mode) {
    Begin(mode);
    cb = boss;
    df = LevelDifficulty::NORMAL;
}

void MatchData::ResetMatch() {
    // Mode, world, level, room, endless stage and boss stay as they were, since ResetProgress does
    // not touch them.
    ResetProgress();
    df = LevelDifficulty::NORMAL;
}

void MatchData::Clear() {
    InitNewMatch(0, 0, 0, LevelDifficulty::NORMAL, gm);
    // Must follow InitNewMatch, which sets isN to 1 through Begin; otherwise the emptied record
    // would count as a new match.
    isN = 0;
}

// The cast drops the fraction: 59.9 seconds are stored as 59.
void MatchData::SetPlayTime(float time) { plt = Saturate(static_cast<int64_t>(time)); }
void MatchData::SetStageTime(float time) { stt = Saturate(static_cast<int64_t>(time)); }
void MatchData::AddBooster(int amount) { SaturatingAdd(inl, amount); }
void MatchData::AddEXP(int amount) { SaturatingAdd(e, amount); }
void MatchData::ConsumeReviveTime(int amount) { SaturatingAdd(rv, amount); }

void MatchData::ConsumeDropGearCooldown() {
    // Stops at zero, because IsActiveDropGear tests for exactly 0.
    if (dg > 0) --dg;
}

// The fifth gear collected ends the drops for this match, whatever the cooldown says.
bool MatchData::IsActiveDropGear() const { return gs.size() < kMaxGears && dg == 0; }

std::shared_ptr<ItemPackage> MatchData::AddItem(ItemType itemType, int amount) {
    return AddItem(ItemPackage::Make(itemType, amount));
}

std::shared_ptr<ItemPackage> MatchData::AddItem(std::shared_ptr<ItemPackage> item) {
    const auto total = GetItemPackage(item->it);
    // The first bundle of a kind is stored itself, not a copy, so later amounts are added to that
    // same object: 30 and then 20 leave one bundle of 50.
    if (!total) return its.emplace_back(std::move(item));
    total->AddAmount(item->GetAmount());
    return total;
}

std::shared_ptr<ItemPackage> MatchData::GetItemPackage(ItemType itemType) const {
    return FindRecord(its, itemType, &ItemPackage::it);
}

LevelDifficulty MatchData::GetLevelDifficulty() const {
    return gm == GameMode::CAMPAIGN ? df : LevelDifficulty::NORMAL;
}

}  // namespace game
