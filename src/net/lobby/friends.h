/*
 * Declares the packets for the friend list, for applying, accepting and deleting, for joining a
 * friend's game and for login notices. The list arrives in several answers that the receiver has
 * to put together. Later notices name a friend by user number or bring a full FRIEND_INFO, so they
 * can be applied to the list already built. Requests that act on several friends take a vector,
 * and their answers split the outcome into separate lists. Zero is SUCCESS in each result enum
 * here.
 */
#pragma once

#include "net/lobby/packet_type.h"
#include "net/records/friend_records.h"
#include "net/records/player_records.h"

struct CLLSGetFollowListReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_FOLLOW_LIST_REQ);
};

// One page of the friend list; a request is answered by several.
struct CLLSGetFollowListAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_FOLLOW_LIST_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_FOLLOW_LIST_ACK_ERR = 1);

    ResultType m_Result{};
    MoneyText m_iStarFriendContributionMoney;
    // Append this to what earlier pages brought instead of replacing it. With three pages, the
    // friends of the first two are kept and the list is complete after the third, the one whose
    // isEnd is 255.
    std::vector<FRIEND_INFO> m_FollowListInfo;
    uint8_t isEnd = 0;  // 255 on the last page.
};

struct CLLSApplyFriendReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_APPLY_FRIEND_REQ);

    // There is no value constructor: the sender fills in the target's number and the other members
    // one by one, and those left out stay at their defaults.
    int64_t m_iFriendUsn = 0;
    uint16_t m_wLevel = 0;
    int32_t m_nTierLevel = 0;
    CHARACTER_INFO m_CharInfo;
    std::string m_szNickName;
    MoneyText m_iMoney;
};

struct CLLSApplyFriendAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_APPLY_FRIEND_ACK);
    // Limits appear twice: 6 and 7, then 9 and 10 with MY in the name. A message for the player
    // has to keep the two pairs apart, since they point to different lists being full.
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_APPLY_FRIEND_ACK_ERR = 1,
                      RET_APPLY_FRIEND_ACK_ERR_NOT_FIND_FRIEND_INFO = 2,
                      RET_APPLY_FRIEND_ACK_ERR_ALREADY_FRIEND = 3, RET_APPLY_FRIEND_ACK_ERR_ALREADY_APPLY = 4,
                      RET_APPLY_FRIEND_ACK_ERR_ALREADY_STAR_FRIEND = 5,
                      RET_APPLY_FRIEND_ACK_ERR_STAR_FRIEND_MAX_COUNT_OVER = 6,
                      RET_APPLY_FRIEND_ACK_ERR_FRIEND_MAX_COUNT_OVER = 7,
                      RET_APPLY_FRIEND_ACK_ERR_ALREADY_SOCIAL_FRIEND = 8,
                      RET_APPLY_FRIEND_ACK_ERR_MY_STAR_FRIEND_MAX_COUNT_OVER = 9,
                      RET_APPLY_FRIEND_ACK_ERR_MY_FRIEND_MAX_COUNT_OVER = 10);

    ResultType m_Result{};
    FRIEND_INFO m_FriendInfo;
};

struct CLLSDeleteFriendReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_DELETE_FRIEND_REQ);

    CLLSDeleteFriendReq() = default;
    // The explicit keyword keeps a vector of user numbers from becoming a delete request by
    // accident. This matters because CLLSAcceptFriendReq is built from the same vector type.
    explicit CLLSDeleteFriendReq(std::vector<int64_t> deleteFriendList)
        : m_iDeleteFriendList(std::move(deleteFriendList)) {}

    std::vector<int64_t> m_iDeleteFriendList;
};

struct CLLSDeleteFriendAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_DELETE_FRIEND_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_DELETE_FRIEND_ACK_ERR = 1,
                      RET_DELETE_FRIEND_ACK_ERR_NOT_FRIEND = 2,
                      RET_DELETE_FRIEND_ACK_ERR_INCORRECT_STATE = 3);

    ResultType m_Result{};
    // The answer has two lists where the request had one, so a handler has to go through both
    // rather than reuse the list it sent.
    std::vector<int64_t> m_i64DeleteList;
    std::vector<int64_t> m_i64FriendList;
};

struct CLLSAcceptFriendReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_ACCEPT_FRIEND_REQ);

    CLLSAcceptFriendReq() = default;
    explicit CLLSAcceptFriendReq(std::vector<int64_t> friendList) : m_iFriendList(std::move(friendList)) {}

    std::vector<int64_t> m_iFriendList;
};

struct CLLSAcceptFriendAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_ACCEPT_FRIEND_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_ACCEPT_FRIEND_ACK_ERR = 1,
                      RET_ACCEPT_FRIEND_ACK_ERR_ALREADY_FRIEND = 2,
                      RET_ACCEPT_FRIEND_ACK_ERR_ALREADY_BEST_FRIEND = 3,
                      RET_ACCEPT_FRIEND_ACK_ERR_MAX_STAR_FRIEND = 4,
                      RET_ACCEPT_FRIEND_ACK_ERR_MAX_FRIEND = 5);

    // One result covers the whole batch; there is no code per friend, only the two lists that
    // follow.
    ResultType m_Result{};
    std::vector<int64_t> m_i64FriendList;
    // Kept apart from m_i64FriendList, so a handler that reads only one of the lists misses the
    // friends in the other.
    std::vector<int64_t> m_i64StarFriendList;
    int32_t m_nDayInitTime = 0;
};

struct CLLSFollowPlayTogetherReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_FOLLOW_PLAY_TOGETHER_REQ);

    CLLSFollowPlayTogetherReq() = default;
    explicit CLLSFollowPlayTogetherReq(int64_t followUsn) : m_iFollowUsn(followUsn) {}

    int64_t m_iFollowUsn = 0;
};

struct CLLSFollowPlayTogetherAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_FOLLOW_PLAY_TOGETHER_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_FOLLOW_PLAY_TOGETHER_ACK_ERR_INVALID = 1,
                      RET_FOLLOW_PLAY_TOGETHER_ACK_ERR_NOT_FIND_FOLLOWER = 2,
                      RET_FOLLOW_PLAY_TOGETHER_ACK_ERR_NOT_PLAY_GAME = 3,
                      RET_FOLLOW_PLAY_TOGETHER_ACK_ERR_GAMEROOM_FULL = 4);

    ResultType m_Result{};
    // Only a game server number comes back, with no room, in contrast to CLLSUserInviteBr, which
    // names both.
    int16_t m_sGameServerNo = 0;
};

struct CLLSUserInviteBr final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_USER_INVITE_BR);

    int64_t m_usn = 0;
    std::string m_szNickName;
    // Server, game type, machine and room together describe where the invitation leads, so the
    // receiver needs no further request to know the place.
    int16_t m_sGameServerNo = 0;
    uint8_t m_byGameType = 0;    // GAME_TYPE
    int32_t m_nGameSubType = 0;  // The machine number.
    int16_t m_sRoomNo = 0;
    uint8_t m_byInviteType = 0;  // GAME_INVITE_TYPE
    uint8_t m_byGameGrade = 0;   // GAME_GRADE
};

struct CLLSGetLoginUserListReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_LOGIN_USER_LIST_REQ);

    CLLSGetLoginUserListReq() = default;
    // The page is 16-bit. A larger int is narrowed silently: 40000 would become -25536 on the
    // usual platforms.
    explicit CLLSGetLoginUserListReq(int16_t page) : m_nPage(page) {}

    int16_t m_nPage = 0;
};

struct CLLSGetLoginUserListAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_LOGIN_USER_LIST_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_USER_NOT_FIND_ERR = 1);

    ResultType m_Result{};
    // The page number is not repeated in the answer, so the sender has to remember which page this
    // list belongs to.
    std::vector<USER_PROFILE_LIST_INFO> m_LoginUserList;
};

// A notification: it comes unasked.
struct CLLSFriendInfoUpdateAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_FRIEND_INFO_UPDATE_ACK);

    // A full record rather than a change to one, so the receiver can overwrite the entry it holds.
    FRIEND_INFO m_FriendInfo;
};

struct CLLSFriendLoginStateUpdateNt final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_FRIEND_LOGIN_STATE_UPDATE_NT);

    // Only the number and the state are sent, so the friend has to be known already for this to be
    // shown with a name.
    int64_t m_iFriendUsn = 0;
    uint8_t m_byLoginState = 0;  // FRIEND_LOGIN_STATE
};

struct CLLSIncreaseMaxStarFriendCountByGemReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_INCREASE_MAX_STAR_FRIEND_COUNT_BY_GEM_REQ);

    CLLSIncreaseMaxStarFriendCountByGemReq() = default;
    // The argument is an index and not a count of places or an amount of gems; the gems used come
    // back in the answer.
    explicit CLLSIncreaseMaxStarFriendCountByGemReq(int32_t gemFriendMaxIndex)
        : m_nGemFriendMaxIndex(gemFriendMaxIndex) {}

    int32_t m_nGemFriendMaxIndex = 0;
};

struct CLLSIncreaseMaxStarFriendCountByGemAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_INCREASE_MAX_STAR_FRIEND_COUNT_BY_GEM_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_INVALID = 1, RET_NOT_ENOUGH_GEM = 2,
                      RET_OVER_MAX_STAR_FRIEND = 3);

    ResultType m_Result{};
    // Starts at 0, so deduct it only after m_Result has been checked. The index from the request
    // is not repeated.
    int64_t m_i64UseGem = 0;
};

// A notification: it comes unasked.
struct CLLSUserInviteAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_USER_INVITE_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_USER_INVITE_ERR_FRIEND_NOT_CONNECT = 1);

    // The result is the only content: it does not say which friend was invited, so the receiver
    // cannot name one from this packet.
    ResultType m_Result{};
};
