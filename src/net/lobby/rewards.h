/*
 * Defines the messages for claiming free chips, bonuses and one-time gifts. Claims follow one
 * pattern: the client sends a request that is mostly empty, and the server answers with a result,
 * often with the amount granted and the next time. The client never names an amount, so it has to
 * take it from the ack. CLLSGetUserDailyInfoAck stands apart: it grants nothing and reports the
 * state of several of these rewards at once.
 */
#pragma once

#include "net/lobby/packet_type.h"

struct CLLSFreeChargeReq final : QZPacketBase {
    /* The message id contains GET although the struct name does not; the ack follows the same
       pattern. */
    LOBBY_MESSAGE(CLLS_GET_FREE_CHARGE_REQ);

    CLLSFreeChargeReq() = default;
    explicit CLLSFreeChargeReq(bool isUseComp) : m_bIsUseComp(isUseComp) {}

    /* False by default, so comp is used only when the caller asks for it. */
    bool m_bIsUseComp = false;
};

struct CLLSFreeChargeAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_FREE_CHARGE_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_FREE_CHARGE_ERR_INVALID = 1);

    ResultType m_Result{};
    int32_t m_nCurrentFreeChargeCount = 0;
    int32_t m_NextTime = 0;
    MoneyText m_iAddMoney;
    /* Comes back beside the added money, so a client keeping its own balances has two of them to
       adjust after one claim. */
    MoneyText m_iUseComp;
};

struct CLLSAdsChageReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_ADS_CHARGE_REQ);
};

struct CLLSAdsChageAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_ADS_CHARGE_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_ADS_CHARGE_ERR_INVALID = 1);

    ResultType m_Result{};
    /* Has the same type as m_tAdsNextTime in CLLSGetUserDailyInfoAck, so a client can replace the
       value it got there after each claim. */
    int32_t m_NextTime = 0;
    MoneyText m_iAddMoney;
};

struct CLLSGetDailyBonusReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_DAILY_BONUS_REQ);
};

struct CLLSGetDailyBonusAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_DAILY_BONUS_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_DAILY_BONUS_ERR_INVALID = 1);

    ResultType m_Result{};
    int16_t m_sWheelRewardNo = 0;
    /* The wheel's own reward and the total are separate amounts; adding them together would count
       the wheel twice if the total already includes it, so treat them as distinct figures. */
    MoneyText m_iAddWheelReward;
    MoneyText m_iAddTotalWheelReward;
};

struct CLLSGetAllinFreeChargeReq final : QZPacketBase {
    /* Not the same exchange as CLLSAllinRewardReq further down, which has another message id and
       can also answer that the reward was already given. */
    LOBBY_MESSAGE(CLLS_GET_ALLIN_FREE_CHARGE_REQ);
};

struct CLLSGetAllinFreeChargeAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_ALLIN_FREE_CHARGE_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_ALLIN_FREE_CHARGE_ERR_INVALID = 1);

    ResultType m_Result{};
    MoneyText m_iAddMoney;
};

struct CLLSGetUserDailyInfoReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_DAILY_INFO_REQ);
};

struct CLLSGetUserDailyInfoAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_DAILY_INFO_ACK);

    /* There is no result code in this packet, and a default one holds zeros and false throughout.
       Such a packet looks the same as a real answer with nothing set, so do not use the values
       before the server's answer has arrived. */
    int32_t m_tAdsNextTime = 0;
    bool m_bDailyBonus = false;
    int32_t m_tQuestResetNextTime = 0;
    int32_t m_tFreeStoreBonusNextTime = 0;
    int32_t m_tNextDailyBonusTime = 0;
    bool m_bDailyMileage = false;
    int32_t m_nLikeCount = 0;
    int32_t m_nDrinkCount = 0;
    int32_t m_nEmoticonCount = 0;
    bool m_bDailyGemReward = false;
    /* Only a byte wide, and separate from the bool before it, so index 0 should not be taken to
       mean that no reward exists. */
    uint8_t m_byDailyGemRewardIndex = 0;
    int32_t m_tLastReviewRewardTime = 0;
};

struct CLLSGetTimeBonusReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_TIME_BONUS_REQ);
};

struct CLLSGetTimeBonusAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_TIME_BONUS_ACK);
    /* Being too early has its own code (2), which lets a client tell a claim made before its time
       from an invalid one. */
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_TIME_BONUS_ERR_INVALID = 1,
                      RET_GET_TIME_BONUS_ERR_NOT_REWARD_TIME = 2);

    ResultType m_Result{};
    int32_t m_NextTime = 0;
    MoneyText m_iAddMoney;
};

struct CLLSGetFreeStoreBonusReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_FREE_STORE_BONUS_REQ);
};

struct CLLSGetFreeStoreBonusAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_FREE_STORE_BONUS_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_FREE_STORE_BONUS_ERR_INVALID = 1,
                      RET_GET_FREE_STORE_BONUS_ERR_NOT_REWARD_TIME = 2);

    ResultType m_Result{};
    /* The counterpart of m_tFreeStoreBonusNextTime in CLLSGetUserDailyInfoAck, with the same
       32-bit type. */
    int32_t m_NextTime = 0;
    MoneyText m_iAddMoney;
};

struct CLLSGetDailyMileageReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_DAILY_MILEAGE_REQ);
};

struct CLLSGetDailyMileageAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_DAILY_MILEAGE_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_DAILY_MILEAGE_ERR_INVALID = 1);

    ResultType m_Result{};
    MoneyText m_iMileageMoney;
};

struct CLLSDailyGemRewardReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_DAILY_GEM_REWARD_REQ);
};

struct CLLSDailyGemRewardAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_DAILY_GEM_REWARD_ACK);
    /* A second claim is reported as 2, not as 1, so a repeated request can be handled without
       treating it as an error in the request. */
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_DAILY_GEM_REWARD_ERR_INVALID = 1,
                      RET_DAILY_GEM_REWARD_ERR_ALREADY_REWARDED = 2);

    ResultType m_Result{};
    /* Gems are a plain int64_t starting at 0, unlike money amounts, which are MoneyText. */
    int64_t m_iRewardGem = 0;
};

struct CLLSGetInGameNoticeGiftReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_INGAME_NOTICE_GIFT_REQ);

    CLLSGetInGameNoticeGiftReq() = default;
    explicit CLLSGetInGameNoticeGiftReq(int32_t giftIndex) : nGiftIndex(giftIndex) {}

    /* Selects the gift being claimed. The ack does not repeat it and holds no amount, so the
       caller must keep the index until the answer comes. */
    int32_t nGiftIndex = 0;
};

struct CLLSGetInGameNoticeGiftAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_INGAME_NOTICE_GIFT_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_INGAME_NOTICE_GIFT_INVALID = 1,
                      RET_GET_INGAME_NOTICE_GIFT_ALREADY_REWARDED = 2);

    ResultType m_Result{};
};

struct CLLSReviewRewardReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_REVIEW_REWARD_REQ);
};

struct CLLSReviewRewardAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_REVIEW_REWARD_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_REVIEW_REWARD_INVALID = 1,
                      RET_REVIEW_REWARD_ALREADY_REWARDED = 2);

    ResultType m_Result{};
    int64_t m_iGem = 0;
};

struct CLLSAllinRewardReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_ALLIN_REWARD_REQ);
};

struct CLLSAllinRewardAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_ALLIN_REWARD_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_ALLIN_REWARD_INVALID = 1,
                      RET_ALLIN_REWARD_ALREADY_REWARDED = 2);

    ResultType m_Result{};
    MoneyText m_iRewardMoney;
};

struct CLLSUpdateRewardReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_UPDATE_REWARD_REQ);
};

struct CLLSUpdateRewardAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_UPDATE_REWARD_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_UPDATE_REWARD_ERR_INVALID = 1,
                      RET_UPDATE_REWARD_ERR_ALREADY_REWARDED = 2);

    ResultType m_Result{};
    /* CLLSLoginAck has a member of the same name, so this figure reaches the client by two
       packets. */
    MoneyText m_iUpdateRewardMoney;
};

struct CLLSGetWelcomeBonusReq final : QZPacketBase {
    /* Request and ack use the same message id, unlike the other pairs here. The id alone therefore
       does not tell which struct a packet holds; the direction it travels does. */
    LOBBY_MESSAGE(CLLS_GET_WELCOME_BONUS);
};

struct CLLSGetWelcomeBonusAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_WELCOME_BONUS);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_WELCOME_BONUS_ERR_INVALID = 1,
                      RET_GET_WELCOME_BONUS_ERR_GET_ALREADY = 2);

    ResultType m_Result{};
    MoneyText m_cash;
    int64_t m_gem = 0;
    /* A 64-bit value, while the next-time members of the other acks are 32 bits; storing it in one
       of those would cut off large values. */
    int64_t boost_time = 0;
};
