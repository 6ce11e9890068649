#pragma once

#include <memory>

#include "engine/net/Http.h"

namespace engine {

class HttpTransfer;

/// The service behind `Http`: it moves every request on a little in each tick, and never waits for the network.
class HttpClient {
public:
    using Responder = std::function<HttpReply(const HttpRequest&)>;

    HttpClient();
    ~HttpClient();

    void Send(Owner owner, HttpRequest request, HttpCallback callback);
    /// Whether a request is still out on the network.
    bool IsBusy() const;

    /// For tests: later requests go to this function instead of the network, and are answered in the next tick. It
    /// need only set the reply's status (0 for an unreachable host), body and headers.
    void AnswerWith(Responder responder) { m_Responder = std::move(responder); }

private:
    struct Exchange {
        Owner owner;
        HttpCallback callback;
        std::unique_ptr<HttpTransfer> transfer;  ///< Null once the reply is there.
        HttpReply reply;
    };

    void Poll();
    void CollectFinishedTransfers();

    std::unique_ptr<void, void (*)(void*)> m_Multi;
    std::vector<Exchange> m_Exchanges;
    Responder m_Responder;
};

}  // namespace engine
