/*
 * Drives lobby and game connections over test lines and checks who receives an incoming reply: the
 * routine that waits for it, a registered handler, or the late-reply handler. Routines send a
 * request and suspend; the tests then advance frames and seconds by hand, so replies, time-outs
 * and disconnects come in a fixed order. Asker collects the outcomes and also owns most of the
 * handlers. Two short tests at the end check packet names and the network timer without a
 * connection.
 */
#include <optional>

#include "framework/jobs/job.h"
#include "model/define/const_value.h"
#include "model/game_config.h"
#include "net/connections/connected.h"
#include "net/connections/network_timer_util.h"
#include "net/connections/packet_type_to.h"
#include "net/connections/recent_messages.h"
#include "net/lobby/account.h"
#include "net/lobby/friends.h"
#include "net/lobby/inbox.h"
#include "net/lobby/rankings.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Request = CLLSGetInboxReq;
using Reply = CLLSGetInboxAck;

// Asks in sequence: the next request goes out only when the wait before it has ended, with or
// without a reply.
struct Asker : Object {
    Routine Ask(int times) {
        for (int i = 0; i < times; ++i) {
            const auto reply = New<Reply>();
            // The routine holds its own reference to the reply because it reads it after the wait:
            // answered() is false if the wait was refused, timed out or was ended by a disconnect.
            co_yield LobbyServerUtil::Send_Routine(New<Request>(), reply);
            answers.push_back(reply->answered());
        }
    }

    void Count() { ++heard; }

    std::vector<bool> answers;
    int heard = 0;
};

class ServerConnectionTest : public Connected {
protected:
    // Starts a separate job per call, so two calls of Ask() give waits that compete, while Ask(2)
    // gives two waits in a row.
    void Ask(int times = 1) { Job::Make(asker->Ask(times)); }

    Ref<Asker> asker = New<Asker>();
};

TEST_F(ServerConnectionTest, ARoutineResumesInItsReplysFrameAndMayAskAgainAtOnce) {
    Ask(2);
    RunFrames(3);
    EXPECT_THAT(asker->answers, IsEmpty());
    Receive(Reply());
    EXPECT_THAT(asker->answers, ElementsAre(true));
    Receive(Reply());
    EXPECT_THAT(asker->answers, ElementsAre(true, true));
    EXPECT_THAT(lobbyLine->TakeSent(), ElementsAre("CLLSGetInboxReq", "CLLSGetInboxReq"));
}

TEST_F(ServerConnectionTest, SilenceEndsAWaitAfterThirtySecondsAndASecondWaitIsRefusedMeanwhile) {
    Ask();
    Ask();
    // The first wait is still open, so this false comes from the second Ask, which is refused at
    // once and sends nothing.
    EXPECT_THAT(asker->answers, ElementsAre(false));
    EXPECT_EQ(lobbyLine->TakeSent().size(), 1);
    RunSeconds(29.9);
    EXPECT_EQ(asker->answers.size(), 1);
    // 29.9 + 0.2 = 30.1 seconds, just past the limit.
    RunSeconds(0.2);
    EXPECT_THAT(asker->answers, ElementsAre(false, false));

    Ask();
    Receive(Reply());
    EXPECT_TRUE(asker->answers.back());
}

// The server acted on a request whose wait ran out: its reply still reaches whoever takes it late, once for
// each wait that gave up, and never holds the type against a new wait.
TEST_F(ServerConnectionTest, AReplyThatCameTooLateIsTakenOnceForEachWaitThatGaveUp) {
    lobby->AddLateReplyEvent<Reply>({asker.get(), &Asker::Count});
    Receive(Reply());
    EXPECT_EQ(asker->heard, 0);

    Ask();
    EXPECT_FALSE(lobby->OwesLateReply<Reply>());
    RunSeconds(31);
    EXPECT_TRUE(lobby->OwesLateReply<Reply>());
    Ask();
    EXPECT_EQ(lobbyLine->TakeSent().size(), 2);
    // The open wait takes this reply although an older wait is still owed one. The next reply goes
    // to the late handler and settles the debt, and a third finds no taker.
    Receive(Reply());
    EXPECT_THAT(asker->answers, ElementsAre(false, true));
    EXPECT_EQ(asker->heard, 0);
    Receive(Reply());
    EXPECT_FALSE(lobby->OwesLateReply<Reply>());
    Receive(Reply());
    EXPECT_EQ(asker->heard, 1);

    // What was owed on a connection that has gone never comes on the next.
    Ask();
    RunSeconds(31);
    lobby->Disconnect(true);
    RunFrames();
    lobbyLine = Open(*lobby);
    EXPECT_FALSE(lobby->OwesLateReply<Reply>());
    Receive(Reply());
    EXPECT_EQ(asker->heard, 1);
}

// The server answers in turn: the reply owed to an ask that gave up comes first, and the next ask's right
// after it, in the same drain. Each is taken once, and neither overwrites the other.
TEST_F(ServerConnectionTest, TwoRepliesInOneDrainAfterAWaitGaveUpAreEachTakenOnce) {
    using Ack = CLLSAllinRewardAck;
    using enum Ack::ResultType;
    std::vector<Ack::ResultType> late;
    lobby->AddLateReplyEvent<Ack>(
        {asker.get(), [&late](const Ref<Ack>& ack) { late.push_back(ack->m_Result); }});
    std::vector<std::optional<Ack::ResultType>> waited;
    // The callback gets a null reply when the wait gives up, recorded here as nullopt.
    const auto ask = [&] {
        lobby->Send(New<CLLSAllinRewardReq>(), New<Ack>(),
                    {asker.get(), [&waited](const Ref<Ack>& ack, int) {
                         waited.push_back(ack ? std::optional(ack->m_Result) : std::nullopt);
                     }});
    };
    ask();
    RunSeconds(31);
    ask();
    Ack paid;
    paid.m_Result = SUCCESS;
    Ack refused;
    refused.m_Result = RET_ALLIN_REWARD_ALREADY_REWARDED;
    lobbyLine->Push(paid);
    lobbyLine->Push(refused);
    RunFrames();
    // The open wait gets the first reply in the queue, SUCCESS; the second settles the debt left
    // by the first ask and goes to the late handler.
    EXPECT_THAT(waited, ElementsAre(std::nullopt, SUCCESS));
    EXPECT_THAT(late, ElementsAre(RET_ALLIN_REWARD_ALREADY_REWARDED));

    // With nothing owed, two replies in one drain both reach the wait, as ever.
    ask();
    lobbyLine->Push(paid);
    lobbyLine->Push(refused);
    RunFrames();
    EXPECT_EQ(waited.size(), 4);
    EXPECT_EQ(late.size(), 1);
}

// A request that could not be written never reached the server: its wait still ends in a time-out, but no
// reply is owed to it, and one that comes is not taken for it.
TEST_F(ServerConnectionTest, AWaitWhoseRequestNeverLeftIsOwedNoLateReply) {
    lobby->AddLateReplyEvent<CLLSDeleteFriendAck>(
        {asker.get(), [this](const Ref<CLLSDeleteFriendAck>&) { asker->Count(); }});
    std::vector<int> results;
    // A frame needs 12 bytes around its body and a list 2 for its count: 14 + 6655 * 8 = 53254
    // bytes, above the largest frame of 53248.
    const bool sent =
        lobby->Send(New<CLLSDeleteFriendReq>(std::vector<int64_t>(6655)), New<CLLSDeleteFriendAck>(),
                    {asker.get(),
                     [&results](const Ref<CLLSDeleteFriendAck>&, int result) { results.push_back(result); }});
    EXPECT_FALSE(sent);
    EXPECT_THAT(lobbyLine->TakeSent(), IsEmpty());
    RunSeconds(31);
    EXPECT_THAT(results, ElementsAre(Define::ConstValue::DEF_RET_SEND_ROUTINE_TIMEOUT));
    Receive(CLLSDeleteFriendAck());
    EXPECT_EQ(asker->heard, 0);
}

TEST_F(ServerConnectionTest, ADisconnectEndsEveryWaitOnceAndKeepsTheHandlers) {
    std::vector<int> results;
    lobby->Send(New<Request>(), New<CLLSGetUserDailyInfoAck>(),
                {NoOwner, [&](Ref<CLLSGetUserDailyInfoAck> reply, int result) {
                     EXPECT_FALSE(reply);
                     results.push_back(result);
                 }});
    Ask();
    lobby->AddPacketEvent<CLLSGetUserRankInfoAck>(asker.get(), &Asker::Count);
    lobby->Disconnect(true);
    RunFrames();
    EXPECT_THAT(asker->answers, ElementsAre(false));
    EXPECT_TRUE(game->Disconnected_Finish);
    EXPECT_FALSE(lobby->Disconnect(true));

    // Without a connection the wait ends at once, not after 30 seconds.
    Ask();
    EXPECT_THAT(asker->answers, ElementsAre(false, false));

    lobbyLine = Open(*lobby);
    Ask();
    Receive(Reply());
    Receive(CLLSGetUserRankInfoAck());
    // Goes past the time-out of the waits that the disconnect ended; they must not report again,
    // so results keeps its single entry.
    RunSeconds(31);
    EXPECT_THAT(asker->answers, ElementsAre(false, false, true));
    EXPECT_EQ(asker->heard, 1);
    EXPECT_THAT(results, ElementsAre(Define::ConstValue::DEF_RET_SEND_ROUTINE_TIMEOUT));
}

TEST_F(ServerConnectionTest, AWaitThatLostItsPlaceTimesOutAndLeavesTheLaterHandler) {
    Ask();
    // This handler takes over the reply type, so the wait gets nothing and ends with false. Its
    // time-out must not remove the handler that was added later.
    lobby->AddPacketEvent<Reply>({asker.get(), &Asker::Count});
    Receive(Reply());
    RunSeconds(31);
    Receive(Reply());
    EXPECT_THAT(asker->answers, ElementsAre(false));
    EXPECT_EQ(asker->heard, 2);

    lobby->RemovePacketEvent<Reply>();
    Receive(Reply());
    EXPECT_EQ(asker->heard, 2);
}

TEST_F(ServerConnectionTest, AHandlerMayFailOrRemoveItselfWithoutCostingTheNextMessage) {
    ExpectFault("broken handler");
    // The handler removes itself and then still uses its captured text, so the closure has to
    // outlive its own removal. A text of 40 characters usually lies on the heap, where a closure
    // destroyed too early would show.
    lobby->AddPacketEvent<Reply>(NoOwner, [this, text = std::string(40, '!')] {
        lobby->RemovePacketEvent<Reply>();
        throw Fault("broken handler" + text);
    });
    lobbyLine->Push(Reply());
    lobbyLine->Push(Reply());
    Receive(CLLSKeepAliveReq());
    EXPECT_THAT(lobbyLine->TakeSent(), ElementsAre("CLLSKeepAliveAck"));
}

TEST_F(ServerConnectionTest, FramesThatWereQueuedAtTheCloseAreDropped) {
    game->AddPacketEvent<Reply>(asker.get(), &Asker::Count);
    const auto line = OpenGame();
    line->Push(Reply());
    line->HangUp();
    RunFrames();
    EXPECT_EQ(asker->heard, 0);
    EXPECT_EQ(game->state(), GameServer::State::Disconnected);
}

TEST_F(ServerConnectionTest, AChangeOfNetworkClosesTheConnectionAtTheNextSend) {
    const auto line = OpenGame();
    network.reach = Reachability::CarrierData;
    // The send detects the change, returns false and writes nothing to the old line.
    EXPECT_FALSE(game->Send(New<Request>()));
    RunFrames();
    EXPECT_TRUE(game->IsDisconnected());
    EXPECT_THAT(line->TakeSent(), IsEmpty());
}

TEST_F(ServerConnectionTest, SecretsStayOutOfTheLogAndTheRecentMessages) {
    GameConfig::instance().useReporter = true;
    const LogCapture log;
    const auto login = New<CLLSLoginReq>();
    login->m_szPlatformAccessToken = "hush";
    lobby->Send(login);
    CLLSLoginAck ack;
    ack.m_szEncryptKey = "hush";
    Receive(ack);

    // Both messages must have been logged, or the missing secret below would prove nothing.
    EXPECT_EQ(log.Count("Send(CLLSLoginReq)") + log.Count("Receive(CLLSLoginAck)"), 2);
    EXPECT_EQ(log.Count("hush"), 0);
    EXPECT_THAT(RecentMessages::Describe(), HasSubstr("Lobby Send(CLLSLoginReq)"));
    EXPECT_THAT(RecentMessages::Describe(), Not(HasSubstr("hush")));
}

TEST(PacketTypeTo, PrefersTheLobbysName) {
    EXPECT_EQ(PacketTypeTo::String(0), "CLLS_SERVER_INFO_REQ");
    EXPECT_EQ(PacketTypeTo::String(-1), "RET_COMMON_FAILED");
    EXPECT_EQ(PacketTypeTo::String(300), "NULL");
}

TEST(NetworkTimerUtil, TimesOutOnceOrInCycles) {
    NetworkTimerUtil once(500), cycle(500);
    EXPECT_FALSE(once.IsTimeout());
    // Before Resume the two checks differ: the single timer is not due, the cycle is.
    EXPECT_TRUE(cycle.IsTimeoutCycle());
    once.Resume();
    cycle.Resume();
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        RunSeconds(0.3);
        seen += Format("{0}{1} ", once.IsTimeout() ? "o" : "-", cycle.IsTimeoutCycle() ? "c" : "-");
    }
    // With a limit of 500 and steps of 0.3 seconds both fire at 0.6; the cycle starts again and
    // fires at 1.2, while the single timer stays quiet.
    EXPECT_EQ(seen, "-- oc -- -c ");
}

}  // namespace
