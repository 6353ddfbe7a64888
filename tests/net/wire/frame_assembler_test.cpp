/*
 * Checks how a byte stream is cut into frames and how scrambling runs along it. The scrambler
 * leaves a frame's four length bytes alone and carries its place in the key from one frame to the
 * next, so sender and receiver must handle the same frames in the same order. The assembler keeps
 * incomplete bytes between calls and returns frames once they are whole.
 */
#include "net/wire/frame_assembler.h"

#include <numeric>

#include "net/game/chat.h"
#include "net/lobby/session.h"
#include "net/wire/wire_support.h"

namespace {

ScrambleKey CountingKey() {
    ScrambleKey key;
    std::iota(key.begin(), key.end(), 0);
    return key;
}

TEST(Scrambler, RunsThroughTheKeyAcrossFrames) {
    Scrambler scrambler(CountingKey());
    Bytes first(10), second(90), third(10, 0xF0);
    for (Bytes* frame : {&first, &second, &third}) scrambler.EncryptPacket(*frame);
    EXPECT_EQ(first, Hex("00000000 00 01 02 03 04 05"));
    // The first two frames use 6 + 86 = 92 key bytes, so the third starts at key byte 92: f0 xor
    // 5c = ac, f0 xor 5d = ad. The key then starts over at 0.
    EXPECT_EQ(third, Hex("f0f0f0f0 ac ad f0 f1 f2 f3"));
}

TEST(Scrambler, TheKeySettingMustHoldEveryByte) {
    const std::string setting = ToHex(CountingKey());
    EXPECT_EQ(ParseScrambleKey(setting), CountingKey());
    // One byte too few and one too many are both refused.
    EXPECT_FALSE(ParseScrambleKey(setting.substr(2)));
    EXPECT_FALSE(ParseScrambleKey(setting + "00"));
}

TEST(FrameAssembler, ReadsAStreamAlikeWhereverItIsSplit) {
    const std::vector<WireFrame> sent = {{3, 0, FrameOf(CLLSKeepAliveAck(), 0)},
                                         {4019, 1, FrameOf(RoomChattingReq(std::string(50, 'x')), 1)},
                                         {0, 2, FrameOf(CLLSServerInfoReq(12), 2)}};
    for (const bool isScrambled : {false, true}) {
        Bytes stream;
        Scrambler scrambler(CountingKey());
        // Takes a copy of the frame, since scrambling changes the bytes in place and sent must
        // stay plain for the comparison.
        for (WireFrame frame : sent) {
            if (isScrambled) scrambler.EncryptPacket(frame.bytes);
            stream.insert(stream.end(), frame.bytes.begin(), frame.bytes.end());
        }
        for (size_t cut = 0; cut <= stream.size(); ++cut) {
            // Needs a new assembler for each cut, because leftover bytes and the place in the key
            // live in it.
            FrameAssembler assembler = isScrambled ? FrameAssembler(CountingKey()) : FrameAssembler();
            std::vector<WireFrame> frames = assembler.Feed(ByteView(stream).first(cut));
            for (const WireFrame& frame : assembler.Feed(ByteView(stream).subspan(cut)))
                frames.push_back(frame);
            ASSERT_EQ(frames, sent) << "cut at " << cut;
            ASSERT_FALSE(assembler.error());
        }
    }
}

TEST(FrameAssembler, TakesTheLongestFrameByteByByte) {
    Bytes frame = Hex("00d00000 1f");
    // The length 00d00000 is 53248, the largest allowed. The filler equals the end mark, so the
    // frame must end by its length and not at the first 2f.
    frame.resize(PacketDefine::MAX_PACKET_SIZE, 0x2F);
    FrameAssembler assembler;
    for (size_t i = 0; i + 1 < frame.size(); ++i) ASSERT_TRUE(assembler.Feed({&frame[i], 1}).empty());
    EXPECT_EQ(assembler.Feed({&frame.back(), 1}).at(0).bytes, frame);
}

TEST(FrameAssembler, StopsForGoodAtABadFrame) {
    using enum PacketValidType;
    const std::string good = "0c000000 1f 0300 00000000 2f";
    const struct {
        std::string frame;
        PacketValidType result;
        int packetType;
    } cases[] = {
        {"0c000000 1e 0500 00000000 2f", PVT_ERROR_START_INVALID, 0},
        {"0c000000 1f 0500 00000000 2e", PVT_ERROR_END_INVALID, 5},
        {"0b000000", PVT_ERROR_TOTAL_SIZE, 0},
        {"00000000", PVT_ERROR_TOTAL_SIZE, 0},
        {"01d00000", PVT_ERROR_TOTAL_SIZE, 0},
        {"ffffffff", PVT_ERROR_TOTAL_SIZE, 0},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.frame);
        FrameAssembler assembler;
        // The frame before the bad one is still delivered, the good one behind it is not. The type
        // is reported as 0 unless the start mark was right and the type could be read.
        EXPECT_EQ(assembler.Feed(Hex(good + bad.frame + good)).size(), 1u);
        ASSERT_TRUE(assembler.error());
        EXPECT_EQ(assembler.error()->result, bad.result);
        EXPECT_EQ(assembler.error()->packetType, bad.packetType);
        EXPECT_TRUE(assembler.Feed(Hex(good)).empty());
    }
}

}  // namespace
