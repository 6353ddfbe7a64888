/*
 * Checks how messages turn into frames and back, against bytes worked out by hand. A frame is a
 * little-endian length that counts itself, the start mark 1f, a two-byte type, a four-byte send
 * count, the body and the end mark 2f. The writing tests cover text encodings, limits and
 * refusals; the reading tests cover short or damaged bodies, where single fields keep their old
 * value but lists and record arrays are replaced. The last test checks that credentials are masked
 * in the log form.
 */
#include "net/wire/packet_base.h"

#include <gmock/gmock.h>

#include "model/game_config.h"
#include "net/game/baccarat.h"
#include "net/game/blackjack_play.h"
#include "net/game/blackjack_table.h"
#include "net/game/chat.h"
#include "net/game/session.h"
#include "net/game/slot.h"
#include "net/lobby/account.h"
#include "net/lobby/clan_rewards.h"
#include "net/lobby/friends.h"
#include "net/lobby/session.h"
#include "net/lobby/store.h"
#include "net/wire/little_endian.h"
#include "net/wire/message_json.h"
#include "net/wire/wire_support.h"
#include "platform/core/fault.h"
#include "support/incidents.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

Bytes BodyOf(const QZPacketBase& message) {
    const Bytes frame = FrameOf(message);
    // Cuts off the 11 bytes before the body (4 + 1 + 2 + 4) and the end mark.
    return Bytes(frame.begin() + 11, frame.end() - 1);
}

template <class Message>
Message ReadBody(std::string_view bodyHex, Message message = {}) {
    const Bytes rest = Hex("1f 0000 00000000" + std::string(bodyHex) + "2f");
    Bytes frame;
    AppendLittleEndian(frame, static_cast<int32_t>(4 + rest.size()));
    frame.insert(frame.end(), rest.begin(), rest.end());
    message.ReadPacket(frame);
    return message;
}

TEST(WritePacket, GivesTheFramesWorkedOutByHand) {
    EXPECT_EQ(FrameOf(CLLSKeepAliveAck(), 258), Hex("0c000000 1f 0300 02010000 2f"));
    EXPECT_EQ(FrameOf(CLLSGetUserInfoReq(5)), Hex("14000000 1f 0c00 00000000 0500000000000000 2f"));
    EXPECT_EQ(FrameOf(CLGSLoginReq(-2, "abc")),
              Hex("19000000 1f a50f 00000000 feffffffffffffff 0300 616263 2f"));
    // Chat text is UTF-16 and its count is in bytes: 2 for the first letter and 4 for the emoji's
    // surrogate pair make 6.
    EXPECT_EQ(FrameOf(RoomChattingReq("é🎰")), Hex("14000000 1f b30f 00000000 0600 e900 3cd8 b0df 2f"));
    // An array of fixed size is written without a count, one byte per bool.
    EXPECT_EQ(FrameOf(SelectInsuranceBJRoomReq({true, false, true})),
              Hex("0f000000 1f c10f 00000000 010001 2f"));
    // A list starts with a two-byte count; an empty text inside a record still writes its own
    // count of 0.
    EXPECT_EQ(FrameOf(BettingBaccaratRoomReq(2, {{1, "50"}, {3, ""}})),
              Hex("19000000 1f 0c10 00000000 02 0200 01 0400 35003000 03 0000 2f"));
}

TEST(WritePacket, AnOverLongTextGoesOutEmpty) {
    GameConfig::instance().useReporter = true;
    LogCapture log;
    EXPECT_EQ(BodyOf(RoomChattingReq(std::string(100, 'x'))).size(), 202u);
    EXPECT_TRUE(log.lines().empty());

    // The emoji takes two UTF-16 units, so the text has 51. It goes out as a bare count of 0, and
    // the field behind it is still written.
    EXPECT_EQ(BodyOf(CLLSUpdateAreaReq(std::string(49, 'x') + "🎰", "K")), Hex("0000 0200 4b00"));
    EXPECT_EQ(log.Count("[QZPacketBase 34] WriteWStringArray MaxSize over!!!"), 1);

    // Within its limit of characters, but more bytes than the count can say.
    CLLSBuyItemReq purchase;
    // 16384 letters of two UTF-8 bytes each make 32768, one more than a signed 16-bit count can
    // hold.
    for (int i = 0; i < 16384; ++i) purchase.m_szPurchaseSignature += "é";
    EXPECT_EQ(BodyOf(purchase), BodyOf(CLLSBuyItemReq()));
    EXPECT_EQ(log.Count("[QZPacketBase 24] WriteString MaxSize over!!!"), 1);
}

TEST(WritePacket, RefusesWhatIsTooLong) {
    GameConfig::instance().useReporter = true;
    LogCapture log;
    Bytes frame;
    const auto write = [&](size_t items) {
        return CLLSDeleteFriendReq(std::vector<int64_t>(items)).WritePacket(frame, 0);
    };
    // 14 + 6654 * 8 = 53246 bytes fit into the limit of 53248; one more item makes 53254, which is
    // logged and refused with false. A much longer list throws instead.
    EXPECT_TRUE(write(6654));
    EXPECT_FALSE(write(6655));
    EXPECT_EQ(log.Count("[QZPacketBase 16] Packet Buffer over!!!"), 1);
    EXPECT_THROW(write(6780), Fault);

    BaccaratBaseTableSettingBr road;
    // One more item than a signed 16-bit count can hold.
    road.m_ScoreBoardInfo.m_ScoreInfo.resize(32768);
    EXPECT_THROW((void)road.WritePacket(frame, 0), Fault);
}

TEST(ReadPacket, ReadsABodyWorkedOutByHand) {
    // The count ffff reads as -1 and gives an empty text; the number behind it is still read from
    // the right place.
    const auto donation =
        ReadBody<CLLSGuildDonationAck>("09000000 0400 2d003700 0001000000000000 ffff 78563412");
    EXPECT_EQ(donation.m_Result, 9);
    EXPECT_EQ(donation.m_szChips, "-7");
    EXPECT_EQ(donation.m_i64Gems, 256);
    EXPECT_EQ(donation.m_szTotalDonation, "");
    EXPECT_EQ(donation.m_nDonationInitTime, 0x12345678);

    // Any byte other than 0 reads as true.
    EXPECT_THAT(ReadBody<SelectInsuranceBJRoomReq>("00 80 01").m_bInsuranceOrEvenMoney,
                ElementsAre(false, true, true));
    EXPECT_EQ(EnumName(ReadBody<CLLSServerInfoAck>("c8").m_Result), "200");
    // The five bytes hold an A, half a surrogate pair and a single leftover byte; the last two
    // each become a replacement character.
    EXPECT_EQ(ReadBody<RoomChattingReq>("0500 4100 00d8 42").m_szChatMessage, "A��");
}

TEST(ReadPacket, ReadsAServerFrameWithNestedRecordsAndWritesItBackAlike) {
    // A player sits down: the member record holds the avatar record, which ends in a text.
    const Bytes frame =
        Hex("59000000 1f b20f 00000000"
            "0700000000000000 0400 31003200"
            "02 03 65000000" +
            std::string(11 * 8, '0') +
            "01 00 0200 6600"
            "0400 41006c00 01"
            "2f");
    EnterSlotRoomBr entry;
    entry.ReadPacket(frame);
    const GAME_ROOM_MEMBER& member = entry.m_EnterMember;
    EXPECT_EQ(member.m_usn, 7);
    EXPECT_EQ(member.m_TotalMoney, "12");
    EXPECT_EQ(member.m_CharInfo.m_byGender, 2);
    EXPECT_EQ(member.m_CharInfo.m_byRace, 3);
    EXPECT_EQ(member.m_CharInfo.m_nHair, 101);
    EXPECT_EQ(member.m_CharInfo.m_nRing, 0);
    EXPECT_EQ(member.m_CharInfo.m_byPhoto, 1);
    EXPECT_EQ(member.m_CharInfo.m_szPlatformID, "f");
    EXPECT_EQ(member.m_szNickName, "Al");
    EXPECT_TRUE(member.m_isSocialFreeSpinActive);
    EXPECT_EQ(FrameOf(entry), frame);
}

TEST(ReadPacket, WhatDoesNotFitKeepsItsValue) {
    // Seven bytes are left for a receiver that needs eight, so it stays 99.
    const auto drink = ReadBody("0500 02 01020304050607", CLGSServeDrinkBJRoomReq(1, 1, 99));
    EXPECT_EQ(drink.m_byType, 2);
    EXPECT_EQ(drink.m_usn_receiver, 99);

    // The text claims 16 bytes, so the next field is read from just behind the count.
    const auto area = ReadBody("1000 0200 4b00", CLLSUpdateAreaReq("old", "old"));
    EXPECT_EQ(area.m_szArea, "old");
    EXPECT_EQ(area.m_szNation, "K");

    // Six bytes are too few for the whole array, so none of it is changed, not even the items that
    // would fit.
    EXPECT_THAT(ReadBody("0100 0200 0300", UpdateMacroChatReq({9, 9, 9, 9})).m_sMacroChat,
                ElementsAre(9, 9, 9, 9));
}

TEST(ReadPacket, ListsAndRecordArraysAreAlwaysReplaced) {
    const CLLSGuildBonusRecvReq old({7});
    // The count says 5, but only two whole numbers follow; the two stray bytes at the end are
    // dropped.
    EXPECT_THAT(ReadBody("0500 01000000 02000000 0300", old).m_nBonusIDList, ElementsAre(1, 2));
    EXPECT_THAT(ReadBody("ffff 01000000", old).m_nBonusIDList, ElementsAre());
    EXPECT_THAT(ReadBody("", old).m_nBonusIDList, ElementsAre());

    // Records behave differently from numbers: the count of 2 is kept although no bytes follow,
    // and both records have default values.
    EXPECT_THAT(ReadBody("00 0200", BettingBaccaratRoomReq(0, {{1, "5"}})).m_BettingInfoList,
                ElementsAre(BACCARAT_BETTING_INFO(), BACCARAT_BETTING_INFO()));

    EnterBJRoomAck table;
    table.m_stHoLeInfos[2].m_usn = 4;
    EXPECT_EQ(ReadBody("", table).m_stHoLeInfos[2].m_usn, 0);
}

TEST(LogJson, MasksCredentials) {
    EXPECT_EQ(LogJson(CLGSLoginReq(7, "hush")), R"({"m_usn": 7, "m_szEncryptKey": "***"})");

    CLLSLoginReq login;
    // All the credential fields hold the same word, so a single unmasked one fails the check
    // below.
    login.m_szDeviceID = login.m_szUDID = login.m_szPlatformAccessToken = "hush";
    CLLSLoginAck session;
    session.m_szEncryptKey = "hush";
    CLLSBuyItemReq purchase;
    purchase.m_szPurchaseToken = purchase.m_szPurchaseSignature = "hush";
    const CLLSLinkFaceBookReq link(1, "id", "hush");
    const CLLSRegisterGCMKeyIDRq push("hush");
    for (const auto* message :
         std::initializer_list<const QZPacketBase*>{&login, &session, &purchase, &link, &push}) {
        // Shows that the word really is in the message, so its absence from the log form comes
        // from masking.
        EXPECT_THAT(FullJson(*message), HasSubstr("hush"));
        EXPECT_THAT(LogJson(*message), Not(HasSubstr("hush")));
    }
}

}  // namespace
