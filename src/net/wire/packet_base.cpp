/*
 * Builds a frame from a message's fields and fills a message from a frame. Both directions go
 * through the message's own Serialize, so one field list serves for writing and reading.
 */
#include "net/wire/packet_base.h"

#include <algorithm>
#include <cstring>

#include "net/wire/catalogue.h"
#include "net/wire/field_reader.h"
#include "net/wire/field_writer.h"
#include "net/wire/frame.h"
#include "net/wire/little_endian.h"

using namespace PacketDefine;

int16_t QZPacketBase::GetPacketType() const {
    return messageClass().packetType;
}

std::string_view QZPacketBase::className() const {
    return messageClass().name;
}

bool QZPacketBase::WritePacket(Bytes& frame, int32_t sendCount) const {
    // Holds the place of the length, which is known only once the end mark has been written.
    frame.assign(PACKET_SIZE_VALUE, 0);
    frame.push_back(PACKET_START_VALID);
    AppendLittleEndian(frame, GetPacketType());
    AppendLittleEndian(frame, sendCount);

    FieldWriter writer(frame, GetPacketType());
    writer.Inspect(*this);
    writer.Append(PACKET_END_VALID);

    const auto length = static_cast<int32_t>(frame.size());
    std::memcpy(frame.data(), &length, sizeof length);
    if (length >= MAX_PACKET_SIZE) writer.LogError("Packet Buffer over!!!");
    return length < MAX_PACKET_SIZE;
}

void QZPacketBase::ReadPacket(ByteView frame) {
    ByteView body;
    if (frame.size() >= PACKET_DEFAULT_SIZE) {
        const auto length =
            std::clamp<int64_t>(LoadLittleEndian<int32_t>(frame), PACKET_DEFAULT_SIZE, std::ssize(frame));
        // A length field that lies is clamped to what is there: 20 bytes that claim 5000 give a
        // body of 8, from offset 11 up to the end mark. Under 12 bytes the body stays empty, and
        // Serialize still runs.
        body = frame.subspan(PACKET_DATA_START_SIZE, length - PACKET_DEFAULT_SIZE);
    }
    FieldReader reader(body);
    Serialize(reader);
}
