#include <algorithm>
#include <map>

#include "fuzz/fuzz_check.h"
#include "net/wire/catalogue.h"
#include "net/wire/frame_assembler.h"
#include "net/wire/message_json.h"
#include "platform/core/fault.h"
#include "platform/core/json.h"

namespace {

// A list's count alone can call up thousands of records. Those are read and logged, but too slow to write
// again or to parse the log of.
constexpr size_t kMaxRewrittenSize = 4096;
constexpr size_t kMaxParsedLogSize = 1 << 16;

// How the stream is split on its way, from the input itself, so that each input is cut the same each time.
size_t ChunkSizeOf(ByteView stream) {
    uint32_t hash = 2166136261u;
    for (const uint8_t byte : stream) hash = (hash ^ byte) * 16777619u;
    return 1 + hash % 64;
}

struct Assembled {
    std::vector<WireFrame> frames;
    bool isBad = false;
};

// The frames that a connection cuts from the stream, and again when it comes in chunks.
Assembled Reassemble(const FrameAssembler& fresh, ByteView stream) {
    FrameAssembler whole = fresh;
    Assembled assembled{whole.Feed(stream), whole.error().has_value()};

    FrameAssembler pieces = fresh;
    std::vector<WireFrame> frames;
    const size_t chunkSize = ChunkSizeOf(stream);
    for (size_t offset = 0; offset < stream.size(); offset += chunkSize) {
        const ByteView chunk = stream.subspan(offset, std::min(chunkSize, stream.size() - offset));
        for (WireFrame& frame : pieces.Feed(chunk)) frames.push_back(std::move(frame));
    }
    Check(frames == assembled.frames, "a stream gives the same frames however it is split");
    Check(pieces.error().has_value() == assembled.isBad, "a bad stream is bad however it is split");
    return assembled;
}

std::optional<Bytes> Written(const QZPacketBase& message) {
    try {
        Bytes frame;
        return message.WritePacket(frame, 0) ? std::optional(std::move(frame)) : std::nullopt;
    } catch (const Fault&) {
        return std::nullopt;
    }
}

// As a connection reads a frame: into the one message that it keeps for the type, then into its log.
void Read(QZPacketBase& message, const WireFrame& frame) {
    message.ReadPacket(frame.bytes);
    const std::string log = LogJson(message);
    Check(log.size() > kMaxParsedLogSize || Json::TryParse(log).has_value(), "the log form is JSON");

    const std::optional<Bytes> written = Written(message);
    if (!written || written->size() > kMaxRewrittenSize) return;
    Check(CheckPacketValid(*written).ok(), "a written frame is valid");
    const Ref<QZPacketBase> again = message.messageClass().Create();
    again->ReadPacket(*written);
    Check(Written(*again) == written, "what was written reads back the same");
}

}  // namespace

// The input is what a server sends down one connection: frames, one after another.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteView stream(data, size);
    const Assembled plain = Reassemble(FrameAssembler(), stream);

    // The same frames as a client scrambles them, for the servers' side.
    const ScrambleKey key{0x5A, 0xC3, 0x0F};
    Bytes scrambled(stream.begin(), stream.end());
    Scrambler scrambler(key);
    size_t offset = 0;
    for (const WireFrame& frame : plain.frames) {
        scrambler.EncryptPacket(std::span(scrambled).subspan(offset, frame.bytes.size()));
        offset += frame.bytes.size();
    }
    const Assembled unscrambled = Reassemble(FrameAssembler(key), scrambled);
    Check(unscrambled.frames.size() >= plain.frames.size() &&
              std::equal(plain.frames.begin(), plain.frames.end(), unscrambled.frames.begin()),
          "a scrambled frame reads as the plain one");

    // Each class that carries the type reads it, into one message for the whole stream, as a connection keeps
    // one for each type.
    std::map<const MessageClass*, Ref<QZPacketBase>> kept;
    for (const WireFrame& frame : plain.frames) {
        for (const MessageClass* messageClass : MessageCatalogue::WithType(frame.packetType)) {
            Ref<QZPacketBase>& message = kept[messageClass];
            if (!message) message = messageClass->Create();
            Read(*message, frame);
        }
    }
    return 0;
}
