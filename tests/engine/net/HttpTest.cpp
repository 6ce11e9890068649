/*
 * Runs the HTTP client against a real server on the local machine. The server answers on its own
 * threads, while replies reach the callbacks only when the world ticks, so Fetch keeps ticking
 * until one arrives. The cases cover what counts as success, which addresses and sizes are
 * refused, certificates, time-outs, and what happens to a request when its owner goes or its
 * callback throws.
 */
#include "engine/net/Http.h"

#include <httplib.h>

#include "engine/base/Clock.h"
#include "engine/net/HttpClient.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

/// Serves on a free local port for as long as it lives.
class Serving {
public:
    // The port is bound before the thread starts, so Url is valid at once. Waiting until the
    // server runs keeps a quick destructor from calling stop before there is anything to stop.
    explicit Serving(httplib::Server& server)
        : m_Server(server),
          m_Port(server.bind_to_any_port("127.0.0.1")),
          m_Thread([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping makes the listening call return, after which the jthread member joins as it is
    // destroyed.
    ~Serving() { m_Server.stop(); }

    std::string Url(std::string_view path, std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, m_Port, path);
    }

private:
    // Not owned; the server must outlive this object, whose thread uses it.
    httplib::Server& m_Server;
    int m_Port;
    std::jthread m_Thread;
};

/// Speaks TLS under a certificate that nobody vouches for.
std::unique_ptr<httplib::Server> MakeImpostor() {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, and the certificate is signed with its own key below,
    // so no known authority stands behind it.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago for an hour, so that its dates are no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

class HttpTest : public WorldTest {
protected:
    HttpTest() {
        // One request per connection, so idle connections do not occupy the server's threads.
        m_Server.set_keep_alive_max_count(1);
        m_Server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.body, request.get_header_value("Content-Type"));
        });
        m_Server.Get("/large",
                     [](auto&, auto& response) { response.set_content(std::string(100'000, 'x'), "text/plain"); });
        m_Server.Get("/to-file", [](auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
        // Holds a server thread until the destructor sets the flag.
        m_Server.Get("/stalled", [this](auto&, auto&) { m_MayAnswer.wait(false); });
        // Starts serving only after all the handlers are in place.
        m_Serving.emplace(m_Server);
    }
    // Runs before the members are destroyed. Without it a handler stuck in "/stalled" would never
    // return, and joining the server's thread would hang.
    ~HttpTest() override {
        m_MayAnswer = true;
        m_MayAnswer.notify_all();
    }

    // Sends and then ticks until the reply comes or 20 seconds have passed. The owner lives until
    // the end of the function, so the request is not dropped early. Without a reply, value()
    // throws and the test fails.
    HttpReply Fetch(HttpRequest request) {
        std::optional<HttpReply> reply;
        const Tracked owner;
        Http::Send(owner, std::move(request), [&](const HttpReply& received) { reply = received; });
        EXPECT_FALSE(reply) << "answered inside Send";
        for (const double start = Clock::RealSeconds(); !reply && Clock::RealSeconds() < start + 20; usleep(1000))
            Tick();
        return reply.value();
    }

    std::atomic<bool> m_MayAnswer = false;
    httplib::Server m_Server;
    std::optional<Serving> m_Serving;
};

TEST_F(HttpTest, PostsBytesWithHeaders) {
    // The length is given because the zero byte would otherwise end the string.
    const std::string bytes("\x81\0\xFF", 3);
    const HttpReply reply = Fetch({m_Serving->Url("/echo"), bytes, {{"Content-Type", "application/json"}}});
    EXPECT_TRUE(reply.IsOk()) << reply.error;
    EXPECT_EQ(reply.body, bytes);
    EXPECT_EQ(reply.Header("content-type"), "application/json");
}

TEST_F(HttpTest, AnErrorStatusIsAReplyButNoSuccess) {
    const HttpReply reply = Fetch({m_Serving->Url("/nowhere")});
    EXPECT_FALSE(reply.IsNetworkError());
    EXPECT_THAT(reply.error, HasSubstr("404"));
}

TEST_F(HttpTest, RefusesWhatIsUnreachableUnsafeOrTooLarge) {
    // The last request allows one byte less than the 100,000 that the server sends; the same limit
    // raised by one succeeds below.
    const HttpRequest requests[] = {{""},
                                    {"/path"},
                                    {"http://127.0.0.1:1/"},
                                    {"file:///etc/passwd"},
                                    {m_Serving->Url("/to-file")},
                                    {.url = m_Serving->Url("/large"), .maxReplyBytes = 99'999}};
    for (const HttpRequest& request : requests) {
        const HttpReply reply = Fetch(request);
        EXPECT_TRUE(reply.IsNetworkError() && !reply.IsOk() && reply.body.empty()) << request.url;
    }
    EXPECT_TRUE(Fetch({.url = m_Serving->Url("/large"), .maxReplyBytes = 100'000}).IsOk());
}

TEST_F(HttpTest, VerifiesCertificates) {
    const auto impostor = MakeImpostor();
    const Serving serving(*impostor);
    EXPECT_THAT(Fetch({serving.Url("/", "https")}).error, HasSubstr("peer certificate"));
}

TEST_F(HttpTest, TicksGoOnUntilTheTimeOut) {
    EXPECT_THAT(Fetch({.url = m_Serving->Url("/stalled"), .timeout = 0.3f}).error, HasSubstr("Timeout"));
    // Frames went by while the server was silent, so waiting does not block a tick.
    EXPECT_GT(Time::Frame(), 5);
}

TEST_F(HttpTest, ARequestEndsWithItsOwner) {
    const Ref<Object> owner = Object::Create("Owner");
    // One request is still waiting at the server and the other has an empty address. Neither may
    // call back once the owner is destroyed.
    for (const std::string& url : {m_Serving->Url("/stalled"), std::string()}) {
        Http::Send(owner, {url}, [](const HttpReply&) { FAIL(); });
    }
    owner->DestroyNow();
    Tick();
    EXPECT_FALSE(Use<HttpClient>().IsBusy());
}

TEST_F(HttpTest, ACallbackMayThrowAndSendAgain) {
    const Tracked owner;
    int replies = 0;
    // Captures itself by reference to send again, so it has to outlive the ticks below.
    const HttpCallback retry = [&](const HttpReply&) {
        ++replies;
        Http::Send(owner, {""}, retry);
        throw std::runtime_error("unreadable");
    };
    Http::Send(owner, {""}, retry);
    // Each reply sends the next request, which is answered one tick later: three ticks, three
    // replies and three errors, the throw undoing nothing that was sent before it.
    Tick(3);
    EXPECT_EQ(replies, 3);
    EXPECT_EQ(TakeErrors().size(), 3u);
}

}  // namespace
}  // namespace engine
