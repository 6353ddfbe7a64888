/*
 * Joins each chunk to the bytes left over from before, cuts off the frames that are whole,
 * unscrambles and checks them, and keeps the remainder for the next call.
 */
#include "net/wire/frame_assembler.h"

#include "net/wire/little_endian.h"

std::vector<WireFrame> FrameAssembler::Feed(ByteView chunk) {
    std::vector<WireFrame> frames;
    if (error_) return frames;

    pending_.insert(pending_.end(), chunk.begin(), chunk.end());
    ByteView rest = pending_;
    while (rest.size() >= PacketDefine::PACKET_SIZE_VALUE) {
        const int32_t length = LoadLittleEndian<int32_t>(rest);
        if (!IsPossibleFrameLength(length)) {
            error_ = PacketCheck{PacketValidType::PVT_ERROR_TOTAL_SIZE};
            break;
        }
        if (std::ssize(rest) < length) break;

        Bytes bytes(rest.begin(), rest.begin() + length);
        rest = rest.subspan(length);
        // This moves the key position on, so it must wait until the frame is whole. The length
        // could be read earlier because it is never scrambled.
        if (scrambler_) scrambler_->DecryptPacket(bytes);
        const PacketCheck check = CheckPacketValid(bytes);
        if (!check.ok()) {
            error_ = check;
            break;
        }
        frames.push_back({check.packetType, check.sendCount, std::move(bytes)});
    }
    // `rest` is a view into pending_, so the erase has to wait until the loop is done with it.
    pending_.erase(pending_.begin(), pending_.end() - std::ssize(rest));
    return frames;
}
