/*
 * Declares the packets for loading, creating, searching and changing a guild. The answer structs
 * do not repeat the members of their requests, so a sender has to remember what it asked. The
 * search answer borrows the number of the guild member list, which makes that number ambiguous on
 * its own.
 */
#pragma once

#include "net/lobby/packet_type.h"
#include "net/records/clan_records.h"

// Answered by CLLSGuildInfoAck.
struct CLLSGuildLoadReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_LOAD_REQ);

    CLLSGuildLoadReq() = default;
    CLLSGuildLoadReq(uint8_t guildLoadType, int32_t guildIndex, bool onlyGuildInfo)
        : m_byGuildLoadType(guildLoadType), m_nGuildIndex(guildIndex), m_bOnlyGuildInfo(onlyGuildInfo) {}

    uint8_t m_byGuildLoadType = 0;  // eGUILD_LOAD_TYPE
    int32_t m_nGuildIndex = 0;
    bool m_bOnlyGuildInfo = false;
};

struct CLLSGuildInfoAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_INFO_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_INVALID = 1, RET_GUILD_NOT_EXIST = 2);

    ResultType m_Result{};
    PGUILD_INFO m_GuildInfo;
    bool m_IsRemainGuildMission = false;
};

struct CLLSGuildCreateReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_CREATE_REQ);

    // There is no value constructor, so a sender sets the members one by one. Whatever it skips
    // stays zero or empty.
    std::string m_szGuildName;
    int16_t m_sSimbol = 0;
    uint8_t m_byIsInvite = 0;  // Common::G_INVITE_TYPE_*
    int32_t m_nConditionUserLevel = 0;
    uint8_t m_byGuildGuard = 0;
};

struct CLLSGuildCreateAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_CREATE_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_INVALID = 1, RET_NOT_ENOUGH_GEM = 2,
                      RET_GUILD_NAME_DUPLICATION = 3, RET_GUILD_NOT_USE_GUILDNAME = 4);

    ResultType m_Result{};
    // Starts at 0, so take it for a guild index only once m_Result has been checked.
    int32_t m_nGuildIndex = 0;
};

struct CLLSGuildSearchReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_SEARCH_REQ);

    uint8_t m_bySearchType = 0;
    int32_t m_nGuildLevel = 0;
    int32_t m_nGuildRank = 0;
    uint8_t m_byIsInvite = 0;  // Common::G_INVITE_TYPE_*
    std::string m_wszSearchName;
    bool m_isMaxMember = false;
};

// Travels under the member list's number, not under CLLS_GUILD_SEARCH_ACK.
struct CLLSGuildSearchAck final : QZPacketBase {
    // CLLSGuildMemberListAck uses this number too, with PGUILD_MEMBER_INFO records. The number
    // cannot tell the two apart; the reader has to know which request is waiting.
    LOBBY_MESSAGE(CLLS_GUILD_MEMBER_LIST_ACK);

    std::vector<PGUILD_SMALL_INFO> m_GuildInfoList;
};

struct CLLSGuildUpdateReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_UPDATE_REQ);

    CLLSGuildUpdateReq() = default;
    // The four integer parameters convert silently between widths. With the second and third
    // swapped, a level of 300 lands in a uint8_t and is stored as 44 (300 - 256).
    CLLSGuildUpdateReq(int16_t simbol, uint8_t isInvite, int32_t conditionUserLevel, uint8_t guildGuard)
        : m_sSimbol(simbol),
          m_byIsInvite(isInvite),
          m_nConditionUserLevel(conditionUserLevel),
          m_byGuildGuard(guildGuard) {}

    int16_t m_sSimbol = 0;
    uint8_t m_byIsInvite = 0;  // Common::G_INVITE_TYPE_*
    int32_t m_nConditionUserLevel = 0;
    uint8_t m_byGuildGuard = 0;
};

struct CLLSGuildUpdateAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_UPDATE_ACK);

    // A raw 16-bit number, not a one-byte ResultType as in CLLSGuildCreateAck. The settings do not
    // come back with it, so the sender needs its own copy to show the new state.
    uint16_t m_Result = 0;
};

// A notification: it comes unasked.
struct CLLSGuildIdUpdateAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_ID_UPDATE_ACK);

    PGUILD_INFO m_PGuildInfo;
    uint8_t m_UpdateType = 0;  // GuildUpdateType
};
