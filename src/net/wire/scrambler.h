#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The table that client frames are scrambled with. It is a setting, which the servers must share.
using ScrambleKey = std::array<uint8_t, 94>;

// Reads the setting's 188 hex digits.
std::optional<ScrambleKey> ParseScrambleKey(std::string_view hex);

// One end of one connection. The position in the key carries over from frame to frame, so every frame has to
// pass through exactly once, in the order of sending.
class Scrambler {
public:
    explicit Scrambler(const ScrambleKey& key) : key_(key) {}

    // Both take a whole frame and leave its length field plain.
    void EncryptPacket(std::span<uint8_t> frame);
    void DecryptPacket(std::span<uint8_t> frame) { EncryptPacket(frame); }

private:
    ScrambleKey key_;
    size_t index_ = 0;
};
