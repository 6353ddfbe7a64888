/*
 * Checks the snapshots that are taken from network messages and the queue that carries them. A
 * snapshot must own its data, because a message object can be filled again while the snapshot
 * still waits. The queue holds differing snapshot types, which a reader tells apart by packet type
 * or by a cast.
 */
#include "tables/common/temp_packet.h"

#include <gmock/gmock.h>

#include "tables/baccarat/snapshots.h"

using testing::ElementsAre;

namespace {

TEST(TempPacket, ASnapshotKeepsItsCopyWhenTheMessageIsReadAgain) {
    BaccaratGameInfoBr prototype;
    prototype.byTableNo = 2;
    prototype.m_nPlayerCard = {147, 8192, 225};
    prototype.m_nBackerCard = {208};
    const TempBaccaratGameInfoBr first(prototype);
    // Reuses the message between the two snapshots: had the first shared its lists, it would now
    // show no player cards and an extra backer card.
    prototype.byTableNo = 0;
    prototype.m_nPlayerCard = {};
    prototype.m_nBackerCard.push_back(1);
    const TempBaccaratGameInfoBr second(prototype);

    EXPECT_EQ(first.GetPacketType(), 4111);
    EXPECT_EQ(first.m_byTableNo, 2);
    EXPECT_THAT(first.m_nPlayerCard, ElementsAre(147, 8192, 225));
    EXPECT_THAT(first.m_nBackerCard, ElementsAre(208));
    EXPECT_TRUE(second.m_nPlayerCard.empty());
}

TEST(TempPacket, TheBetVerdictIsASuccessOnlyForResultZero) {
    BettingBaccaratRoomAck reply;
    EXPECT_TRUE(TempBettingBaccaratRoomAck(reply).isSuccess);
    reply.m_Result =
        BettingBaccaratRoomAck::QZMMPacketResultType::RET_BETTING_BACCARAT_ROOM_ERR_NOT_BETTING_TIME;
    EXPECT_FALSE(TempBettingBaccaratRoomAck(reply).isSuccess);
}

TEST(TempPacket, TheQueueHandsOutTheOldestFirst) {
    TempPacketQueue queue;
    // An empty queue gives a null handle, so a reader can test the result itself.
    EXPECT_FALSE(queue.PacketFront());
    CLGSUserLevelUpNt levelUp;
    levelUp.m_usn = 300;
    levelUp.m_sLevel = 12;
    levelUp.m_RewardMoney = "2500000";
    queue.Add(New<TempUserLevelUp>(levelUp));
    LeaveGameRoomBr leave;
    leave.m_usn = 301;
    queue.Add(New<TempLeaveBJRoomBr>(leave));

    // PacketFront also removes what it returns, which is why the next call yields the second
    // packet and the queue is then empty.
    const auto first = queue.PacketFront().As<TempUserLevelUp>();
    ASSERT_TRUE(first);
    // The reward arrives as text and is a BigInteger in the snapshot.
    EXPECT_EQ(first->m_RewardMoney, BigInteger(2'500'000));
    EXPECT_EQ(queue.PacketFront()->GetPacketType(), 4106);
    EXPECT_TRUE(queue.empty());
}

}  // namespace
