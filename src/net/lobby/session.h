/*
 * Defines the messages that open and keep up a lobby session. A client can state its protocol
 * version, log in, and then ask for a game server; the login ack supplies the key that game
 * servers expect, so lobby login has to come first. Two keepalive pairs let either side probe the
 * other. The rest covers account linking, push registration, notices, the user count and a client
 * log message.
 */
#pragma once

#include "net/lobby/packet_type.h"

struct CLLSServerInfoReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SERVER_INFO_REQ);

    CLLSServerInfoReq() = default;
    explicit CLLSServerInfoReq(int32_t protocolVer) : m_nProtocolVer(protocolVer) {}

    int32_t m_nProtocolVer = 0;
};

struct CLLSServerInfoAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SERVER_INFO_ACK);
    // A version mismatch is the only failure this ack can report.
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0,
                      RET_CLLS_SERVER_INFO_ACK_ERR_DIFFERENT_PROTOCOLVER = 1);

    ResultType m_Result{};
};

// Sent by the server; the client answers.
struct CLLSKeepAliveReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_KEEPALIVE_REQ);
};

// Has no fields, so its arrival is the whole answer.
struct CLLSKeepAliveAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_KEEPALIVE_ACK);
};

struct CLLSLoginReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_LOGIN_REQ);

    // The struct has no constructor taking values, so a caller sets the members by name. Five of
    // the seven are strings, which would be easy to mix up as positional arguments.
    std::string m_szDeviceID;
    int32_t m_nPlatformType = 0;
    std::string m_szPlatformID;
    std::string m_szPlatformAccessToken;
    std::string m_szUDID;
    uint8_t m_byMarketType = 0;  // MARKET_TYPE
    std::string m_szClientVer;
};

struct CLLSLoginAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_LOGIN_ACK);
    // The numbers tell apart failures that call for different messages: 2, 3 and 5 concern logins
    // that clash, 4 is a database failure and 6 a full server.
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_CLLS_LOGIN_ACK_ERR_INVALID_USER = 1,
                      RET_CLLS_LOGIN_ACK_ERR_LOGIN_DUPLE_USER = 2,
                      RET_CLLS_LOGIN_ACK_ERR_DUPLE_ANOTHER_USER = 3, RET_CLLS_LOGIN_ACK_ERR_DB_FAIL = 4,
                      RET_CLLS_LOGIN_ACK_ERR_ALREADY_LOGINING = 5, RET_CLLS_LOGIN_ACK_ERR_MAX_USER = 6);

    ResultType m_Result{};
    // User numbers are 64 bits wide throughout these packets, for example as the receiver of
    // CLLSSendInboxReq; keep them in an int64_t.
    int64_t m_usn = 0;
    int32_t m_nTierLevel = 0;
    int16_t m_sLevel = 0;
    int64_t m_iExp = 0;
    MoneyText m_iMoney;
    MoneyText m_iComp;
    int64_t m_iGem = 0;
    std::string m_szEncryptKey;  // The key for logging in to game servers.
    bool m_bIsFaceBookReward = false;
    int32_t m_nServerLocalTime = 0;
    std::string m_szNotice;
    std::string m_szArea;
    // Tutorial progress comes in two forms: a stage in a byte, as here, and a plain bool for the
    // free store bonus and mileage tutorials. A stage should not be reduced to true or false.
    uint8_t m_byBlackjackTutorialCompletedStage = 0;
    uint8_t m_byRace = 0;
    uint8_t m_byGender = 0;
    int64_t m_iVorinJackpotPlayCount = 0;
    int32_t m_nLastLoginGameServerNo = 0;
    uint8_t m_byLastPlayingGameNo = 0;
    uint8_t m_bySlotTutorialCompletedStage = 0;
    bool m_bFreeStoreBonusTutorialCompleted = false;
    bool m_bMileageTutorialCompleted = false;
    uint8_t m_byBaccaratTutorialCompletedStage = 0;
    uint8_t m_byLevelItemTutorialCompletedStage = 0;
    uint8_t m_bySilverTierTutorialCompletedStage = 0;
    uint16_t m_wGameFlag = 0;
    uint8_t m_byFirstPurchase = 0;
    uint8_t m_byLastPlayingGameGrade = 0;
    int32_t m_nTotalCashPoint = 0;
    uint8_t m_bySlotMatchingIndex = 0;
    int32_t m_nGemFriendMaxIndex = 0;
    int32_t m_nGuildIndex = 0;
    MoneyText m_iUpdateRewardMoney;
    uint8_t m_bySlotRecommendIndex = 0;
    bool m_bIsNewSlot = false;
    std::string m_szNickName;
    uint8_t m_byBettingRangeIndex = 0;
    int32_t m_cumulativePaymentBuffPercent = 0;
    int32_t m_nTotalUseCash = 0;
    int64_t m_iBoostExp = 0;
    // A byte and not a bool despite its name, so it can hold values other than 0 and 1.
    uint8_t m_byIsWelcome = 0;
};

struct CLLSLinkFaceBookReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_LINK_FACE_BOOK_REQ);

    CLLSLinkFaceBookReq() = default;
    // Takes the strings by value and moves them in, so a caller that no longer needs the token can
    // pass it with std::move and avoid a copy. The id comes before the token; both are strings, so
    // a swap would compile.
    CLLSLinkFaceBookReq(int32_t platformType, std::string platformId, std::string platformAccessToken)
        : m_nPlatformType(platformType),
          m_szPlatformID(std::move(platformId)),
          m_szPlatformAccessToken(std::move(platformAccessToken)) {}

    int32_t m_nPlatformType = 0;
    std::string m_szPlatformID;
    std::string m_szPlatformAccessToken;
};

struct CLLSLinkFaceBookAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_LINK_FACE_BOOK_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0,
                      RET_CLLS_LINK_FACE_BOOK_ACK_ERR_INVALID_PLATFORM_ID = 1,
                      RET_CLLS_LINK_FACE_BOOK_ACK_ERR_LINKED_ID = 2,
                      RET_CLLS_LINK_FACE_BOOK_ACK_ERR_EXIST_PLATFORM_ID = 3);

    ResultType m_Result{};
    MoneyText m_iAddMoney;
    // Name, level and money of the linked account, kept apart from m_iAddMoney, which is the
    // amount added.
    std::string m_szLinkedNickName;
    int16_t m_sLinkedLevel = 0;
    MoneyText m_iLinkedMoney;
};

struct CLLSQuickEnterGameServerReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_QUICK_ENTER_GAME_SERVER_REQ);

    CLLSQuickEnterGameServerReq() = default;
    // The two flags are both bools, so the compiler will not notice if they are swapped: single
    // play first, tournament second.
    CLLSQuickEnterGameServerReq(uint8_t gameType, bool singlePlay, bool tournament)
        : m_byGameType(gameType), m_bSinglePlay(singlePlay), m_bTournament(tournament) {}

    uint8_t m_byGameType = 0;  // GAME_TYPE
    bool m_bSinglePlay = false;
    bool m_bTournament = false;
};

struct CLLSQuickEnterGameServerAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_QUICK_ENTER_GAME_SERVER_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_QUICK_JOIN_GAME_SERVER_ACK_ERR_INVALID = 1,
                      RET_QUICK_JOIN_GAME_SERVER_ACK_ERR_NOT_FIND_SERVER = 2,
                      RET_QUICK_JOIN_GAME_SERVER_ACK_ERR_NOT_ENOUGH_MONEY = 3,
                      RET_QUICK_JOIN_GAME_SERVER_ACK_ERR_NOT_ENTER_REQUIREMENT = 4,
                      RET_QUICK_JOIN_GAME_SERVER_ACK_ERR_NOT_ENTER_TIME = 5);

    ResultType m_Result{};
    // Only the server's number is returned, with 0 as the default, so check m_Result before using
    // it.
    int16_t m_sGameServerNo = 0;
};

// The client's own probe. It has separate ids from CLLSKeepAliveReq, so an answer to one pair
// cannot be taken for an answer to the other.
struct CLLSKeepAliveClientReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_KEEPALIVE_CLIENT_REQ);
};

struct CLLSKeepAliveClientAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_KEEPALIVE_CLIENT_ACK);
};

// No ack for this registration is defined beside it, so the sender gets no confirmation from a
// paired reply.
struct CLLSRegisterGCMKeyIDRq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_REGISTER_GCM_KEYID_RQ);

    CLLSRegisterGCMKeyIDRq() = default;
    explicit CLLSRegisterGCMKeyIDRq(std::string gcmKeyId) : m_szGCMKeyID(std::move(gcmKeyId)) {}

    std::string m_szGCMKeyID;
};

struct CLLSGMNoticeBr final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GM_NOTICE_BR);

    std::string m_szNotice;
    int32_t m_tServerDownTime = 0;
};

struct CLLSGetLobbyUserCountReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_LOBBY_USER_COUNT_REQ);
};

struct CLLSGetLobbyUserCountAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_LOBBY_USER_COUNT_ACK);

    int32_t m_iLobbyUserCount = 0;
};

// Sent by the client. It has no reply.
struct CLLSClientLogNt final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_CLIENT_LOG_NT);

    CLLSClientLogNt() = default;
    explicit CLLSClientLogNt(int32_t purchaseSignatureLength)
        : m_PurchaseSignatureLength(purchaseSignatureLength) {}

    // Carries just the length of the signature, not its text.
    int32_t m_PurchaseSignatureLength = 0;
};
