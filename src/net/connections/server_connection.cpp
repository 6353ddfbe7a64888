/*
 * Carries typed messages over one socket and brings each reply to whoever waits for it. A frame is
 * looked up by packet type in packetEvents_, which holds one standing handler or one reply wait
 * for a type; late replies go to lateReplies_ instead, as long as one is owed. A wait is also
 * listed in replyWaits_, from which it is cleared once answered, overdue or cut off. Initialize
 * comes before Connect, and in each frame the socket's events are processed before the waits are
 * settled, so a reply that has just been read is not given up.
 */
#include "net/connections/server_connection.h"

#include <limits>

#include "framework/log/debug.h"
#include "framework/utc_timer.h"
#include "model/app/log_system.h"
#include "model/define/const_value.h"
#include "model/game_config.h"
#include "net/connections/game_server.h"
#include "net/connections/network_handler.h"
#include "net/connections/packet_type_to.h"
#include "net/connections/recent_messages.h"
#include "net/connections/socket.h"
#include "net/wire/message_json.h"
#include "platform/core/clock.h"
#include "platform/core/fault.h"

using Define::ConstValue::DEF_RET_SEND_ROUTINE_FINISHED;
using Define::ConstValue::DEF_RET_SEND_ROUTINE_TIMEOUT;

// One registration: a handler or a wait for a reply.
struct PacketEventInfo {
    // Each frame of the type is read into this same object, over what the last one left.
    Ref<QZPacketBase> receivedPacket;
    std::function<bool()> onReceived;  // false when there was nobody to call
    // Set for a wait alone, which is how a wait is told from a standing handler.
    std::function<void(int result)> onReceived_routine;
    // In seconds of Clock::realTime(). It stays 0 for a standing handler, which is not listed in
    // replyWaits_.
    double deadline = 0;
    bool isReceived = false;
    bool isSent = true;  // a wait whose request never left is owed no reply, early or late

    // A standing handler is never spent, though its first frame sets isReceived too. A spent wait
    // stays in the table until the waits are next settled, unless a new request of its type
    // replaces it.
    bool isSpent() const { return onReceived_routine && isReceived; }
};

// A taker of replies that came too late for their wait, and how many such replies are still owed.
struct LateReplyInfo {
    Ref<QZPacketBase> receivedPacket;
    std::function<void()> onReceived;
    // Goes up when a sent request's wait ends unanswered, down with each late reply, and back to
    // zero when the connection's waits are abandoned.
    int owed = 0;
};

namespace {

void LogMessage(std::string_view serverName, std::string_view verb, const QZPacketBase& message) {
    const std::string line = Format("{0}({1}){2}", verb, message.className(), LogJson(message));
    Debug::LogWarning(line);
    RecentMessages::Add(serverName, line);
}

std::string TypeOf(const Ref<QZPacketBase>& message) {
    return PacketTypeTo::String(message->GetPacketType());
}

ScrambleKey ConfiguredKey() {
    // A setting that does not parse ends Initialize with a Fault before a new socket is made.
    if (const auto key = ParseScrambleKey(GameConfig::instance().ENCRYPT_KEY)) return *key;
    throw Fault("The setting ENCRYPT_KEY is not a scramble key");
}

}  // namespace

void ServerConnection::Initialize(Ref<NetworkHandler> handler, std::string serverName, std::string host,
                                  int port) {
    handler_ = std::move(handler);
    serverName_ = std::move(serverName);
    host_ = std::move(host);
    port_ = port;
    lastRecvTime_ = 0;

    if (socket_) socket_->Reset();
    socket_ = New<cSocket>(
        serverName_, ConfiguredKey(),
        cSocket::Callbacks{
            .HandleConnected = [this] { OnConnected(); },
            // A connection that breaks before it was noticed to be up ends in both an error and a close.
            .HandleDisconnected =
                [this] {
                    if (state_ != State::Disconnected) OnDisconnected();
                },
            .HandleReceived = [this](const WireFrame& frame) { OnReceived(frame); },
            .HandleError = [this](const std::string& error) { OnHandleError(error); },
            .HandleException =
                [](const std::exception& error) {
                    LogSystem::LogErrorNetwork(
                        Format("error OnHandleException... reason is {0}", error.what()));
                },
        });
}

// Ends the waits of the last connection before the new attempt, so their callers get the time-out
// code now and no late reply is expected from a server that can't send it any more.
void ServerConnection::Connect() {
    Disconnect(false);
    // The close of the last connection may never be reported now.
    AbandonReplyWaits();
    TryConnect();
}

void ServerConnection::TryConnect() {
    if (!socket_) return LogSystem::LogErrorNetwork("err TryConnect... userSocket is null");
    if (host_.empty()) return LogSystem::LogErrorNetwork("err TryConnect... _host is null");
    if (port_ == 0) return LogSystem::LogErrorNetwork("err TryConnect... _port is null");

    LogSystem::LogNetwork(
        Format("Try Connection... Server is {0} : IP is {1} : Port is {2}", serverName_, host_, port_));
    // Set before the socket is asked to connect, because an error may be reported from inside that
    // call, and OnHandleError takes it for a failed attempt only in this state.
    state_ = State::TryConnect;
    const Ref<cSocket> socket = socket_;  // a callback may replace it
    socket->Connect(host_, port_);
}

bool ServerConnection::Disconnect(bool isForceDisconnect) {
    // Kept even when there is nothing to close. OnDisconnected passes it to the handler, and the
    // next successful connection clears it.
    isForceDisconnect_ = isForceDisconnect;
    if (!socket_ || IsDisconnected()) return false;
    // Comes before Close: if the close is reported from inside that call, the state moves on to
    // Disconnected, which must not be overwritten afterwards.
    state_ = State::NotConnected;
    socket_->Close();
    LogSystem::LogNetwork("NetworkBase::Disconnect");
    return true;
}

void ServerConnection::Shutdown(std::string_view line) {
    if (Disconnect(false)) LogSystem::LogErrorNetwork(std::string(line));
}

bool ServerConnection::HadBeenConnected() const {
    // Despite the name, this asks whether the socket is connected now, not whether it ever was.
    return socket_ && socket_->IsConnected();
}

void ServerConnection::onUpdate() {
    // A copy, as a callback may replace it.
    if (const Ref<cSocket> socket = socket_) socket->ProcessEvent();
}

void ServerConnection::OnConnected() {
    isForceDisconnect_ = false;
    state_ = State::Connected;
    // Connecting counts as hearing from the server. Zero, set by Initialize and by a
    // disconnection, means that nothing has been heard.
    lastRecvTime_ = UTCTimer::instance().localTime();
    RecentMessages::Add(serverName_, "Connected");
    const Ref<NetworkHandler> handler = handler_;
    handler->OnConnection();
}

void ServerConnection::OnDisconnected() {
    // The wording depends on the old state, so this line must come before the state changes.
    RecentMessages::Add(serverName_, state_ == State::TryConnect ? "Could not connect" : "Disconnected");
    // Set before the handler is called, so that a close reported after an error is not handled a
    // second time.
    state_ = State::Disconnected;
    lastRecvTime_ = 0;
    const Ref<NetworkHandler> handler = handler_;
    // Guarded, because the waits below have to be ended even if the handler throws; otherwise
    // their callers would hang on until the deadline.
    Guarded("a disconnection handler", [&] { handler->OnDisconnection(isForceDisconnect_); });
    AbandonReplyWaits();
    if (const auto game = GameServer::instance()) game->Disconnected_Finish = true;
}

void ServerConnection::OnHandleError(const std::string& error) {
    // An established connection reports its end by closing.
    if (state_ == State::TryConnect) OnDisconnected();
    LogSystem::LogErrorNetwork("error OnHandleError... reason is " + error);
}

void ServerConnection::OnReceived(const WireFrame& frame) {
    lastRecvTime_ = UTCTimer::instance().localTime();

    const auto found = packetEvents_.find(frame.packetType);
    if (found == packetEvents_.end()) {
        // A wait that timed out has left the table, so its reply finds no registration: with a
        // limit of 30 seconds, one that comes after 35 is caught here, before the packet is called
        // unknown.
        if (TakeLateReply(frame)) return;
        const std::string type = PacketTypeTo::String(frame.packetType);
        LogSystem::LogErrorNetwork("error 핸들러에 등록되지 않은 패킷... packetType is " + type);
        RecentMessages::Add(serverName_, "Nobody takes " + type);
        const Ref<NetworkHandler> handler = handler_;
        handler->OnNetworkMsg(frame.packetType, frame.bytes);
        return;
    }

    // Holds its own reference, since the callback below may replace or erase the table's entry
    // while the registration is in use.
    const Ref<PacketEventInfo> registration = found->second;
    // The server answers in turn, so a reply owed to an ask that gave up comes before the next ask's. Both
    // may come in one drain: the wait keeps the first, and the second goes to the late taker, where it would
    // otherwise overwrite the first before the wait was read.
    if (registration->isSpent() && TakeLateReply(frame)) return;
    QZPacketBase& message = *registration->receivedPacket;
    message.ReadPacket(frame.bytes);
    message.set_answered(true);
    LogMessage(serverName_, "Receive", message);
    // Set before the callback, so that a caller who asks again from inside it finds this wait
    // spent and is not refused.
    registration->isReceived = true;

    if (registration->onReceived_routine) {
        registration->onReceived_routine(DEF_RET_SEND_ROUTINE_FINISHED);
    } else if (!registration->onReceived()) {
        LogSystem::LogErrorNetwork("err onReceived, onReceived_coroutine is null");
    }
}

// Replaces whatever stood for the type, even a wait. That wait is still in replyWaits_ and ends by
// its deadline, without removing the new handler.
void ServerConnection::AddHandler(Ref<QZPacketBase> prototype, std::function<bool()> onReceived) {
    packetEvents_[prototype->GetPacketType()] = New<PacketEventInfo>(
        PacketEventInfo{.receivedPacket = prototype, .onReceived = std::move(onReceived)});
}

void ServerConnection::AddLateHandler(Ref<QZPacketBase> prototype, std::function<void()> onReceived) {
    // The new entry starts with nothing owed, so registering a type again forgets the late replies
    // still expected for it.
    lateReplies_[prototype->GetPacketType()] =
        New<LateReplyInfo>(LateReplyInfo{.receivedPacket = prototype, .onReceived = std::move(onReceived)});
}

bool ServerConnection::TakeLateReply(const WireFrame& frame) {
    const auto found = lateReplies_.find(frame.packetType);
    // With two requests given up, the first two late replies are taken and the count goes 2, 1, 0;
    // a third returns false and is left to the caller.
    if (found == lateReplies_.end() || found->second->owed == 0) return false;
    const Ref<LateReplyInfo> late = found->second;
    // Lowered before the reply is read and the taker runs, so a taker that asks LateRepliesOwed
    // sees only the replies still to come.
    --late->owed;
    QZPacketBase& message = *late->receivedPacket;
    message.ReadPacket(frame.bytes);
    message.set_answered(true);
    LogMessage(serverName_, "Receive late", message);
    late->onReceived();
    return true;
}

int ServerConnection::LateRepliesOwed(int packetType) const {
    const auto found = lateReplies_.find(packetType);
    return found == lateReplies_.end() ? 0 : found->second->owed;
}

bool ServerConnection::Send(const Ref<QZPacketBase>& message) {
    // Logged before the checks, so a message that is then refused appears as well, followed by its
    // reason.
    LogMessage(serverName_, "Send", *message);
    const auto refuse = [&](std::string_view reason) {
        const std::string line = Format("err {0} : packetType is {1}", reason, TypeOf(message));
        LogSystem::LogErrorNetwork(line);
        RecentMessages::Add(serverName_, line);
        return false;
    };

    if (!socket_ || !socket_->IsConnected()) {
        OnSendWithoutConnection();
        return refuse(socket_ ? "Send_2" : "Send_1");
    }
    if (socket_->IsChangeNetworkReachability()) {
        // Closes the socket itself and not through Disconnect, so state_ and the force flag keep
        // their values until the socket reports the close.
        socket_->Close();
        return refuse("IsChangeNetworkReachability");
    }
    LogSystem::LogNetwork("Send( packet ) : packetType is " + TypeOf(message));
    return socket_->SendPacket(message) || refuse("Send_3");
}

// Allows one open request for a reply type at a time, since a frame carries only its type to match
// it by. After true, onResult gets the finished code, or the time-out code if the deadline passes
// or the connection ends first.
bool ServerConnection::SendAndAwait(const Ref<QZPacketBase>& message, Ref<QZPacketBase> reply,
                                    std::function<void(int)> onResult) {
    LogMessage(serverName_, "Send", *message);
    const auto refuse = [&](int reason) {
        const std::string line = Format("Send error{0}: packetType {1}, receivePacketType {2}", reason,
                                        TypeOf(message), TypeOf(reply));
        LogSystem::LogErrorNetwork(line);
        RecentMessages::Add(serverName_, line);
        return false;
    };

    if (!socket_ || !socket_->IsConnected()) {
        OnSendWithoutConnection();
        return refuse(socket_ ? 2 : 1);
    }
    if (socket_->IsChangeNetworkReachability()) {
        socket_->Close();
        return refuse(3);
    }
    // For a type not seen before this makes an empty entry, hence the null test; the entry is
    // filled before the request is sent.
    Ref<PacketEventInfo>& place = packetEvents_[reply->GetPacketType()];
    // A standing handler for the reply's type also refuses the request, as it is never spent. A
    // spent wait may be replaced; the next settling drops it from the list.
    if (place && !place->isSpent()) return refuse(4);

    reply->set_answered(false);
    const auto wait = New<PacketEventInfo>(PacketEventInfo{.receivedPacket = reply,
                                                           .onReceived_routine = std::move(onResult),
                                                           .deadline = Clock::realTime() + TIMEOUT_RECV_SEC});
    // Registered before the packet is sent, so that a reply finds its wait however soon it comes.
    place = wait;
    replyWaits_.push_back(wait);
    if (socket_->SendPacket(message)) return true;
    // The wait is still listed and will run into its deadline; this keeps that from counting a
    // late reply to a request that never left.
    wait->isSent = false;
    Unregister(wait);
    return refuse(5);
}

void ServerConnection::Unregister(const Ref<PacketEventInfo>& registration) {
    const auto found = packetEvents_.find(registration->receivedPacket->GetPacketType());
    // Erases the entry only if it is still this registration, as a newer wait or handler may have
    // taken the type's place.
    if (found != packetEvents_.end() && found->second == registration) packetEvents_.erase(found);
}

void ServerConnection::SettleReplyWaits() {
    EndReplyWaitsDueBefore(Clock::realTime());
}

void ServerConnection::AbandonReplyWaits() {
    // Each deadline is finite and so lies before infinity, which ends all unanswered waits at
    // once. Ending them may raise the owed counts, so those are cleared afterwards.
    EndReplyWaitsDueBefore(std::numeric_limits<double>::infinity());
    // What was owed on the connection that has gone can no longer come.
    for (const auto& [type, late] : lateReplies_) late->owed = 0;
}

void ServerConnection::EndReplyWaitsDueBefore(double realTime) {
    // The table is put in order first, since the callbacks may send again.
    std::vector<Ref<PacketEventInfo>> unanswered;
    std::erase_if(replyWaits_, [&](const Ref<PacketEventInfo>& wait) {
        // A wait is still good at its exact deadline: sent at 100 with a limit of 30 seconds, it
        // stays at 130.0 and ends at 130.1.
        if (!wait->isReceived && wait->deadline >= realTime) return false;
        Unregister(wait);
        // Answered waits are dropped without a call, since OnReceived has already run theirs.
        if (!wait->isReceived) unanswered.push_back(wait);
        return true;
    });

    for (const Ref<PacketEventInfo>& wait : unanswered) {
        const auto late = lateReplies_.find(wait->receivedPacket->GetPacketType());
        // Counted before the callback runs, so that a callback that asks again or reads
        // LateRepliesOwed already finds the reply owed. Types without a late taker are not
        // counted.
        if (late != lateReplies_.end() && wait->isSent) ++late->second->owed;
        LogSystem::LogErrorNetwork("Coroutine_Receive error");
        RecentMessages::Add(serverName_, "Gave up on " + TypeOf(wait->receivedPacket));
        // Guarded one by one, so that a callback that throws does not keep the remaining waits
        // from being told.
        Guarded("a reply's time-out", [&] { wait->onReceived_routine(DEF_RET_SEND_ROUTINE_TIMEOUT); });
    }
}
