#include <algorithm>

#include "fuzz/fuzz_check.h"
#include "net/wire/catalogue.h"
#include "net/wire/frame_assembler.h"
#include "net/wire/little_endian.h"
#include "net/wire/message_json.h"
#include "platform/core/fault.h"
#include "platform/core/json.h"

namespace {

// A list's count alone can call up thousands of records. Those are read, but too slow to write and print.
constexpr size_t kMaxRewrittenSize = 4096;

Bytes Framed(int16_t packetType, ByteView body) {
    Bytes frame;
    AppendLittleEndian(frame, static_cast<int32_t>(body.size() + PacketDefine::PACKET_DEFAULT_SIZE));
    frame.push_back(PacketDefine::PACKET_START_VALID);
    AppendLittleEndian(frame, packetType);
    AppendLittleEndian(frame, int32_t{0});
    frame.insert(frame.end(), body.begin(), body.end());
    frame.push_back(PacketDefine::PACKET_END_VALID);
    return frame;
}

void Reassemble(const FrameAssembler& fresh, ByteView stream, size_t chunkSize) {
    FrameAssembler whole = fresh;
    const std::vector<WireFrame> expected = whole.Feed(stream);

    FrameAssembler pieces = fresh;
    std::vector<WireFrame> frames;
    for (size_t offset = 0; offset < stream.size(); offset += chunkSize) {
        const ByteView chunk = stream.subspan(offset, std::min(chunkSize, stream.size() - offset));
        for (WireFrame& frame : pieces.Feed(chunk)) frames.push_back(std::move(frame));
    }
    Check(frames == expected, "a stream gives the same frames however it is split");
    Check(pieces.error().has_value() == whole.error().has_value(), "a bad stream is bad however it is split");
}

std::optional<Bytes> Written(const QZPacketBase& message) {
    try {
        Bytes frame;
        return message.WritePacket(frame, 0) ? std::optional(std::move(frame)) : std::nullopt;
    } catch (const Fault&) {
        return std::nullopt;
    }
}

void Read(const MessageClass& messageClass, ByteView received) {
    const Ref<QZPacketBase> message = messageClass.Create();
    message->ReadPacket(received);

    const std::optional<Bytes> frame = Written(*message);
    if (!frame || frame->size() > kMaxRewrittenSize) return;
    Check(CheckPacketValid(*frame).ok(), "a written frame is valid");
    Check(Json::TryParse(LogJson(*message)).has_value(), "the log form is JSON");

    const Ref<QZPacketBase> again = messageClass.Create();
    again->ReadPacket(*frame);
    Check(Written(*again) == frame, "what was written reads back the same");
}

}  // namespace

// The first two bytes choose a message class and a chunk size. The rest serves as the body of a sound frame,
// and again as the bytes that follow that frame in the stream.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteView input(data, size);
    if (input.size() < sizeof(uint16_t)) return 0;
    const auto choice = LoadLittleEndian<uint16_t>(input);
    const ByteView rest = input.subspan(sizeof choice);
    const auto& classes = MessageCatalogue::All();

    const MessageClass& messageClass = *classes[choice % classes.size()];
    const size_t chunkSize = 1 + choice / classes.size();

    const Bytes frame = Framed(messageClass.packetType, rest);
    Read(messageClass, frame);

    Bytes stream = frame;
    stream.insert(stream.end(), rest.begin(), rest.end());
    Reassemble(FrameAssembler(), stream, chunkSize);

    const ScrambleKey key{0x5A, 0xC3, 0x0F};
    Scrambler(key).EncryptPacket(std::span(stream).first(frame.size()));
    Reassemble(FrameAssembler(key), stream, chunkSize);
    return 0;
}
