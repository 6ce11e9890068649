/*
 * Gives the tags, scenes, events, preferences and remote settings one constant each, so that a
 * misspelt name fails to compile instead of matching nothing at run time. The constants are
 * `inline`, so that all the sources that include them share one definition. Renaming a constant
 * together with its uses changes nothing at run time, whereas changing its text changes what is
 * looked up.
 */
#pragma once

/// The names that several parts of the game must spell alike.
namespace game::Keys {

// Object tags.
inline constexpr char Tags_Player[] = "Player";
// The text of each tag is the part of its constant after `Tags_`, letter for letter.
inline constexpr char Tags_Enemy[] = "Enemy";
inline constexpr char Tags_Item[] = "Item";
inline constexpr char Tags_Gate[] = "Gate";
inline constexpr char Tags_Ground[] = "Ground";
inline constexpr char Tags_Undestruction[] = "Undestruction";
inline constexpr char Tags_MapBorder[] = "MapBorder";

// Scenes.
inline constexpr char Scene_Boot[] = "Boot";
inline constexpr char Scene_Init[] = "InitScene";
inline constexpr char Scene_StartMenu[] = "StartMenu";
inline constexpr char Scene_MainMenu[] = "MainMenu";
// `MainScene` is also how the next two names begin, so compare the whole text: a test of the
// beginning would take the endless and the boss scene for the campaign.
inline constexpr char Scene_Campaign[] = "MainScene";
inline constexpr char Scene_Endless[] = "MainSceneEndless";
inline constexpr char Scene_Boss[] = "MainSceneBoss";

// Events.
inline constexpr char BuyIAPSuccess[] = "BuyIAPSuccess";
// Down to `VibrateChange`, the text of every event repeats the name of its constant. Keep to this
// when adding one: a text used twice then shows up as a constant declared twice.
inline constexpr char CheckBonus[] = "CheckBonus";
inline constexpr char CheckMailBox[] = "CheckMailBox";
inline constexpr char CheckNotify[] = "CheckNotify";
inline constexpr char CheckNotifyAchievement[] = "CheckNotifyAchievement";
inline constexpr char CheckQuestOrAchievementClaim[] = "CheckQuestOrAchievementClaim";
inline constexpr char DoubleClickEnter[] = "DoubleClickEnter";
inline constexpr char FacebookStatusChanged[] = "FacebookStatusChanged";
inline constexpr char HasAPopupClose[] = "HasAPopupClose";
inline constexpr char HasAPopupOpen[] = "HasAPopupOpen";
inline constexpr char IngameFriendLoaded[] = "IngameFriendLoaded";
// Both the sound and the music setter of `GameManager` fire this, so it does not prove that the
// music switch itself has changed.
inline constexpr char MusicChange[] = "MusicChange";
inline constexpr char NewDay[] = "NewDay";
inline constexpr char OnArmorChange[] = "OnArmorChange";
inline constexpr char OnClaimQuest[] = "OnClaimQuest";
inline constexpr char OnDamageEffect[] = "OnDamageEffect";
inline constexpr char OnHelmetChange[] = "OnHelmetChange";
inline constexpr char OnMailReceived[] = "OnMailReceived";
// Tab 3, for example, is `OnOpenPanel3`.
inline constexpr char OnOpenPanel[] = "OnOpenPanel";  ///< Followed by the tab number, 1 to 5.
inline constexpr char OnShieldEffect[] = "OnShieldEffect";
inline constexpr char OnUpdateHUDUI[] = "OnUpdateHUDUI";
inline constexpr char OnWeaponChange[] = "OnWeaponChange";
inline constexpr char OnWingChange[] = "OnWingChange";
inline constexpr char OnlineTimeGoal[] = "OnlineTimeGoal";
inline constexpr char OpenBoxSuccess[] = "OpenBoxSuccess";
inline constexpr char OpenCrafting[] = "OpenCrafting";
inline constexpr char OpenGemTab[] = "OpenGemTab";
inline constexpr char OpenGoldTab[] = "OpenGoldTab";
inline constexpr char OpenInventory[] = "OpenInventory";
inline constexpr char OpenMainBoard[] = "OpenMainBoard";
inline constexpr char OpenOffersTab[] = "OpenOffersTab";
inline constexpr char OpenShop[] = "OpenShop";
inline constexpr char PingGem[] = "PingGem";
inline constexpr char PingGold[] = "PingGold";
// Fired after `MusicChange` when the sound switch is set; setting the music switch does not fire
// it.
inline constexpr char SoundChange[] = "SoundChange";
inline constexpr char StopFire[] = "StopFire";
inline constexpr char TransitionStage[] = "TransitionStage";
inline constexpr char TurnOffLoading[] = "TurnOffLoading";
inline constexpr char UpdateAdsPackage[] = "UpdateAdsPackage";
inline constexpr char UpdateCharacter[] = "UpdateCharacter";
inline constexpr char UpdateCharacterProfile[] = "UpdateCharacterProfile";
inline constexpr char UpdateCourierUI[] = "UpdateCourierUI";
inline constexpr char UpdateCraftingUI[] = "UpdateCraftingUI";
inline constexpr char UpdateDailyGiftNotify[] = "UpdateDailyGiftNotify";
inline constexpr char UpdateDroneStatus[] = "UpdateDroneStatus";
inline constexpr char UpdateEXP[] = "UpdateEXP";
inline constexpr char UpdateEquipment[] = "UpdateEquipment";
inline constexpr char UpdateGear[] = "UpdateGear";
inline constexpr char UpdateGem[] = "UpdateGem";
inline constexpr char UpdateGold[] = "UpdateGold";
inline constexpr char UpdateItemImage[] = "UpdateItemImage";
inline constexpr char UpdateItemStats[] = "UpdateItemStats";
inline constexpr char UpdateItemUI[] = "UpdateItemUI";
inline constexpr char UpdateMailNotification[] = "UpdateMailNotification";
inline constexpr char UpdateQuest[] = "UpdateQuest";
inline constexpr char UpdateQuestReward[] = "UpdateQuestReward";
inline constexpr char UpdateRemoteConfigs[] = "UpdateRemoteConfigs";
inline constexpr char UpdateShop[] = "UpdateShop";
inline constexpr char UpdateShopInfo[] = "UpdateShopInfo";
inline constexpr char UpdateText[] = "UpdateText";
inline constexpr char UpdateUILevel[] = "UpdateUILevel";
inline constexpr char UpdateVIPShopStatus[] = "UpdateVIPShopStatus";
inline constexpr char UpdateVipBenefits[] = "UpdateVipBenefits";
inline constexpr char UpdateVipStatus[] = "UpdateVipStatus";
inline constexpr char UpdateWorldMap[] = "UpdateWorldMap";
// Fired once the new value is stored, so a listener can read it with `GetVibrateState`.
inline constexpr char VibrateChange[] = "VibrateChange";

// Refill timers: each keeps its count under this preference key, and fires the same text as its event.
inline constexpr char OffSuperSale[] = "OffSuperSale";
// Since one text is both the preference key and the event, changing it loses sight of the stored
// count as well as renaming the event.
inline constexpr char OnResetJudgeSale[] = "OnResetJudgeSale";
inline constexpr char OnResetLootBox[] = "OnResetLootBox";
// From here on the text differs from the constant's name, and the event carries the text: a
// listener for `key_winning_box` has to wait for `WB`.
inline constexpr char key_winning_box[] = "WB";
inline constexpr char key_energy_time[] = "ket";
inline constexpr char key_ads_gem[] = "kag";
inline constexpr char key_endless_season[] = "endless_season";

// Preferences.
inline constexpr char key_profile[] = "SuperFetch";
// Stored values are found by this text alone, so with a new text the old value would no longer be
// found.
inline constexpr char key_match_data[] = "mdt";
inline constexpr char key_end_game_reward[] = "er";
inline constexpr char key_demo_tutorial[] = "demoTutorial";
inline constexpr char key_language[] = "key_language";
// A separate entry from `key_language`, whose text is `key_language` too. Mixing up the two
// constants compiles and reads the wrong entry.
inline constexpr char key_first_check_language[] = "language";
// Level 12 is kept under `lv_tt_12`.
inline constexpr char key_level_try_time[] = "lv_tt_";                 ///< Followed by the level.
// The `f_` keeps these apart from the keys above: level 12 gives `lv_tt_f_12`, which no number
// after `lv_tt_` can produce.
inline constexpr char key_level_try_time_on_first_win[] = "lv_tt_f_";  ///< Followed by the level.
inline constexpr char key_first_pass[] = "isFirstPass";
inline constexpr char key_first_pass_world[] = "isFirstPassWorld";
inline constexpr char key_first_gear[] = "fg";
// One letter apart from the key before it, `fg`, yet an entry of its own.
inline constexpr char key_first_dropping_gear[] = "fdg";
// This and the next two are read with a default of 1, so under a changed text a player who had
// turned the sound off would get it back on.
inline constexpr char key_sound[] = "Sound";
inline constexpr char key_music[] = "Music";
inline constexpr char key_vibrate[] = "Vibrate";
inline constexpr char key_social_login[] = "FacebookLogined";

// Remote configuration.
inline constexpr char key_remote_blood[] = "active_blood";
inline constexpr char key_remote_level_length[] = "level_length";
inline constexpr char key_remote_difficulty_point[] = "difficulty_point";
// The numbered names stand beside the plain `difficulty_point` and do not replace it, so each has
// to be asked for by its full text.
inline constexpr char key_remote_difficulty_point1[] = "difficulty_point1";
inline constexpr char key_remote_difficulty_point2[] = "difficulty_point2";
inline constexpr char key_remote_difficulty_point3[] = "difficulty_point3";
inline constexpr char key_remote_interstitial[] = "show_interstitial";
inline constexpr char key_remote_interstitial_time[] = "interstitial_time";

}  // namespace game::Keys
