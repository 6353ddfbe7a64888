#pragma once

#include "net/records/player_records.h"
#include "net/wire/record.h"

// One friend or friend request of the local player.
struct FRIEND_INFO {
    int64_t m_usn = 0;
    uint8_t m_byStatus = 0;  // eFRIEND_STATUS
    uint16_t m_wLevel = 0;
    CHARACTER_INFO m_CharInfo;
    std::string m_szNickName;
    MoneyText m_iMoney;
    int32_t m_nDayInitTime = 0;    // When this friend may be sent the next gift.
    uint8_t m_byLoginState = 0;    // FRIEND_LOGIN_STATE
    uint8_t m_bySocialFriend = 0;  // 1 for a friend made through the social platform.
    MoneyText m_szActiveChips;
    MoneyText m_szAccumulateActiveChips;
    int32_t m_nTierLevel = 0;
    int32_t m_nLoginTime = 0;
    MoneyText m_wszSocialCompReward;
    int32_t m_nSocialGiftTime = 0;  // When the next social gift may be sent.

    RECORD(FRIEND_INFO);
};

// Gift count of one social buddy after sending.
struct FRIEND_GIFT_INFO {
    int64_t usn = 0;
    uint8_t giftCount = 0;

    RECORD(FRIEND_GIFT_INFO);
};

// A friend whom the player invited through the social platform (social buddy).
struct SOCIAL_FRIEND_INVITE_INFO {
    int64_t usn = 0;
    std::string nickName;
    int32_t createTime = 0;
    int32_t loginTime = 0;
    uint16_t level = 0;
    int32_t socialGiftTime = 0;   // When the next gift may be sent.
    uint8_t socialGiftCount = 0;  // No more can be sent after 30.

    RECORD(SOCIAL_FRIEND_INVITE_INFO);
};

// A reward step of the social-invite event.
struct SOCIAL_FRIEND_INVITE_EVENT_REWARD {
    uint8_t m_eventRewardType = 0;  // SOCIAL_FRIEND_INVITE_EVENT_REWARD_TYPE
    int32_t m_count = 0;            // Progress of a level-up step, out of 50.

    RECORD(SOCIAL_FRIEND_INVITE_EVENT_REWARD);
};

// The local player's slot-matching profile and partner wishes.
struct SLOT_USER_MATCHING_INFO {
    uint8_t m_byGender = 0;
    uint16_t m_sYearofBirth = 0;    // 0 until the profile is set.
    uint8_t m_byTargetGender = 0;   // 1 men, 2 women, 3 both.
    uint8_t m_byTargetMinYear = 0;  // An age, not a year.
    uint8_t m_byTargetMaxYear = 0;  // An age, not a year.

    RECORD(SLOT_USER_MATCHING_INFO);
};

// One inbox mail.
struct MAIL_INFO {
    int32_t m_nIndex = 0;
    int16_t m_sType = 0;  // MAIL_TYPE
    int64_t m_usn_Sender = 0;
    std::string m_szSenderNickName;
    std::string m_szContent;
    int32_t m_tRecvTime = 0;
    int32_t m_tConfirmTime = 0;  // 0 while unread.
    int32_t m_tDestroyTime = 0;
    std::array<int32_t, 5> m_arrItemList{};
    int16_t m_ContentType = 0;  // eMAIL_CONTENT_TYPE
    MoneyText m_iRewardValue;   // Empty without a reward.

    RECORD(MAIL_INFO);
};
