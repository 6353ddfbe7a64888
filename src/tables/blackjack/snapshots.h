/*
 * Holds the data of the blackjack table's messages until the scene's queue applies it. A
 * constructor takes the network message and fills the fields, so the code that applies a snapshot
 * reads numbers, lists and flags and no longer needs the message. Types with indexes or card codes
 * to check override Invalid, which gives its reason as text; the rest inherit the empty answer,
 * which means the snapshot fits. The acknowledgements share one template, since a result code is
 * all they carry.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "net/game/blackjack_play.h"
#include "net/game/blackjack_table.h"
#include "net/game/rooms.h"
#include "net/records/player_records.h"
#include "tables/common/temp_packet.h"

// The blackjack messages that the table applies through the scene's queue. Money is parsed; an empty text
// reads as 0. Each snapshot can say whether the numbers it carries fit the table (`IsValid`): a hole, hand or
// card code out of range is dropped with a log line rather than applied.
class BlackJackSnapshot : public TempPacket {
public:
    // The reason it does not fit, or empty when it does.
    virtual std::string Invalid() const { return {}; }

protected:
    using TempPacket::TempPacket;
};

// Whether a card code names a card of the shoe, the covered card or the cut card.
bool IsCardCode(int32_t code);

// A reply that says no more than how the request went.
template <class Reply>
class TempResultAck final : public BlackJackSnapshot {
public:
    // Reply has to offer a static kPacketType and an m_Result that casts to a byte; a new
    // acknowledgement of this kind then needs no more than an alias below. The cast keeps the low
    // 8 bits, so a result of 256 would read as 0.
    explicit TempResultAck(const Reply& message)
        : BlackJackSnapshot(Reply::kPacketType), m_Result(static_cast<uint8_t>(message.m_Result)) {}

    uint8_t m_Result;
};

using TempBettingBJRoomAck = TempResultAck<BettingBJRoomAck>;
using TempSelectInsuranceBJRoomAck = TempResultAck<SelectInsuranceBJRoomAck>;
using TempLookerSelectDoubleDownBJRoomAck = TempResultAck<LookerSelectDoubleDownBJRoomAck>;
using TempLookerSelectSplitBJRoomAck = TempResultAck<LookerSelectSplitBJRoomAck>;
using TempPlaySelectBJRoomAck = TempResultAck<PlaySelectBJRoomAck>;
using TempSeatInBJRoomAck = TempResultAck<CLGSSeatInBJRoomAck>;
using TempSeatOutBJRoomAck = TempResultAck<CLGSSeatOutBJRoomAck>;
using TempResetCardDeckBr = TempCLGSResetCardDeckBr;

// The nickname and the money are held by value, so they stay valid while the snapshot waits in the
// queue, whatever becomes of the message.
class TempEnterBJRoomBr final : public BlackJackSnapshot {
public:
    explicit TempEnterBJRoomBr(const EnterBJRoomBr& message);
    std::string Invalid() const override;

    CHARACTER_INFO m_CharacterInfo;
    // Signed, so a negative hole can arrive as well as one past the end; a range test has to cover
    // both sides before the number indexes a list.
    int16_t m_sHoleNo;
    int64_t m_usn;
    std::string m_szNickName;
    BigInteger m_TotalMoney;
};

class TempBettingBJRoomBr final : public BlackJackSnapshot {
public:
    explicit TempBettingBJRoomBr(const BettingBJRoomBr& message);
    std::string Invalid() const override;

    int64_t m_usn;
    std::vector<BigInteger> m_BettingMoney;  // by hole
    bool isIndexOutside = false;
};

class TempTurnInfoBJRoomBr final : public BlackJackSnapshot {
public:
    explicit TempTurnInfoBJRoomBr(const TurnInfoBJRoomBr& message);
    std::string Invalid() const override;

    uint8_t m_byRoomStatus;
    int64_t m_nNextTurnTime;
    int16_t m_sCurrentTurn;
    int16_t m_sCurrentTurn_CardSet;
};

class TempStartCardBJRoomBr final : public BlackJackSnapshot {
public:
    explicit TempStartCardBJRoomBr(const StartCardBJRoomBr& message);
    std::string Invalid() const override;

    std::vector<int64_t> m_HoleCommander_usn;
    std::vector<int32_t> m_nStartCard;
};

class TempSelectInsuranceBJRoomBr final : public BlackJackSnapshot {
public:
    explicit TempSelectInsuranceBJRoomBr(const SelectInsuranceBJRoomBr& message);
    std::string Invalid() const override;

    int64_t m_usn;
    std::vector<uint8_t> m_byIndex;
    std::vector<BigInteger> m_iInsurance;
};

class TempResultInsuranceBJBr final : public BlackJackSnapshot {
public:
    explicit TempResultInsuranceBJBr(const ResultInsuranceBJBr& message);
    std::string Invalid() const override;

    // Kept as a byte, not a bool, in spite of the b in its name, so test it against 0 rather than
    // against true.
    uint8_t m_bIsDealerBlackJack;
    int32_t m_secondDealerCard;
};

// There is no Invalid here, so the inherited empty answer stands and this snapshot is not refused
// on its numbers. A field added later that is used as an index would need an override.
class TempSelectSurrenderBJRoomBr final : public BlackJackSnapshot {
public:
    explicit TempSelectSurrenderBJRoomBr(const SelectSurrenderBJRoomBr& message);

    int64_t m_usn;
    bool m_bHoleSurrenderInfo;
};

// Also keeps the inherited Invalid, so a reader of the list has to mind its length before indexing
// it.
class TempChangeHoleCommanderBJRoomBr final : public BlackJackSnapshot {
public:
    explicit TempChangeHoleCommanderBJRoomBr(const ChangeHoleCommanderBJRoomBr& message);

    std::vector<int64_t> m_commander_usn;
};

class TempPlaySelectBJRoomBr final : public BlackJackSnapshot {
public:
    explicit TempPlaySelectBJRoomBr(const PlaySelectBJRoomBr& message);
    std::string Invalid() const override;

    int16_t m_sHoleNo;
    int16_t m_sHoleCardSetNo;
    uint8_t m_bySelect;
    bool m_bAutoSelect;
    int64_t m_commander_usn;
};

class TempSelectSplitBJRoomBr final : public BlackJackSnapshot {
public:
    explicit TempSelectSplitBJRoomBr(const SelectSplitBJRoomBr& message);
    std::string Invalid() const override;

    int16_t m_sHoleNo;
    int16_t m_sHole_NextCardSet;
    int64_t m_usn;
    BigInteger m_AddBetMoney;
};

class TempSelectDoubleDownBJRoomBr final : public BlackJackSnapshot {
public:
    explicit TempSelectDoubleDownBJRoomBr(const SelectDoubleDownBJRoomBr& message);
    std::string Invalid() const override;

    int16_t m_sHoleNo;
    int16_t m_sHole_CardSet;
    int64_t m_usn;
    BigInteger m_AddBetMoney;
};

class TempAddCardBJRoomBr final : public BlackJackSnapshot {
public:
    explicit TempAddCardBJRoomBr(const AddCardBJRoomBr& message);
    std::string Invalid() const override;

    int16_t m_sCurrentTurn;
    int16_t m_sCurrentTurn_CardSet;
    int32_t m_nAddCard;
    // A bool in spite of the n in its name: it says yes or no, not how many.
    bool m_nDoubleDown;
};

class TempResultBJBr final : public BlackJackSnapshot {
public:
    explicit TempResultBJBr(const ResultBJBr& message);
    std::string Invalid() const override;

    std::vector<int32_t> m_nDealerCard;
    // Hand 1 of hole 2 sits at 2 * 4 + 1 = 9; hole 0 takes 0 to 3 and hole 1 takes 4 to 7. A hand
    // number of 4 or more would land in the next hole.
    std::vector<uint8_t> m_GameResult;  // hole * 4 + hand
    std::vector<GAME_RESULT_USER_INFO> m_ResultUserInfo;
};

class TempSeatInBJRoomBr final : public BlackJackSnapshot {
public:
    explicit TempSeatInBJRoomBr(const CLGSSeatInBJRoomBr& message);
    std::string Invalid() const override;

    int16_t m_sHoleNo;
    int64_t m_usn;
};

class TempSeatOutBJRoomBr final : public BlackJackSnapshot {
public:
    explicit TempSeatOutBJRoomBr(const CLGSSeatOutBJRoomBr& message);
    std::string Invalid() const override;

    int16_t m_sHoleNo;
    int64_t m_usn;
    int16_t m_sCurrentMainHoleNo;
};

class TempEvenMoneyBJBr final : public BlackJackSnapshot {
public:
    explicit TempEvenMoneyBJBr(const CLGSBJEvenMoneyBr& message);
    std::string Invalid() const override;

    std::vector<EVEN_MONEY_INFO> m_evenMoneyList;
};
