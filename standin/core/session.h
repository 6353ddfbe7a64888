#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "net/wire/frame_assembler.h"
#include "net/wire/packet_base.h"
#include "platform/core/enum_names.h"
#include "standin/core/state_bag.h"

namespace standin {

class Account;
class Casino;

NAMED_ENUM(Server, int, Lobby, Game, Web);

// The server that sends or takes messages of this type.
Server ServerOf(int packetType);

// The transport's end of a connection. Neither call may lead back into the casino before it returns.
class Link {
public:
    virtual ~Link() = default;
    virtual void Write(ByteView bytes) = 0;
    // What was written before still goes out.
    virtual void Close() = 0;
};

// One client's connection to the lobby server or the game server. Keep a user number, not a session.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(Casino& casino, Server server, std::shared_ptr<Link> link);

    bool isLoggedIn() const { return account_ != nullptr; }
    // Throws before the login, which only the handlers for `Access::Anyone` can meet.
    Account& account() const;
    void LogIn(Account& account);

    // An amount that was left empty goes out as "0".
    template <std::derived_from<QZPacketBase> Message>
    void Send(Message message) {
        Deliver(message);
    }
    void SendBytes(ByteView bytes);

    // Both log the account out at once. The client drops what it has not read when a connection ends, so
    // Close lets a moment pass first.
    void Close();
    void Cut();

    // The call is dropped if the connection ends first.
    void After(double seconds, std::function<void(Session&)> call);

    // What an area remembers for as long as this connection lasts.
    template <class T>
    T& State() {
        return states_.Get<T>(*this);
    }

    // Runs the request's handler.
    void Handle(const QZPacketBase& request);

    // For the transport.
    void OnReceived(ByteView bytes);
    void OnDisconnected();

    Casino& casino;
    const Server server;

private:
    void Deliver(QZPacketBase& message);
    void Dispatch(const WireFrame& frame);
    void LogOut();

    std::shared_ptr<Link> link_;
    FrameAssembler assembler_;
    Account* account_ = nullptr;
    StateBag states_;
    int32_t sendCount_ = 0;
    bool isClosing_ = false;
};

// A reply that holds nothing but its result.
template <class Reply>
Reply Refusal(decltype(Reply::m_Result) result) {
    Reply reply;
    reply.m_Result = result;
    return reply;
}

}  // namespace standin
