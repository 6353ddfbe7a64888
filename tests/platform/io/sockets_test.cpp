/*
 * Runs TCP sessions against a peer on the loopback address and checks which events they report and
 * in what order. Callbacks may come from another thread, so the fixture collects events and
 * received text under a lock, and tests wait for a given last event before comparing the whole
 * list. Name lookup and ping are checked at the end.
 */
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "platform/core/bytes.h"
#include "platform/core/fault.h"
#include "platform/io/network.h"
#include "support/loopback_peer.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class SocketsTest : public testing::Test {
protected:
    static constexpr size_t kChunkLimit = 100;

    std::unique_ptr<TcpSession> Make(TcpEvents events) {
        return Network::Current().MakeTcpSession({{"127.0.0.1"}, peer.port, kChunkLimit, true},
                                                 std::move(events));
    }

    void StartConnecting() {
        session = Make({
            .onConnected = [this] { Note("connected"); },
            .onReceived =
                [this](ByteView chunk) {
                    EXPECT_LE(chunk.size(), kChunkLimit);
                    const std::scoped_lock lock(lock_);
                    received_ += AsText(chunk);
                },
            .onError = [this](const std::string&) { Note("error"); },
            .onClosed = [this] { Note("closed"); },
        });
        session->Connect();
    }

    // The peer has to listen before the attempt starts, or the connection would be refused.
    void Connect() {
        peer.Listen();
        StartConnecting();
        peer.Accept();
        ASSERT_THAT(EventsUpTo("connected"), ElementsAre("connected"));
    }

    // Returns all events so far and not just the last, so an extra or misplaced one fails the
    // comparison. If the awaited event does not come, the list is returned as it stands.
    std::vector<std::string> EventsUpTo(std::string_view last) {
        Eventually([&] {
            const std::scoped_lock lock(lock_);
            return !events_.empty() && events_.back() == last;
        });
        const std::scoped_lock lock(lock_);
        return events_;
    }

    std::string received() {
        const std::scoped_lock lock(lock_);
        return received_;
    }

    // The session is declared before the lock and the lists, so by itself it would be destroyed
    // after them, and a late event could touch freed members.
    void TearDown() override { session.reset(); }

    LoopbackPeer peer;
    std::unique_ptr<TcpSession> session;

private:
    void Note(std::string event) {
        const std::scoped_lock lock(lock_);
        events_.push_back(std::move(event));
    }

    std::mutex lock_;
    std::vector<std::string> events_;
    std::string received_;
};

TEST_F(SocketsTest, AllBytesArriveInOrderBeforeThePeersClose) {
    Connect();
    std::string stream;
    // Makes 6890 bytes, which need at least 69 chunks at the limit of 100.
    for (int i = 0; i < 2000; ++i) stream += std::to_string(i);
    peer.Write(stream);
    peer.HangUp();
    EXPECT_THAT(EventsUpTo("closed"), ElementsAre("connected", "closed"));
    EXPECT_EQ(received(), stream);
    EXPECT_FALSE(session->isConnected());
}

TEST_F(SocketsTest, CloseDisconnectsAtOnceButSendsWhatWasQueued) {
    Connect();
    std::string sent;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        // A different letter for each block makes any loss or swap visible in the 5.2 million
        // bytes.
        const std::string block(200'000, letter);
        session->Send(AsBytes(block));
        sent += block;
    }
    session->Close();
    EXPECT_FALSE(session->isConnected());
    EXPECT_THROW(session->Send(AsBytes("late")), Fault);
    // A second Close is allowed and adds no second "closed" event.
    session->Close();

    // Bytes that arrive after Close are not reported, though the queued ones still go out.
    peer.Write("unwanted");
    // Compared inside EXPECT_TRUE so that a failure does not print millions of characters.
    EXPECT_TRUE(peer.ReadToEnd() == sent);
    EXPECT_THAT(EventsUpTo("closed"), ElementsAre("connected", "closed"));
    EXPECT_EQ(received(), "");
}

TEST_F(SocketsTest, CloseEndsEvenIfThePeerNeverReads) {
    Connect();
    // Large enough that the data is not expected to fit in the socket buffers, so Close cannot
    // count on sending it all.
    session->Send(Bytes(32'000'000));
    session->Close();
    EXPECT_THAT(EventsUpTo("closed"), ElementsAre("connected", "closed"));
}

TEST_F(SocketsTest, RefusedAttemptIsAnErrorAndClosesOnlyOnRequest) {
    // Nothing listens here, so the attempt is refused. Unlike a connection that breaks later, it
    // reports "closed" only after Close is called.
    StartConnecting();
    EXPECT_THAT(EventsUpTo("error"), ElementsAre("error"));
    EXPECT_FALSE(session->isConnected());
    session->Close();
    EXPECT_THAT(EventsUpTo("closed"), ElementsAre("error", "closed"));
}

TEST_F(SocketsTest, BrokenConnectionIsAnErrorThenAClose) {
    Connect();
    peer.Break();
    EXPECT_THAT(EventsUpTo("closed"), ElementsAre("connected", "error", "closed"));
}

TEST_F(SocketsTest, NoEventFollowsDestructionAtAnyMoment) {
    peer.Listen();
    for (int round = 0; round < 100; ++round) {
        // The sanitizers report an event that touches this after it is freed.
        const auto count = std::make_unique<int>();
        const auto touch = [count = count.get()] { ++*count; };
        const auto doomed = Make({.onConnected = touch, .onClosed = touch});
        doomed->Connect();
        // Moves the destruction from 0 to 495 microseconds after Connect, to hit different stages
        // of connecting; odd rounds call Close first.
        std::this_thread::sleep_for(round * 5us);
        if (round % 2) doomed->Close();
    }
}

TEST_F(SocketsTest, AnEventMayDestroyItsOwnSession) {
    peer.Listen();
    // Atomic because the callback reads it from another thread. It is set before Connect, so no
    // event can find it empty.
    std::atomic<TcpSession*> own;
    own = Make({.onReceived =
                    [&own](ByteView chunk) {
                        own.load()->Send(chunk);
                        // The byte queued just before must still reach the peer, and no "closed"
                        // may follow.
                        delete own.load();
                    },
                .onClosed = [] { ADD_FAILURE(); }})
              .release();
    own.load()->Connect();
    peer.Accept();
    peer.Write("!");
    EXPECT_EQ(peer.ReadToEnd(), "!");
}

TEST_F(SocketsTest, ResolvesNamesAndLiterals) {
    Network& network = Network::Current();
    EXPECT_THAT(network.Resolve("10.1.2.3"), ElementsAre(IpAddress{"10.1.2.3"}));
    EXPECT_TRUE(network.Resolve("0:0::0").at(0).isAny());
    EXPECT_TRUE(network.Resolve("localhost").at(0).isLoopback());
    EXPECT_THROW(network.Resolve(""), Fault);
    EXPECT_THROW(network.Resolve("not a host"), Fault);
}

TEST_F(SocketsTest, PingTimesOnlyAHostThatAnswers) {
    const auto nowhere = Network::Current().StartPing("nonsense");
    const auto here = Network::Current().StartPing("127.0.0.1");
    // Only the host that can answer is waited for; the other must show -1 as its time.
    EXPECT_TRUE(Eventually([&] { return here->isDone(); }));
    EXPECT_EQ(nowhere->time(), -1);
}

}  // namespace
