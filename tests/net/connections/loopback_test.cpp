/*
 * Runs a client connection over real loopback sockets against a LoopbackPeer. Bytes arrive on a
 * socket thread, but messages and connection events are handed over only while the test thread
 * runs frames, so the tests wait by running frames until something holds. Recorder lists the
 * connection events and the fixture collects the numbers carried by the messages, and order and
 * completeness are judged from those two lists. Both can run a hook once, from inside the
 * callback, which is how reconnecting at an awkward moment is tried.
 */
#include <thread>

#include <gmock/gmock.h>

#include "model/game_config.h"
#include "net/connections/network_base.h"
#include "net/connections/network_handler.h"
#include "net/lobby/account.h"
#include "net/wire/frame_assembler.h"
#include "support/frames.h"
#include "support/loopback_peer.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Numbered = CLLSRefreshExpBoostAck;

struct Recorder : NetworkHandler {
    void OnConnection() override { events.push_back("up"); }
    void OnDisconnection(bool isForced) override {
        events.push_back(isForced ? "forced" : "down");
        // The hook is emptied before it runs, so a disconnection that follows from it cannot start
        // it again.
        std::exchange(afterDisconnection, nullptr)();
    }

    std::vector<std::string> events;
    Action<> afterDisconnection;
};

struct Client : NetworkBase<Client, Recorder> {
    using ServerConnection::Initialize;
};

// Packs consecutive messages into one stream, each carrying its own number, so that a lost,
// repeated or swapped frame shows in the received list.
std::string Frames(int first, int count = 1) {
    std::string stream;
    for (int number = first; number < first + count; ++number) {
        Numbered message;
        message.boost_time = number;
        Bytes frame;
        EXPECT_TRUE(message.WritePacket(frame, 0));
        stream += AsText(frame);
    }
    return stream;
}

// A connection over real sockets, whose events come from the socket thread.
class ConnectionSocketsTest : public testing::Test {
protected:
    ConnectionSocketsTest() {
        client->AddPacketEvent<Numbered>(NoOwner, [this](const Ref<Numbered>& message) {
            numbers.push_back(message->boost_time);
            std::exchange(afterMessage, nullptr)();
        });
    }

    void StartConnecting(int port, std::string host = "127.0.0.1") {
        client->Initialize(recorder, "Test", std::move(host), port);
        client->Connect();
    }

    void Connect() {
        // Listening has to come first, or the attempt would be refused.
        peer.Listen();
        StartConnecting(peer.port);
        peer.Accept();
        RunUntilEvent("up");
    }

    // A failed assertion in here leaves only this helper, and the calling test goes on.
    void RunUntilReally(const std::function<bool()>& holds) {
        ASSERT_TRUE(Eventually([&] { return RunFrames(), holds(); }));
    }

    void RunUntilEvent(std::string_view event) {
        // Only an event that arrives after this call counts. Without the size check, a "down" left
        // from an earlier round would end the wait at once.
        const size_t before = recorder->events.size();
        RunUntilReally([&] { return recorder->events.size() > before && recorder->events.back() == event; });
    }

    LoopbackPeer peer;
    Handle<Client> client = Client::instance();
    Ref<Recorder> recorder = New<Recorder>();
    std::vector<int> numbers;
    Action<> afterMessage;
};

TEST_F(ConnectionSocketsTest, FramesSplitOrRunTogetherArriveInOrder) {
    constexpr int kCount = 6000;  // more than a receive buffer holds
    Connect();
    // Writing happens on its own thread so that the test thread can keep running frames and
    // draining what arrives. The first two frames come byte by byte and the other 5998 in one
    // write.
    std::jthread server([&] {
        for (const char byte : Frames(0, 2)) {
            peer.Write({&byte, 1});
            std::this_thread::sleep_for(1ms);
        }
        peer.Write(Frames(2, kCount - 2));
    });
    RunUntilReally([&] { return numbers.size() == kCount; });
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(numbers.at(i), i);
}

TEST_F(ConnectionSocketsTest, RubbishClosesTheConnectionAfterTheFramesBeforeIt) {
    // Changes a single byte of an otherwise sound frame, so each case fails for that byte alone.
    const auto with = [](size_t at, char byte) { return Frames(9).replace(at, 1, 1, byte); };
    for (const std::string& rubbish : {with(4, 0), with(20, 0), with(0, 11), with(2, 1), with(3, '\xFF')}) {
        numbers.clear();
        Connect();
        // The spoiled frame lies between two sound ones in the same write. The first must still be
        // delivered, and the last must not be.
        peer.Write(Frames(1) + rubbish + Frames(2));
        RunUntilEvent("down");
        EXPECT_THAT(numbers, ElementsAre(1));
        // The client closes without having sent anything in reply.
        EXPECT_EQ(peer.ReadToEnd(), "");
        peer.HangUp();
    }
}

TEST_F(ConnectionSocketsTest, EveryKindOfEndIsReportedOnce) {
    // Nobody listens yet, so this attempt ends in "down" without an "up" before it.
    StartConnecting(peer.port);
    RunUntilEvent("down");
    // A port cannot exceed 65535, so this one fails too. Its report is the second "down" in the
    // list at the end.
    StartConnecting(70000);

    Connect();
    // Seven bytes are only part of a frame, and the end of the stream must still be reported.
    peer.Write(Frames(1).substr(0, 7));
    peer.HangUp();
    RunUntilEvent("down");

    Connect();
    peer.Break();
    // TCP may accept data for a while after the other side has gone, so sending is repeated until
    // it is refused.
    RunUntilReally([&] { return !client->Send(New<CLLSGetUserInfoReq>()) && client->IsDisconnected(); });

    Connect();
    client->Disconnect(true);
    RunUntilEvent("forced");
    EXPECT_THAT(recorder->events, ElementsAre("down", "down", "up", "down", "up", "down", "up", "forced"));
}

TEST_F(ConnectionSocketsTest, AReconnectFromInsideACallbackStartsAfresh) {
    LoopbackPeer second, third;
    second.Listen();
    third.Listen();
    // Runs inside the callback for the first message, while the rest of the 500 frames may still
    // be waiting.
    afterMessage = {NoOwner, [&] {
                        client->Disconnect(true);
                        StartConnecting(second.port);
                    }};
    // Stays unused until the second peer hangs up, because the forced disconnection above is
    // followed at once by a new connection and is not reported.
    recorder->afterDisconnection = {NoOwner, [&] { StartConnecting(third.port); }};

    Connect();
    client->Send(New<CLLSGetUserInfoReq>(1));
    peer.Write(Frames(1, 500));
    RunUntilEvent("up");
    second.Accept();
    second.HangUp();
    RunUntilEvent("up");
    third.Accept();
    client->Send(New<CLLSGetUserInfoReq>(2));
    client->Send(New<CLLSGetUserInfoReq>(3));
    // An unforced disconnection still delivers what was sent before it, as both messages reach the
    // third peer.
    client->Disconnect(false);

    FrameAssembler server(ParseScrambleKey(GameConfig::instance().ENCRYPT_KEY).value());
    const auto frames = server.Feed(AsBytes(third.ReadToEnd()));
    // The counts start from 0 again, although a message was already sent on the first connection.
    EXPECT_THAT(frames, ElementsAre(testing::Field(&WireFrame::sendCount, 0),
                                    testing::Field(&WireFrame::sendCount, 1)));
    // The other 499 frames belong to the connection that was dropped and must not reach the new
    // one.
    EXPECT_THAT(numbers, ElementsAre(1));
    EXPECT_THAT(recorder->events, ElementsAre("up", "up", "down", "up"));
}

}  // namespace
