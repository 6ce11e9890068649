/*
 * Maps the id of a popup to the name of its template through one switch.
 */
#include "core/UIID.h"

namespace game {

// The views point at string literals, which last as long as the program, so a caller may keep one
// without copying the text.
std::string_view TemplateNameOf(UIID id) {
    switch (id) {
        case UIID::POPUP_LOADING: return "PopupLoading";
        case UIID::POPUP_BOX: return "PopupBox";
        case UIID::POPUP_FUSE: return "PopupFuse";
        case UIID::POPUP_SELECT_WORLD: return "PopupSelectWorld";
        case UIID::POPUP_SELECT_LEVEL: return "PopupSelectLevel";
        case UIID::POPUP_WIN_LEVEL: return "PopupWinLevel";
        case UIID::POPUP_SELECT_DRONE: return "PopupSelectDrone";
        case UIID::POPUP_ITEM_DETAILS: return "PopupItemDetails";
        case UIID::POPUP_CHARACTER: return "PopupCharacter";
        case UIID::POPUP_SKILLTREE: return "PopupSkillTree";
        case UIID::POPUP_BOX_OPEN: return "PopupBoxOpen";
        case UIID::POPUP_MAIL: return "PopupMail";
        case UIID::POPUP_DAILYGIFT: return "PopupDailyGift";
        case UIID::POPUP_STARTERPACK: return "PopupStarterPack";
        case UIID::POPUP_MESSAGE: return "PopupMessage";
        case UIID::POPUP_SUPERSALE: return "PopupSuperSale";
        // A name cannot be worked out from its id: this one adds `Game`, and `POPUP_SETTINGS`
        // gives `PopupSetting` without the last letter. A new popup therefore needs a case of its
        // own, spelled as its template is.
        case UIID::POPUP_RATE: return "PopupRateGame";
        case UIID::POPUP_SPECIAL_OFFER: return "PopupSpecialOffer";
        case UIID::POPUP_VIP: return "PopupVip";
        case UIID::POPUP_READ_MAIL: return "PopupReadMail";
        case UIID::POPUP_PAUSE: return "PopupPause";
        case UIID::POPUP_REVIVE: return "PopupRevive";
        case UIID::POPUP_SETTINGS: return "PopupSetting";
        case UIID::POPUP_TUTORIAL: return "PopupTutorial";
        case UIID::POPUP_PRIVILEGE_CARD: return "PopupPrivilegeCard";
        case UIID::POPUP_LOSE_LEVEL: return "PopupLoseLevel";
        case UIID::POPUP_SUBSCRIPTION: return "PopupSubscription";
        case UIID::POPUP_OUT_OF_ENERGY: return "PopupOutOfEnergy";
        case UIID::POPUP_COURIER: return "PopupCourier";
        case UIID::POPUP_OFFER_VIDEO: return "PopupOfferVideo";
        case UIID::POPUP_ALL_ITEM: return "PopupAllItem";
        case UIID::POPUP_END_GAME_REWARDS: return "PopupEndGameRewards";
        case UIID::POPUP_UPGRADE_GEAR: return "PopupUpgradeGear";
        case UIID::POPUP_CONVERT_GEAR: return "PopupConvertGear";
        case UIID::POPUP_ENDLESS: return "PopupEndless";
        case UIID::POPUP_ENDLESS_QUEST: return "PopupEndlessQuest";
        case UIID::POPUP_RANK_ENDLESS: return "PopupRankEndless";
        case UIID::POPUP_RANK: return "PopupRank";
        case UIID::POPUP_BOSSMODE: return "PopupBossMode";
        // An id without a case, such as `PANEL_INGAME`, gives an empty view, so a caller has to
        // test for that before using the name. A default also keeps compilers' usual switch
        // warning quiet, so a forgotten case shows only when the program runs.
        default: return {};
    }
}

}  // namespace game
