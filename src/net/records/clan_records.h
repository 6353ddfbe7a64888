#pragma once

#include "net/records/player_records.h"
#include "net/wire/record.h"

// The full record of one clan.
struct PGUILD_INFO {
    int32_t m_nGuildIndex = 0;
    std::string m_wszGuildName;
    int32_t m_nGuildLevel = 0;
    int16_t m_sSimbol = 0;
    int16_t m_sRank = 0;
    int16_t m_sRankGroup = 0;
    MoneyText m_wszRankPoint;
    uint8_t m_byIsInvite = 0;  // Common::G_INVITE_TYPE_*
    int32_t m_nConditionUserLevel = 0;
    MoneyText m_wsz64GuildBank;
    uint8_t m_byGuildGuard = 0;  // Days of inactivity before a member is expelled.
    int32_t m_nGuildMissionInitTime = 0;

    RECORD(PGUILD_INFO);
};

// One clan in a clan search.
struct PGUILD_SMALL_INFO {
    int32_t m_nGuildIndex = 0;
    int16_t m_sSimbol = 0;
    std::string m_wszGuildName;
    int16_t m_sGuildMemberCount = 0;
    MoneyText m_wszRankPoint;
    uint8_t m_byIsInvite = 0;     // Common::G_INVITE_TYPE_*
    uint8_t m_byInviteState = 0;  // GUILD_INVITE_STATE
    int32_t m_nConditionUserLevel = 0;
    int16_t m_sRank = 0;

    RECORD(PGUILD_SMALL_INFO);
};

// One clan member.
struct PGUILD_MEMBER_INFO {
    int64_t m_i64USN = 0;
    std::string m_wszNickName;
    MoneyText m_wszContributeChips;
    MoneyText m_wszRankPoint;
    uint8_t m_byJob = 0;              // eGUILD_JOB_TYPE
    int32_t m_tDonationInitTime = 0;  // When the member may donate again.
    int32_t m_tGuildSpecialOfferInitTime = 0;
    int32_t m_nGMFlag = 0;
    int32_t m_nLoginTime = 0;
    CHARACTER_INFO m_CharInfo;
    MoneyText m_userMoney;
    int32_t m_tierLevel = 0;

    RECORD(PGUILD_MEMBER_INFO);
};

// A player who asked to join, or was invited to, the clan.
struct PGUILD_INVITE_INFO {
    int64_t m_i64USN = 0;
    std::string m_wszNickName;
    CHARACTER_INFO m_CharInfo;
    int32_t m_nExitTime = 0;      // When the request lapses.
    uint8_t m_byInviteState = 0;  // GUILD_INVITE_STATE

    RECORD(PGUILD_INVITE_INFO);
};

// A clan that invited the local player.
struct PGUILD_INVITE_REQUEST {
    int32_t m_nGuildIndex = 0;
    std::string m_wszGuildName;
    uint8_t m_byInviteState = 0;  // GUILD_INVITE_STATE
    int16_t m_sSimbol = 0;
    int16_t m_sRank = 0;

    RECORD(PGUILD_INVITE_REQUEST);
};

// A clan bonus waiting to be collected.
struct PGUILD_BONUS_INFO {
    int32_t m_nBonusID = 0;
    int32_t m_nGuildIndex = 0;
    int64_t m_i64USN = 0;
    int16_t m_sBonusType = 0;        // eGUILD_BONUS_TYPE
    std::string m_wszContentValue1;  // For a mission bonus, the star grade from 0 to 2.
    std::string m_wszContentValue2;  // The mission's table key, or the rank.
    MoneyText m_wszRewardMoney;
    int32_t m_nDeleteTime = 0;

    RECORD(PGUILD_BONUS_INFO);
};

// One running clan mission.
struct PGUILD_MISSION_INFO {
    int32_t m_nGuildMissionID = 0;
    MoneyText m_wszCompleteValue;
    uint8_t m_byGuildMissionSection = 0;
    int32_t m_nDeleteTime = 0;

    RECORD(PGUILD_MISSION_INFO);
};

// One member's contribution to a clan mission.
struct PGUILD_MISSION_CONTRIBUTION {
    int64_t m_i64USN = 0;
    MoneyText m_wszContribution;

    RECORD(PGUILD_MISSION_CONTRIBUTION);
};

// One clan chat line.
struct CHAT_MESSAGE {
    int64_t m_usn_Sender = 0;
    std::string m_szNickName_Sender;
    std::string m_wszChatMessage;
    int32_t m_nChatTime = 0;

    RECORD(CHAT_MESSAGE);
};

// One clan system notice.
struct GUILD_SYSTEM_MESSAGE {
    int32_t m_nSystemMessageID = 0;  // Shown as text 1672 + this, filled with the two values.
    std::string m_wszValue1;
    std::string m_wszValue2;
    int32_t m_nChatTime = 0;

    RECORD(GUILD_SYSTEM_MESSAGE);
};

// One clan board post.
struct GUILD_BOARD_DATA {
    int64_t boardIdx = 0;
    uint8_t writeType = 0;  // GUILD_BOARD_WRITE_TYPE
    int32_t writeTime = 0;
    uint8_t job = 0;  // eGUILD_JOB_TYPE
    int64_t writerUsn = 0;
    std::string writerName;
    std::string title;
    std::string contents;

    RECORD(GUILD_BOARD_DATA);
};
