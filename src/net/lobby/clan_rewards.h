/*
 * Declares the packets for donating to a guild, collecting its bonuses and following its missions.
 * Chip amounts are MoneyText while gems are a plain int64_t, so the two need different handling.
 * The bonus list and the mission alarm share one record type.
 */
#pragma once

#include "net/lobby/packet_type.h"
#include "net/records/clan_records.h"

struct CLLSGuildDonationReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_DONATION_REQ);

    CLLSGuildDonationReq() = default;
    CLLSGuildDonationReq(MoneyText chips, int64_t gems) : m_szChips(std::move(chips)), m_i64Gems(gems) {}

    MoneyText m_szChips;
    int64_t m_i64Gems = 0;
};

struct CLLSGuildDonationAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_DONATION_ACK);

    /* Wider than the uint16_t results elsewhere in this header. Shared code must not narrow it:
       65536 cut to 16 bits becomes 0, which reads like a zero result. */
    int32_t m_Result = 0;
    MoneyText m_szChips;
    int64_t m_i64Gems = 0;
    MoneyText m_szTotalDonation;
    int32_t m_nDonationInitTime = 0;
};

struct CLLSGuildBonusListReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_BONUS_LIST_REQ);
};

struct CLLSGuildBonusListAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_BONUS_LIST_ACK);

    std::vector<PGUILD_BONUS_INFO> m_GuildBonusList;
};

struct CLLSGuildBonusRecvReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_BONUS_RECV_REQ);

    CLLSGuildBonusRecvReq() = default;
    /* The list is taken by value and moved, so a caller can hand over its vector with std::move
       and avoid a copy. */
    explicit CLLSGuildBonusRecvReq(std::vector<int32_t> bonusIdList)
        : m_nBonusIDList(std::move(bonusIdList)) {}

    std::vector<int32_t> m_nBonusIDList;
};

struct CLLSGuildBonusRecvAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_BONUS_RECV_ACK);

    uint16_t m_Result = 0;
    /* One amount for every bonus id in the request; the share of a single bonus cannot be read
       from it. */
    MoneyText m_wszRewardMoney;
};

struct CLLSGuildMissionInfoReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_MISSION_INFO_REQ);
};

struct CLLSGuildMissionInfoAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_MISSION_INFO_ACK);

    uint16_t m_Result = 0;
    std::vector<PGUILD_MISSION_INFO> m_vecPGuildMission;
};

struct CLLSGuildMissionContributionInfoReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_MISSION_CONTRIBUTION_INFO_REQ);

    CLLSGuildMissionContributionInfoReq() = default;
    explicit CLLSGuildMissionContributionInfoReq(int32_t guildMissionId)
        : m_nGuildMissionID(guildMissionId) {}

    int32_t m_nGuildMissionID = 0;
};

struct CLLSGuildMissionContributionInfoAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_MISSION_CONTRIBUTION_INFO_ACK);

    uint16_t m_Result = 0;
    /* The mission id is not repeated here, so a sender with several open requests has to match the
       answers itself. */
    std::vector<PGUILD_MISSION_CONTRIBUTION> m_vecPGuildMissionContribution;
};

struct CLLSGuildMissionAlarmBr final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_MISSION_ALARM_BR);

    /* The same record type as in CLLSGuildBonusListAck, but a single one, so code that handles a
       list entry can handle this too. */
    PGUILD_BONUS_INFO m_PGuildBonusInfo;
};
