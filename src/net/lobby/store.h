/*
 * Holds the data of the lobby messages for store purchases, limited products, gem spending and
 * paired offers. For a purchase, CLLSCreateDeveloperPayloadReq names the product and offer, its
 * Ack returns a payload string, and CLLSBuyItemReq has a member for that payload beside the
 * receipt data. The offer notices push an A and a B product, and CLLSUserOfferInfoReq asks for
 * such a pair by offer type. The structs check nothing themselves, so a reader must look at
 * m_Result, where there is one, before using the rest of an Ack.
 */
#pragma once

#include "net/lobby/packet_type.h"
#include "net/records/account_records.h"

struct CLLSCreateDeveloperPayloadReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_CREATE_DEVELOPER_PAYLOAD_REQ);

    std::string m_szProductId;
    uint8_t m_byOfferStep = 0;
    uint8_t m_byOfferNumber = 0;
    uint8_t m_byOfferSubType = 0;
    uint8_t m_byGameNO = 0;
    MoneyText m_iAddMoney;
};

struct CLLSCreateDeveloperPayloadAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_CREATE_DEVELOPER_PAYLOAD_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_CREATE_DEVELOPER_PAYLOAD_ACK_ERR_FAIL = 1,
                      RET_CREATE_DEVELOPER_PAYLOAD_ACK_ERR_CANNOT_BUY_ITEM_MORE = 2);

    // Value-initialised to 0, which is SUCCESS, so a fresh Ack looks like a success until a
    // received message fills it.
    ResultType m_Result{};
    std::string m_szDeveloperPayload;
};

struct CLLSBuyItemReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_BUY_ITEM_REQ);

    uint8_t m_byMarketType = 0;  // MARKET_TYPE
    std::string m_szOrderId;
    std::string m_szPackageName;
    std::string m_szProductId;
    std::string m_szPurchaseTime;
    std::string m_szPurchaseState;
    std::string m_szDeveloperPayload;
    std::string m_szPurchaseToken;
    std::string m_szPurchaseSignature;
    // These last five members have the same names and types as in CLLSCreateDeveloperPayloadReq,
    // so both requests can describe the same offer.
    uint8_t m_byOfferStep = 0;
    uint8_t m_byOfferNumber = 0;
    uint8_t m_byOfferSubType = 0;
    uint8_t m_byGameNO = 0;
    MoneyText m_iAddMoney;
};

struct CLLSBuyItemAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_BUY_ITEM_ACK);
    // CANNOT_BUY_ITEM_MORE is 3 here but 2 in CLLSCreateDeveloperPayloadAck, so raw numbers cannot
    // be compared between the two Acks.
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_BUY_ITEM_ACK_ERR_INVALID = 1,
                      RET_BUY_ITEM_ACK_ERR_ALREADY_BUY_ITEM = 2,
                      RET_BUY_ITEM_ACK_ERR_CANNOT_BUY_ITEM_MORE = 3,
                      RET_BUY_ITEM_ACK_ERR_LIMIT_TIME_OVER = 4);

    ResultType m_Result{};
    uint8_t m_byRewardType = 0;
    MoneyText m_iAddMoney;
    int64_t m_iAddGem = 0;
    int32_t m_nTotalCashPoint = 0;
    int32_t m_cumulativePaymentBuffPercent = 0;
    int32_t m_nTotalUseCash = 0;
    std::vector<int32_t> m_itemList;
};

struct CLLSGetOnlyOnePurchaseListReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_ONLYONE_PURCHASELIST_REQ);
};

struct CLLSGetOnlyOnePurchaseListAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_ONLYONE_PURCHASELIST_ACK);

    // The elements are records, not bare ids as the name suggests; the id is the m_szProductId of
    // each.
    std::vector<ONLYONE_PURCHASE_INFO> m_ProductIDList;
};

struct CLLSLimitTimeItemListReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_LIMIT_TIME_ITEM_LIST_REQ);
};

struct CLLSLimitTimeItemListAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_LIMIT_TIME_ITEM_LIST_ACK);

    std::vector<LIMIT_TIME_ITEM_INFO> m_LimitTimeItemList;
};

// Sent by the client. It has no reply.
struct CLLSVipMallEnterNt final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_VIP_MALL_ENTER_NT);
};

struct CLLSBuyMegaSpinFromGemReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_BUY_MEGA_SPIN_FROM_GEM_REQ);

    CLLSBuyMegaSpinFromGemReq() = default;
    // Both parameters are uint8_t, so swapped arguments compile without an error: the game number
    // comes first, the selection second.
    CLLSBuyMegaSpinFromGemReq(uint8_t gameNo, uint8_t select) : m_byGameNO(gameNo), m_bySelect(select) {}

    uint8_t m_byGameNO = 0;
    uint8_t m_bySelect = 0;
};

struct CLLSBuyMegaSpinFromGemAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_BUY_MEGA_SPIN_FROM_GEM_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, NOT_ENOUGH_GEM = 1, INVALID = 2);

    ResultType m_Result{};
    MoneyText m_iAddMoney;
    int64_t own_gem = 0;
};

// This struct, CLLSOfferHotNt and CLLSOfferVorinNt have identical members and differ in their
// message id, so the type is what tells the offers apart. A member added to one does not reach the
// other two.
struct CLLSOfferSpecialNt final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_OFFER_SPECIAL_NT);

    std::string m_AProductId;
    MoneyText m_AChip;
    int32_t m_APrice = 0;
    std::string m_ARate;
    std::string m_BProductId;
    MoneyText m_BChip;
    int32_t m_BPrice = 0;
    std::string m_BRate;
};

struct CLLSOfferHotNt final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_OFFER_HOT_NT);

    std::string m_AProductId;
    MoneyText m_AChip;
    int32_t m_APrice = 0;
    std::string m_ARate;
    std::string m_BProductId;
    MoneyText m_BChip;
    int32_t m_BPrice = 0;
    std::string m_BRate;
};

struct CLLSOfferVorinNt final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_OFFER_VORIN_NT);

    std::string m_AProductId;
    MoneyText m_AChip;
    int32_t m_APrice = 0;
    std::string m_ARate;
    std::string m_BProductId;
    MoneyText m_BChip;
    int32_t m_BPrice = 0;
    std::string m_BRate;
};

struct CLLSUserOfferInfoReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_USER_OFFERINFO_REQ);

    CLLSUserOfferInfoReq() = default;
    explicit CLLSUserOfferInfoReq(uint8_t offerType) : m_bOfferType(offerType) {}

    // A number and not a flag, despite the m_b prefix; a bool would lose values above 1.
    uint8_t m_bOfferType = 0;
};

struct CLLSUserOfferInfoAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_USER_OFFERINFO_ACK);
    // RET_NONE is 1 and not 0, so a zero result means success, not an absent offer.
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_NONE = 1);

    ResultType m_Result{};
    uint8_t m_bOfferType = 0;
    std::string m_AProductId;
    MoneyText m_AChip;
    int32_t m_APrice = 0;
    std::string m_ARate;
    std::string m_BProductId;
    MoneyText m_BChip;
    int32_t m_BPrice = 0;
    std::string m_BRate;
    int32_t m_nRegTime = 0;
};
