/*
 * Declares the packets that list guild members and invitations and that change membership.
 * Player-side and guild-side invitations have separate pairs: the UserInvite structs are keyed by
 * guild index, the InviteSelect ones by user number. Some answers repeat the target of the request
 * and some do not, which decides what a sender has to remember. Result members come in two widths,
 * a one-byte ResultType or a plain uint16_t, so code that handles both has to accept either.
 */
#pragma once

#include "net/lobby/packet_type.h"
#include "net/records/clan_records.h"

// A notification: it comes unasked.
struct CLLSGuildMemberInfoAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_MEMBER_INFO_ACK);

    // A uint8_t tells at most 256 pages apart. The packet has no total and no end mark, so a
    // receiver cannot learn from it whether more pages follow.
    uint8_t m_bylistPage = 0;
    std::vector<PGUILD_MEMBER_INFO> m_GuildMemberInfoList;
};

struct CLLSGuildInviteInfoReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_INVITE_INFO_REQ);
};

struct CLLSGuildInviteInfoAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_INVITE_INFO_ACK);

    uint16_t m_Result = 0;
    uint8_t m_bylistPage = 0;
    std::vector<PGUILD_INVITE_INFO> m_GuildInviteInfoList;
};

struct CLLSGuildJoinReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_JOIN_REQ);

    CLLSGuildJoinReq() = default;
    // The explicit keyword keeps a bare guild index from converting into a join request.
    explicit CLLSGuildJoinReq(int32_t guildIndex) : m_nGuildIndex(guildIndex) {}

    int32_t m_nGuildIndex = 0;
};

struct CLLSGuildJoinAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_JOIN_ACK);
    // Every refusal has its own code here, so a caller can tell a level that is too low (2) from a
    // full member list (3) or a full invite list (4).
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_INVALID = 1, RET_LEVEL_NOT_ENOUGH = 2,
                      RET_MEMBER_OVERFLOW = 3, RET_INVITE_OVERFLOW = 4, RET_INVITE_REJECT_USER = 5);

    ResultType m_Result{};
    int32_t m_nGuildIndex = 0;
    uint8_t m_byIsInvite = 0;  // Common::G_INVITE_TYPE_*
};

struct CLLSGuildMemberListReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_MEMBER_LIST_REQ);

    CLLSGuildMemberListReq() = default;
    explicit CLLSGuildMemberListReq(int32_t guildIndex) : m_nGuildIndex(guildIndex) {}

    int32_t m_nGuildIndex = 0;
};

struct CLLSGuildMemberListAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_MEMBER_LIST_ACK);

    // No guild index comes with the list, so the sender has to remember which guild it asked
    // about. CLLSGuildSearchAck shares this message number but holds another record type.
    std::vector<PGUILD_MEMBER_INFO> m_GuildMemberInfoList;
};

struct CLLSGuildInviteRequestListReq final : QZPacketBase {
    // The message name lacks the word REQUEST that the struct has; search for both spellings. The
    // same holds for the answer.
    LOBBY_MESSAGE(CLLS_GUILD_INVITE_LIST_REQ);

    CLLSGuildInviteRequestListReq() = default;
    explicit CLLSGuildInviteRequestListReq(uint8_t guildInviteType) : m_byGuildInviteType(guildInviteType) {}

    uint8_t m_byGuildInviteType = 0;
};

struct CLLSGuildInviteRequestListAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_INVITE_LIST_ACK);

    std::vector<PGUILD_INVITE_INFO> m_GuildInviteInfoList;
};

struct CLLSGuildUserInviteRequestReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_USER_INVITE_REQUEST_REQ);
};

struct CLLSGuildUserInviteRequestAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_USER_INVITE_REQUEST_ACK);

    std::vector<PGUILD_INVITE_REQUEST> m_listGuildInviteRequest;
};

struct CLLSGuildUserInviteSelectReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_USER_INVITE_SELECT_REQ);

    CLLSGuildUserInviteSelectReq() = default;
    // Swapped arguments still compile: a guild index of 1000 passed as select is cut to 8 bits and
    // stored as 232 (1000 - 3 * 256).
    CLLSGuildUserInviteSelectReq(int32_t guildIndex, uint8_t select)
        : m_nGuildIndex(guildIndex), m_bySelect(select) {}

    int32_t m_nGuildIndex = 0;
    uint8_t m_bySelect = 0;
};

struct CLLSGuildUserInviteSelectAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_USER_INVITE_SELECT_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_INVALID = 1);

    ResultType m_Result{};
    // The choice that was sent is not repeated, unlike in CLLSGuildInviteSelectAck, so the sender
    // has to remember whether it accepted or refused.
    int32_t m_nGuildIndex = 0;
};

struct CLLSGuildInviteSelectReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_INVITE_SELECT_REQ);

    CLLSGuildInviteSelectReq() = default;
    // User numbers are 64-bit. A caller that keeps one in an int on the way here may lose its
    // upper half before the packet is built.
    CLLSGuildInviteSelectReq(int64_t inviteUsn, uint8_t select)
        : m_i64InviteUsn(inviteUsn), m_bySelect(select) {}

    int64_t m_i64InviteUsn = 0;
    uint8_t m_bySelect = 0;
};

struct CLLSGuildInviteSelectAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_INVITE_SELECT_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_INVALID = 1);

    // Held as a uint16_t, so compare it as a number; the enum above is one byte wide.
    uint16_t m_Result = 0;
    int32_t m_nGuildIndex = 0;
    uint8_t m_bySelect = 0;
};

struct CLLSGuildLeaveReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_LEAVE_REQ);
};

struct CLLSGuildLeaveAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_LEAVE_ACK);

    uint16_t m_Result = 0;
};

struct CLLSGuildExpellReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_EXPELL_REQ);

    CLLSGuildExpellReq() = default;
    explicit CLLSGuildExpellReq(int64_t expellUsn) : m_i64ExpellUsn(expellUsn) {}

    int64_t m_i64ExpellUsn = 0;
};

struct CLLSGuildExpellAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_EXPELL_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_INVALID = 1);

    uint16_t m_Result = 0;
    // Repeats the number from the request, so the receiver can act on the right member even when
    // several requests are open.
    int64_t m_i64ExpellUsn = 0;
};

struct CLLSGuildJobUpdateReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_JOB_UPDATE_REQ);

    CLLSGuildJobUpdateReq() = default;
    // Both parameters are integers, so the user number has to come first; in second place it would
    // be cut to 8 bits.
    CLLSGuildJobUpdateReq(int64_t jobUsn, uint8_t job) : m_i64JobUsn(jobUsn), m_byJob(job) {}

    int64_t m_i64JobUsn = 0;
    uint8_t m_byJob = 0;  // eGUILD_JOB_TYPE
};

struct CLLSGuildJobUpdateAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_JOB_UPDATE_ACK);

    uint16_t m_Result = 0;
    // User and job both come back, so the receiver can update its member entry from the answer
    // alone, once m_Result has been checked.
    int64_t m_i64JobUsn = 0;
    uint8_t m_byJob = 0;  // eGUILD_JOB_TYPE
};

struct CLLSGuildMemberFlagUpdateReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_MEMBER_FLAG_UPDATE_REQ);

    CLLSGuildMemberFlagUpdateReq() = default;
    explicit CLLSGuildMemberFlagUpdateReq(int32_t gmFlag) : m_nGMFlag(gmFlag) {}

    // Sent as one whole value, with nothing to say which part of it changed.
    int32_t m_nGMFlag = 0;
};

struct CLLSGuildMemberFlagUpdateAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_MEMBER_FLAG_UPDATE_ACK);

    uint16_t m_Result = 0;
    int32_t m_nGMFlag = 0;
};

struct CLLSGuildMemberAlarmReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_MEMBER_ALARM_REQ);
};

// A notification: it comes unasked.
struct CLLSGuildMemberAlarmAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_MEMBER_ALARM_ACK);

    // There is no result to test here, only the guild and its alarm value.
    int32_t m_nGuildIndex = 0;
    int32_t m_nGMAlarm = 0;
};
