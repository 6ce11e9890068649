/*
 * Signs the player in, settles whether the server's copy or the local profile goes on, and
 * downloads profile pictures. Signing in is a chain of callbacks: `LoginFB` leads to
 * `OnLoginAnswer`, then `OnUserInfo`, then `SynchronizeUserData`, and `OnLoadSuccess` either
 * adopts the server's copy or pushes the local one. The steps share the live profile through
 * `MyProfile`, which throws when there is none, and the one callback held in `m_LoginCallback`.
 * The pictures are apart from that chain: both ways of asking for one build an address and go
 * through `GetProfilePictureCore`.
 */
#include <numeric>

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/GameModes.h"
#include "core/Utilss.h"
#include "engine/app/Settings.h"
#include "engine/base/Json.h"
#include "engine/net/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "profile/Friend.h"
#include "profile/ProfileManager.h"
#include "services/FlagManager.h"
#include "services/LocalLogin.h"
#include "services/SynchronizeManager.h"

namespace game {
namespace {

using engine::Prefs;
using engine::Sprite;

// `OnUserInfo` reads the two names from the answer and `LogFriends` the name, id and picture of
// each friend, both with `at`, so a field dropped here makes them throw.
constexpr char kUserQuery[] =
    "/me?fields=id,first_name,last_name,friends.limit(100).fields(name,id,picture.width(256).height(256))";
// Holds the profile text that the server's copy last replaced. There is one slot, so the next
// adoption overwrites it.
constexpr char kReplacedKey[] = "SuperFetch.replaced";
constexpr float kPictureTimeout = 10;  ///< Seconds.
// 2 << 20 is 2,097,152 bytes, the limit given to each picture request.
constexpr size_t kLargestPicture = 2 << 20;

/// Scores wrap round at 32 bits, as the server's stored ones do.
int64_t Score(int64_t sum) { return static_cast<int32_t>(sum); }

/// A copy that was only read has not filled its star table yet, so its stars are counted from its saved list.
int64_t SavedStars(const PlayerProfile& copy) {
    // The start value sets the type of the sum: a plain 0 would add up in `int`. An empty list
    // gives 0.
    return std::accumulate(copy.stlvl.begin(), copy.stlvl.end(), int64_t{0});
}

/// More levels passed, or as many with more stars.
bool IsFurtherOn(const PlayerProfile& copy, const PlayerProfile& live) {
    // Pairs compare their first members and look at the second only on a tie: level 12 with 20
    // stars beats level 11 with 33. Equal pairs answer false, so on a full tie the local profile
    // stays and is pushed.
    return std::pair(int64_t{copy.lv}, SavedStars(copy)) > std::pair(int64_t{live.lv}, int64_t{live.GetTotalStars()});
}

void LogFriends(std::string_view answer) {
    for (const std::string& text : Utilss::DeserializeJSONFriends(answer)) {
        const engine::Json entry = engine::ParseJson(text);
        Friend buddy;
        buddy.name = entry.at("name");
        buddy.id = entry.at("id");
        buddy.level = -1;
        buddy.pic_url = entry.at("picture").at("data").at("url");
        Log::Info("Friend: {}", buddy.name);
    }
}

// Escapes each byte but letters, digits, '-' and '_', so that the id stays one segment of the
// path: "a/b" becomes "a%2Fb". The bytes are taken as unsigned because `isalnum` is undefined for
// negative values.
std::string PictureAddress(std::string_view fbid) {
    std::string escaped;
    for (const unsigned char c : fbid) {
        escaped += std::isalnum(c) || c == '-' || c == '_' ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return fmt::format("{}/{}/picture?type=large", engine::Use<engine::Settings>().pictureServer, escaped);
}

}  // namespace

void ProfileManager::WhenStarted() {
    // Made now, so that the country is known by the time it is wanted.
    FlagManager::Instance();
}

// Asks for the token, not for the profile's `fbid`, which outlives a sign-out.
bool ProfileManager::IsFacebookLogin() const { return LocalLogin::Instance()->Token().has_value(); }

void ProfileManager::LogoutFB() { LocalLogin::Instance()->LogOut(); }

void ProfileManager::LoginFB(std::function<void()> onEnded) {
    m_LoginCallback = std::move(onEnded);
    if (!IsFacebookLogin())
        return LocalLogin::Instance()->LogIn({"public_profile", "email"}, [this] { OnLoginAnswer(); });
    // With a token at hand nothing is requested or synchronized; the caller is only told that the
    // attempt has ended.
    if (m_LoginCallback) m_LoginCallback();
}

void ProfileManager::OnLoginAnswer() {
    // Taken once, so that the test after the callback goes by this same answer, whatever the
    // callback does to the login.
    const auto token = LocalLogin::Instance()->Token();
    if (token) {
        MyProfile().fbid = token->userId;
        for (const std::string& permission : token->permissions) Log::Info("{}", permission);
    } else {
        Log::Info("User cancelled login");
    }
    // Runs for a refusal too, and before the name is asked for: the callback can count on the new
    // `fbid`, but not yet on `fbnm` or on the server's copy.
    if (m_LoginCallback) m_LoginCallback();
    if (!token) return;
    Log::Info("Get FB Info");
    LocalLogin::Instance()->Query(kUserQuery, [this](const auto& answer) { OnUserInfo(answer); });
}

void ProfileManager::OnUserInfo(const std::optional<std::string>& answer) {
    // Without an answer the chain ends here, and the server's copy is not fetched.
    if (!answer) return Log::Info("Result null");
    try {
        const engine::Json user = engine::ParseJson(*answer);
        MyProfile().fbnm = user.at("first_name").get<std::string>() + " " + user.at("last_name").get<std::string>();
        // The name and this flag are set before the event, so its listeners find both.
        Prefs::SetInt(Keys::key_social_login, 1);
        EventManager::TriggerEvent(Keys::FacebookStatusChanged);
        LogFriends(*answer);
        EventManager::TriggerEvent(Keys::IngameFriendLoaded);
        // Comes last: an answer that does not parse, or that lacks a field, throws above and
        // leaves the profile unsynchronized.
        SynchronizeUserData();
    } catch (const std::exception& error) {
        Log::Error("Errrorr {}", error.what());
    }
}

void ProfileManager::SynchronizeUserData() {
    SynchronizeManager::Instance()->FetchPlayerProfile([this](const auto& copy) { OnLoadSuccess(copy); });
}

void ProfileManager::OnLoadSuccess(const std::optional<UserDataObject>& copy) {
    const auto server = SynchronizeManager::Instance();
    try {
        if (!copy || copy->data.empty()) {
            Log::Info("LoadPlayerProfile: use local {}", copy ? 1 : 2);
            // Parsed into a temporary profile for the comparison alone. The live one is not
            // touched until the copy proves further on, and a text that does not parse goes to the
            // handler below.
            server->PushPlayerProfile(OnSaveSuccess);
        } else if (IsFurtherOn(*PlayerProfile::FromJsonString(copy->data), MyProfile())) {
            Log::Info("LoadPlayerProfile: have data on server, use server");
            OnSynchronizeCloudAndLocalDataComplete(copy->data);
        } else {
            server->PushPlayerProfile(OnSaveSuccess);
        }
    } catch (const std::exception&) {
        // The reason may quote the text, which holds the user id.
        return Log::Error("The server's copy of the profile cannot be loaded, so the local one stays");
    }
    // After the choice, so the live profile is by now the one that won. A copy that failed to load
    // has returned above and skips the ranking as well.
    server->PushRanking();
    server->FetchRankingProfile(OnLoadRankingComplete, FlagManager::Instance()->GetMyCountryCode(), true,
                                RankType::GENERAL);
}

void ProfileManager::OnSynchronizeCloudAndLocalDataComplete(std::string_view cloudUserData) {
    // Written out before the load, which puts another profile in the place of this one.
    const std::string replaced = MyProfile().ToJsonString();
    // A load may save before it fails.
    const std::string storedProfile = Prefs::GetString(Keys::key_profile);
    const std::string storedMatch = Prefs::GetString(Keys::key_match_data);
    try {
        LoadDataToPlayerProfile(cloudUserData);
    } catch (...) {
        // `LoadDataToPlayerProfile` has already put the former live profile back; what remains is
        // to restore the stored texts.
        SaveDataText(storedProfile);
        Prefs::SetString(Keys::key_match_data, storedMatch);
        // Passed on to `OnLoadSuccess`, which logs it and stops there.
        throw;
    }
    // Only after the load has succeeded, so that a failed attempt does not overwrite the text kept
    // from an earlier one.
    Prefs::SetString(kReplacedKey, replaced);
    // Stored at once, without regard to the cooldown, before the boot scene starts the game over.
    SaveData(false);
    engine::Scenes::Load(Keys::Scene_Boot);
}

void ProfileManager::OnSaveSuccess(const std::optional<PelmarClient::Response>& reply) {
    if (!reply) return Log::Warning("The server did not say whether it kept the profile");
    Log::Info("Saving status {}", reply->status);
    if (reply->status == 0) Log::Info("Save success");
}

void ProfileManager::OnLoadRankingComplete(const std::vector<RankingProfile>& data, int) {
    Log::Info("data = {} records", data.size());
}

std::optional<RankingProfile> ProfileManager::GetRankingProfile() {
    const PlayerProfile& profile = MyProfile();
    if (profile.fbid == PlayerProfile::kSignedOutID) return std::nullopt;
    RankingProfile record{.fid = profile.fbid,
                          .fn = profile.fbnm,
                          .cc = FlagManager::Instance()->GetMyCountryCode(),
                          .st = profile.GetTotalStars(),
                          .vip = profile.GetVipRank(),
                          .lv = profile.lv,
                          .sc = static_cast<int>(profile.sldc),
                          .ek = profile.tk,
                          .bk = profile.tkb,
                          .pc = profile.pcrw,
                          .spc = profile.spcrw,
                          .cu = profile.cu,
                          .cce = profile.cce,
                          .hres = profile.GetEndlessHighScore(EndlessDifficulty::HEROIC),
                          .nres = profile.GetEndlessHighScore(EndlessDifficulty::NORMAL)};
    // The factors rank stars over levels over VIP: 30 stars, level 12 and VIP 3 give 30,012,030.
    // The 64-bit factors keep the products from overflowing before `Score` wraps the sum, which
    // happens from 2148 stars on.
    record.p1 = Score(record.st * int64_t{1'000'000} + record.lv * int64_t{1000} + record.vip * int64_t{10});
    // Heroic counts a thousandfold: 5 heroic and 40 normal give 5000 + 40 + 1001 = 6041.
    record.p2 = Score(record.hres * int64_t{1000} + record.nres + 1001);
    return record;
}

void ProfileManager::GetProfilePictureById(std::string_view fbid, Ref<engine::Image> avatar,
                                           std::function<void(Sprite)> callback) {
    Log::Info("Start get fb avatar");
    GetProfilePictureCore(PictureAddress(fbid), [avatar, callback](Sprite picture) {
        // The image may go while the download runs, so it is tested on the reply. A failed
        // download leaves it the sprite it had.
        if (picture && avatar) avatar->SetSprite(picture);
        if (callback) callback(avatar ? picture : Sprite());
    });
}

void ProfileManager::GetProfilePictureById(std::string fbid, std::function<void(std::string, Sprite)> callback) {
    // Hands the id back so that the caller can tell which request was answered. The callback is
    // called untested here, so it must not be empty.
    GetProfilePictureCore(PictureAddress(fbid),
                          [fbid, callback](Sprite picture) { callback(picture ? fbid : "", picture); });
}

void ProfileManager::GetProfilePictureCore(std::string url, std::function<void(Sprite)> callback) {
    engine::HttpRequest request{.url = std::move(url), .timeout = kPictureTimeout, .maxReplyBytes = kLargestPicture};
    engine::Http::Send(*this, std::move(request), [callback](const engine::HttpReply& reply) {
        if (!reply.IsOk()) Log::Info("{}", reply.error);
        callback(reply.IsOk() ? Sprite::FromBytes(reply.body) : Sprite());
    });
}

}  // namespace game
