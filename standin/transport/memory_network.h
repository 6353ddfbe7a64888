#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "platform/io/network.h"
#include "standin/core/casino.h"

namespace standin {

// Carries the client's traffic to a casino in the same process, in virtual time. Everything takes at least a
// frame, and no other host can be reached.
class MemoryNetwork final : public Network, public std::enable_shared_from_this<MemoryNetwork> {
public:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    // Down refuses; Unreachable lets an attempt go unanswered, and drops what is sent.
    enum class Condition { Up, Down, Unreachable };

    struct WebOutcome {
        std::optional<WebReply> reply;  // none breaks the connection
        double delay = 0;
    };

    // Null while the servers are stopped. The connections to the casino before end.
    void Attach(Casino* casino);

    Reachability reachability() const override { return link; }
    std::vector<IpAddress> Resolve(const std::string& host) override;
    std::unique_ptr<TcpSession> MakeTcpSession(TcpOptions options, TcpEvents events) override;
    std::shared_ptr<const Ping> StartPing(const std::string& address) override;
    void StartHttp(Handle<HttpRequest> request) override;
    void Poll() override;

    Reachability link = Reachability::LocalAreaNetwork;
    std::map<Server, Condition> conditions;
    double latency = 0;        // seconds each way
    size_t chunkSize = 65536;  // a stream arrives in pieces of at most this many bytes
    double clockOffset = 0;    // seconds by which the servers' clock is ahead of the device's

    // Answers in the casino's place when set.
    std::function<WebOutcome(const WebRequest&)> webServer;

private:
    class Pipe;
    class ClientEnd;

    Condition ConditionOf(Server server);
    void Post(double time, std::function<void()> delivery);
    void Answer(Handle<HttpRequest> request);

    Casino* casino_ = nullptr;
    std::multimap<double, std::function<void()>> inFlight_;
};

}  // namespace standin
