/*
 * Declares the messages about a player's level, money and purchases, each tied to its packet type
 * by GAME_MESSAGE. Members are held by value, so the copy that StoreInModel makes keeps its own
 * strings and lists when the connection reads the next message into the shared object.
 */
#pragma once

#include "net/game/packet_type.h"

// The money and the comps are amounts to add.
struct CLGSUpdateUserInfoNt final : QZPacketBase {
    GAME_MESSAGE(CLGS_UPDATE_USER_INFO_NT);

    int64_t m_usn = 0;
    MoneyText m_iAlterMoney;
    MoneyText m_iAlterComp;
    int16_t m_sAlterLevel = 0;
    int64_t m_iAlterExp = 0;
    int16_t m_sReasonType = 0;  // MONEY_UPDATE_TYPE
    int16_t m_sDrinkNo = 0;
    int32_t m_tDrinkRecvTime = 0;
    std::string m_szNickName;
};

struct CLGSUserLevelUpNt final : QZPacketBase {
    GAME_MESSAGE(CLGS_USER_LEVEL_UP_NT);

    int64_t m_usn = 0;
    int16_t m_sLevel = 0;
    MoneyText m_RewardMoney;
    std::vector<int32_t> m_RewardItemList;
};

struct CLGSGetUserInfoReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_GET_USER_INFO_REQ);
};

struct CLGSGetUserInfoAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_GET_USER_INFO_ACK);

    MoneyText m_iTotalMoney;
    MoneyText m_iComp;
    int16_t m_sLevel = 0;
    int64_t m_iExp = 0;
};

// Sent by the client. It has no reply.
struct CLGSCheatCommandRq final : QZPacketBase {
    GAME_MESSAGE(CLGS_CHEAT_COMMAND_RQ);

    // Spelled out because the constructor below would otherwise take the default one away.
    CLGSCheatCommandRq() = default;
    CLGSCheatCommandRq(uint8_t type, int32_t value) : m_byType(type), m_nValue(value) {}

    uint8_t m_byType = 0;  // CHEAT_TYPE
    int32_t m_nValue = 0;
};

struct CLGSFreeChargeReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_GET_FREE_CHARGE_REQ);
};

struct CLGSFreeChargeAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_GET_FREE_CHARGE_ACK);
    // Nested in the message, so each reply has its own codes under the same type name: 1 is
    // RET_GET_FREE_CHARGE_ERR_INVALID here and RET_CHARACTER_ITEM_BUY_ERR_INVALID in
    // CharacterItemBuyAck.
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_GET_FREE_CHARGE_ERR_INVALID = 1);

    // Starts at 0, which is SUCCESS, so it tells something only once a message has been read into
    // the object.
    QZMMPacketResultType m_Result{};
    int32_t m_nCurrentFreeChargeCount = 0;
    int32_t m_NextTime = 0;
    MoneyText m_iAddMoney;
};

struct CharacterItemBuyReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_CHARACTER_ITEM_BUY_REQ);

    CharacterItemBuyReq() = default;
    // Explicit, so that a bare number never turns into a purchase request by itself.
    explicit CharacterItemBuyReq(int32_t itemIndex) : m_nItemIndex(itemIndex) {}

    int32_t m_nItemIndex = 0;
};

struct CharacterItemBuyAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_CHARACTER_ITEM_BUY_ACK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_CHARACTER_ITEM_BUY_ERR_INVALID = 1,
                      RET_CHARACTER_ITEM_BUY_ERR_INVALID_CHARACTER = 2,
                      RET_CHARACTER_ITEM_BUY_ERR_ALREADY_HAVE_ITEM = 3,
                      RET_CHARACTER_ITEM_BUY_ERR_NOT_ENOUGH_MONEY = 4,
                      RET_CHARACTER_ITEM_BUY_ERR_NOT_PURCHASE_ITEM = 5);

    QZMMPacketResultType m_Result{};
    int32_t m_nTierLevel = 0;
    MoneyText m_iPrice;
};
