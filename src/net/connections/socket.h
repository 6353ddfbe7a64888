#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "net/wire/frame_assembler.h"
#include "platform/io/network.h"

class QZPacketBase;

// The TCP client of one server connection. Frames are cut from the stream on the socket thread and queued;
// everything else, the callbacks and the log included, happens on the main thread.
class cSocket {
public:
    struct Callbacks {
        std::function<void()> HandleConnected;
        std::function<void()> HandleDisconnected;
        std::function<void(const WireFrame&)> HandleReceived;
        std::function<void(const std::string&)> HandleError;
        std::function<void(const std::exception&)> HandleException;
    };

    cSocket(std::string serverName, const ScrambleKey& key, Callbacks callbacks);

    // False when the attempt failed at once; HandleException and HandleDisconnected have then been called.
    bool Connect(const std::string& address, int port);
    // HandleDisconnected follows. Frames that have not been delivered yet never are.
    void Close();
    // Drops the connection and all that is queued, without a callback. A callback may call this.
    void Reset();

    bool IsConnected() const { return session_ && session_->isConnected(); }
    // Whether the device is on another kind of network than when this object was made.
    bool IsChangeNetworkReachability() const;

    // False only for a message that is missing or too long: a frame counts as sent even if the line is down.
    bool SendPacket(const Ref<QZPacketBase>& message);

    // Makes the callbacks for what has happened since the last call.
    void ProcessEvent();

    // The first usable address of a host name; a literal address is taken as it is.
    static std::optional<IpAddress> ResolvedIPAddress(const std::string& host);

private:
    enum class SocketEventType { Connected, Disconnected, Received, Error, BadFrame };

    struct SocketEventData {
        SocketEventType eventType;
        WireFrame frame;
        std::string error;
    };

    TcpEvents MakeSessionEvents();
    void OnChunk(ByteView chunk);
    void Enqueue(SocketEventData event);
    size_t QueuedCount();
    std::optional<SocketEventData> Dequeue();
    void Deliver(const SocketEventData& event);

    const std::string serverName_;
    const ScrambleKey key_;
    const Callbacks callbacks_;
    const Reachability networkReachability_;

    Scrambler scrambler_;
    int32_t sendCount_ = 0;

    // The socket thread's, while there is a session.
    FrameAssembler assembler_;

    std::mutex queueLock_;
    std::deque<SocketEventData> eventQueue_;

    // Last, so that its events have ended before anything that they touch goes.
    std::unique_ptr<TcpSession> session_;
};
