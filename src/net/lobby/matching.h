/*
 * Defines the messages for slot matching: the player's own profile, the wanted partner's criteria,
 * starting or cancelling a match, and inviting a friend. Most exchanges are a client request
 * followed by a server ack. A friend invitation runs both ways: a client asks with
 * CLLSStartSlotMatchingTogetherFriendReq, while CLLSInviteSlotMatchingReq comes from the server
 * and is answered by a client. Result codes belong to their own struct, so the same number can
 * mean different things in two acks.
 */
#pragma once

#include "net/lobby/packet_type.h"
#include "net/records/friend_records.h"
#include "net/records/player_records.h"

struct CLLSGetSlotMatchingProfileInfoReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_SLOT_MATCHING_PROFILE_INFO_REQ);
};

struct CLLSGetSlotMatchingProfileInfoAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_SLOT_MATCHING_PROFILE_INFO_ACK);

    SLOT_USER_MATCHING_INFO m_MatchingInfo;
};

struct CLLSUpdateSlotMatchingProfileInfoReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_UPDATE_SLOT_MATCHING_PROFILE_INFO_REQ);

    CLLSUpdateSlotMatchingProfileInfoReq() = default;
    CLLSUpdateSlotMatchingProfileInfoReq(uint8_t gender, uint16_t yearofBirth)
        : m_byGender(gender), m_sYearofBirth(yearofBirth) {}

    uint8_t m_byGender = 0;
    // Sixteen bits wide, so a full year such as 1990 fits.
    uint16_t m_sYearofBirth = 0;
};

struct CLLSUpdateSlotMatchingProfileInfoAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_UPDATE_SLOT_MATCHING_PROFILE_INFO_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_UPDATE_SLOT_MATCHING_PROFILE_INFO_INVALID = 1);

    ResultType m_Result{};
};

struct CLLSUpdateSlotMatchingInfoReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_UPDATE_SLOT_MATCHING_INFO_REQ);

    CLLSUpdateSlotMatchingInfoReq() = default;
    // All three values are bytes and must lie between 0 and 255. A full year does not fit: 1990
    // would be stored as 198, the remainder after dividing by 256.
    CLLSUpdateSlotMatchingInfoReq(uint8_t targetGender, uint8_t targetMinYear, uint8_t targetMaxYear)
        : m_byTargetGender(targetGender),
          m_byTargetMinYear(targetMinYear),
          m_byTargetMaxYear(targetMaxYear) {}

    uint8_t m_byTargetGender = 0;
    uint8_t m_byTargetMinYear = 0;
    uint8_t m_byTargetMaxYear = 0;
};

struct CLLSUpdateSlotMatchingInfoAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_UPDATE_SLOT_MATCHING_INFO_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_UPDATE_SLOT_MATCHING_INFO_INVALID = 1);

    ResultType m_Result{};
};

struct CLLSStartSlotMatchingReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_START_SLOT_MATCHING_REQ);

    CLLSStartSlotMatchingReq() = default;
    // Explicit, so that a bare integer is not silently turned into a packet.
    explicit CLLSStartSlotMatchingReq(int32_t gameNo) : m_nGameNo(gameNo) {}

    int32_t m_nGameNo = 0;
};

struct CLLSStartSlotMatchingAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_START_SLOT_MATCHING_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_START_SLOT_MATCHING_INVALID = 1);

    ResultType m_Result{};
    // The server, room and game numbers start at 0 and have no separate marker for "not set", so
    // m_Result is what tells whether they mean anything.
    int16_t m_sGameServerNo = 0;
    int16_t m_sRoomNo = 0;
    int32_t m_nGameNo = 0;
};

struct CLLSGetSlotMatchingUserListReq final : QZPacketBase {
    // The message id is spelled with MATCHINGING, here and in the ack, so a search for the
    // struct's spelling will not find it.
    LOBBY_MESSAGE(CLLS_GET_SLOT_MATCHINGING_USER_LIST_REQ);
};

struct CLLSGetSlotMatchingUserListAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_SLOT_MATCHINGING_USER_LIST_ACK);

    // There is no result code beside the list, so an empty vector is the only sign this packet
    // gives that no users were returned.
    std::vector<USER_PROFILE_LIST_INFO> m_UserList;
};

struct CLLSStartSlotMatchingTogetherFriendReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_START_SLOT_MATCHING_TOGETHER_FRIEND_REQ);

    CLLSStartSlotMatchingTogetherFriendReq() = default;
    // Both arguments are integers, so swapping them still compiles; the 64-bit user number comes
    // first and the game number second.
    CLLSStartSlotMatchingTogetherFriendReq(int64_t inviteFriendUsn, int32_t gameNo)
        : m_iInviteFriendUsn(inviteFriendUsn), m_nGameNo(gameNo) {}

    int64_t m_iInviteFriendUsn = 0;
    int32_t m_nGameNo = 0;
};

struct CLLSStartSlotMatchingTogetherFriendAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_START_SLOT_MATCHING_TOGETHER_FRIEND_ACK);
    // Keeps a friend's refusal (2) and an invitation already made (3) apart from a plain invalid
    // request (1), so the caller can react to each differently.
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_START_SLOT_MATCHING_TOGETHER_FRIEND_INVALID = 1,
                      RET_START_SLOT_MATCHING_TOGETHER_FRIEND_INVITE_REJECT = 2,
                      RET_START_SLOT_MATCHING_TOGETHER_FRIEND_ALREADY_INVITEED = 3);

    ResultType m_Result{};
};

// Sent by the server; the client answers.
struct CLLSInviteSlotMatchingReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_INVITE_SLOT_MATCHING_REQ);

    int64_t m_usn = 0;
    std::string m_szNickName;
    int32_t m_nGameNo = 0;
};

struct CLLSInviteSlotMatchingAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_INVITE_SLOT_MATCHING_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_INVITE_SLOT_MATCHING_INVALID = 1,
                      RET_INVITE_SLOT_MATCHING_INVITE_REJECT = 2);

    CLLSInviteSlotMatchingAck() = default;
    // Gives the client's answer to CLLSInviteSlotMatchingReq, so the result is chosen by the
    // client here and not by the server.
    CLLSInviteSlotMatchingAck(ResultType result, int64_t inviteFriendUsn)
        : m_Result(result), m_iInviteFriendUsn(inviteFriendUsn) {}

    ResultType m_Result{};
    int64_t m_iInviteFriendUsn = 0;
};

struct CLLSInviteSlotMatchingNT final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_INVITE_SLOT_MATCHING_NT);
    // Knows only success and invalid. Unlike CLLSInviteSlotMatchingAck it has no code for a
    // rejected invitation.
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_INVITE_SLOT_MATCHING_INVALID = 1);

    ResultType m_Result{};
};

struct CLLSSlotMatchingCancelReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SLOT_MATCHING_CANCEL_REQ);
};

struct CLLSSlotMatchingCancelAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SLOT_MATCHING_CANCEL_ACK);
    // A cancel can be refused, so the request alone does not prove that matching has stopped; wait
    // for SUCCESS.
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_SLOT_MATCHING_CANCEL_INVALID = 1);

    ResultType m_Result{};
};
