/*
 * Checks how a friend row is filled from a profile or from the player's own account, and which
 * fields are copied, kept, cleared or looked up elsewhere.
 */
#include "net/records/record_fill.h"

#include <gtest/gtest.h>

#include "model/db.h"
#include "model/db/account.h"
#include "net/account_record_fill.h"

TEST(RecordFill, AProfileFillsOnlyItsShareOfAFriend) {
    const USER_PROFILE_INFO profile{
        .m_byLoginState = 1,
        .m_nTierLevel = 4,
        .m_wLevel = 30,
        .m_usn = 77,
        .m_iMoney = "1200",
        .m_CharacterInfo = {.m_byGender = 2, .m_nTattoo = 5, .m_nEarring = 6, .m_nRing = 7, .m_byPhoto = 1},
        .m_szNickName = "Ann"};
    FRIEND_INFO row{.m_nDayInitTime = 900};

    // Of the avatar only gender and earring are taken over, and 900 stays from the row. The status
    // comes from the friend list under usn 77, not from m_byLoginState, so it is 0 before the
    // friend is added and 3 after.
    const FRIEND_INFO expected{.m_usn = 77,
                               .m_byStatus = 3,
                               .m_wLevel = 30,
                               .m_CharInfo = {.m_byGender = 2, .m_nEarring = 6},
                               .m_szNickName = "Ann",
                               .m_iMoney = "1200",
                               .m_nDayInitTime = 900,
                               .m_nTierLevel = 4};
    EXPECT_EQ(QZPacketCommonStructExtensions::Serialize(row, profile).m_byStatus, 0);
    DB::Account().myfriendInfo.Add(77, New<FRIEND_INFO>(FRIEND_INFO{.m_byStatus = 3}));
    EXPECT_EQ(QZPacketCommonStructExtensions::Serialize(row, profile), expected);
}

TEST(RecordFill, AnAccountWithoutAnAvatarGivesABlankOne) {
    DB::Account().usn.set_value(5);
    DB::Account().nickname.set_value("Me");
    DB::Account().level.set_value(9);
    DB::Account().balance.set_value(300);
    FRIEND_INFO row{.m_byStatus = 3, .m_CharInfo = {.m_byGender = 1}};

    // The row's old status 3 and gender 1 must be gone, and the balance 300 becomes text.
    const FRIEND_INFO expected{.m_usn = 5, .m_wLevel = 9, .m_szNickName = "Me", .m_iMoney = "300"};
    EXPECT_EQ(QZPacketCommonStructExtensions::Serialize(row, DB::Account()), expected);
}
