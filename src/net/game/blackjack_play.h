/*
 * Defines the messages by which a player stakes, insures, surrenders, plays, splits and doubles
 * down at a blackjack table. A request is filled through its value constructor, the reply to it
 * reports a result and nothing else, and the details of the decision come in a broadcast. Result
 * codes are numbered separately for each reply, so a bare number means nothing without its message
 * type.
 */
#pragma once

#include "net/game/packet_type.h"
#include "net/records/table_records.h"

// One stake for each hole.
struct BettingBJRoomReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_BETTING_BJ_ROOM_REQ);

    // The constructor below suppresses the implicit default one, so it is asked for here; without
    // it an empty request could not be created and filled later.
    BettingBJRoomReq() = default;
    // Both arguments are taken by value and moved in, so a caller that moves its list pays for no
    // copy. The total is stored as given, not computed from the list, so the caller must keep the
    // two consistent.
    BettingBJRoomReq(std::vector<BIGINTEGER_INFO> bettingMoneyList, MoneyText totalMoney)
        : m_BettingMoneyList(std::move(bettingMoneyList)), m_nTotalMoney(std::move(totalMoney)) {}

    std::vector<BIGINTEGER_INFO> m_BettingMoneyList;
    MoneyText m_nTotalMoney;
};

struct BettingBJRoomAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_BETTING_BJ_ROOM_ACK);
    // The numbering is local to this reply: 2 is NOT_IN_ROOM here but NOT_SELECT_TIME in
    // SelectSurrenderBJRoomAck.
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0,
                      RET_BETTING_BJ_ROOM_ACK_ERR_NOT_ENOUGH_MONEY = 1,
                      RET_BETTING_BJ_ROOM_ACK_ERR_NOT_IN_ROOM = 2,
                      RET_BETTING_BJ_ROOM_ACK_ERR_NOT_BETTING_TIME = 3,
                      RET_BETTING_BJ_ROOM_ACK_ERR_TOO_MUCH = 4, RET_BETTING_BJ_ROOM_ACK_ERR_INAVLID = 5,
                      RET_BETTING_BJ_ROOM_ACK_ERR_SHORTAGE = 6);

    // The braces set this to 0, which is SUCCESS, so a freshly made reply reads as accepted until
    // a received result has been stored.
    QZMMPacketResultType m_Result{};
};

// Uses the same stake type as the request but leaves out the total.
struct BettingBJRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_BETTING_BJ_ROOM_BR);

    int64_t m_usn = 0;
    std::vector<BIGINTEGER_INFO> m_BettingMoneyList;
};

struct SelectInsuranceBJRoomReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_SELECT_INSURANCE_BJ_ROOM_REQ);

    SelectInsuranceBJRoomReq() = default;
    // explicit keeps a bare array of flags from turning into a request by implicit conversion.
    explicit SelectInsuranceBJRoomReq(std::array<bool, 3> insuranceOrEvenMoney)
        : m_bInsuranceOrEvenMoney(insuranceOrEvenMoney) {}

    // Fixed at three answers, unlike the stake list, whose length can vary. The braces clear the
    // array, so an entry nobody sets means no.
    std::array<bool, 3> m_bInsuranceOrEvenMoney{};
};

struct SelectInsuranceBJRoomAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_SELECT_INSURANCE_BJ_ROOM_ACK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0,
                      RET_SELECT_INSURANCE_BJ_ROOM_ACK_ERR_NOT_ENOUGH_MONEY = 1,
                      RET_SELECT_INSURANCE_BJ_ROOM_ACK_ERR_NOT_IN_ROOM = 2,
                      RET_SELECT_INSURANCE_BJ_ROOM_ACK_ERR_NOT_SELECT_TIME = 3);

    QZMMPacketResultType m_Result{};
};

struct SelectInsuranceBJRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_SELECT_INSURANCE_BJ_ROOM_BR);

    int64_t m_usn = 0;
    // The request answers yes or no; the money that follows from it is listed here.
    std::vector<BIGINTEGER_INFO> m_InsuranceMoneyList;
};

struct ResultInsuranceBJBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_RESULT_INSURANCE_BJ_BR);

    uint8_t m_bIsDealerBlackJack = 0;
    int32_t m_secondDealerCard = 0;
};

// Has no members, so it names neither hole nor hand; the receiver has to work those out from the
// sender and the state of the round.
struct SelectSurrenderBJRoomReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_SELECT_SURRENDER_BJ_ROOM_REQ);
};

struct SelectSurrenderBJRoomAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_SELECT_SURRENDER_BJ_ROOM_ACK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0,
                      RET_SELECT_SURRENDER_BJ_ROOM_ACK_ERR_NOT_IN_ROOM = 1,
                      RET_SELECT_SURRENDER_BJ_ROOM_ACK_ERR_NOT_SELECT_TIME = 2,
                      RET_SELECT_SURRENDER_BJ_ROOM_ACK_ERR_INVALID_SELECT = 3);

    QZMMPacketResultType m_Result{};
};

struct SelectSurrenderBJRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_SELECT_SURRENDER_BJ_ROOM_BR);

    int64_t m_usn = 0;
    // A single flag, where the insurance request holds three.
    bool m_bHoleSurrenderInfo = false;
};

struct PlaySelectBJRoomReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_PLAY_SELECT_BJ_ROOM_REQ);

    PlaySelectBJRoomReq() = default;
    // holeNo and holeCardSetNo share a type, so swapped arguments compile without complaint: 2, 1
    // means hole 2, card set 1, while 1, 2 means hole 1, card set 2.
    PlaySelectBJRoomReq(uint8_t select, int16_t holeNo, int16_t holeCardSetNo)
        : m_bySelect(select), m_sHoleNo(holeNo), m_sHoleCardSetNo(holeCardSetNo) {}

    uint8_t m_bySelect = 0;  // BLACKJACK_PLAY_SELECT
    int16_t m_sHoleNo = 0;
    // Needed beside the hole number to pick one hand, since a split leaves a hole with more than
    // one card set.
    int16_t m_sHoleCardSetNo = 0;
};

struct PlaySelectBJRoomAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_PLAY_SELECT_BJ_ROOM_ACK);
    // NOT_PLAYER takes 2 here and NOT_IN_ROOM moves to 3, so a handler written for the numbers of
    // another reply would report the wrong reason.
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0,
                      RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_NOT_ENOUGH_MONEY = 1,
                      RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_NOT_PLAYER = 2,
                      RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_NOT_IN_ROOM = 3,
                      RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_NOT_SELECT_TIME = 4,
                      RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_INVALID_SELECT = 5);

    QZMMPacketResultType m_Result{};
};

struct PlaySelectBJRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_PLAY_SELECT_BJ_ROOM_BR);

    int16_t m_sHoleNo = 0;
    int16_t m_sHoleCardSetNo = 0;
    uint8_t m_bySelect = 0;  // BLACKJACK_PLAY_SELECT
    int64_t m_commander_usn = 0;
    bool m_bAutoSelect = false;
};

// Carries just yes or no. The hole and card sets concerned appear in SelectSplitBJRoomBr and
// LookerMoneySplitBJRoomBr.
struct LookerSelectSplitBJRoomReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_LOOKER_SELECT_SPLIT_BJ_ROOM_REQ);

    LookerSelectSplitBJRoomReq() = default;
    explicit LookerSelectSplitBJRoomReq(bool split) : m_bSplit(split) {}

    bool m_bSplit = false;
};

struct LookerSelectSplitBJRoomAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_LOOKER_SELECT_SPLIT_BJ_ROOM_ACK);
    // ALREADY_SPLIT has no counterpart in the double down reply; the first three refusals match it
    // number for number.
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0,
                      RET_LOOKER_SELECT_SPLIT_BJ_ROOM_ACK_ERR_NOT_ENOUGH_MONEY = 1,
                      RET_LOOKER_SELECT_SPLIT_BJ_ROOM_ACK_ERR_NOT_IN_ROOM = 2,
                      RET_LOOKER_SELECT_SPLIT_BJ_ROOM_ACK_ERR_NOT_SELECT_TIME = 3,
                      RET_LOOKER_SELECT_SPLIT_BJ_ROOM_ACK_ERR_ALREADY_SPLIT = 4);

    QZMMPacketResultType m_Result{};
};

// Gives the next card set but not the one being split; LookerMoneySplitBJRoomBr carries both.
struct SelectSplitBJRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_SELECT_SPLIT_BJ_ROOM_BR);

    int16_t m_sHoleNo = 0;
    int16_t m_sHole_NextCardSet = 0;
    int64_t m_usn = 0;
    MoneyText m_AddBetMoney;
};

struct LookerMoneySplitBJRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_LOOKER_MONEY_SPLIT_BJ_ROOM_BR);

    int16_t m_sHoleNo = 0;
    int16_t m_sHole_CardSet = 0;
    int16_t m_sHole_NextCardSet = 0;
    int64_t m_usn = 0;
    MoneyText m_SplitBetMoney;
};

struct LookerSelectDoubleDownBJRoomReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_LOOKER_SELECT_DOUBLE_DOWN_BJ_ROOM_REQ);

    LookerSelectDoubleDownBJRoomReq() = default;
    explicit LookerSelectDoubleDownBJRoomReq(bool doubleDown) : m_bDoubleDown(doubleDown) {}

    bool m_bDoubleDown = false;
};

struct LookerSelectDoubleDownBJRoomAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_LOOKER_SELECT_DOUBLE_DOWN_BJ_ROOM_ACK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0,
                      RET_LOOKER_SELECT_DOUBLE_DOWN_BJ_ROOM_ACK_ERR_NOT_ENOUGH_MONEY = 1,
                      RET_LOOKER_SELECT_DOUBLE_DOWN_BJ_ROOM_ACK_ERR_NOT_IN_ROOM = 2,
                      RET_LOOKER_SELECT_DOUBLE_DOWN_BJ_ROOM_ACK_ERR_NOT_SELECT_TIME = 3);

    QZMMPacketResultType m_Result{};
};

// Has one card set and no next one, because doubling down adds money to an existing hand and opens
// no other.
struct SelectDoubleDownBJRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_SELECT_DOUBLE_DOWN_BJ_ROOM_BR);

    int16_t m_sHoleNo = 0;
    int16_t m_sHole_CardSet = 0;
    int64_t m_usn = 0;
    MoneyText m_AddBetMoney;
};
