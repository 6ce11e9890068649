/*
 * Checks how a player's profile, and a match in progress, are written to the store as text and
 * read back. Most tests hand a saved text to a start of the game, sometimes restart it, and then
 * compare the profile in memory with the text and keys left in the store. The first ones fix the
 * format itself, the next ones when a save is written, and the rest what a load does with old,
 * damaged or missing data. The last test repeats such starts over seeded random damage and
 * requires that the damaged text can still be found afterwards.
 */
#include "config/RewardRecords.h"
#include "core/GameManager.h"
#include "core/GameModes.h"
#include "core/GameTypes.h"
#include "core/Keys.h"
#include "engine/app/Platform.h"
#include "engine/base/Content.h"
#include "engine/base/File.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/storage/Prefs.h"
#include "profile/CharacterProfileData.h"
#include "profile/DailyQuest.h"
#include "profile/DateTimeManager.h"
#include "profile/EquipmentItemData.h"
#include "support/ProfileTest.h"

namespace game {
namespace {

using engine::Prefs;
using engine::Replace;
using testing::ElementsAre;
using testing::HasSubstr;

/// Written by hand, with line breaks only so that it can be read.
std::string EveryRecord() {
    return Replace(engine::ReadFile(engine::Content::Root() + "/../tests/content/EveryRecord.txt"), "\n", "");
}

using SavingTest = ProfileTest;

TEST_F(SavingTest, ATextWithEveryRecordIsWrittenBackByteForByte) {
    EXPECT_EQ(PlayerProfile::FromJsonString(EveryRecord())->ToJsonString(), EveryRecord());

    const std::string match =
        R"({"gm":1,"w":2,"lv":1,"st":3,"ste":14,"df":2,"edf":1,"e":50,"isN":0,"rv":1,"plt":99,"stt":9,"inl":4,"isd":0,)"
        R"("hp":60,"shd":5,"dg":2,"cb":7,"its":[{"itc":null,"it":0,"am":70,"rc":null,"k":1,"i2":0,"i3":0,"i4":0,)"
        R"("i5":0,"sp":null,"iD":0,"iR":0,"iK":0}],"eqs":[],"gs":[2,28]})";
    // The match has to be in the store before the start, which reads it. Its key is then deleted,
    // so that the text found after the save can only have been written from memory.
    Prefs::SetString("mdt", match);
    StartFrom(EveryRecord());
    EXPECT_TRUE(Profile().IsInPreviousMatch());
    Prefs::DeleteKey("mdt");
    Profile().SaveDataToLocal(false);
    EXPECT_EQ(Prefs::GetString("mdt"), match);
}

TEST_F(SavingTest, NumbersAndBrokenTextsHaveTheirSavedForms) {
    // The sum 0.1 + 0.2 is held as 0.30000000000000004 and must still be saved as 0.3. Whole
    // numbers keep a ".0", and very small or large ones take an exponent.
    for (const auto& [seconds, text] :
         {std::pair{0.0, "0.0"}, {12, "12.0"}, {0.1 + 0.2, "0.3"}, {0.00001, "1E-05"}, {1e15, "1E+15"}}) {
        Profile().cot = seconds;
        EXPECT_THAT(Profile().ToJsonString(), HasSubstr(fmt::format(R"("cot":{},)", text)));
    }
    // Three kinds of invalid UTF-8: a byte that never occurs in it, an encoded surrogate (ED A0
    // 80), and a two-byte sequence cut off after its first byte. The check leaves open how many
    // replacement characters stand between the "a" and the "z".
    Profile().fbnm = "a\xFF\xED\xA0\x80z\xC3";
    const std::string name = PlayerProfile::FromJsonString(Profile().ToJsonString())->fbnm;
    EXPECT_THAT(name, testing::AllOf(testing::StartsWith("a\uFFFD"), testing::EndsWith("z\uFFFD")));
}

TEST_F(SavingTest, AValueOfTheWrongKindMakesTheTextUnreadable) {
    // Each text breaks one rule: no text at all, an array at the top, or a value of the wrong type
    // at some depth. 2147483648 is one more than a 32-bit int can hold, so it must be refused and
    // not wrapped.
    for (const char* text :
         {"", "[]", R"({"cc":null})", R"({"cc":"1"})", R"({"cc":1.5})", R"({"cc":2147483648})", R"({"eqi":[null]})",
          R"({"eqi":{}})", R"({"ET":{"ltc":"soon"}})", R"({"dlq":[{"rw":null}]})"}) {
        EXPECT_THROW(PlayerProfile::FromJsonString(text), SavedTextError) << text;
    }
    // A key that the profile does not know is skipped with all that it holds, and the keys after
    // it are still read.
    EXPECT_EQ(PlayerProfile::FromJsonString(R"({"unknown":[{}],"cc":7})")->cc, 7);
}

TEST_F(SavingTest, ANewPlayerIsStoredCompleteBeforeTheFirstFrame) {
    for (const char* part :
         {R"("nivt":3,"lv":0,"sldc":1,"slv":1,"cot":0.0,"cod":null,)",
          R"("ucpd":[{"cid":1,"lv":1,"exp":0,"wp":1,"arm":3,"hlm":2,"wg":-1}])",
          R"("CDGI":1,"cm":1,"CaDG":[],"STD":0,"STID":"starterpack1")", R"("cu":[{"id":1,"lv":1}],"cce":1,)",
          R"("TSS":""})", R"("mpc":999,"rf":1,"sp":0,"sds":[{"id":11,"p":0},{"id":21,"p":0},{"id":31,"p":0}])"}) {
        EXPECT_THAT(StoredText(), HasSubstr(part));
    }

    // With the key gone, any text found afterwards would come from this bare record, which went
    // through no start.
    Prefs::DeleteKey(Keys::key_profile);
    PlayerProfile().SaveDataToLocal(false);
    EXPECT_EQ(StoredText(), "") << "a record that is not finished was saved";
}

TEST_F(SavingTest, ThrottledSavesWaitForGameTime) {
    const auto savedGems = [] { return PlayerProfile::FromJsonString(StoredText())->cc; };
    Profile().cc = 1;
    // At 4.9 seconds the throttled save writes nothing. Another 5.2 seconds bring the total to
    // 10.1, just past the ten-second try, which then stores the 1.
    RunFor(4.9f);
    Profile().SaveDataToLocal(true);
    EXPECT_EQ(savedGems(), 0);
    RunFor(5.2f);
    EXPECT_EQ(savedGems(), 1) << "the saving machine tries every ten seconds";

    Profile().cc = 2;
    // With the time scale at 0 the thirty seconds add no game time, so the 2 stays in memory.
    // Resuming does not save it either; only the pause does, without waiting for the clock.
    Time::SetScale(0);
    RunFor(30);
    m_World->NotifyPaused(false);
    EXPECT_EQ(savedGems(), 1);
    m_World->NotifyPaused(true);
    EXPECT_EQ(savedGems(), 2);
}

TEST_F(SavingTest, KeyActionsSaveAtOnceAndOtherChangesWaitOutTheCooldown) {
    // The new player was saved a moment ago, so only a save that does not wait writes now.
    PlayerProfile& profile = Profile();
    int mark = 0;
    // Each call first gives the profile a name not used before, so finding that name in the store
    // proves that this very change caused a save. Nothing here advances the game's time, so the
    // cooldown cannot run out between two calls.
    const auto writes = [&](const std::function<void()>& change) {
        profile.fbnm = std::to_string(++mark);
        change();
        return PlayerProfile::FromJsonString(StoredText())->fbnm == profile.fbnm;
    };
    using enum EquipmentType;
    const std::pair<const char*, std::function<void()>> keyActions[] = {
        {"energy spent", [&] { profile.ConsumeEnergy(10); }},
        {"hero unlocked", [&] { profile.UnlockCharacter(CharacterType::HANK, false); }},
        {"item equipped", [&] { profile.EquipItem(WEAPON, CharacterType::LARZ, 1); }},
        {"item ranked up", [&] { profile.RankUpItem(1, WEAPON); }},
        {"level won", [&] { profile.WinLevelByWorld(1); }},
        {"pack bought", [&] { ProfileManager::Instance()->BuyIAP("gempack1"); }},
        {"sale bought", [&] { profile.SaveTimeBuySale(); }},
        {"quest claimed", [&] { profile.ClaimDailyQuest(profile.GetDailyQuests().front()->sid); }},
        {"daily gift claimed", [&] { GameData::Instance()->GetDailyGiftPack().at(0)->OnClaim(); }},
    };
    for (const auto& [what, change] : keyActions) EXPECT_TRUE(writes(change)) << what;

    // These run after the key actions, whose saves are fresh, so their changes must stay in memory
    // for now.
    const std::pair<const char*, std::function<void()>> others[] = {
        {"double gems", [&] { profile.SetDoubleGemPack(true); }},
        {"quest progress", [&] { profile.GetDailyQuests().back()->OnCollect(1); }},
    };
    for (const auto& [what, change] : others) EXPECT_FALSE(writes(change)) << what;
}

TEST_F(SavingTest, StarsSurviveARestartWithAJudgeSaleOnOffer) {
    StartFrom(EveryRecord());
    ASSERT_NE(Profile().SID, "");
    // A load must not write by itself: the stored text is still the given one, byte for byte.
    EXPECT_EQ(StoredText(), EveryRecord()) << "the load saved";
    Profile().IncreaseStarByLevel(5, LevelDifficulty::CRAZY);
    // The second restart loads what the first one left in the store, so a loss that happens only
    // when a loaded profile is saved again would show as well. The total is 3 + 2 + 1 + 0 + 1 = 7.
    Restart();
    Restart();
    EXPECT_THAT(Profile().stlvl, ElementsAre(3, 2, 1, 0, 1));
    EXPECT_EQ(Profile().GetStarByLevel(1), 3);
    EXPECT_EQ(Profile().GetTotalStars(), 7);
}

TEST_F(SavingTest, OlderSavesAreMigratedOnce) {
    const std::string old =
        R"({"lv":7,"dst":-5,"pcrw":12,"ucpd":[{"cid":1,"lv":5,"wp":1},{"cid":2,"lv":3}],"eqi":[)"
        R"({"dvt":0,"did":1002,"id":1},{"dvt":3,"did":777,"id":2},{"dvt":1,"did":51,"lv":200,"rk":7,"id":3}]})";
    StartFrom(old);
    // This start loads the text that the first one migrated. A migration that ran again would
    // change the values once more, such as the 6 expected below.
    Restart();
    EXPECT_EQ(Profile().sp, 6);
    EXPECT_EQ(Profile().dst, 0);
    EXPECT_EQ(Profile().GetTotalStars(), 7);
    EXPECT_EQ(Profile().sds.size(), 3u);
    EXPECT_EQ(std::pair(Profile().pcrw, Profile().mpc), std::pair(12, 999));
    // Of the three items only the one with id 3 remains, its level of 200 brought down to 120.
    // Item 1 is gone although the first hero still named it as its weapon, so that reference must
    // count as no weapon and not fail.
    ASSERT_EQ(Profile().eqi.size(), 1u);
    EXPECT_EQ(Profile().GetHelmets(CharacterType::LARZ).at(0)->GetLevelProgressString(), "120/120");
    EXPECT_EQ(Profile().GetCharacterProfile(1)->GetTotalAttackFromItem().ToDouble(), 0) << "its weapon was dropped";

    // Its own time: a store that kept no time of the game's clock.
    engine::Clock::Set({2020, 9, 14, 23, 59});
    // The key has to go before the start that reads it. From the same old text, pcrw now ends at
    // 22 and not 12, and mpc at 1 and not 999.
    engine::Prefs::DeleteKey(DateTimeManager::kKey);
    StartFrom(old);
    EXPECT_EQ(std::tuple(Profile().pcrw, Profile().spcrw, Profile().mpc), std::tuple(22, 0, 1));
}

TEST_F(SavingTest, ACalendarDayOutOfRangeIsBroughtIntoItAtLoad) {
    const int days = std::ssize(GameData::Instance()->GetDailyGiftPack());
    for (const auto& [saved, loaded] : {std::pair{0, 1}, {-7, 1}, {40, days}, {days, days}, {3, 3}}) {
        SCOPED_TRACE(saved);
        StartFrom(Replace(EveryRecord(), R"("CDGI":3,)", fmt::format(R"("CDGI":{},)", saved)));
        EXPECT_EQ(Profile().CDGI, loaded);
        // CDGI counts from 1 and the list from 0. A 0 or a 40 that came through the load unchanged
        // would make this access throw.
        GameData::Instance()->GetDailyGiftPack().at(Profile().CDGI - 1)->OnClaim();
        EXPECT_TRUE(Profile().IsClaimedDailyGift(Profile().CDGI));
    }
}

TEST_F(SavingTest, AnUnreadableProfileIsKeptAndTheBackupTakesItsPlace) {
    StartFrom("{");
    EXPECT_EQ(Profile().cc, 0) << "without a backup a new player starts";

    // Loading a sound profile is what provides the backup that the next, unreadable one falls back
    // to.
    StartFrom(EveryRecord());
    // This text is well-formed JSON, but its helmet names an id that the load does not accept, so
    // the whole profile counts as unreadable.
    const std::string unknownHelmet = Replace(EveryRecord(), R"("dvt":1,"did":51)", R"("dvt":1,"did":999)");
    StartFrom(unknownHelmet);
    Restart();
    EXPECT_EQ(Profile().cc, 1250);
    EXPECT_EQ(Prefs::GetString("SuperFetch.unreadable"), "{");
    // The second unreadable text gets a numbered key of its own, because the first key is taken
    // and must not be overwritten.
    EXPECT_EQ(Prefs::GetString("SuperFetch.unreadable.2"), unknownHelmet);
}

TEST_F(SavingTest, AProfileThatIsMissingOrNoTextGivesWayToItsBackup) {
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"missing", [] { Prefs::DeleteKey(Keys::key_profile); }},
        {"a number", [] { Prefs::SetInt(Keys::key_profile, 7); }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        // The backup is put under the key that older versions used. The start has to load it, move
        // it to the separate copy and delete the key. The restart then shows that the recovered
        // profile was really stored.
        Prefs::SetString("SuperFetch.backup", EveryRecord());
        damage();
        StartProfile();
        EXPECT_EQ(Profile().cc, 1250);
        Restart();
        EXPECT_EQ(Profile().cc, 1250);
        EXPECT_THAT(Prefs::ReadCopy("profile.backup").text, HasSubstr(R"("cc":1250,)"))
            << "a new player took its place";
        EXPECT_FALSE(Prefs::HasKey("SuperFetch.backup")) << "the backup of an older version was left in the store";
    }
}

TEST_F(SavingTest, ABrokenCalendarEndsTheGameAndLeavesTheProfileAlone) {
    engine::Content::Put("tables/DG_Month_2.json", "[{");
    // The profile asks for the second month, whose table was just broken. The fault lies in the
    // game's content and not in the save, so the profile must be neither set aside nor written
    // over, even when the game quits.
    const std::string secondMonth = Replace(EveryRecord(), R"("cm":1)", R"("cm":2)");
    StartFrom(secondMonth);
    m_World->NotifyQuit();
    EXPECT_THAT(engine::Use<engine::Device>().fatalError, HasSubstr("DG_Month_2"));
    EXPECT_EQ(StoredText(), secondMonth);
    EXPECT_FALSE(Prefs::HasKey("SuperFetch.unreadable"));
}

TEST_F(SavingTest, AnUnreadableMatchCostsOnlyThatMatch) {
    Prefs::SetString("mdt", R"({"lv":4,"hp":"full"})");
    StartFrom(EveryRecord());
    EXPECT_EQ(Profile().cc, 1250);
    EXPECT_FALSE(Profile().IsInPreviousMatch());
}

TEST_F(SavingTest, ACopyThatFailsToLoadLeavesTheLiveProfileAsItWas) {
    Tick();
    const std::string before = Profile().ToJsonString();
    // The replaced text is no number, so the load fails on a profile that is otherwise complete.
    // Nothing of it may reach the live one.
    EXPECT_ANY_THROW(ProfileManager::Instance()->LoadDataToPlayerProfile(Replace(EveryRecord(), "12.345K", "lots")));
    EXPECT_EQ(Profile().ToJsonString(), before);

    ProfileManager::Instance()->LoadDataToPlayerProfile(EveryRecord());
    Profile().NewDay();
    // Neither load may add a quest list, and the new day adds exactly one. A replaced or failed
    // copy that still reacted to the day would raise the count.
    EXPECT_EQ(m_Log.Count("CreateNewQuestList"), 3) << "the new player, its first day, and this day";
    EXPECT_EQ(Profile().dlq, Profile().GetDailyQuests());
}

/// Cuts the text short, changes a byte, or puts an extreme value in the place of some numbers.
std::string Damage(std::string text, int seed) {
    // The seed alone decides the damage, so a failing seed can be run again. Of every four seeds
    // one cuts the text, one changes a byte and two replace numbers.
    engine::RandomStream random(seed);
    const auto place = [&] { return random.Range(1, static_cast<int>(text.size())); };
    if (seed % 4 == 0) return text.substr(0, place());
    if (seed % 4 == 1) {
        text[place()] = static_cast<char>(random.Range(1, 256));
        return text;
    }
    const std::array extremes{"2147483647", "-2147483648", "0", "-1", "999999"};
    for (int i = 0; i < 12; ++i) {
        const size_t start = text.find("\":", place()) + 2;
        // When nothing is found, npos + 2 wraps round to 1, which the first condition catches; a
        // real match gives at least 2. Values that do not begin with a digit, such as texts, lists
        // and negative numbers, are left alone.
        if (start < 2 || !std::isdigit(text[start])) continue;
        text.replace(start, text.find_first_of(",}", start) - start, extremes[random.Range(0, extremes.size())]);
    }
    return text;
}

/// Asks what the menus and a match ask of any profile.
void UseStats(const PlayerProfile& profile) {
    const auto hero = profile.GetCharacterProfile(profile.sldc);
    ASSERT_TRUE(hero);
    hero->GetTotalAttack();
    hero->GetTotalHP();
    // No item may have an id above nivt. A new player, for example, starts with nivt 3 and items 1
    // to 3.
    for (const auto& item : profile.eqi) EXPECT_LE(item->id, profile.nivt);
    for (const auto& skill : profile.sds) {
        // Damage can leave an id that has no config, which is accepted here; only the configs that
        // are found are used.
        if (const auto* config = GameData::Instance()->GetSkillConfig(skill->id)) config->GetValue(skill->p);
    }
    for (const auto& courier : profile.cu) {
        if (const auto config = profile.GetCourierByID(courier.id)) config->GetCost();
    }
}

TEST_F(SavingTest, NoDamageStopsTheStartOrLosesTheStoredText) {
    const std::string sound = EveryRecord();
    int unreadable = 0;
    for (int seed = 0; seed < 400; ++seed) {
        SCOPED_TRACE(seed);
        const std::string damaged = Damage(sound, seed);
        // Every round starts from the same state: a sound backup, and no text set aside, since a
        // leftover one would send the next to a numbered key.
        Prefs::WriteCopy("profile.backup", sound);
        Prefs::DeleteKey("SuperFetch.unreadable");
        engine::Clock::Set(kStartTime.AddDays(seed % 3));
        StartFrom(damaged);
        Tick(2);

        ASSERT_THAT(TakeErrors(), testing::IsEmpty());
        ASSERT_NO_THROW(UseStats(Profile()));
        const bool isSetAside = Prefs::HasKey("SuperFetch.unreadable");
        unreadable += isSetAside;
        // A text that could not be loaded must be found set aside, and one that was loaded must
        // have become the backup. Either way it is kept exactly as it was.
        ASSERT_EQ(isSetAside ? Prefs::GetString("SuperFetch.unreadable") : Prefs::ReadCopy("profile.backup").text,
                  damaged);
        ASSERT_NO_THROW(PlayerProfile::FromJsonString(StoredText()));
    }
    // The cuts make up only 100 of the 400 seeds, so more than 100 unreadable texts need another
    // kind of damage too, and fewer than 300 mean that over 100 damaged texts were loaded.
    EXPECT_THAT(unreadable, testing::AllOf(testing::Gt(100), testing::Lt(300))) << "both outcomes must be tried";
}

}  // namespace
}  // namespace game
