/*
 * Runs one TCP session and turns what happens on it into callbacks. The session's event functions
 * only push onto a locked queue, and ProcessEvent later drains it and lets Deliver pick the
 * callback for each event. Sending skips the queue: SendPacket writes, scrambles and hands the
 * frame to the session at once. The scrambler, the send count, the assembler and the queue belong
 * to one connection, so Connect begins with Reset, which renews them together.
 */
#include "net/connections/socket.h"

#include <algorithm>
#include <utility>

#include "model/app/log_system.h"
#include "net/connections/packet_type_to.h"
#include "net/wire/packet_base.h"
#include "platform/core/fault.h"
#include "platform/core/format.h"

cSocket::cSocket(std::string serverName, const ScrambleKey& key, Callbacks callbacks)
    : serverName_(std::move(serverName)),
      key_(key),
      callbacks_(std::move(callbacks)),
      networkReachability_(Network::Current().reachability()),
      scrambler_(key) {}

bool cSocket::Connect(const std::string& address, int port) {
    Reset();
    try {
        // Checked before the cast below, which would wrap 70000 to 4464 and dial the wrong port.
        if (!std::in_range<uint16_t>(port)) throw Fault(Format("{0} is not a port", port));
        Network& network = Network::Current();
        // A lookup that yields no address makes at(0) throw std::out_of_range, so it ends in the
        // catch below like other failures.
        session_ = network.MakeTcpSession({.address = network.Resolve(address).at(0),
                                           .port = static_cast<uint16_t>(port),
                                           .receiveBufferSize = PacketDefine::MAX_PACKET_SIZE,
                                           .noDelay = true},
                                          MakeSessionEvents());
        session_->Connect();
        // True says only that nothing has thrown. That the connection is up is heard from
        // HandleConnected, in a later ProcessEvent.
        return true;
    } catch (const std::exception& error) {
        callbacks_.HandleException(error);
    }

    // A try of its own, so that a throwing HandleDisconnected is logged and reported and the
    // caller still gets false.
    try {
        callbacks_.HandleDisconnected();
    } catch (const std::exception& error) {
        LogSystem::LogErrorNetwork(Format("Connection::Connect error : {0}", error.what()));
        ReportFault(error, "a failed connection attempt");
    }
    return false;
}

void cSocket::Close() {
    // The session object is kept after closing; Reset is what destroys it. With no session there
    // is nothing to close and no callback follows.
    if (!session_) return;
    LogSystem::LogNetwork(Format("{0} cSocket::Disconnect 처리... ", serverName_));
    session_->Close();
}

void cSocket::Reset() {
    // Without a session no other thread is left to touch the rest.
    session_.reset();
    eventQueue_.clear();
    assembler_ = {};
    scrambler_ = Scrambler(key_);
    sendCount_ = 0;
}

// Compares with the value taken in the constructor, which is never updated, so each call logs
// again for as long as the two differ.
bool cSocket::IsChangeNetworkReachability() const {
    const Reachability current = Network::Current().reachability();
    if (current == networkReachability_) return false;
    LogSystem::LogErrorNetwork(
        Format("IsChangeNetworkReachability Reachability is not equal Reachability( {0}, {1} )", current,
               networkReachability_));
    return true;
}

bool cSocket::SendPacket(const Ref<QZPacketBase>& message) {
    if (!message) {
        LogSystem::LogErrorNetwork("error SendPacket... packet is null");
        return false;
    }
    Bytes frame;
    // The frame carries the count as it stands, and the count moves on only once the message is
    // written. If a message is refused at count 5, the next one still gets 5 and the sequence has
    // no gap.
    if (!message->WritePacket(frame, sendCount_)) return false;
    scrambler_.EncryptPacket(frame);
    ++sendCount_;

    try {
        if (IsConnected()) session_->Send(frame);
    } catch (const Fault& error) {
        // The count has already moved on here, so the first frame, written with 0, is logged as
        // Send(1).
        LogSystem::LogErrorNetwork(Format(" Send({0}) Fail! reason : {1}", sendCount_, error.what()));
    }
    return true;
}

TcpEvents cSocket::MakeSessionEvents() {
    using enum SocketEventType;
    return {
        .onConnected = [this] { Enqueue({.eventType = Connected}); },
        .onReceived = [this](ByteView chunk) { OnChunk(chunk); },
        .onError = [this](const std::string& error) { Enqueue({.eventType = Error, .error = error}); },
        .onClosed = [this] { Enqueue({.eventType = Disconnected}); },
    };
}

void cSocket::OnChunk(ByteView chunk) {
    // Nothing is fed after a framing error, so a broken stream queues one BadFrame event and not
    // one for each further chunk. Frames that Feed returned are queued ahead of it.
    if (assembler_.error()) return;
    for (WireFrame& frame : assembler_.Feed(chunk)) {
        Enqueue({.eventType = SocketEventType::Received, .frame = std::move(frame)});
    }
    if (const auto& check = assembler_.error()) {
        Enqueue({.eventType = SocketEventType::BadFrame,
                 .error = Format("err CheckPacketValid.. reason : {0}, packetType : {1}", check->result,
                                 check->packetType)});
    }
}

void cSocket::Enqueue(SocketEventData event) {
    const std::scoped_lock lock(queueLock_);
    eventQueue_.push_back(std::move(event));
}

size_t cSocket::QueuedCount() {
    const std::scoped_lock lock(queueLock_);
    return eventQueue_.size();
}

std::optional<cSocket::SocketEventData> cSocket::Dequeue() {
    const std::scoped_lock lock(queueLock_);
    if (eventQueue_.empty()) return std::nullopt;
    // Moved out under the lock and delivered without it, so the socket thread can go on queueing
    // while a callback runs, and the event outlives a Reset made by that callback.
    SocketEventData oldest = std::move(eventQueue_.front());
    eventQueue_.pop_front();
    return oldest;
}

void cSocket::ProcessEvent() {
    // What arrives meanwhile waits for the next call, or a flood would hold the game up for good.
    for (size_t left = QueuedCount(); left > 0; --left) {
        const auto event = Dequeue();
        // A callback that calls Reset empties the queue: with 3 events counted and a Reset during
        // the first, the second pass finds none and stops.
        if (!event) return;
        try {
            Deliver(*event);
        } catch (const std::exception& error) {
            LogSystem::LogErrorNetwork(Format("error ProcessEvent.. reason : {0}", error.what()));
            ReportFault(error, event->eventType == SocketEventType::Received
                                   ? "the handler of " + PacketTypeTo::String(event->frame.packetType)
                                   : "an event of the " + serverName_ + " connection");
            callbacks_.HandleException(error);
        }
    }
}

void cSocket::Deliver(const SocketEventData& event) {
    switch (event.eventType) {
        case SocketEventType::Connected:
            // The line may have dropped between queueing and delivery, so a stale Connected is
            // passed over. Received frames are tested in the same way below, after they have been
            // logged.
            if (IsConnected()) callbacks_.HandleConnected();
            break;
        case SocketEventType::Disconnected: callbacks_.HandleDisconnected(); break;
        case SocketEventType::Received:
            LogSystem::LogNetwork("Recv ( packetType ) : packetType is " +
                                  PacketTypeTo::String(event.frame.packetType));
            if (IsConnected()) callbacks_.HandleReceived(event.frame);
            break;
        case SocketEventType::Error:
            LogSystem::LogErrorNetwork("OnError : " + event.error);
            callbacks_.HandleError(event.error);
            break;
        case SocketEventType::BadFrame:
            LogSystem::LogErrorNetwork(event.error);
            // No callback is made here; HandleDisconnected comes with the event that closing the
            // session brings.
            Close();
            break;
    }
}

std::optional<IpAddress> cSocket::ResolvedIPAddress(const std::string& host) {
    if (host.empty()) return std::nullopt;
    if (auto literal = IpAddress::Parse(host)) return literal;
    try {
        const std::vector<IpAddress> addresses = Network::Current().Resolve(host);
        // A sole address is returned even if isAny holds for it. Among several, the first for
        // which it does not hold is chosen, and if there is none the result is empty.
        if (addresses.size() == 1) return addresses.front();
        const auto usable = std::ranges::find(addresses, false, &IpAddress::isAny);
        if (usable != addresses.end()) return *usable;
    } catch (const Fault& error) {
        LogSystem::LogErrorNetwork(Format("ResolvedIPAddress error.. reason : {0}", error.what()));
    }
    return std::nullopt;
}
