/*
 * Tests HTTP requests against a real local server and against a transport that the test answers by
 * hand. Handlers are added first, Serve then starts the server on its own thread and gives its
 * address, and frames are run until the request is done. Values shared with the server's thread
 * are atomic. The hand-driven transport makes timeouts and size limits testable without real
 * waiting.
 */
#include "platform/io/http.h"

#include <atomic>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "platform/core/scheduler.h"
#include "platform/io/network.h"
#include "support/frames.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Frames at about their real pace, since the server runs on the wall clock.
bool PaceUntil(const std::function<bool()>& holds) {
    // When the condition does not hold yet, the comma expression sleeps and then yields false, so
    // each frame that has to wait takes at least 10 ms.
    return RunUntil([&] { return holds() || (std::this_thread::sleep_for(10ms), false); }, 40);
}

// Also checks that the request is not done before any frame has run, so it must be given one that
// is still under way.
Ref<HttpRequest> Finished(Ref<HttpRequest> request) {
    EXPECT_FALSE(request->isDone());
    EXPECT_TRUE(PaceUntil([&] { return request->isDone(); }));
    return request;
}

std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1,
                               -1, 0);
    // Naming the certificate's own subject as issuer makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago for an hour ahead, so that its dates give no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

class HttpTest : public testing::Test {
protected:
    using Request = const httplib::Request&;
    using Response = httplib::Response&;

    // Returns the server's address.
    std::string Serve(std::string_view scheme = "http") {
        // Replies with method, target, content type and body, separated by bars, so that one
        // comparison checks the whole request. A missing content type leaves an empty field.
        const auto echo = [](Request request, Response response) {
            response.set_content(fmt::format("{}|{}|{}|{}", request.method, request.target,
                                             request.get_header_value("Content-Type"), request.body),
                                 "text/plain");
        };
        server->Get("/echo", echo).Post("/echo", echo).set_keep_alive_max_count(1);
        const int port = server->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
        return fmt::format("{}://127.0.0.1:{}", scheme, port);
    }

    // Of 100 bytes, sends as many as `allowed` says so far.
    void AddTrickle() {
        server->Get("/trickle", [this](Request, Response response) {
            response.set_content_provider(
                100, "text/plain",
                [this](size_t sent, size_t, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(1ms);
                    // At most one byte goes out per call, and none once the allowance is used up.
                    // A plain comparison would turn a negative allowance into a huge unsigned
                    // number; cmp_less keeps it below zero bytes sent.
                    if (std::cmp_less(sent, allowed.load())) sink.write("x", 1);
                    // Returning true without having written gets the provider called again, so the
                    // reply stays open. A negative allowance or a client that hung up ends it
                    // before its 100 bytes.
                    return allowed >= 0 && sink.is_writable();
                },
                [this](bool) { hasTrickleEnded = true; });
        });
    }

    void TearDown() override {
        server->stop();
        // A test that never called Serve has no thread to join.
        if (thread_.joinable()) thread_.join();
    }

    // Held by pointer so that a test can put a TLS server in its place, which it must do before
    // calling Serve.
    std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
    std::atomic<int> allowed = 0;
    std::atomic<bool> hasTrickleEnded = false;

private:
    std::thread thread_;
};

TEST_F(HttpTest, SendsEachKindOfRequest) {
    const std::string echo = Serve() + "/echo";
    // The explicit length keeps the leading zero byte, which would otherwise end the string.
    const std::string binary("\0\xff\r\n", 4);
    // The space in the address is escaped, while the body "a=b c" below is sent just as given.
    EXPECT_EQ(Finished(Http::Get(echo + "?os=Linux 6"))->body(), "GET|/echo?os=Linux%206||");
    EXPECT_EQ(Finished(Http::Post(echo, "a=b c"))->body(),
              "POST|/echo|application/x-www-form-urlencoded|a=b c");
    EXPECT_EQ(Finished(Http::Post(echo, ""))->body(), "POST|/echo|application/x-www-form-urlencoded|");
    EXPECT_EQ(Finished(Http::Post(echo, binary, {{"Content-Type", "a/b"}}))->body(),
              "POST|/echo|a/b|" + binary);
    // Form fields keep the order they were given in, an & inside a value becomes %26, and an empty
    // value still sends its name.
    EXPECT_EQ(Finished(Http::PostForm(echo, {{"z", "1&2"}, {"a", ""}}))->body(),
              "POST|/echo|application/x-www-form-urlencoded|z=1%262&a=");
}

TEST_F(HttpTest, ErrorStatusFailsButKeepsThePage) {
    server->Get("/gone", [](Request, Response response) {
        response.status = 410;
        response.set_content("sorry", "text/plain");
    });
    const auto request = Finished(Http::Get(Serve() + "/gone"));
    EXPECT_TRUE(request->failed());
    EXPECT_EQ(request->status(), 410);
    EXPECT_EQ(request->body(), "sorry");
}

TEST_F(HttpTest, GoesNowhereButTheWeb) {
    server->Get("/to", [](Request request, Response response) {
        response.set_redirect(request.get_param_value("url"));
    });
    const std::string host = Serve();
    // A relative redirect is followed. The addresses below must fail with an empty body: a file
    // named directly, the same file reached through a redirect, no address, and one without a
    // host.
    EXPECT_EQ(Finished(Http::Get(host + "/to?url=/echo"))->body(), "GET|/echo||");
    for (const std::string& url : {std::string("file:///etc/passwd"), host + "/to?url=file:///etc/passwd",
                                   std::string(), std::string("http://")}) {
        const auto request = Finished(Http::Get(url));
        EXPECT_TRUE(request->failed()) << url;
        EXPECT_EQ(request->body(), "") << url;
    }
    // The line break would let the value add a second header, so the request fails.
    EXPECT_TRUE(Finished(Http::Get(host + "/echo", {{"A", "1\r\nB: 2"}}))->failed());
}

TEST_F(HttpTest, RefusesAnUntrustedCertificate) {
    server = SelfSignedServer();
    EXPECT_THAT(Finished(Http::Get(Serve("https") + "/echo"))->error(), HasSubstr("certificate"));
}

TEST_F(HttpTest, ReportsProgressAndFailsWhenCutShort) {
    AddTrickle();
    allowed = 25;
    const auto request = Http::Get(Serve() + "/trickle");
    // 25 of the 100 announced bytes give exactly 0.25.
    EXPECT_TRUE(PaceUntil([&] { return request->progress() == 0.25f; }));
    allowed = -1;
    EXPECT_TRUE(Finished(request)->failed());
    // The 25 bytes that did arrive are not passed off as a reply.
    EXPECT_EQ(request->body(), "");
}

TEST_F(HttpTest, LettingGoHangsUp) {
    AddTrickle();
    allowed = 1;
    auto request = Http::Get(Serve() + "/trickle");
    EXPECT_TRUE(PaceUntil([&] { return request->progress() > 0; }));
    // Gives up the test's reference while the reply is still open; the server sees the hang-up and
    // releases its provider.
    request = nullptr;
    EXPECT_TRUE(PaceUntil([&] { return hasTrickleEnded.load(); }));
}

// Accepts a request and does nothing with it, leaving the test to report progress or completion
// through carried.
struct SilentNetwork : Network {
    Reachability reachability() const override { return Reachability::NotReachable; }
    std::vector<IpAddress> Resolve(const std::string&) override { return {}; }
    std::unique_ptr<TcpSession> MakeTcpSession(TcpOptions, TcpEvents) override { return nullptr; }
    std::shared_ptr<const Ping> StartPing(const std::string&) override { return nullptr; }
    void StartHttp(Handle<HttpRequest> request) override { carried = request; }
    void Poll() override { ++polls; }

    Handle<HttpRequest> carried;
    int polls = 0;
};

TEST_F(HttpTest, TimesOutOnAnyTransportOnceProgressStops) {
    const auto network = std::make_shared<SilentNetwork>();
    Network::Replace(network);
    const auto request = Http::Send({.url = "https://example.invalid/", .timeout = 5});
    const RoutineHandle waiter = Scheduler::Start(request->Completion());

    RunSeconds(4);
    // Progress at 4 seconds restarts the 5 second limit, so the request is still running at 8
    // seconds. The next 1.1 seconds make 5.1 without progress, and it fails.
    network->carried->ReportProgress(1, 10);
    RunSeconds(4);
    EXPECT_TRUE(waiter.isRunning());
    // The transport is polled once per frame, also while nothing arrives.
    EXPECT_EQ(network->polls, 8 * Clock::kFramesPerSecond);

    RunSeconds(1.1);
    EXPECT_FALSE(waiter.isRunning());
    // An answer after the timeout changes neither the error nor the body.
    network->carried->Complete(200, "late");
    EXPECT_THAT(request->error(), HasSubstr("timed out"));
    EXPECT_EQ(request->body(), "");
}

TEST_F(HttpTest, AReplyBeyondItsLimitFailsAsTooLarge) {
    const std::string hundred(100, 'x');
    server->Get("/sized", [&](Request, Response response) { response.set_content(hundred, "text/plain"); });
    server->Get("/unsized", [&](Request, Response response) {
        // A chunked reply does not announce its length, so going over the limit can only be
        // noticed as the pieces of 10 come in.
        response.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
            for (size_t at = 0; at < hundred.size(); at += 10) sink.write(hundred.data() + at, 10);
            sink.done();
            return true;
        });
    });
    const std::string address = Serve();
    for (const char* path : {"/sized", "/unsized"}) {
        SCOPED_TRACE(path);
        // The limit is inclusive: 100 bytes pass a limit of 100 and fail one of 99.
        const auto whole = Finished(Http::Send({.url = address + path, .maxReplyBytes = 100}));
        EXPECT_EQ(whole->body(), hundred);
        const auto cut = Finished(Http::Send({.url = address + path, .maxReplyBytes = 99}));
        EXPECT_THAT(cut->error(), HasSubstr("reply too large"));
        EXPECT_EQ(cut->body(), "");
    }

    // On any transport, also for a reply that says how long it will be.
    const auto network = std::make_shared<SilentNetwork>();
    Network::Replace(network);
    const auto told = Http::Send({.url = "https://example.invalid/", .maxReplyBytes = 10});
    // One byte has come, but the announced total of 11 is already over the limit of 10.
    network->carried->ReportProgress(1, 11);
    EXPECT_THAT(told->error(), HasSubstr("reply too large"));
    const auto given = Http::Send({.url = "https://example.invalid/", .maxReplyBytes = 10});
    // No progress was reported first, so the finished body has to be measured itself.
    network->carried->Complete(200, std::string(11, 'x'));
    EXPECT_THAT(given->error(), HasSubstr("reply too large"));
}

}  // namespace
