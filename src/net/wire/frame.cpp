/*
 * Judges one whole, unscrambled frame by its length, then its start mark, then its end mark, and
 * reads the packet type and send count from fixed header offsets.
 */
#include "net/wire/frame.h"

#include "net/wire/little_endian.h"

using namespace PacketDefine;

namespace {

constexpr int kStartMarkOffset = PACKET_SIZE_VALUE;
constexpr int kPacketTypeOffset = kStartMarkOffset + PACKET_START_SIZE;
constexpr int kSendCountOffset = kPacketTypeOffset + PACKET_TYPE_SIZE;

}  // namespace

PacketCheck CheckPacketValid(ByteView frame) {
    using enum PacketValidType;
    const int64_t size = std::ssize(frame);
    // The range test comes first, so the four-byte load never runs on a frame shorter than 12
    // bytes.
    if (!IsPossibleFrameLength(size) || LoadLittleEndian<int32_t>(frame) != size)
        return {PVT_ERROR_TOTAL_SIZE};
    if (frame[kStartMarkOffset] != PACKET_START_VALID) return {PVT_ERROR_START_INVALID};
    return {.result = frame.back() == PACKET_END_VALID ? PVT_SUCCESS : PVT_ERROR_END_INVALID,
            .packetType = LoadLittleEndian<int16_t>(frame, kPacketTypeOffset),
            .sendCount = LoadLittleEndian<int32_t>(frame, kSendCountOffset)};
}
