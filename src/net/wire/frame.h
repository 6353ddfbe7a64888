#pragma once

#include <cstdint>

#include "platform/core/bytes.h"
#include "platform/core/enum_names.h"

// A frame is: length i32, start mark, packet type i16, send count i32, body, end mark. All little-endian.
namespace PacketDefine {

inline constexpr int MAX_PACKET_SIZE = 0xD000;
inline constexpr int MAX_STRING_BUFFER_SIZE = 8192;

inline constexpr int PACKET_SIZE_VALUE = 4;
inline constexpr int PACKET_START_SIZE = 1;
inline constexpr int PACKET_TYPE_SIZE = 2;
inline constexpr int PACKET_WRITE_INDEX_SIZE = 4;
inline constexpr int PACKET_END_SIZE = 1;
inline constexpr int PACKET_DATA_START_SIZE =
    PACKET_SIZE_VALUE + PACKET_START_SIZE + PACKET_TYPE_SIZE + PACKET_WRITE_INDEX_SIZE;
inline constexpr int PACKET_DEFAULT_SIZE = PACKET_DATA_START_SIZE + PACKET_END_SIZE;
inline constexpr int PACKET_READ_CHECK_SIZE = PACKET_DATA_START_SIZE;

inline constexpr uint8_t PACKET_START_VALID = 0x1F;
inline constexpr uint8_t PACKET_END_VALID = 0x2F;

inline constexpr int STRING_LENGTH_SIZE = 2;
inline constexpr int PACKET_SHORT_SIZE = 2;
inline constexpr int PACKET_INT_SIZE = 4;
inline constexpr int PACKET_FLOAT_SIZE = 4;
inline constexpr int PACKET_INT64_SIZE = 8;

}  // namespace PacketDefine

NAMED_ENUM(PacketValidType, uint8_t, PVT_ERROR_TOTAL_SIZE = 0, PVT_ERROR_START_INVALID = 1,
           PVT_ERROR_END_INVALID = 2, PVT_ERROR_SEQ_COUNT = 3, PVT_NOT_ENOUGH_SIZE = 4, PVT_SUCCESS = 5);

// The packet type and the send count are 0 unless the check got past the start mark.
struct PacketCheck {
    PacketValidType result = PacketValidType::PVT_SUCCESS;
    int16_t packetType = 0;
    int32_t sendCount = 0;

    bool ok() const { return result == PacketValidType::PVT_SUCCESS; }
};

constexpr bool IsPossibleFrameLength(int64_t length) {
    return length >= PacketDefine::PACKET_DEFAULT_SIZE && length <= PacketDefine::MAX_PACKET_SIZE;
}

// Checks the length and both marks of one whole, unscrambled frame.
PacketCheck CheckPacketValid(ByteView frame);
