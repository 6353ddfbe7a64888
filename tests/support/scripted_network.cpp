/*
 * Stands in for the network, with the test at the far end. MakeTcpSession adds a Line to lines and
 * gives the client a Session that shares it, so the test can read what was sent, push messages or
 * hang up. Connects, closes and web replies wait in due_ for the next Poll, whereas Push and a
 * Line's own HangUp call the client's events at once.
 */
#include "support/scripted_network.h"

#include "model/game_config.h"
#include "net/wire/catalogue.h"
#include "platform/core/fault.h"

class ScriptedNetwork::Session final : public TcpSession {
public:
    Session(ScriptedNetwork& network, std::shared_ptr<Line> line)
        : network_(network), line_(std::move(line)) {}
    // The test may hold the Line for longer than the client keeps the session, so the callbacks go
    // now and later steps find none to call.
    ~Session() override { line_->events = {}; }

    void Connect() override {
        // The step holds the Line and not the Session, which may be destroyed before the next
        // Poll.
        network_.due_.push_back([line = line_] {
            line->isUp = true;
            if (line->events.onConnected) line->events.onConnected();
        });
    }

    void Send(ByteView bytes) override {
        for (WireFrame& frame : assembler_.Feed(bytes)) line_->sent.push_back(std::move(frame));
    }

    void Close() override {
        // The session counts as down at once, but onClosed waits for the next Poll.
        line_->isUp = false;
        network_.due_.push_back([line = line_] { line->HangUp(); });
    }

    bool isConnected() const override { return line_->isUp; }

private:
    ScriptedNetwork& network_;
    std::shared_ptr<Line> line_;
    FrameAssembler assembler_{ParseScrambleKey(GameConfig::instance().ENCRYPT_KEY).value()};
};

void ScriptedNetwork::Line::Push(const QZPacketBase& message) const {
    Bytes frame;
    if (message.WritePacket(frame, 0) && events.onReceived) events.onReceived(frame);
}

void ScriptedNetwork::Line::HangUp() {
    isUp = false;
    // The events are taken out before the call, so onClosed runs once at most, even if the client
    // closes and the test hangs up as well.
    if (const TcpEvents last = std::exchange(events, {}); last.onClosed) last.onClosed();
}

std::vector<std::string> ScriptedNetwork::Line::TakeSent() {
    std::vector<std::string> names;
    for (const WireFrame& frame : std::exchange(sent, {})) {
        names.emplace_back(MessageCatalogue::SentByClient(frame.packetType)->name);
    }
    return names;
}

ScriptedNetwork& ScriptedNetwork::Install() {
    const auto network = std::make_shared<ScriptedNetwork>();
    Replace(network);
    return *network;
}

std::vector<IpAddress> ScriptedNetwork::Resolve(const std::string& host) {
    if (host == "nowhere") throw Fault("No such host");
    return {{"127.0.0.1"}};
}

std::unique_ptr<TcpSession> ScriptedNetwork::MakeTcpSession(TcpOptions, TcpEvents events) {
    lines.push_back(std::make_shared<Line>(Line{.events = std::move(events)}));
    return std::make_unique<Session>(*this, lines.back());
}

std::shared_ptr<const Ping> ScriptedNetwork::StartPing(const std::string& address) {
    return std::make_shared<Ping>(address);
}

void ScriptedNetwork::StartHttp(Handle<HttpRequest> request) {
    webRequests.push_back(request->message());
    std::optional<std::string> reply;
    // The reply is claimed when the request starts, not when it completes, so replies follow the
    // order of the requests.
    if (!webReplies.empty()) {
        reply = std::move(webReplies.front());
        webReplies.pop_front();
    }
    due_.push_back([request, reply] {
        if (request) request->Complete(reply ? 200 : 500, reply.value_or("Server error"));
    });
}

void ScriptedNetwork::Poll() {
    // The list is swapped out first, so a step may safely add others, which run at the next Poll.
    for (const auto& step : std::exchange(due_, {})) step();
}
