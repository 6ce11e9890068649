/*
 * Turns request records into MessagePack bytes and reply bytes back into records. Each record type
 * has a Members overload that pairs its wire keys with pointers to its fields, and both directions
 * walk that one list, so a key cannot differ between writing and reading. EncodeRequest has Write
 * build a Json tree, which is then packed; DecodeReply parses the bytes into a tree, and Read
 * copies it into a default-built record. Write and Read pick their branch at compile time and call
 * themselves for nested records and lists.
 */
#include "services/ServerWire.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/base/Json.h"

namespace game {
namespace {

using engine::Json;
using engine::JsonError;
using namespace PelmarClient;

template <class T>
using Named = std::pair<const char*, T*>;

// The tuple holds pointers into the record, so it must not outlive it.
template <class... T>
auto List(Named<T>... members) {
    // The element types are spelled out on purpose. Deduced from a lone pair, as Response gives,
    // std::tuple would split the pair into a name and a pointer instead of holding it as one
    // element.
    return std::tuple<Named<T>...>(members...);
}
template <class T>
Named<T> M(const char* name, T& member) {
    return {name, &member};
}

// A field added to a record needs an entry in its list as well. Without one nothing fails to
// compile, but the field is neither written nor read.
auto Members(CourierData& r) { return List(M("id", r.id), M("lv", r.lv)); }
auto Members(UserDataObject& r) { return List(M("id", r.id), M("data", r.data), M("playTime", r.playTime)); }
auto Members(MiniCharacterProfileData& r) { return List(M("cid", r.cid), M("lv", r.lv), M("us", r.us)); }
auto Members(MiniEquipmentItemData& r) {
    return List(M("dvt", r.dvt), M("did", r.did), M("lv", r.lv), M("rk", r.rk), M("us", r.us));
}
// Used both ways: pushed as the data of a request and read back as an element of a leaderboard's
// records.
auto Members(RankingProfile& r) {
    return List(M("fid", r.fid), M("fn", r.fn), M("cc", r.cc), M("st", r.st), M("vip", r.vip), M("lv", r.lv),
                M("sc", r.sc), M("ek", r.ek), M("bk", r.bk), M("ucpd", r.ucpd), M("eqi", r.eqi), M("pc", r.pc),
                M("spc", r.spc), M("cu", r.cu), M("cce", r.cce), M("hres", r.hres), M("nres", r.nres), M("p1", r.p1),
                M("p2", r.p2), M("p3", r.p3), M("p4", r.p4), M("p5", r.p5), M("p6", r.p6), M("p7", r.p7), M("p8", r.p8),
                M("p9", r.p9), M("p10", r.p10));
}
auto Members(PushPlayerProfileRequest<UserDataObject>& r) {
    return List(M("type", r.type), M("data", r.data), M("deviceType", r.deviceType));
}
auto Members(FetchPlayerProfileRequest& r) {
    return List(M("type", r.type), M("deviceType", r.deviceType), M("id", r.id));
}
auto Members(PushRankingProfileRequest<RankingProfile>& r) { return List(M("type", r.type), M("data", r.data)); }
auto Members(PullRankingProfileRequest& r) {
    return List(M("type", r.type), M("id", r.id), M("size", r.size), M("cc", r.cc), M("field", r.field),
                M("global", r.global));
}
auto Members(Response& r) { return List(M("status", r.status)); }
auto Members(SingleResponse<UserDataObject>& r) { return List(M("data", r.data), M("status", r.status)); }
auto Members(MultiResponse<RankingProfile>& r) {
    return List(M("records", r.records), M("status", r.status), M("rank", r.rank));
}

// A type counts as a record when a Members overload accepts it. The overloads must stay above this
// point, because argument-dependent lookup does not search the unnamed namespace, and one declared
// further down would not be found.
template <class T>
concept Record = requires(T& record) {
    Members(record);
};
// A std::string has a value_type too, but it is not a vector of it, so texts fall through to the
// plain branch.
template <class T>
concept Array = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
Json Write(T& value) {
    if constexpr (Record<T>) {
        Json map = Json::object();
        std::apply([&](auto... member) { ((map[member.first] = Write(*member.second)), ...); }, Members(value));
        return map;
    } else if constexpr (Array<T>) {
        // Starting from an explicit array makes an empty list go out as an empty array and not as
        // nil.
        Json array = Json::array();
        for (auto& element : value) array.push_back(Write(element));
        return array;
    } else {
        // Numbers, texts and enums convert directly. An enum becomes its number, so SAVE_GAME2
        // goes out as 17.
        return value;
    }
}

/// The error never quotes the value, which may be a user id or a saved text.
void Require(bool fits, std::string_view name) {
    if (!fits) throw JsonError(fmt::format("\"{}\" has the wrong type", name));
}

template <class T>
void Read(const Json& json, std::string_view name, T& value) {
    if constexpr (Record<T>) {
        Require(json.is_object(), name);
        const auto readMember = [&](auto member) {
            const auto found = json.find(member.first);
            // Nil is forgiven only here, for a member of a map. A reply that is nil as a whole, or
            // a nil element in a list of records, reaches Require and throws.
            if (found != json.end() && !found->is_null()) Read(*found, member.first, *member.second);
        };
        std::apply([&](auto... member) { (readMember(member), ...); }, Members(value));
    } else if constexpr (Array<T>) {
        Require(json.is_array(), name);
        // Elements carry the name of their list, so an error in one names the list and not the
        // index.
        for (const Json& element : json) Read(element, name, value.emplace_back());
    } else if constexpr (Optional<T>) {
        // Reached only when the member is present and not nil, so an empty optional after decoding
        // means that the server sent no record.
        Read(json, name, value.emplace());
    } else if constexpr (std::is_integral_v<T>) {
        // Unsigned numbers are compared as uint64_t, so one above the int64_t range is refused and
        // not wrapped into a negative. For example, 3000000000 fits p1 but throws for an int such
        // as sc, and 3.0 throws for both. std::in_range does not accept bool, so a bool member in
        // a reply would need a branch of its own.
        Require(json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>())
                                          : json.is_number_integer() && std::in_range<T>(json.get<int64_t>()),
                name);
        value = json.get<T>();
    } else {
        // A floating-point member also takes a whole number, so a playTime sent as 12 is read as
        // 12.0.
        Require(std::is_floating_point_v<T> ? json.is_number() : json.is_string(), name);
        value = json.get<T>();
    }
}

}  // namespace

// Takes its own copy because Members needs a record it can point into without const.
template <class Request>
std::string EncodeRequest(Request request) {
    // The string holds raw bytes and may contain zeros, as the integer 0 packs to a zero byte, so
    // its length must come from size().
    std::string bytes;
    Json::to_msgpack(Write(request), bytes);
    return bytes;
}

template <class Reply>
Reply DecodeReply(std::string_view bytes) {
    Reply reply;
    Read(engine::ParseMessagePack(bytes), "reply", reply);
    return reply;
}

// The header only declares the templates, so each type used elsewhere needs a line here; a missing
// one shows up as a link error.
template std::string EncodeRequest(PushPlayerProfileRequest<UserDataObject>);
template std::string EncodeRequest(FetchPlayerProfileRequest);
template std::string EncodeRequest(PushRankingProfileRequest<RankingProfile>);
template std::string EncodeRequest(PullRankingProfileRequest);
// Reply appears only as the return type, and it is deduced from there.
template Response DecodeReply(std::string_view);
template SingleResponse<UserDataObject> DecodeReply(std::string_view);
template MultiResponse<RankingProfile> DecodeReply(std::string_view);

}  // namespace game
