#pragma once

#include <optional>
#include <vector>

#include "net/wire/frame.h"
#include "net/wire/scrambler.h"

// One whole, checked and unscrambled frame.
struct WireFrame {
    int16_t packetType = 0;
    int32_t sendCount = 0;
    Bytes bytes;

    bool operator==(const WireFrame&) const = default;
};

// Cuts the byte stream of one connection into frames, however it was split on the way.
class FrameAssembler {
public:
    // For what a server sends.
    FrameAssembler() = default;
    // For what a client sends.
    explicit FrameAssembler(const ScrambleKey& key) : scrambler_(Scrambler(key)) {}

    // Returns the frames that this chunk completes, up to the first bad one.
    std::vector<WireFrame> Feed(ByteView chunk);

    // What was wrong with the first bad frame. The stream cannot be followed past it: all later bytes are
    // ignored, and the owner should close the connection.
    const std::optional<PacketCheck>& error() const { return error_; }

private:
    std::optional<Scrambler> scrambler_;
    Bytes pending_;
    std::optional<PacketCheck> error_;
};
