/*
 * Parses the key from hex and XORs frames with it, so the same pass scrambles and unscrambles.
 */
#include "net/wire/scrambler.h"

#include <algorithm>

#include "net/wire/frame.h"
#include "platform/core/encoding.h"

std::optional<ScrambleKey> ParseScrambleKey(std::string_view hex) {
    const std::optional<Bytes> bytes = FromHex(hex);
    ScrambleKey key{};
    if (!bytes || bytes->size() != key.size()) return std::nullopt;
    std::ranges::copy(*bytes, key.begin());
    return key;
}

void Scrambler::EncryptPacket(std::span<uint8_t> frame) {
    // The length bytes do not use up any key: a 12-byte frame moves index_ on by 8.
    for (size_t i = PacketDefine::PACKET_SIZE_VALUE; i < frame.size(); ++i) {
        frame[i] ^= key_[index_];
        index_ = (index_ + 1) % key_.size();
    }
}
