/*
 * Checks the name, the parameters and the parameter order of the analytics events, as written to
 * the local analytics file. The test fills the profile and Prefs with distinct values, so that an
 * expected text shows where each parameter was taken from. It then calls one logging method at a
 * time and reads the file back, emptying it after every event.
 */
#include "services/AnalysticManager.h"

#include "core/GameTypes.h"
#include "engine/base/Text.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "profile/AdsPackage.h"
#include "services/FirebaseManager.h"
#include "services/LocalAnalytics.h"
#include "support/ProfileTest.h"

namespace game {
namespace {

using AnalysticManagerTest = ProfileTest;

/// Empties the file, and gives its line as name{key:value,…}.
std::string TakeEvent() {
    auto& folder = engine::Use<engine::DataFolder>();
    std::string line = folder.Read(LocalAnalytics::kFile);
    folder.Write(LocalAnalytics::kFile, "");
    // Cuts the line at its last time stamp, which changes from run to run. Without a stamp rfind
    // gives npos, and min then leaves the line whole. Two events in the file would leave the first
    // one's stamp in the text and fail the comparison.
    line.resize(std::min(line.size(), line.rfind(R"(,"at":)")));
    // The bare quote has to come last, because the two longer pieces contain quotes and would no
    // longer be found. {"event":"level_up","parameters":{"level":12} becomes level_up{level:12}.
    for (const char* noise : {R"({"event":)", R"(,"parameters":)", "\""}) line = engine::Replace(line, noise, "");
    return line;
}

TEST_F(AnalysticManagerTest, SendsEachEventWithItsParametersInOrder) {
    Object::Create("Firebase")->AddComponent<FirebaseManager>();
    Tick(2);
    // These values come back in the texts below: day 7, passed level 9, pet 2 at level 6, and 4
    // tries at level 12. LogWinLevel is the exception, as its tryTime of 2 is the caller's
    // argument.
    Profile().td = 7;
    Profile().lv = 9;
    Profile().cu = {{.id = 2, .lv = 6}};
    engine::Prefs::SetInt("lv_tt_12", 4);
    // Throws away whatever the start has logged, so that the first case reads its own event alone.
    TakeEvent();

    AnalysticManager& a = *AnalysticManager::Instance();
    using enum EquipmentType;
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { a.LogStartStage(12, 3); }, "level_12_stage_3{day:7,tryTime:4}"},
        {[&] { a.LogWinLevelForFunnel(12); }, "win_level_12{day:7,tryTime:4}"},
        {[&] { a.LogLevelUp(12); }, "level_up{level:12,day:7,tryTime:4}"},
        {[&] { a.LogWinLevel(12, 2); }, "win_level{level:12,passLevel:9,day:7,tryTime:2}"},
        {[&] { a.LogAverageFPS(60, 12); }, "fps_average{level:12,fps:60.0,day:7,os:Linux}"},
        {[&] { a.EndLevel(12, 1, 2, 95); }, "end_level{level:12,result:1,totalLoseOnFirstWin:2,time:95,day:7}"},
        {[&] { a.LogLoseLevel(12, 3); }, "lose_level{level:12,stage:3,passLevel:9,day:7,tryTime:4}"},
        {[&] { a.LogEndlessStage(3, 95, CharacterType::ADA, 5, 152, 8); },
         "end_endless{level:9,stage:3,time:95,day:7,character:ADA,characterLevel:5,weaponID:152,weaponLevel:8}"},
        {[&] { a.LogEndStage(12, 3, 0, 20); }, "end_stage{level:12,stage:3,result:0,time:20,day:7}"},
        {[&] { a.LogFirstDie(12, 3); }, "die_1st{level:12,stage:3,day:7}"},
        {[&] { a.LogOutOfEnergy(12); }, "out_of_energy{level:12,day:7}"},
        {[&] { a.LogSelectCharacter(CharacterType::HANK, 12); }, "select_character{level:12,day:7,char:2}"},
        {[&] { a.LogUnlockCharacter(CharacterType::HANK); }, "unlock_character{character:HANK,day:7}"},
        {[&] { a.LogLearnSkillPoint(2, 11); }, "learn_skill{level:2,day:7,skill:11}"},
        {[&] { a.LogEnhanceItem(5, WING, Rarity::EPIC, 2); }, "enhance_item{itemID:5,rank:2,type:WING,rarity:EPIC}"},
        {[&] { a.LogCraftingItem(5, ARMOR, Rarity::RARE); }, "craft{itemID:5,type:ARMOR,rarity:RARE,day:7}"},
        {[&] { a.LogOpenBox(BoxType::VIDEO); }, "open_box{level:9,day:7,box_type:VIDEO}"},
        {[&] { a.LogOpenX10Box(BoxType::EPIC); }, "open_box_x10{level:9,day:7,box_type:EPIC}"},
        {[&] { a.LogUpgradePet(2); }, "pet_upgrade{pet_type:2,level:6,id:2}"},
        {[&] { a.LogBuyEnergy(2); }, "buy_energy{type:2,day:7}"},
        {[&] { a.LogWatchVideo(WatchVideoRewardType::REVIVE); }, "watch_video{type:REVIVE,day:7}"},
        {[&] { a.LogWatchAdsPackage(AdsPackageType::FOOD); }, "ads_package{packageType:FOOD,level:9,day:7}"},
        {[&] { a.LogTradingGoldPackage("Trade1"); }, "trading_gold{packageID:Trade1,level:9,day:7}"},
        {[&] { a.LogSubscribe("month"); }, "subscribe{producID:month,level:9,day:7}"},
        {[&] { a.LogAskWatchVideo(WatchVideoRewardType::ADS_GEM); }, "ask_watch_video{type:ADS_GEM,day:7}"},
        {[&] { a.LogShowInterstital(); }, "show_interstital{level:9,day:7}"},
        {[&] { a.LogUnlockPet(2); }, "pet_unlock_2{}"},
        {[&] { a.LogEquipUnEquipPet(2, false); }, "pet_equip{pet_type:2,equip:False}"},
        {[&] { a.LogPlayEndless(); }, "play_endless{level:9,day:7}"},
    };
    // The calls share one file, so each event must be taken before the next call.
    for (const auto& [log, expected] : cases) {
        log();
        EXPECT_EQ(TakeEvent(), expected);
    }
}

}  // namespace
}  // namespace game
