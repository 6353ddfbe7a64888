#pragma once

#include <functional>
#include <list>
#include <mutex>

#include "net/lobby/session.h"
#include "net/wire/frame_assembler.h"
#include "platform/io/tcp_session.h"
#include "standin/core/casino.h"

// A bare client on one connection through `Network::Current()`: another player, or the same one elsewhere.
// Its calls wait, and throw when they wait in vain.
class WireClient {
public:
    // Lets time pass until the condition holds; false when it does not.
    using Waiter = std::function<bool(const std::function<bool()>&)>;
    static bool RunFramesUntil(const std::function<bool()>& holds);

    WireClient(const standin::Casino& casino, standin::Server server, Waiter waiter = RunFramesUntil);

    void Send(const QZPacketBase& message);
    void SendBytes(ByteView bytes) { session_->Send(bytes); }

    // The oldest such message that has not been taken yet.
    template <class Message>
    Message Await() {
        Message message;
        Take(message);
        return message;
    }

    template <class Reply>
    Reply Ask(const QZPacketBase& request) {
        Send(request);
        return Await<Reply>();
    }

    // The platform types are 0 for a guest, 1 for Facebook and 2 for Apple.
    CLLSLoginAck LogIn(std::string deviceId, int platformType = 0, std::string platformId = {});

    int unreadCount();
    bool isClosed();

private:
    void Take(QZPacketBase& message);

    Waiter waiter_;
    Scrambler scrambler_;
    int32_t sendCount_ = 0;

    std::mutex mutex_;
    FrameAssembler assembler_;
    std::list<WireFrame> unread_;
    bool isClosed_ = false;

    std::unique_ptr<TcpSession> session_;
};
