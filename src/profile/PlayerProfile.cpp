/*
 * Turns the player's record into saved text and back, and decides when a save may happen. A save
 * first writes the match under its own key and copies the stars into their saved list, then hands
 * the text to ProfileManager and lets the clock save its time. Reading fills a fresh record, which
 * cannot be saved until its creation or load has finished. The hint and mail methods at the end
 * work directly on the saved lists.
 */
#include "profile/PlayerProfile.h"

#include "core/GameTypes.h"
#include "core/Keys.h"
#include "core/TutorialType.h"
#include "engine/storage/Prefs.h"
#include "profile/AchievementManager.h"
#include "profile/AdsPackage.h"
#include "profile/CharacterProfileData.h"
#include "profile/DailyQuest.h"
#include "profile/DailyQuestManager.h"
#include "profile/DateTimeManager.h"
#include "profile/EndlessQuest.h"
#include "profile/EndlessQuestManager.h"
#include "profile/EquipmentItemData.h"
#include "profile/Mail.h"
#include "profile/ProfileManager.h"
#include "profile/RecordLists.h"

namespace game {
namespace {

constexpr float kSaveCooldown = 5;  ///< Seconds.

}  // namespace

PlayerProfile::PlayerProfile()
    : sldc(CharacterType::HANK),
      m_DailyQuestManager(std::make_unique<DailyQuestManager>()),
      m_EndlessQuestManager(std::make_unique<EndlessQuestManager>()),
      m_AchievementManager(std::make_unique<AchievementManager>()),
      m_Larz_EquipmentItems{static_cast<int>(CharacterType::LARZ)},
      m_Hank_EquipmentItems{static_cast<int>(CharacterType::HANK)},
      m_Fenrir_EquipmentItems{static_cast<int>(CharacterType::FENRIR)},
      m_Ada_EquipmentItems{static_cast<int>(CharacterType::ADA)} {
    ResetTimers();
}

// Defined here and not in the header, which only declares the three managers: deleting them
// through unique_ptr needs their full types.
PlayerProfile::~PlayerProfile() = default;

// The keys must stay as they are, or values saved under them would no longer be found. Gold and
// stars appear as ic and stlvl, the saved forms of m_Coin and m_LevelStarDic. The match is not
// listed, as it has its own key.
void PlayerProfile::DescribeSaved(SavedFields& fields) {
    fields("v", v);
    fields("cc", cc);
    fields("ic", ic);
    fields("nivt", nivt);
    fields("lv", lv);
    fields("sldc", sldc);
    fields("slv", slv);
    fields("cot", cot);
    fields("cod", cod);
    fields("tk", tk);
    fields("tkb", tkb);
    fields("hwr", hwr);
    fields("har", har);
    fields("hhr", hhr);
    fields("hwgr", hwgr);
    fields("onb", onb);
    fields("oeb", oeb);
    fields("tuw", tuw);
    fields("tuh", tuh);
    fields("tua", tua);
    fields("tuwg", tuwg);
    fields("tcw", tcw);
    fields("tch", tch);
    fields("tca", tca);
    fields("tcwg", tcwg);
    fields("nb", nb);
    fields("eb", eb);
    fields("lb", lb);
    fields("lbk", lbk);
    fields("prw", prw);
    fields("prm", prm);
    fields("prq", prq);
    fields("tut", tut);
    fields("ra", ra);
    fields("vp", vp);
    fields("dst", dst);
    fields("vrwd", vrwd);
    fields("cor", cor);
    fields("mls", mls);
    fields("ucpd", ucpd);
    fields("eqi", eqi);
    fields("CoA", CoA);
    fields("LvA", LvA);
    fields("cf", cf);
    fields("RG", RG);
    fields("rcp", rcp);
    fields("CDGI", CDGI);
    fields("cm", cm);
    fields("CaDG", CaDG);
    fields("STD", STD);
    fields("STID", STID);
    fields("SID", SID);
    fields("SSPID", SSPID);
    fields("SIDL", SIDL);
    fields("OLT", OLT);
    fields("COLR", COLR);
    fields("elq", elq);
    fields("dlq", dlq);
    fields("SSTRU", SSTRU);
    fields("JSTRU", JSTRU);
    fields("LBT", LBT);
    fields("WBT", WBT);
    fields("ET", ET);
    fields("AG", AG);
    fields("ER", ER);
    fields("EL", EL);
    fields("pcrw", pcrw);
    fields("spcrw", spcrw);
    fields("ml", ml);
    fields("ugrd", ugrd);
    fields("wld", wld);
    fields("sltb", sltb);
    fields("td", td);
    fields("cu", cu);
    fields("cce", cce);
    fields("fw", fw);
    fields("ga", ga);
    fields("fa", fa);
    fields("sa", sa);
    fields("mpc", mpc);
    fields("rf", rf);
    fields("sp", sp);
    fields("sds", sds);
    fields("fbid", fbid);
    fields("fbnm", fbnm);
    fields("plrRank", plrRank);
    fields("m_sTotalPlayTime", m_sTotalPlayTime);
    fields("stlvl", stlvl);
    fields("nelh", nelh);
    fields("helh", helh);
    fields("elrw", elrw);
    fields("TSS", TSS);
}

// Writes the fields as they stand. Stars won since the last SaveStarData are not in stlvl yet, so
// PrepareDataToSave has to run first when they matter.
std::string PlayerProfile::ToJsonString() const { return ToSavedText(*this); }

std::unique_ptr<PlayerProfile> PlayerProfile::FromJsonString(std::string_view json) {
    auto profile = std::make_unique<PlayerProfile>();
    // If this throws, the half-filled record is destroyed with the pointer and the caller gets
    // nothing.
    ReadSavedText(json, *profile);
    return profile;
}

void PlayerProfile::SaveDataToLocal(bool checkCooldown) {
    // An incomplete record is refused even without the cooldown check, since it would overwrite
    // the good save with half-loaded data. With 3 seconds left, a call passing true returns here,
    // while one passing false saves and starts the five seconds again.
    if (!m_IsComplete || (checkCooldown && m_SaveCooldownTime > 0)) return;
    m_SaveCooldownTime = kSaveCooldown;
    // Has to come before ToJsonString, which reads the star list that this step fills.
    PrepareDataToSave();
    ProfileManager::SaveDataText(ToJsonString());
    // In the same tick, and so in the same transaction: the clock's saved time is never behind a time in the text.
    DateTimeManager::Instance()->Save();
}

void PlayerProfile::PrepareDataToSave() {
    SaveMatchData();
    SaveStarData();
}

void PlayerProfile::SaveMatchData() const { engine::Prefs::SetString(Keys::key_match_data, ToSavedText(m_MatchData)); }

void PlayerProfile::SaveStarData() {
    stlvl.clear();
    // The map runs in ascending order of level - 1, so resize can only lengthen the list. Stars of
    // 3 at key 0 and 1 at key 2 give 3, then 3 0, then 3 0 1.
    for (const auto& [index, stars] : m_LevelStarDic) {
        // A level that was skipped gets a zero, so that the later ones keep their places.
        stlvl.resize(index);
        stlvl.push_back(stars);
    }
}

void PlayerProfile::SetTutorialPassed(TutorialType type) { AddOnce(tut, type); }
bool PlayerProfile::IsTutorialPassed(TutorialType type) const { return Holds(tut, type); }

// An id that is not in the mailbox gives a null record, which equals no stored letter, so nothing
// is erased.
void PlayerProfile::DeleteMail(int mailID) { std::erase(mls, FindRecord(mls, mailID, &Mail::m_Id)); }

}  // namespace game
