/*
 * Hands lookups, TCP sessions and pings to `Sockets`, and HTTP requests to a client that is made
 * at the first request; until then `Poll` has nothing to do.
 */
#include "platform/io/network.h"

#include <optional>

#include "platform/core/frame.h"
#include "platform/io/http_client.h"
#include "platform/io/sockets.h"

namespace {

class SystemNetwork final : public Network {
public:
    // A desktop has no carrier to fall back on; a lost link shows as a socket error.
    Reachability reachability() const override { return Reachability::LocalAreaNetwork; }

    std::vector<IpAddress> Resolve(const std::string& host) override { return Sockets::Resolve(host); }

    std::unique_ptr<TcpSession> MakeTcpSession(TcpOptions options, TcpEvents events) override {
        return Sockets::MakeTcpSession(std::move(options), std::move(events));
    }

    std::shared_ptr<const Ping> StartPing(const std::string& address) override {
        return Sockets::StartPing(address);
    }

    void StartHttp(Handle<HttpRequest> request) override {
        if (!http_) http_.emplace();
        http_->Start(request);
    }

    void Poll() override {
        if (http_) http_->Poll();
    }

private:
    std::optional<HttpClient> http_;
};

// The flag exists so that its initializer runs at program start. It polls whatever
// `Network::Current()` is at that moment, so a replacement is polled in place of this one.
[[maybe_unused]] const bool isPolled = [] {
    Frame::At(Frame::Phase::Services).Add([] { Network::Current().Poll(); });
    return true;
}();

}  // namespace

Network& Network::Default() {
    return Immortal<SystemNetwork>();
}
