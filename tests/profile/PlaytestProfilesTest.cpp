#include <filesystem>

#include "core/GameTypes.h"
#include "enemies/framework/Enemy.h"
#include "engine/base/Content.h"
#include "engine/base/File.h"
#include "engine/scene/Templates.h"
#include "match/rooms/LevelConfigs.h"
#include "match/rooms/SpawnPoint.h"
#include "match/rooms/SpawnPointKinds.h"
#include "profile/CharacterProfileData.h"
#include "profile/EquipmentItemData.h"
#include "support/ProfileTest.h"

namespace game {
namespace {

using engine::Templates;

constexpr int kLevels = 80;
/// A first win on `NORMAL` pays the level's gold twice over.
constexpr int kFirstWinFactor = 2;
/// The item screen's first level-ups cost nothing.
constexpr int kFreeUpgrades = 3;

/// What the levels pay, or what a profile's holdings cost.
struct Worth {
    double gold = 0;
    int64_t exp = 0;
    int fuse = 0;  ///< Spare items, by what fusing them is worth.

    Worth& operator+=(const Worth& other) {
        gold += other.gold;
        exp += other.exp;
        fuse += other.fuse;
        return *this;
    }
};

std::string Describe(const Worth& worth) {
    return fmt::format("{:.0f} gold, {} experience, {} fuse value", worth.gold, worth.exp, worth.fuse);
}

/// Reckons the playtests' profiles (tests/play/profiles) against what a player who never pays or watches a video can
/// have earned before the first level that they are played on: the first wins of every level before it on `NORMAL`.
/// Each win pays the level's gold, and every enemy that its rooms send pays its gold and experience; each boss may
/// leave an item, which is fused as a common one of the right kind. Enemies that others leave behind are not counted.
/// Items drop common or rare; a spare one costs what fusing it would be worth.
class PlaytestProfilesTest : public ProfileTest {
protected:
    /// Sums the levels from the first to `passed`.
    Worth Earnings(int passed) {
        Worth sum;
        for (int level = 1; level <= passed; ++level) sum += Pays(level);
        return sum;
    }

    /// The profile that this text loads to. Adds to `faults` what it holds that no player could have.
    Worth Cost(std::string_view text, std::vector<std::string>& faults) {
        StartFrom(text);
        const GameData& data = *GameData::Instance();
        const PlayerProfile& profile = Profile();
        const auto fault = [&](std::string what) { faults.push_back(std::move(what)); };

        Worth cost{.gold = profile.GetGold().ToDouble()};
        if (profile.cc > 0 || profile.nb > 0 || profile.eb > 0 || profile.lb > 0) fault("gems or boxes");
        std::vector<int> starters;
        for (const auto& hero : profile.ucpd) {
            const auto& rule = data.GetUnlockCharacterCondition(hero->GetCharacterType());
            if (profile.lv < rule.requiredLevel)
                fault(fmt::format("hero {} before level {}", engine::EnumName(hero->cid), rule.requiredLevel));
            if (rule.unlockType == UnlockCharacterCondition::kGoldAtLevelOrGems) cost.gold += rule.requiredGold;
            if (rule.unlockType == UnlockCharacterCondition::kGemsOnly)
                fault(fmt::format("hero {}, for gems", engine::EnumName(hero->cid)));
            for (int level = 2; level <= hero->lv; ++level) cost.exp += data.GetLevelRequireEXP(level);
            cost.exp += hero->exp;
            const auto& base = data.GetCharacterBaseEquipment(hero->GetCharacterType());
            starters.insert(starters.end(), {base.weapon, base.helmet, base.armor});
        }

        std::vector<std::vector<double>> firstSteps;
        for (const auto& item : profile.eqi) {
            const Rarity rarity = item->GetRarity();
            const auto starter = std::ranges::find(starters, item->did);
            if (item->dvt != EquipmentType::WING && starter != starters.end()) {
                starters.erase(starter);
            } else if (rarity > Rarity::RARE) {
                fault(fmt::format("{} {}, crafted or bought", engine::EnumName(rarity), item->did));
            } else {
                cost.fuse += data.GetFuseValue(rarity, 1, 1);
            }
            if (!item->gs.empty()) fault(fmt::format("gears on item {}", item->id));
            std::vector<double>& steps = firstSteps.emplace_back();
            for (int level = 2; level <= item->lv; ++level) {
                const double price = data.GetEquipmentPrice(item->dvt, item->did, level, rarity).ToDouble();
                cost.gold += price;
                if (steps.size() < kFreeUpgrades) steps.push_back(price);
            }
            for (int rank = 2; rank <= item->rk; ++rank) cost.fuse += data.GetFuseCost(rarity, rank);
        }
        cost.gold -= FreeUpgrades(firstSteps, kFreeUpgrades);
        for (const auto& skill : profile.sds) {
            if (skill->p > 0) fault(fmt::format("points on talent {}", skill->id));
        }
        for (const CourierData& courier : profile.cu) {
            if (courier.lv > 1) fault(fmt::format("courier {} raised", courier.id));
        }
        return cost;
    }

    static void ExpectAffordable(const Worth& cost, const Worth& earned) {
        EXPECT_LE(cost.gold, earned.gold);
        EXPECT_LE(cost.exp, earned.exp);
        EXPECT_LE(cost.fuse, earned.fuse);
    }

private:
    /// Each item's first level-ups, in order: the free ones go, at best, to the dearest that can come first.
    static double FreeUpgrades(std::span<const std::vector<double>> steps, int left) {
        if (steps.empty() || left == 0) return 0;
        double best = 0, taken = 0;
        for (int count = 0; count <= std::min<int>(left, std::ssize(steps.front())); ++count) {
            if (count > 0) taken += steps.front()[count - 1];
            best = std::max(best, taken + FreeUpgrades(steps.subspan(1), left - count));
        }
        return best;
    }

    Worth Pays(int level) {
        if (s_Pays.empty()) {
            for (int each = 1; each <= kLevels; ++each) s_Pays.push_back(Reckon(each));
        }
        return s_Pays.at(level - 1);
    }

    static Worth Reckon(int level) {
        const GameData& data = *GameData::Instance();
        const int world = data.GetWorldByLevel(level - 1);
        Worth pays;
        for (const auto& reward : data.GetPassedLevelRewards(level)) {
            if (reward->it == ItemType::GOLD) pays.gold += kFirstWinFactor * reward->GetAmount();
        }

        const auto path = fmt::format("WorldConfig/World_{}_Level_{}", world, level);
        const Ref<Object> object = engine::Instantiate(Templates::Load(path), engine::kZero, engine::kNoRotation);
        const Ref<LevelConfig> rooms = object->GetComponent<LevelConfig>();
        int bosses = 0;
        const auto count = [&](const std::vector<Template>& roster) {
            for (const Template& entry : roster) {
                const Ref<Enemy> enemy = entry->GetComponent<Enemy>();
                const EnemyDataConfig* row = data.GetEnemyData(enemy->GetEnemyID());
                pays.exp += row->exp;
                pays.gold += data.GetGoldDropByEnemy(row->igcDrop, world);
                bosses += enemy->GetEnemyType() == EnemyType::BOSS;
            }
        };
        for (int room = 0; room < rooms->TotalRoom(); ++room) {
            const Template prefab = rooms->GetNextRoomPrefab(room);
            for (const auto& point : prefab->GetComponentsInChildren<SpawnPoint>(engine::Include::Inactive)) {
                count(point->GetRoster());
            }
            // A vent's enemies are not its room's, but they pay as well.
            for (const auto& vent : prefab->GetComponentsInChildren<EnemySpawner>(engine::Include::Inactive)) {
                count(vent->GetRoster());
            }
        }
        object->DestroyNow();
        const int items = std::min(bosses, GameData::GetMaxDroppingEquipment(level));
        pays.fuse = items * data.GetFuseValue(Rarity::COMMON, 1, 1);
        return pays;
    }

    static inline std::vector<Worth> s_Pays;
};

struct Bought {
    std::string file;
    std::vector<std::string> faults;
};

/// What no level pays for, and what profiles hold all the same, so that every hero and weapon is played. Levels pay
/// no gems, which alone buy Ada, and drop no item above rare. The rest of such a profile is reckoned as any other.
const Bought kBought[] = {
    {"ada.json", {"hero ADA, for gems"}},
    {"rich.json", {"gems or boxes", "hero ADA, for gems", "courier 1 raised"}},
    {"weapon-152.json", {"hero ADA, for gems"}},
    {"weapon-153.json", {"hero ADA, for gems", "EPIC 153, crafted or bought"}},
    {"weapon-154.json", {"hero ADA, for gems", "LEGEND 154, crafted or bought"}},
    {"weapon-3.json", {"EPIC 3, crafted or bought"}},
    {"weapon-4.json", {"LEGEND 4, crafted or bought"}},
    {"weapon-53.json", {"EPIC 53, crafted or bought"}},
    {"weapon-54.json", {"LEGEND 54, crafted or bought"}},
    {"weapon-103.json", {"EPIC 103, crafted or bought"}},
    {"weapon-104.json", {"LEGEND 104, crafted or bought"}},
};

TEST_F(PlaytestProfilesTest, EachHoldsNoMoreThanTheLevelsBeforeItPaid) {
    const auto folder = std::filesystem::path(engine::Content::Root()) / "../tests/play/profiles";
    std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    std::ranges::sort(files);
    ASSERT_GE(files.size(), 4u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::vector<std::string> faults;
        const Worth cost = Cost(engine::ReadFile(file.string()), faults);
        const Worth earned = Earnings(Profile().lv);
        SCOPED_TRACE(fmt::format("costs {}; levels 1 to {} pay {}", Describe(cost), Profile().lv, Describe(earned)));
        const auto bought = std::ranges::find(kBought, file.filename().string(), &Bought::file);
        EXPECT_EQ(faults, bought == std::end(kBought) ? std::vector<std::string>{} : bought->faults);
        ExpectAffordable(cost, earned);
    }
}

/// A player of five levels, and what each of these holdings would have needed.
TEST_F(PlaytestProfilesTest, TooMuchIsFound) {
    constexpr std::string_view kPassedFive = R"({ "lv": 5, "ucpd": [{ "cid": 1, "lv": 1, "wp": 1, "hlm": 2, "arm": 3 }],
        "eqi": [{ "id": 1, "dvt": 0, "did": 51, "lv": 1, "rk": 1, "us": 1 }, { "id": 2, "dvt": 1, "did": 51, "lv": 1, "rk": 1, "us": 1 },
                { "id": 3, "dvt": 2, "did": 51, "lv": 1, "rk": 1, "us": 1 }]})";
    struct Case {
        const char* what;
        std::string_view from, to;
        bool isFault;  ///< Rather than too dear.
    };
    const Case kCases[] = {
        {"gold", R"("ucpd")", R"("ic": "20000", "ucpd")", false},
        {"item levels", R"("did": 51, "lv": 1)", R"("did": 51, "lv": 20)", false},
        {"hero levels", R"("cid": 1, "lv": 1)", R"("cid": 1, "lv": 12)", false},
        {"ranks", R"("lv": 1, "rk": 1, "us": 1 }, { "id": 2)", R"("lv": 1, "rk": 3, "us": 1 }, { "id": 2)", false},
        {"a spare weapon", R"("us": 1 }]})", R"("us": 1 }, { "id": 4, "dvt": 0, "did": 52, "lv": 1, "rk": 1 }]})",
         false},
        {"a legend weapon", R"("us": 1 }]})", R"("us": 1 }, { "id": 4, "dvt": 0, "did": 54, "lv": 1, "rk": 1 }]})",
         true},
        {"a hero not yet to be had", R"("arm": 3 }])", R"("arm": 3 }, { "cid": 2, "lv": 1 }])", true},
        {"talents", R"("eqi")", R"("sds": [{ "id": 11, "p": 2 }], "eqi")", true},
        {"boxes", R"("eqi")", R"("eb": 1, "eqi")", true},
    };
    std::vector<std::string> faults;
    const Worth earned = Earnings(5);
    ExpectAffordable(Cost(kPassedFive, faults), earned);
    EXPECT_THAT(faults, testing::IsEmpty());
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.what);
        std::string text(kPassedFive);
        const size_t at = text.find(test.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, test.from.size(), test.to);
        faults.clear();
        const Worth cost = Cost(text, faults);
        EXPECT_EQ(!faults.empty(), test.isFault);
        if (!test.isFault) {
            EXPECT_TRUE(cost.gold > earned.gold || cost.exp > earned.exp || cost.fuse > earned.fuse) << Describe(cost);
        }
    }
}

}  // namespace
}  // namespace game
