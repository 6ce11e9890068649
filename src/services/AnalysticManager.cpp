/*
 * Turns moments of play into named analytics events with parameter lists. The logging methods
 * build a list and pass it to `Send`, the one way out to `FirebaseManager`. Many lists also carry
 * values read from the player's profile at the moment of the call, so a caller that changes the
 * profile first changes what is reported. Nothing is queued: an event sent before
 * `FirebaseManager` exists or is ready is dropped.
 */
#include "services/AnalysticManager.h"

#include "core/GameTypes.h"
#include "engine/app/Platform.h"
#include "profile/AdsPackage.h"
#include "profile/PlayerProfile.h"
#include "profile/ProfileManager.h"
#include "services/FirebaseManager.h"

namespace game {
namespace {

// Without a `FirebaseManager` the event is lost silently, and with one it is still dropped until
// the dependency check has succeeded. Callers need no check of their own.
void Send(std::string_view name, const AnalyticsParameters& parameters) {
    if (const auto firebase = FirebaseManager::Instance()) firebase->LogAnalyticsEvent(name, parameters);
}

template <class Enum>
std::string Name(Enum value) {
    return std::string(engine::EnumName(value));
}

// Goes out under two keys: as "level" through `ProfileLevel`, and as "passLevel" in the win and
// lose events, where "level" already means the level that was played.
int PassedLevels() { return ProfileManager::MyProfile().lv; }

AnalyticsParameter Day() { return {"day", ProfileManager::MyProfile().td}; }
// Takes the key "level", so it must not share a list with an explicit {"level", level}; the event
// would then hold two parameters of one name.
AnalyticsParameter ProfileLevel() { return {"level", PassedLevels()}; }
AnalyticsParameter TryTime(int level) { return {"tryTime", ProfileManager::MyProfile().GetLevelTryTime(level)}; }

}  // namespace

Ref<AnalysticManager> AnalysticManager::Instance() {
    // The new component is not returned directly. `WhenCreated` puts it into `m_Instance`, and the
    // return below relies on that having happened.
    if (!m_Instance) Object::Create("Analystic Manager")->AddComponent<AnalysticManager>();
    return m_Instance;
}

void AnalysticManager::WhenCreated() {
    m_Instance = this;
    GetObject().KeepAcrossScenes();
}

void AnalysticManager::LogSelectCharacter(CharacterType characterType, int level) {
    // The character goes out as its number here, but as its name in `LogUnlockCharacter` and
    // `LogEndlessStage`. Reordering the enum therefore changes this event, and renaming a value
    // changes those.
    Send("select_character", {{"level", level}, Day(), {"char", static_cast<int>(characterType)}});
}

void AnalysticManager::LogStartStage(int level, int stage) {
    // Level and stage are part of the event's name, so level 3, stage 2 is sent as
    // "level_3_stage_2" and neither is repeated as a parameter.
    Send(fmt::format("level_{}_stage_{}", level, stage), {Day(), TryTime(level)});
}

void AnalysticManager::LogEndStage(int level, int stage, int result, int time) {
    Log::Info("End Stage {} level {} time {}", stage, level, time);
    Send("end_stage", {{"level", level}, {"stage", stage}, {"result", result}, {"time", time}, Day()});
}

void AnalysticManager::LogFirstDie(int level, int stage) {
    Send("die_1st", {{"level", level}, {"stage", stage}, Day()});
}

void AnalysticManager::LogLevelUp(int level) { Send("level_up", {{"level", level}, Day(), TryTime(level)}); }

void AnalysticManager::LogWinLevelForFunnel(int level) {
    // Gives each level an event name of its own, such as "win_level_12", whereas `LogWinLevel`
    // uses one name and carries the level as a parameter.
    Send(fmt::format("win_level_{}", level), {Day(), TryTime(level)});
}

void AnalysticManager::LogWinLevel(int level, int tryTime) {
    // The try count comes from the caller here, not from the profile as in `TryTime`.
    Send("win_level", {{"level", level}, {"passLevel", PassedLevels()}, Day(), {"tryTime", tryTime}});
}

void AnalysticManager::LogLoseLevel(int level, int stage) {
    Send("lose_level", {{"level", level}, {"stage", stage}, {"passLevel", PassedLevels()}, Day(), TryTime(level)});
}

void AnalysticManager::LogAverageFPS(float fps, int level) {
    const std::string os = engine::Platform::SystemDescription();
    Log::Info("Average FPS {} os {}", fps, os);
    Send("fps_average", {{"level", level}, {"fps", double{fps}}, Day(), {"os", os}});
}

void AnalysticManager::EndLevel(int level, int result, int totalLoseOnFirstWin, int time) {
    Log::Info("Level {} time {}", level, time);
    Send("end_level",
         {{"level", level}, {"result", result}, {"totalLoseOnFirstWin", totalLoseOnFirstWin}, {"time", time}, Day()});
}

void AnalysticManager::LogPlayEndless() { Send("play_endless", {ProfileLevel(), Day()}); }

void AnalysticManager::LogEndlessStage(int stage, int time, CharacterType characterType, int characterLevel,
                                       int weaponID, int weaponLevel) {
    Send("end_endless", {ProfileLevel(),
                         {"stage", stage},
                         {"time", time},
                         Day(),
                         {"character", Name(characterType)},
                         {"characterLevel", characterLevel},
                         {"weaponID", weaponID},
                         {"weaponLevel", weaponLevel}});
}

void AnalysticManager::LogUnlockCharacter(CharacterType characterType) {
    Send("unlock_character", {{"character", Name(characterType)}, Day()});
}

void AnalysticManager::LogLearnSkillPoint(int level, int skillID) {
    Send("learn_skill", {{"level", level}, Day(), {"skill", skillID}});
}

void AnalysticManager::LogEnhanceItem(int itemID, EquipmentType et, Rarity rarity, int rank) {
    Send("enhance_item", {{"itemID", itemID}, {"rank", rank}, {"type", Name(et)}, {"rarity", Name(rarity)}});
}

void AnalysticManager::LogCraftingItem(int itemID, EquipmentType et, Rarity rarity) {
    Send("craft", {{"itemID", itemID}, {"type", Name(et)}, {"rarity", Name(rarity)}, Day()});
}

void AnalysticManager::LogOpenBox(BoxType boxType) {
    Send("open_box", {ProfileLevel(), Day(), {"box_type", Name(boxType)}});
}

void AnalysticManager::LogOpenX10Box(BoxType boxType) {
    Send("open_box_x10", {ProfileLevel(), Day(), {"box_type", Name(boxType)}});
}

// The pet's id exists only in the name: pet 4 gives "pet_unlock_4" with an empty list.
void AnalysticManager::LogUnlockPet(int id) { Send(fmt::format("pet_unlock_{}", id), {}); }

void AnalysticManager::LogUpgradePet(int pet) {
    // The level comes from the profile's own entry, so the new level is reported only if the
    // upgrade is stored before this call. A pet with no entry sends nothing.
    for (const CourierData& courier : ProfileManager::MyProfile().cu) {
        if (courier.id == pet) Send("pet_upgrade", {{"pet_type", pet}, {"level", courier.lv}, {"id", courier.id}});
    }
}

void AnalysticManager::LogEquipUnEquipPet(int id, bool equip) {
    // A parameter holds an integer, a double or a string, so the flag travels as text.
    Send("pet_equip", {{"pet_type", id}, {"equip", equip ? "True" : "False"}});
}

void AnalysticManager::LogOutOfEnergy(int level) { Send("out_of_energy", {{"level", level}, Day()}); }

void AnalysticManager::LogBuyEnergy(int type) { Send("buy_energy", {{"type", type}, Day()}); }

void AnalysticManager::LogAskWatchVideo(WatchVideoRewardType type) {
    Send("ask_watch_video", {{"type", Name(type)}, Day()});
}

void AnalysticManager::LogWatchVideo(WatchVideoRewardType type) { Send("watch_video", {{"type", Name(type)}, Day()}); }

void AnalysticManager::LogShowInterstital() { Send("show_interstital", {ProfileLevel(), Day()}); }

void AnalysticManager::LogWatchAdsPackage(AdsPackageType adsPackageType) {
    Send("ads_package", {{"packageType", Name(adsPackageType)}, ProfileLevel(), Day()});
}

void AnalysticManager::LogTradingGoldPackage(std::string_view packageID) {
    // The view is copied into a string because the parameter's variant owns its text and has no
    // alternative for a view.
    Send("trading_gold", {{"packageID", std::string(packageID)}, ProfileLevel(), Day()});
}

void AnalysticManager::LogSubscribe(std::string_view productID) {
    Send("subscribe", {{"producID", std::string(productID)}, ProfileLevel(), Day()});
}

}  // namespace game
