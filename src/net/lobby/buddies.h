/*
 * Defines the lobby packets for star-friend gifts, betting rewards, social friends and the invite
 * event, as plain data without logic. Each struct derives from QZPacketBase and ties itself to a
 * message number through LOBBY_MESSAGE. By suffix, a Req is what the client asks, an Ack the
 * server's answer and an Nt an announcement. Two of the Acks share one number, so a number does
 * not always name a single struct. Result members start at zero, which is SUCCESS, so a fresh Ack
 * looks successful before anything has been read into it.
 */
#pragma once

#include "net/lobby/packet_type.h"
#include "net/records/friend_records.h"

struct CLLSStarFriendGiftReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_STAR_FRIEND_GIFT_REQ);

    CLLSStarFriendGiftReq() = default;
    // The first two parameters are both bool, so a call with them swapped still compiles and sets
    // the wrong flag. The text is taken by value and moved into place, so a temporary is not
    // copied.
    CLLSStarFriendGiftReq(bool isSocialFriend, bool all, int64_t usn, std::string content)
        : m_bIsSocialFriend(isSocialFriend), m_bAll(all), m_i64Usn(usn), m_szContent(std::move(content)) {}

    bool m_bIsSocialFriend = false;
    bool m_bAll = false;
    int64_t m_i64Usn = 0;
    std::string m_szContent;
};

struct CLLSStarFriendGiftAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_STAR_FRIEND_GIFT_ACK);
    // Values 0 to 6 match those in CLLSStarFriendGiftAllAck, which uses the same message number; 7
    // exists only here. Renumber the two enums together.
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_STAR_FRIEND_GIFT_ERR_INVALID = 1,
                      RET_STAR_FRIEND_GIFT_ERR_NOT_FOUND_FRIEND = 2,
                      RET_STAR_FRIEND_GIFT_ERR_NOT_GIFT_TIME = 3,
                      RET_STAR_FRIEND_GIFT_ERR_NOT_STAR_FRIEND = 4, RET_STAR_FRIEND_GIFT_ERR_NOBODY_GIFT = 5,
                      RET_STAR_FRIEND_GIFT_ERR_NOT_SOCIAL_FRIEND = 6, RET_STAR_FRIEND_GIFT_ERR_GIFT_OVER = 7);

    ResultType m_Result{};
    int32_t m_DayInitTime = 0;
    // These are FRIEND_GIFT_INFO records, while CLLSStarFriendGiftAllAck has bare int64_t values
    // under the same member name. Code written for one list does not fit the other.
    std::vector<FRIEND_GIFT_INFO> m_iDayInitFriendList;
};

struct CLLSStarFriendBettingRewardReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_STAR_FRIEND_BETTING_REWARD_REQ);

    CLLSStarFriendBettingRewardReq() = default;
    // Integers and bool convert into each other silently. Called by mistake as (500, true), this
    // stores m_bIsAll = true and m_i64USN = 1.
    CLLSStarFriendBettingRewardReq(bool isAll, int64_t usn) : m_bIsAll(isAll), m_i64USN(usn) {}

    bool m_bIsAll = false;
    int64_t m_i64USN = 0;
};

struct CLLSStarFriendBettingRewardAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_STAR_FRIEND_BETTING_REWARD_ACK);

    // The packet has one time and one amount for the whole list, so a share per entry cannot be
    // read from it.
    std::vector<int64_t> m_listUpdateUSN;
    int32_t m_nBettingRewardUpdateTime = 0;
    MoneyText m_szMoney;
};

struct CLLSApplySocialFriendReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_APPLY_SOCIAL_FRIEND_REQ);

    CLLSApplySocialFriendReq() = default;
    CLLSApplySocialFriendReq(int64_t friendUsn, std::string hashKey)
        : m_iFriendUsn(friendUsn), m_wszHashKey(std::move(hashKey)) {}

    int64_t m_iFriendUsn = 0;
    std::string m_wszHashKey;
};

struct CLLSApplySocialFriendAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_APPLY_SOCIAL_FRIEND_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_APPLY_SOCIAL_FRIEND_ACK_ERR = 1,
                      RET_APPLY_SOCIAL_FRIEND_ACK_ERR_SOCIAL_FRIEND_MAX_COUNT_OVER = 2,
                      RET_APPLY_SOCIAL_FRIEND_ACK_ERR_ALREADY_SOCIAL_FRIEND = 3,
                      RET_APPLY_SOCIAL_FRIEND_ACK_ERR_FRIEND_PROCESSING = 4,
                      RET_APPLY_SOCIAL_FRIEND_ACK_ERR_NOT_EXISTS_FRIEND = 5);

    // Nothing else in the packet says whether m_FriendInfo was filled, so test this first.
    ResultType m_Result{};
    FRIEND_INFO m_FriendInfo;
};

struct CLLSStarFriendGiftAllReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_STAR_FRIEND_GIFT_ALL_REQ);

    CLLSStarFriendGiftAllReq() = default;
    // The explicit keyword stops a plain string from turning into a packet where a packet is
    // expected.
    explicit CLLSStarFriendGiftAllReq(std::string content) : m_szContent(std::move(content)) {}

    std::string m_szContent;
};

// Travels under the number of CLLSStarFriendGiftAck, the only one of the two that the client reads.
struct CLLSStarFriendGiftAllAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_STAR_FRIEND_GIFT_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_STAR_FRIEND_GIFT_ERR_INVALID = 1,
                      RET_STAR_FRIEND_GIFT_ERR_NOT_FOUND_FRIEND = 2,
                      RET_STAR_FRIEND_GIFT_ERR_NOT_GIFT_TIME = 3,
                      RET_STAR_FRIEND_GIFT_ERR_NOT_STAR_FRIEND = 4, RET_STAR_FRIEND_GIFT_ERR_NOBODY_GIFT = 5,
                      RET_STAR_FRIEND_GIFT_ERR_NOT_SOCIAL_FRIEND = 6);

    ResultType m_Result{};
    int32_t m_DayInitTime = 0;
    std::vector<int64_t> m_iDayInitFriendList;
};

struct CLLSSocialFriendInviteEventRewardListReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SOCIAL_FRIEND_INVITE_EVENT_REWARD_LIST_REQ);
};

struct CLLSSocialFriendInviteEventRewardListAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SOCIAL_FRIEND_INVITE_EVENT_REWARD_LIST_ACK);

    std::vector<SOCIAL_FRIEND_INVITE_EVENT_REWARD> m_eventRewardList;
};

struct CLLSSocialFriendInviteListReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SOCIAL_FRIEND_INVITE_LIST_REQ);
};

struct CLLSSocialFriendInviteListAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SOCIAL_FRIEND_INVITE_LIST_ACK);

    std::vector<SOCIAL_FRIEND_INVITE_INFO> m_socialFriendInviteList;
};

struct CLLSSocialFriendInviteEventRewardNt final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SOCIAL_FRIEND_INVITE_EVENT_REWARD_NT);

    SOCIAL_FRIEND_INVITE_EVENT_REWARD m_eventReward;
    // Level and nickname travel beside the reward, so the receiver can present the friend without
    // looking the player up.
    int16_t friendLevel = 0;
    std::string friendNickName;
};

struct CLLSSocialFriendInviteEventTimeNt final : QZPacketBase {
    // The message name says ACTIVE where the struct says Time; search for both when tracing this
    // packet.
    LOBBY_MESSAGE(CLLS_SOCIAL_FRIEND_INVITE_EVENT_ACTIVE_NT);

    // The end of inviting is kept apart from the end of the event, so the two can fall at
    // different moments.
    int32_t eventStartTime = 0;
    int32_t inviteEndTime = 0;
    int32_t eventEndTime = 0;
};

struct CLLSGetStarFriendGiftAllReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_STAR_FRIEND_GIFT_ALL_REQ);

    CLLSGetStarFriendGiftAllReq() = default;
    explicit CLLSGetStarFriendGiftAllReq(std::vector<int32_t> mailIndexList)
        : m_MailIndexList(std::move(mailIndexList)) {}

    // Mail indexes are 32-bit, unlike the 64-bit user numbers in the other friend packets, and the
    // two are not interchangeable.
    std::vector<int32_t> m_MailIndexList;
};

struct CLLSGetStarFriendGiftAllAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_STAR_FRIEND_GIFT_ALL_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_STAR_FRIEND_GIFT_ALL_ACK_ERR_INVAILD = 1);

    ResultType m_Result{};
    // One total for all the mails. The answer does not list the indexes, so a sender that needs
    // them has to keep its own copy.
    MoneyText m_iTotalAddMoney;
};
