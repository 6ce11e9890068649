#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "profile/CourierData.h"

namespace game {

/// The records of the game server's protocol. On the wire each is a MessagePack map keyed by its members' names.

enum class DeviceType { WINDOW, ANDROID, IOS, FACEBOOK };
enum class RankType { GENERAL, ENDLESS, NEST, TOWER };

/// The cloud save.
struct UserDataObject {
    std::string id;
    std::string data;  ///< The profile's saved text.
    float playTime = 0;
};

struct MiniCharacterProfileData {
    int cid = 0;  ///< A `CharacterType`.
    int lv = 0;
    int us = 0;
};

struct MiniEquipmentItemData {
    int dvt = 0;  ///< An `EquipmentType`.
    int did = 0;
    int lv = 0;
    int rk = 0;
    int us = 0;  ///< 1 when equipped.
};

/// One player's line in the leaderboards.
struct RankingProfile {
    std::string fid = "-1";  ///< User id.
    std::string fn;          ///< Name.
    std::string cc;          ///< Country code.
    int st = 0;              ///< Stars.
    int vip = 0;
    int lv = 0;  ///< Levels passed.
    int sc = 0;  ///< The selected hero.
    int ek = 0;  ///< Enemies killed.
    int bk = 0;  ///< Bosses killed.
    std::vector<MiniCharacterProfileData> ucpd;
    std::vector<MiniEquipmentItemData> eqi;
    int pc = 0;   ///< Days left on the junior card.
    int spc = 0;  ///< Days left on the senior card.
    std::vector<CourierData> cu;
    int cce = -1;    ///< The equipped courier.
    int hres = 0;    ///< Best heroic endless stage.
    int nres = 0;    ///< Best normal endless stage.
    int64_t p1 = 0;  ///< The general score.
    int64_t p2 = 0;  ///< The endless score.
    int64_t p3 = 0, p4 = 0, p5 = 0, p6 = 0, p7 = 0, p8 = 0, p9 = 0, p10 = 0;
};

struct FriendRequest {
    std::string reqId, fId, fName, tId, tName;
    int stt = 0;
    int64_t time = 0;
};

namespace PelmarClient {

/// The game sends only the last four.
enum class RequestType {
    SAVE_GAME = 2,
    LOAD_GAME,
    PUSH_LEADERBOARD,
    READ_LEADERBOARD,
    PUSH_PVP_LEADERBOARD,
    READ_PVP_LEADERBOARD,
    PUSH_ARENA_LEADERBOARD,
    READ_ARENA_LEADERBOARD,
    PUSH_ZORVIK_LEADERBOARD,
    READ_ZORVIK_LEADERBOARD,
    SEND_FRIEND_REQUEST,
    ANSWER_FRIEND_REQUEST,
    FETCH_FRIEND_REQUEST,
    FETCH_SENT_FRIEND_REQUEST,
    DELETE_FRIEND_REQUEST,
    SAVE_GAME2,
    LOAD_GAME2,
    PUSH_LEADERBOARD2,
    READ_LEADERBOARD2,
};

template <class T>
struct PushPlayerProfileRequest {
    RequestType type = RequestType::SAVE_GAME2;
    T data;
    DeviceType deviceType = DeviceType::ANDROID;
};

struct FetchPlayerProfileRequest {
    RequestType type = RequestType::LOAD_GAME2;
    DeviceType deviceType = DeviceType::ANDROID;
    std::string id;
};

template <class T>
struct PushRankingProfileRequest {
    RequestType type = RequestType::PUSH_LEADERBOARD2;
    T data;
};

struct PullRankingProfileRequest {
    RequestType type = RequestType::READ_LEADERBOARD2;
    std::string id;
    int size = 0;
    std::string cc;
    std::string field;  ///< The score to rank by.
    bool global = false;
};

struct Response {
    int status = 0;  ///< 0 is success.
};

template <class T>
struct SingleResponse {
    std::optional<T> data;
    int status = 0;
};

template <class T>
struct MultiResponse {
    std::vector<T> records;
    int status = 0;
    std::string rank;  ///< The asking player's own; "--" when banned.
};

// The rest of the protocol, which the game does not use.

struct GetRankingDataRequest {
    RequestType type;
    std::string id;
    int size;
    std::string cc;
};

struct SendFriendReqRequest {
    RequestType type;
    FriendRequest req;
};

struct AnswerFriendReqRequest {
    RequestType type;
    std::string reqId;
    int stt;
};

struct FetchFriendReqRequest {
    RequestType type;
    std::string tId;
    int skip, limit;
};

struct FetchSentFriendReqRequest {
    RequestType type;
    std::string fId;
    int skip, limit;
};

struct DeleteFriendReqRequest {
    RequestType type;
    std::string reqId;
};

struct FetchFriendReqResponse {
    std::vector<FriendRequest> records;
    int count = 0;
    int status = 0;
};

}  // namespace PelmarClient

}  // namespace game
