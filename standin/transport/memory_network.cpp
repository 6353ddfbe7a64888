/*
 * Plays the network for the client by queuing closures under the time they are due; Poll runs
 * them. A socket is a Pipe shared by the client's end and the server's session, and each connect,
 * send and close crosses it as a queued step, in order. Web requests and pings use the same queue
 * without that order. The state of the servers is looked up when a step arrives, not when it is
 * sent, so a change of conditions also affects traffic under way.
 */
#include "standin/transport/memory_network.h"

#include "platform/core/clock.h"
#include "standin/transport/wall_clock.h"

namespace standin {

// One connection. The session holds it for the server's side, a ClientEnd for the client's.
class MemoryNetwork::Pipe final : public Link, public std::enable_shared_from_this<Pipe> {
public:
    Pipe(std::weak_ptr<MemoryNetwork> network, TcpOptions options, TcpEvents events)
        : network_(std::move(network)), options_(std::move(options)), events_(std::move(events)) {}

    bool isConnected() const { return state_ == State::Connected; }

    // The outcome is settled one latency later. The steps may use a bare this because Post keeps a
    // shared pointer to the pipe beside each of them.
    void Connect() {
        Post([this](MemoryNetwork& network) {
            if (state_ != State::Connecting) return;
            // Without a casino the default addresses serve only for the comparison: ConditionOf
            // then answers Down, so the attempt is refused and Accept is not reached with a null
            // casino.
            const Addresses addresses = network.casino_ ? network.casino_->addresses : Addresses();
            server_ = options_.port == addresses.lobbyPort ? Server::Lobby : Server::Game;
            const bool isListening = options_.address.isLoopback() && (options_.port == addresses.lobbyPort ||
                                                                       options_.port == addresses.gamePort);
            const Condition condition = isListening ? network.ConditionOf(server_) : Condition::Down;
            if (condition == Condition::Down) Tell(events_.onError, "Connection refused");
            if (condition == Condition::Unreachable) TimeOutLater(network);
            if (condition != Condition::Up) return;
            state_ = State::Connected;
            // What the session writes while it is being accepted goes through Post and so arrives
            // in a later Poll, after the client has heard onConnected.
            session_ = network.casino_->Accept(server_, shared_from_this());
            Tell(events_.onConnected);
        });
    }

    void SendToServer(ByteView bytes) {
        if (!isConnected()) throw Fault("The connection is not open");
        Carry(bytes, [this](ByteView chunk) {
            if (const auto session = session_.lock()) session->OnReceived(chunk);
        });
    }

    void Write(ByteView bytes) override {
        Carry(bytes, [this](ByteView chunk) {
            if (isConnected()) Tell(events_.onReceived, chunk);
        });
    }

    void CloseFromClient() {
        // The client's side shuts at once: isConnected turns false, further sends throw and bytes
        // still on their way to it are dropped. A pipe already Closed must stay so, or Close would
        // report the end a second time.
        if (state_ != State::Closed) state_ = State::Closing;
        Close();
    }

    void Close() override {
        // A close by the server leaves the pipe connected until this step runs, so what was
        // written before it still arrives. The exchange lets both sides close while each is told
        // once.
        Post([this](MemoryNetwork&) {
            if (std::exchange(state_, State::Closed) == State::Closed) return;
            if (const auto session = session_.lock()) session->OnDisconnected();
            Tell(events_.onClosed);
        });
    }

    void Abandon() {
        // The client's end is being destroyed, so its callbacks must not run any more; the
        // server's session is still told of the disconnection.
        isAbandoned_ = true;
        CloseFromClient();
    }

private:
    enum class State { Connecting, Connected, Closing, Closed };

    // As with real sockets.
    static constexpr double kConnectLimit = 20;

    void TimeOutLater(MemoryNetwork& network) {
        // Queued on the network directly and not through the pipe's own Post, which would move
        // lastDue_ 20 seconds ahead and hold up a close made meanwhile. A pipe closed by then
        // stays silent.
        network.Post(Clock::realTime() + kConnectLimit, [self = shared_from_this()] {
            if (self->state_ == State::Connecting) self->Tell(self->events_.onError, "Connection timed out");
        });
    }

    void Tell(const auto& event, const auto&... arguments) {
        if (event && !isAbandoned_) event(arguments...);
    }

    // A step never overtakes the one before it, even when the latency has changed.
    void Post(std::function<void(MemoryNetwork&)> step) {
        const auto network = network_.lock();
        if (!network) return;
        // If the latency falls from 0.2 to 0.05 seconds, a step posted at 1.0 is due at 1.2, and
        // one posted at 1.1 is due at 1.2 as well instead of 1.15. Steps due at the same time keep
        // the order in which they were posted.
        lastDue_ = std::max(lastDue_, Clock::realTime() + network->latency);
        network->Post(lastDue_, [self = shared_from_this(), step, &network = *network] { step(network); });
    }

    void Carry(ByteView bytes, std::function<void(ByteView)> deliver) {
        // The bytes are copied because the caller's buffer need not outlive the call.
        Post([this, deliver, bytes = Bytes(bytes.begin(), bytes.end())](MemoryNetwork& network) {
            if (network.ConditionOf(server_) == Condition::Unreachable) return;
            // Both sizes must be above 0, or the loop would not advance. With pieces of 65536, a
            // message of 150000 bytes arrives as 65536, 65536 and 18928, so receivers have to join
            // the pieces themselves.
            const size_t size = std::min(network.chunkSize, options_.receiveBufferSize);
            for (size_t start = 0; start < bytes.size(); start += size)
                deliver(ByteView(bytes).subspan(start, std::min(size, bytes.size() - start)));
        });
    }

    std::weak_ptr<MemoryNetwork> network_;
    TcpOptions options_;
    TcpEvents events_;
    Server server_ = Server::Lobby;
    // Weak because the session holds the pipe; a shared pointer here would keep both alive for
    // good.
    std::weak_ptr<Session> session_;
    State state_ = State::Connecting;
    bool isAbandoned_ = false;
    double lastDue_ = 0;
};

class MemoryNetwork::ClientEnd final : public TcpSession {
public:
    explicit ClientEnd(std::shared_ptr<Pipe> pipe) : pipe_(std::move(pipe)) {}
    ~ClientEnd() override { pipe_->Abandon(); }

    void Connect() override { pipe_->Connect(); }
    void Send(ByteView bytes) override { pipe_->SendToServer(bytes); }
    void Close() override { pipe_->CloseFromClient(); }
    bool isConnected() const override { return pipe_->isConnected(); }

private:
    std::shared_ptr<Pipe> pipe_;
};

void MemoryNetwork::Attach(Casino* casino) {
    // The old casino must still exist at this call, as its sessions are told before the pointer
    // changes. Attaching the same casino again also ends its connections.
    if (casino_) {
        for (const Server server : {Server::Lobby, Server::Game}) {
            for (const auto& session : casino_->Sessions(server)) session->OnDisconnected();
        }
    }
    casino_ = casino;
    if (casino) casino->addresses = {.lobbyPort = 20101, .gamePort = 20201, .webPort = 20080};
}

MemoryNetwork::Condition MemoryNetwork::ConditionOf(Server server) {
    // A server without an entry gets one on first use, and its value is Up, the first of the
    // enumeration.
    return casino_ ? conditions[server] : Condition::Down;
}

std::vector<IpAddress> MemoryNetwork::Resolve(const std::string& host) {
    // Any literal address is accepted here; one that is not loopback is refused only when a
    // connection to it is tried.
    if (const auto literal = IpAddress::Parse(host)) return {*literal};
    if (host == "localhost") return {{Addresses::kHost}};
    throw Fault("Cannot resolve " + host);
}

std::unique_ptr<TcpSession> MemoryNetwork::MakeTcpSession(TcpOptions options, TcpEvents events) {
    // The network has to be owned by a shared_ptr. Otherwise the weak pointer is empty and the
    // pipe drops its steps without a word.
    return std::make_unique<ClientEnd>(
        std::make_shared<Pipe>(weak_from_this(), std::move(options), std::move(events)));
}

std::shared_ptr<const Ping> MemoryNetwork::StartPing(const std::string& address) {
    const auto ping = std::make_shared<Ping>(address);
    const double roundTrip = 2 * latency;
    // The time is fixed at the start, so later changes of latency do not alter it: 0.25 seconds
    // each way complete the ping with 500 milliseconds. Neither the address nor the servers'
    // condition matters.
    Post(Clock::realTime() + roundTrip,
         [ping, roundTrip] { ping->Complete(static_cast<int>(roundTrip * 1000)); });
    return ping;
}

void MemoryNetwork::StartHttp(Handle<HttpRequest> request) {
    Post(Clock::realTime() + latency, [this, request] {
        if (request && !request->isDone()) Answer(request);
    });
}

void MemoryNetwork::Answer(Handle<HttpRequest> request) {
    const Condition condition = ConditionOf(Server::Web);
    if (condition == Condition::Unreachable) return;
    // Covers the stopped casino as well, so casino_ can be used below.
    if (condition == Condition::Down) return request->Fail("Connection refused");

    const HttpMessage& message = request->message();
    const std::string site = casino_->addresses.webUrl();
    // The slash is part of the test so that a longer host or port that merely begins with the
    // site's text does not match. It stays at the front of the path handed on.
    if (!message.url.starts_with(site + '/'))
        return request->Fail("Cannot resolve the host of " + message.url);

    const auto asked = WebRequest::Parse(message.url.substr(site.size()), message.body.value_or(""));
    const WebOutcome outcome = webServer ? webServer(asked) : WebOutcome{casino_->Serve(asked)};
    // The request has been served by now; only the answer travels on. The handle is tested again
    // on arrival, and a quick answer may overtake a slower one asked for earlier.
    Post(Clock::realTime() + latency + outcome.delay, [request, reply = outcome.reply] {
        if (request)
            reply ? request->Complete(reply->status, reply->body) : request->Fail("Connection reset");
    });
}

void MemoryNetwork::Post(double time, std::function<void()> delivery) {
    inFlight_.emplace(time, std::move(delivery));
}

void MemoryNetwork::Poll() {
    std::vector<std::function<void()>> due;
    // What is due is taken out before anything runs. Steps posted by the casino or by a delivery
    // then wait for the next Poll even at a latency of 0, which also keeps two sides that answer
    // each other from looping here.
    while (!inFlight_.empty() && inFlight_.begin()->first <= Clock::realTime())
        due.push_back(std::move(inFlight_.extract(inFlight_.begin()).mapped()));

    // The casino's time moves first, so the deliveries below meet it at the present moment.
    if (casino_) casino_->AdvanceTo(WallClock() + clockOffset);
    for (const auto& delivery : due) Guarded("a network event", delivery);
}

}  // namespace standin
