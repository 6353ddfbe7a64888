/*
 * Holds the lobby messages about a user's own account: profile texts, balances, level, tutorial,
 * unlocked games and name. Most work as a request and a reply, where the reply's ResultType is
 * nested in its struct and counts from SUCCESS at 0. A few replies carry data without a result
 * code, and some messages stand alone. Requests with fields have one constructor that fills them
 * and a default one that leaves them zero or empty.
 */
#pragma once

#include "net/lobby/packet_type.h"
#include "net/records/account_records.h"
#include "net/records/player_records.h"

struct CLLSGetUserInfoReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_INFO_REQ);

    CLLSGetUserInfoReq() = default;
    // Explicit, because a user number is a plain int64_t that would otherwise convert to a request
    // unnoticed.
    explicit CLLSGetUserInfoReq(int64_t usn) : m_usn(usn) {}

    int64_t m_usn = 0;
};

struct CLLSGetUserInfoAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_INFO_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_USER_INFO_ACK_ERR = 1,
                      RET_GET_USER_INFO_ACK_ERR_INVALID_USER = 2);

    // Value-initialised to 0, which is SUCCESS. Until the reply has been filled in, the code says
    // nothing about the outcome.
    ResultType m_Result{};
    USER_PROFILE_INFO m_UserInfo;
};

struct CLLSUpdateNoticeReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_UPDATE_NOTICE_REQ);

    CLLSUpdateNoticeReq() = default;
    // The string is taken by value and moved in, so an rvalue argument is not copied. Its length
    // is not checked here.
    explicit CLLSUpdateNoticeReq(std::string notice) : m_szNotice(std::move(notice)) {}

    std::string m_szNotice;
};

struct CLLSUpdateNoticeAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_UPDATE_NOTICE_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_UPDATE_NOTICE_ERR = 1);

    ResultType m_Result{};
};

struct CLLSUpdateAreaReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_UPDATE_AREA_REQ);

    CLLSUpdateAreaReq() = default;
    // Both arguments are strings, so a swap compiles: the area comes first, then the nation.
    CLLSUpdateAreaReq(std::string area, std::string nation)
        : m_szArea(std::move(area)), m_szNation(std::move(nation)) {}

    std::string m_szArea;
    std::string m_szNation;
};

struct CLLSUpdateAreaAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_UPDATE_AREA_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_UPDATE_AREA_ERR = 1);

    ResultType m_Result{};
};

struct CLLSGetUserInfoInDbReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_INFO_IN_DB_REQ);
};

struct CLLSGetUserInfoInDbAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_INFO_IN_DB_ACK);

    // No result code comes with these values, so a failed lookup cannot be told from the message's
    // own fields.
    MoneyText m_iTotalMoney;
    MoneyText m_iComp;
    int16_t m_sLevel = 0;
    int64_t m_iExp = 0;
};

struct CLLSUserLevelUpNt final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_USER_LEVEL_UP_NT);

    // The new level comes with the user it belongs to, so compare this number before applying the
    // level to the local player.
    int64_t m_usn = 0;
    int16_t m_sLevel = 0;
    MoneyText m_RewardMoney;
};

// Sent by the server. It has no answer.
struct CLLSTutorialRewardRq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_TUTORIAL_REWARD_RQ);

    uint8_t byTutorialType = 0;  // TUTORIAL_TYPE
    MoneyText m_iRewardMoney;
    MoneyText m_iRewardComp;
    // Experience is a plain integer while the money and comp rewards beside it are MoneyText, so
    // the three cannot be handled by one routine without conversion.
    int64_t m_iRewardExp = 0;
};

struct CLLSTutorialCompleteReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_TUTORIAL_COMPLETED_REQ);

    CLLSTutorialCompleteReq() = default;
    // Both arguments are uint8_t: CLLSTutorialCompleteReq(1, 3) is tutorial type 1 at stage 3, and
    // the reverse order would compile too.
    CLLSTutorialCompleteReq(uint8_t tutorialType, uint8_t stage)
        : m_byTutorialType(tutorialType), m_byStage(stage) {}

    uint8_t m_byTutorialType = 0;  // TUTORIAL_TYPE
    uint8_t m_byStage = 0;
};

struct CLLSTutorialCompleteAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_TUTORIAL_COMPLETED_ACK);
    // A tutorial that was already completed has its own code, 2, so a repeated request can be told
    // from an invalid one.
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_TUTORIAL_COMPLETE_ERR_INVALID = 1,
                      RET_TUTORIAL_COMPLETE_ERR_ALREADY_COMPLETE = 2);

    ResultType m_Result{};
    // Repeats the type from the request, so the reply can be matched to its tutorial. The stage is
    // not repeated.
    uint8_t m_byTutorialType = 0;  // TUTORIAL_TYPE
    MoneyText m_iRewardMoney;
    int64_t m_iRewardGem = 0;
    int32_t m_nTierLevel = 0;
    int32_t m_nRewardItemIndex = 0;
};

struct CLLSGameUnLockByGemReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GAME_UNLOCK_BY_GEM_REQ);

    CLLSGameUnLockByGemReq() = default;
    // Type and grade are both uint8_t with the wider sub type between them. Swapping the outer two
    // compiles and would ask for a different game.
    CLLSGameUnLockByGemReq(uint8_t gameType, int32_t gameSubType, uint8_t gameGrade)
        : m_byGameType(gameType), m_nGameSubType(gameSubType), m_byGameGrade(gameGrade) {}

    uint8_t m_byGameType = 0;    // GAME_TYPE
    int32_t m_nGameSubType = 0;  // The machine number.
    uint8_t m_byGameGrade = 0;   // GAME_GRADE
};

struct CLLSGameUnLockByGemAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GAME_UNLOCK_BY_GEM_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GAME_UNLOCK_BY_GEM_ERR_INVALID = 1,
                      RET_GAME_UNLOCK_BY_GEM_ERR_ALREADY_UNLOCK = 2,
                      RET_GAME_UNLOCK_BY_GEM_ERR_NOT_ENOUGH_PRICE = 3);

    ResultType m_Result{};
    // A plain integer, unlike the MoneyText amounts elsewhere in this header.
    int64_t m_iUnlockGem = 0;
};

struct CLLSGetGameUnLockListReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_GAME_UNLOCK_LIST_REQ);
};

struct CLLSGetGameUnLockListAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_GAME_UNLOCK_LIST_ACK);

    // Starts empty, and no result code comes with it, so an empty list by itself gives no reason.
    std::vector<USER_GAME_UNLOCK_INFO> m_GameUnLockList;
};

struct CLLSGetUserDailyMaxMoneyReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_DAILY_MAX_MONEY_REQ);
};

struct CLLSGetUserDailyMaxMoneyAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_DAILY_MAX_MONEY_ACK);

    MoneyText m_iDailyMaxMoney;
};

struct CLLSAIUpdateMoneyRq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_AI_UPDATE_MONEY_RQ);

    CLLSAIUpdateMoneyRq() = default;
    // The header defines no reply for this request, so the sender gets no result code to wait for.
    explicit CLLSAIUpdateMoneyRq(MoneyText updateMoney) : m_iUpdateMoney(std::move(updateMoney)) {}

    MoneyText m_iUpdateMoney;
};

struct CLLSGameFlagCompleteReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GAME_FLAG_COMPLETE_REQ);

    CLLSGameFlagCompleteReq() = default;
    explicit CLLSGameFlagCompleteReq(uint16_t gameFlag) : m_wGameFlag(gameFlag) {}

    uint16_t m_wGameFlag = 0;
};

struct CLLSGameFlagCompleteAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GAME_FLAG_COMPLETE_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_INVALID = 1, RET_ALREADY_COMPLETE = 2);

    ResultType m_Result{};
    // Repeats the flag from the request, so a reply can be tied to its flag when several are under
    // way.
    uint16_t m_wGameFlag = 0;
    std::string m_szValue1;
};

struct CLLSChangeNameReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_CHANGE_NAME_REQ);

    CLLSChangeNameReq() = default;
    explicit CLLSChangeNameReq(std::string charName) : m_szCharName(std::move(charName)) {}

    std::string m_szCharName;
};

struct CLLSChangeNameAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_CHANGE_NAME_ACK);
    // Codes 2 and 3 concern the name itself, so they can be shown to the user apart from the
    // general code 1.
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_CHANGE_NAME_ERR_INVALID = 1,
                      RET_NOT_USE_NICK_NAME = 2, RET_SHORT_NICK_NAME = 3);

    ResultType m_Result{};
    // The reply has its own copy of the name, so the client need not remember what it asked for.
    std::string m_szCharName;
};

struct CLLSBettingRangeIndexUpdateReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_BETTING_RANGE_INDEX_UPDATE_REQ);
};

struct CLLSBettingRangeIndexUpdateAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_BETTING_RANGE_INDEX_UPDATE_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_BRIU_ERR_INVALID = 1,
                      RET_BRIU_ERR_INDEX_OVER = 2);

    ResultType m_Result{};
    // The request sends no index, so the current one is learned from this field.
    uint8_t m_byBettingRangeIndex = 0;
    MoneyText m_wszUpdateRewardMoney;
};

struct CLLSRefrescashReq final : QZPacketBase {
    // The id spells REFRESH_CASH in full while the struct name does not, so search for both.
    LOBBY_MESSAGE(CLLS_REFRESH_CASH_REQ);
};

struct CLLSRefrescashAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_REFRESH_CASH_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_REFRESH_CASH_ERR_INVALID = 1);

    ResultType m_Result{};
    // Cash and gem arrive together, both as MoneyText, so one reply updates the two balances.
    MoneyText m_cash;
    MoneyText m_gem;
};

struct CLLSRefreshExpBoostReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_REFRESH_EXP_BOOST);
};

struct CLLSRefreshExpBoostAck final : QZPacketBase {
    // The request has this same id, unlike the other pairs in this header. Only the direction,
    // client or server, tells the two apart.
    LOBBY_MESSAGE(CLLS_REFRESH_EXP_BOOST);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_REFRESH_EXP_BOOST_ERR_INVALID = 1);

    ResultType m_Result{};
    int64_t boost_time = 0;
};
