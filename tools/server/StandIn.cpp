/*
 * Answers the game's requests over HTTP on this machine, with saves and rankings kept in one JSON
 * file. A posted request takes the file lock, loads the file, and goes to Answer, which changes
 * the records and saves them, or only reads them. The time, the country and the pictures are made
 * up on the spot and touch no records. The constructor returns once the server runs in its own
 * thread, and the destructor stops it and joins that thread.
 */
#include "server/StandIn.h"

#include <fmt/chrono.h>
#include <httplib.h>
#include <sys/file.h>

#include <filesystem>
#include <fstream>

#include "engine/base/File.h"
#include "server/Portrait.h"
#include "services/ServerRecords.h"

namespace server {
namespace {

using engine::Json;
using game::PelmarClient::RequestType;

constexpr char kHost[] = "127.0.0.1";
constexpr size_t kLargestRequest = 16 << 20;

/// Of the user's locale: "GB" for "en_GB.UTF-8".
std::string Country() {
    // Without LANG, or with a locale such as "C" that has no underscore, the country is "US".
    const char* language = std::getenv("LANG");
    const std::string locale = language ? language : "";
    const size_t bar = locale.find('_');
    return bar == locale.npos ? "US" : locale.substr(bar + 1, 2);
}

/// Keeps out other threads and other processes alike, for as long as it lives.
class FileLock {
public:
    // Each lock opens the file anew, and flock counts separate openings as rivals even within one
    // process. It waits until the other lets go, and closing the file releases it. The mode "a"
    // creates a missing file.
    explicit FileLock(const std::string& path) : m_File(std::fopen(path.c_str(), "ae"), &std::fclose) {
        if (!m_File || flock(fileno(m_File.get()), LOCK_EX) != 0) throw std::runtime_error("cannot lock " + path);
    }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> m_File;
};

}  // namespace

StandIn::StandIn(std::string file, UnixTime unixTime)
    : m_File(std::move(file)), m_UnixTime(std::move(unixTime)), m_Http(std::make_unique<httplib::Server>()) {
    // Needs no lock, as Save swaps in whole files. A file that cannot be parsed throws here,
    // before any request.
    Load();

    // Whatever a handler throws becomes status 500.
    m_Http->Post("/api1/igw/pack", [this](const httplib::Request& request, httplib::Response& response) {
        // Each running game has a stand-in of its own, and another may have written the file since.
        const FileLock lock(m_File + ".lock");
        // Load, change and save all happen under the one lock, or two games could each write back
        // a state without the other's change. The lock has a file of its own because Save replaces
        // m_File, and a lock on that would stay with the old file.
        Load();
        Json::to_msgpack(Answer(engine::ParseMessagePack(request.body)), response.body);
    });
    // The answer is in the header alone. A time of 0 gives "Thu, 01 Jan 1970 00:00:00 GMT".
    m_Http->Get("/time", [this](const httplib::Request&, httplib::Response& response) {
        const std::time_t now = m_UnixTime ? static_cast<std::time_t>(m_UnixTime()) : std::time(nullptr);
        response.set_header("Date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(now)));
    });
    m_Http->Get("/country", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(Json{{"country", Country()}}.dump(), "application/json");
    });
    m_Http->Get("/pictures/(.+)/picture", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(DrawPortrait(request.matches[1].str()), "image/png");
    });
    m_Http->set_payload_max_length(kLargestRequest);
    m_Http->set_keep_alive_max_count(1);  // Or stopping would wait for idle connections.

    const int port = m_Http->bind_to_any_port(kHost);
    if (port < 0) throw std::runtime_error("no port is free");
    m_Address = fmt::format("http://{}:{}", kHost, port);
    m_Thread = std::thread([this] { m_Http->listen_after_bind(); });
    // A stop that came any earlier would be lost.
    while (!m_Http->is_running()) std::this_thread::yield();
}

StandIn::~StandIn() {
    // Listening blocks the thread until this call, so joining first would wait forever.
    m_Http->stop();
    m_Thread.join();
}

// A field that is missing from the request throws, through at(), and so ends as status 500; a type
// without a case gets status 1 in a normal reply.
Json StandIn::Answer(const Json& request) {
    Json reply{{"status", 0}};
    switch (request.at("type").get<RequestType>()) {
        case RequestType::SAVE_GAME2:
            m_Saves[request.at("data").at("id").get<std::string>()] = request["data"];
            Save();
            return reply;
        case RequestType::LOAD_GAME2:
            // An unknown id still gets status 0, but no "data".
            if (const std::string id = request.at("id"); m_Saves.contains(id)) reply["data"] = m_Saves[id];
            return reply;
        case RequestType::PUSH_LEADERBOARD2:
            // One record for each "fid": a new push replaces the old one.
            m_Rankings[request.at("data").at("fid").get<std::string>()] = request["data"];
            Save();
            return reply;
        case RequestType::READ_LEADERBOARD2: return Rank(request);
        default: return {{"status", 1}};
    }
}

Json StandIn::Rank(const Json& request) const {
    std::vector<Json> records;
    for (const Json& record : m_Rankings) {
        if (request.at("global").get<bool>() || record.at("cc") == request.at("cc")) records.push_back(record);
    }
    const std::string field = request.at("field");
    // Greatest first, with a missing field counted as 0. Equal records keep their order and still
    // get different ranks: 50, 70, 70 becomes 70, 70, 50 with ranks 1, 2, 3.
    std::ranges::stable_sort(records, std::greater(),
                             [&](const Json& record) { return record.value(field, int64_t{0}); });
    const auto own =
        std::ranges::find_if(records, [&](const Json& record) { return record.at("fid") == request.at("id"); });
    // Counted before the list is cut, so with a size of 10 the twelfth still learns the rank "12".
    // The cut may also invalidate `own`.
    const std::string rank = own == records.end() ? "" : std::to_string(own - records.begin() + 1);
    // Without the minimum, a size above the count would pad the list with null records.
    records.resize(std::min(records.size(), request.at("size").get<size_t>()));
    return {{"records", records}, {"status", 0}, {"rank", rank}};
}

void StandIn::Load() {
    // Before the first save there is no file, and the records stay as they are.
    if (!std::filesystem::exists(m_File)) return;
    const Json stored = engine::ParseJson(engine::ReadFile(m_File));
    m_Saves = stored.at("saves");
    m_Rankings = stored.at("rankings");
}

void StandIn::Save() const {
    // Renamed into place, so that a crash leaves the old file whole.
    const std::string draft = m_File + ".new";
    std::ofstream out(draft);
    out << Json{{"saves", m_Saves}, {"rankings", m_Rankings}};
    // Closing flushes what is still buffered, so that the check below also sees a write that fails
    // this late.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + draft);
    // Set on the draft, so that the file already has these permissions when it takes its final
    // name.
    std::filesystem::permissions(draft, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::rename(draft, m_File);
}

}  // namespace server
