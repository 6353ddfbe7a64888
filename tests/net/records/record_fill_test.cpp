#include "net/records/record_fill.h"

#include <gtest/gtest.h>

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

    const FRIEND_INFO expected{.m_usn = 77,
                               .m_byStatus = 3,
                               .m_wLevel = 30,
                               .m_CharInfo = {.m_byGender = 2, .m_nEarring = 6},
                               .m_szNickName = "Ann",
                               .m_iMoney = "1200",
                               .m_nDayInitTime = 900,
                               .m_nTierLevel = 4};
    EXPECT_EQ(QZPacketCommonStructExtensions::Serialize(row, profile, 3), expected);
}
