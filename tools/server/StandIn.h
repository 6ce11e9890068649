#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/base/Json.h"

namespace httplib {
class Server;
}

namespace server {

/// A game server for one machine: it keeps cloud saves and leaderboards in a file, and tells the time, the country and
/// a picture. It listens on a free loopback port for as long as it lives. Several may share one file.
class StandIn {
public:
    /// The seconds since 1970, universal time, that the server tells; it may be asked from the server's own thread.
    using UnixTime = std::function<int64_t()>;

    /// Throws when the file is there but cannot be read, or when no port is free. Without `unixTime`, the server tells
    /// the machine's time.
    explicit StandIn(std::string file, UnixTime unixTime = {});
    ~StandIn();

    const std::string& Address() const { return m_Address; }

private:
    engine::Json Answer(const engine::Json& request);
    engine::Json Rank(const engine::Json& request) const;
    void Load();
    void Save() const;

    std::string m_File;
    UnixTime m_UnixTime;
    engine::Json m_Saves = engine::Json::object();     ///< By user id.
    engine::Json m_Rankings = engine::Json::object();  ///< By user id.
    std::unique_ptr<httplib::Server> m_Http;
    std::thread m_Thread;
    std::string m_Address;
};

}  // namespace server
