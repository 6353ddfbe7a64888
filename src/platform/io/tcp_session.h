#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/io/ip_address.h"

struct TcpOptions {
    IpAddress address;
    uint16_t port = 0;
    // No chunk is longer than this.
    size_t receiveBufferSize = 0x10000;
    // Switches Nagle's algorithm off.
    bool noDelay = false;
};

// Raised one at a time, on a socket thread, and never from inside a call to the session.
struct TcpEvents {
    std::function<void()> onConnected;
    // The bytes are valid during the call.
    std::function<void(std::span<const uint8_t> chunk)> onReceived;
    // A failed attempt raises only this; a broken connection raises `onClosed` next.
    std::function<void(const std::string& message)> onError;
    // Raised once, and last: after `Close`, or when an established connection ends.
    std::function<void()> onClosed;
};

// One outgoing connection, made by `Network::MakeTcpSession` and used for a single attempt. Any thread may
// call it, and may destroy it at any time, even from one of its events: that closes it, and no event follows.
// The destructor waits for an event that is running on another thread.
class TcpSession {
public:
    virtual ~TcpSession() = default;

    // Ends in `onConnected` or `onError`.
    virtual void Connect() = 0;
    // Copies the bytes; they go out in call order. Throws a `Fault` when not connected.
    virtual void Send(std::span<const uint8_t> bytes) = 0;
    // The session reads as not connected at once. What was sent before still goes out.
    virtual void Close() = 0;
    virtual bool isConnected() const = 0;
};
