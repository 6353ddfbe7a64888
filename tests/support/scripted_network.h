#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/wire/frame_assembler.h"
#include "net/wire/packet_base.h"
#include "platform/io/network.h"

// A network with no server behind it: the test plays the far end. Every host but "nowhere" resolves.
class ScriptedNetwork : public Network {
public:
    // The far end of one TCP session. It accepts on the next frame.
    struct Line {
        void Push(const QZPacketBase& message) const;
        void HangUp();

        // Class names of what the client has sent since the last call.
        std::vector<std::string> TakeSent();

        TcpEvents events;
        std::vector<WireFrame> sent;
        bool isUp = false;
    };

    // Puts a new one in the system's place.
    static ScriptedNetwork& Install();

    Reachability reachability() const override { return reach; }
    std::vector<IpAddress> Resolve(const std::string& host) override;
    std::unique_ptr<TcpSession> MakeTcpSession(TcpOptions options, TcpEvents events) override;
    std::shared_ptr<const Ping> StartPing(const std::string& address) override;
    void StartHttp(Handle<HttpRequest> request) override;
    void Poll() override;

    Reachability reach = Reachability::LocalAreaNetwork;
    std::vector<std::shared_ptr<Line>> lines;

    std::vector<HttpMessage> webRequests;
    // Given out in order, a frame after each request. None, or an empty queue, is a server error.
    std::deque<std::optional<std::string>> webReplies;

private:
    class Session;

    std::vector<std::function<void()>> due_;
};
