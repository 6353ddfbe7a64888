#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "net/wire/packet_base.h"
#include "platform/core/action.h"
#include "platform/core/ref.h"

class cSocket;
class NetworkHandler;
struct LateReplyInfo;
struct PacketEventInfo;
struct WireFrame;

// The connection to one server: its socket, its state, and who takes which message. Main thread only.
//
//     lobby->AddPacketEvent<CLLSGetInboxAck>(this, &WINDOW_Inbox::OnInbox);    // takes a
//     Ref<CLLSGetInboxAck> lobby->Send(New<CLLSGetInboxReq>());
//
// A packet type has one registration at most, a handler or a wait for a reply. Handlers outlive disconnects.
class ServerConnection {
public:
    enum class State { NotConnected, Disconnected, TryConnect, Connected };

    static constexpr float TIMEOUT_RECV_SEC = 30;

    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // Needs an Initialize first. The handler hears of the outcome; nothing reconnects by itself.
    void Connect();
    // False when there was nothing to close. Otherwise the handler hears of it, with this flag, on a later
    // frame.
    bool Disconnect(bool isForceDisconnect);

    // Whether the socket is up at this moment.
    bool HadBeenConnected() const;
    bool IsDisconnected() const { return state_ == State::NotConnected || state_ == State::Disconnected; }
    State state() const { return state_; }
    void SetState(State state) { state_ = state; }
    // In local seconds; 0 while there is no connection.
    int LastRecvTime() const { return lastRecvTime_; }

    // Replaces whatever holds the message's type. Every message of the type is read into the same object, so
    // a handler copies what it keeps. A handler's fault ends only that call.
    template <std::derived_from<QZPacketBase> Message>
    void AddPacketEvent(Action<Ref<Message>> handler) {
        const auto prototype = New<Message>();
        AddHandler(prototype, [prototype, handler] { return handler ? (handler(prototype), true) : false; });
    }

    template <std::derived_from<QZPacketBase> Message, class Owner, class Target>
    void AddPacketEvent(Owner* owner, Target target) {
        AddPacketEvent<Message>({owner, std::move(target)});
    }

    // Removes whatever holds the message's type, whoever put it there.
    template <std::derived_from<QZPacketBase> Message>
    void RemovePacketEvent() {
        packetEvents_.erase(Message::kPacketType);
    }

    // What a reply still does when it comes after its wait has run out of time: the server has acted on the
    // request all the same, and the model must learn what it did. Taken only for a wait that gave up, and
    // only while no handler or new wait holds the type, which it never keeps from being awaited again.
    template <std::derived_from<QZPacketBase> Message>
    void AddLateReplyEvent(Action<Ref<Message>> handler) {
        const auto prototype = New<Message>();
        AddLateHandler(prototype, [prototype, handler] { handler(prototype); });
    }

    // Whether a wait for the type gave up on a reply that may still come, to its late taker.
    template <std::derived_from<QZPacketBase> Message>
    bool OwesLateReply() const {
        return LateRepliesOwed(Message::kPacketType) > 0;
    }

    // How many replies of the type, given up on, may still come; none once the connection has closed.
    template <std::derived_from<QZPacketBase> Message>
    int LateRepliesOwed() const {
        return LateRepliesOwed(Message::kPacketType);
    }

    // False, and logged, when the message could not be sent.
    bool Send(const Ref<QZPacketBase>& message);
    // Told of every message refused because there is no connection, by whatever sends it.
    virtual void OnSendWithoutConnection() {}

    // Also waits for the reply; routines use Send_Routine instead. The callback gets the reply and
    // DEF_RET_SEND_ROUTINE_FINISHED, or else none and DEF_RET_SEND_ROUTINE_TIMEOUT once the time or the
    // connection has run out. Refused while the reply's type has a handler or is awaited already.
    template <std::derived_from<QZPacketBase> Reply>
    bool Send(const Ref<QZPacketBase>& message, Ref<Reply> reply,
              std::type_identity_t<Action<Ref<Reply>, int>> callback) {
        return SendAndAwait(message, reply, [reply, callback](int result) {
            callback(reply->answered() ? reply : nullptr, result);
        });
    }

protected:
    ServerConnection() = default;
    virtual ~ServerConnection() = default;

    // Makes the socket for the next attempt. Nothing more is heard of the one before.
    void Initialize(Ref<NetworkHandler> handler, std::string serverName, std::string host, int port);

    // Delivers what the socket has received.
    virtual void onUpdate();
    virtual void OnDisconnected();

    // Once a frame, between onUpdate and the routines: whoever resumes on a reply finds its type free again.
    void SettleReplyWaits();
    // Disconnects, and logs `line` if that closed anything.
    void Shutdown(std::string_view line);

    const Ref<NetworkHandler>& handler() const { return handler_; }

private:
    void TryConnect();
    void OnConnected();
    void OnHandleError(const std::string& error);
    void OnReceived(const WireFrame& frame);

    void AddHandler(Ref<QZPacketBase> prototype, std::function<bool()> onReceived);
    void AddLateHandler(Ref<QZPacketBase> prototype, std::function<void()> onReceived);
    bool TakeLateReply(const WireFrame& frame);
    int LateRepliesOwed(int packetType) const;
    bool SendAndAwait(const Ref<QZPacketBase>& message, Ref<QZPacketBase> reply,
                      std::function<void(int)> onResult);
    void Unregister(const Ref<PacketEventInfo>& registration);
    void EndReplyWaitsDueBefore(double realTime);
    void AbandonReplyWaits();

    Ref<cSocket> socket_;
    Ref<NetworkHandler> handler_;
    std::string serverName_;
    std::string host_;
    int port_ = 0;
    State state_ = State::NotConnected;
    bool isForceDisconnect_ = false;
    int lastRecvTime_ = 0;

    std::unordered_map<int, Ref<PacketEventInfo>> packetEvents_;
    // Also those that have lost their place in the table: they are still owed a time-out.
    std::vector<Ref<PacketEventInfo>> replyWaits_;
    std::unordered_map<int, Ref<LateReplyInfo>> lateReplies_;
};
