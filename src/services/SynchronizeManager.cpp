/*
 * Builds the requests for the cloud save and the leaderboards from the current profile and hands
 * them, with the caller's callback, to the connector. Pushes go out only for a signed-in player,
 * while reading a leaderboard also works signed out. Replies do not pass through here again: they
 * are the business of the connector and the callback.
 */
#include "services/SynchronizeManager.h"

#include "core/Singleton.h"
#include "profile/ProfileManager.h"

namespace game {
namespace {

using namespace PelmarClient;

bool IsUserID(std::string_view id) { return !id.empty() && id != PlayerProfile::kSignedOutID; }

/// A profile keeps the id of its last sign-in after a sign-out, but nothing of a signed-out player is sent.
bool IsSignedIn() {
    // The instance is tested first, so the profile is not touched before its manager exists.
    const auto profiles = ProfileManager::Instance();
    return profiles && profiles->IsFacebookLogin() && IsUserID(ProfileManager::MyProfile().fbid);
}

// Gives the wire key of the RankingProfile member to rank by, so ENDLESS sorts on p2, the endless
// score. These texts must stay equal to the keys listed in ServerWire.cpp. GENERAL takes the
// default.
const char* ScoreField(RankType type) {
    switch (type) {
        case RankType::ENDLESS: return "p2";
        case RankType::NEST: return "p3";
        case RankType::TOWER: return "p4";
        default: return "p1";
    }
}

}  // namespace

void SynchronizeManager::Describe(Fields<SynchronizeManager>& fields) {
    fields("connector", &SynchronizeManager::connector);
}

void SynchronizeManager::WhenCreated() { KeepFirst(m_sInstnace, *this); }

// When nobody is signed in, the call ends with a log line and the callback is not called, so a
// caller must not depend on an answer.
void SynchronizeManager::PushPlayerProfile(PushCallback callback) {
    const PlayerProfile& profile = ProfileManager::MyProfile();
    if (!IsSignedIn()) return Log::Info("fbid null, login facebook first, save game failed");
    connector->Request(std::move(callback),
                       PushPlayerProfileRequest<UserDataObject>{
                           .data = {profile.fbid, profile.ToJsonString(), profile.GetTotalPlayTime()}});
}

void SynchronizeManager::FetchPlayerProfile(FetchCallback callback) {
    FindPlayerProfileByID(std::move(callback), ProfileManager::MyProfile().fbid);
}

// Takes the id of any player and sends it as given, so checking it is up to the caller.
void SynchronizeManager::FindPlayerProfileByID(FetchCallback callback, std::string id) {
    connector->Request(std::move(callback), FetchPlayerProfileRequest{.id = std::move(id)});
}

void SynchronizeManager::PushRanking() {
    const auto record = ProfileManager::GetRankingProfile();
    if (!record) return;
    // Both ids count: the one inside the record and the one of the profile that is signed in now.
    if (!IsUserID(record->fid) || !IsSignedIn()) {
        return Log::Info("fbid null, login facebook first, push game rank failed");
    }
    connector->Request({}, PushRankingProfileRequest<RankingProfile>{.data = *record});
}

// A signed-out player asks under the signed-out id, because the profile may still hold the id of
// an earlier sign-in.
void SynchronizeManager::FetchRankingProfile(RankingCallback callback, std::string code, bool global, RankType type) {
    const std::string self = IsSignedIn() ? ProfileManager::MyProfile().fbid : PlayerProfile::kSignedOutID;
    connector->Request(
        std::move(callback),
        PullRankingProfileRequest{
            .id = self, .size = size, .cc = std::move(code), .field = ScoreField(type), .global = global});
}

}  // namespace game
