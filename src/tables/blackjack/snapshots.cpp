/*
 * Turns table messages into snapshots that hold their own copies of the fields, with amounts
 * parsed from text into BigInteger. Constructors never refuse a message; they copy what came, and
 * Invalid judges it afterwards, giving an empty string when the values fit the table or the first
 * reason when they do not. Holes, hands and card codes therefore count as checked only once
 * Invalid has come back empty. The helpers at the top keep the limits the checks share.
 */
#include "tables/blackjack/snapshots.h"

#include "platform/core/format.h"

namespace {

constexpr int kHoles = 3;
constexpr int kHands = 4;
// Both marks lie far above the real cards, whose highest code is 14 * 16 + 15 = 239, so neither
// can be mistaken for one.
constexpr int32_t kSnapshotFaceDown = 4096;
constexpr int32_t kSnapshotCutCard = 8192;

// Empty text stands for no amount and gives a default BigInteger without going through Parse.
BigInteger SnapshotMoney(const std::string& text) {
    return text.empty() ? BigInteger() : BigInteger::Parse(text);
}

// -1 keeps its meaning of none.
bool IsSnapshotHole(int value, bool allowNone = false) {
    return (value >= 0 && value < kHoles) || (allowNone && value == -1);
}

bool IsHand(int value, bool allowNone = false) {
    return (value >= 0 && value < kHands) || (allowNone && value == -1);
}

// Builds the refusal text: "hole" and 5 give "hole 5 is outside the table". It is never empty, so
// callers can read any text as a refusal.
std::string Outside(std::string_view what, int64_t value) {
    return Format("{0} {1} is outside the table", what, value);
}

// The hole is tested first, so it is the one reported when both are wrong. Neither may be -1 here.
std::string OutsideHoleOrHand(int hole, int hand) {
    if (!IsSnapshotHole(hole)) return Outside("hole", hole);
    return IsHand(hand) ? "" : Outside("hand", hand);
}

}  // namespace

// The rank sits above the low four bits, which are not checked. 227 is 14 * 16 + 3 and passes with
// rank 14; 31 has rank 1 and is refused, as are 0 and negative codes. The two marks are let
// through before the rank is looked at.
bool IsCardCode(int32_t code) {
    if (code == kSnapshotFaceDown || code == kSnapshotCutCard) return true;
    const int rank = code >> 4;
    return code >= 0 && rank >= 2 && rank <= 14;
}

TempEnterBJRoomBr::TempEnterBJRoomBr(const EnterBJRoomBr& message)
    : BlackJackSnapshot(EnterBJRoomBr::kPacketType),
      m_sHoleNo(message.m_sHoleNo),
      m_usn(message.m_EnterUser.m_usn),
      m_szNickName(message.m_EnterUser.m_szNickName),
      m_TotalMoney(SnapshotMoney(message.m_EnterUser.m_iTotalMoney)) {
    const CHARACTER_INFO& from = message.m_EnterUser.m_CharacterInfo;
    m_CharacterInfo = from;
    // The snapshot holds 0 here whatever the message carried; the message itself is unchanged.
    m_CharacterInfo.m_byPlatformType = 0;
}

std::string TempEnterBJRoomBr::Invalid() const {
    return IsSnapshotHole(m_sHoleNo) ? "" : Outside("hole", m_sHoleNo);
}

// The number of entries sets the size of the list, and each amount goes to the place its index
// names. Places no entry names keep a default amount, and a repeated index keeps the last one.
TempBettingBJRoomBr::TempBettingBJRoomBr(const BettingBJRoomBr& message)
    : BlackJackSnapshot(BettingBJRoomBr::kPacketType),
      m_usn(message.m_usn),
      m_BettingMoney(message.m_BettingMoneyList.size()) {
    for (const BIGINTEGER_INFO& entry : message.m_BettingMoneyList) {
        // Writing past the end would corrupt memory, so such an entry is dropped and only the flag
        // remembers it for Invalid. With two entries, index 2 is already outside.
        if (entry.m_byIndex >= m_BettingMoney.size()) {
            isIndexOutside = true;
            continue;
        }
        m_BettingMoney[entry.m_byIndex] = SnapshotMoney(entry.m_szBigInteger);
    }
}

std::string TempBettingBJRoomBr::Invalid() const {
    // Every stored index is below the list's size, so holding the size to three also holds each
    // index to a real hole.
    if (isIndexOutside || m_BettingMoney.size() > kHoles) return "a bet names a hole outside the table";
    return {};
}

TempTurnInfoBJRoomBr::TempTurnInfoBJRoomBr(const TurnInfoBJRoomBr& message)
    : BlackJackSnapshot(TurnInfoBJRoomBr::kPacketType),
      m_byRoomStatus(message.m_byRoomStatus),
      m_nNextTurnTime(message.m_nNextTurnTime),
      m_sCurrentTurn(message.m_sCurrentTurn),
      m_sCurrentTurn_CardSet(message.m_sCurrentTurn_CardSet) {}

// Holes run from -1 to 3 here and hands from -1 to 3, where -1 means none in both; a status from 0
// to 36 passes.
std::string TempTurnInfoBJRoomBr::Invalid() const {
    if (m_byRoomStatus > 36) return Outside("room status", m_byRoomStatus);
    // A turn names a hole; the dealer's is 3.
    if (m_sCurrentTurn != 3 && !IsSnapshotHole(m_sCurrentTurn, true)) return Outside("hole", m_sCurrentTurn);
    if (!IsHand(m_sCurrentTurn_CardSet, true)) return Outside("hand", m_sCurrentTurn_CardSet);
    return {};
}

TempStartCardBJRoomBr::TempStartCardBJRoomBr(const StartCardBJRoomBr& message)
    : BlackJackSnapshot(StartCardBJRoomBr::kPacketType),
      m_HoleCommander_usn(message.m_HoleCommander_usn.begin(), message.m_HoleCommander_usn.end()),
      m_nStartCard(message.m_nStartCard) {}

std::string TempStartCardBJRoomBr::Invalid() const {
    for (const int32_t code : m_nStartCard) {
        if (!IsCardCode(code)) return Outside("card code", code);
    }
    int holes = 0;
    // A hole counts as commanded when its usn is not 0.
    for (const int64_t usn : m_HoleCommander_usn) holes += usn != 0;
    // The burnt card, two for each commanded hole, the dealer's; and the cut card perhaps.
    const size_t needed = 2 + 2 * static_cast<size_t>(holes);
    // This is a lower bound only. Two commanded holes need 2 + 2 * 2 = 6 codes, and a seventh for
    // the cut card passes too.
    if (m_nStartCard.size() < needed) return Outside("start card count", std::ssize(m_nStartCard));
    return {};
}

// The two lists run in parallel: the same position in each belongs to one entry. Indices are
// stored as values and not used as positions, so a bad one can wait for Invalid.
TempSelectInsuranceBJRoomBr::TempSelectInsuranceBJRoomBr(const SelectInsuranceBJRoomBr& message)
    : BlackJackSnapshot(SelectInsuranceBJRoomBr::kPacketType), m_usn(message.m_usn) {
    for (const BIGINTEGER_INFO& entry : message.m_InsuranceMoneyList) {
        m_byIndex.push_back(entry.m_byIndex);
        m_iInsurance.push_back(SnapshotMoney(entry.m_szBigInteger));
    }
}

std::string TempSelectInsuranceBJRoomBr::Invalid() const {
    for (const uint8_t hole : m_byIndex) {
        if (!IsSnapshotHole(hole)) return Outside("hole", hole);
    }
    return {};
}

TempResultInsuranceBJBr::TempResultInsuranceBJBr(const ResultInsuranceBJBr& message)
    : BlackJackSnapshot(ResultInsuranceBJBr::kPacketType),
      m_bIsDealerBlackJack(message.m_bIsDealerBlackJack),
      m_secondDealerCard(message.m_secondDealerCard) {}

// The face-down mark passes as well as a real card.
std::string TempResultInsuranceBJBr::Invalid() const {
    return IsCardCode(m_secondDealerCard) ? "" : Outside("card code", m_secondDealerCard);
}

TempSelectSurrenderBJRoomBr::TempSelectSurrenderBJRoomBr(const SelectSurrenderBJRoomBr& message)
    : BlackJackSnapshot(SelectSurrenderBJRoomBr::kPacketType),
      m_usn(message.m_usn),
      m_bHoleSurrenderInfo(message.m_bHoleSurrenderInfo) {}

TempChangeHoleCommanderBJRoomBr::TempChangeHoleCommanderBJRoomBr(const ChangeHoleCommanderBJRoomBr& message)
    : BlackJackSnapshot(ChangeHoleCommanderBJRoomBr::kPacketType),
      m_commander_usn(message.m_commander_usn.begin(), message.m_commander_usn.end()) {}

TempPlaySelectBJRoomBr::TempPlaySelectBJRoomBr(const PlaySelectBJRoomBr& message)
    : BlackJackSnapshot(PlaySelectBJRoomBr::kPacketType),
      m_sHoleNo(message.m_sHoleNo),
      m_sHoleCardSetNo(message.m_sHoleCardSetNo),
      m_bySelect(message.m_bySelect),
      m_bAutoSelect(message.m_bAutoSelect),
      m_commander_usn(message.m_commander_usn) {}

std::string TempPlaySelectBJRoomBr::Invalid() const {
    return OutsideHoleOrHand(m_sHoleNo, m_sHoleCardSetNo);
}

TempSelectSplitBJRoomBr::TempSelectSplitBJRoomBr(const SelectSplitBJRoomBr& message)
    : BlackJackSnapshot(SelectSplitBJRoomBr::kPacketType),
      m_sHoleNo(message.m_sHoleNo),
      m_sHole_NextCardSet(message.m_sHole_NextCardSet),
      m_usn(message.m_usn),
      m_AddBetMoney(SnapshotMoney(message.m_AddBetMoney)) {}

// The next hand must be 0 to 3, so a split into a fifth hand of a hole is refused.
std::string TempSelectSplitBJRoomBr::Invalid() const {
    return OutsideHoleOrHand(m_sHoleNo, m_sHole_NextCardSet);
}

TempSelectDoubleDownBJRoomBr::TempSelectDoubleDownBJRoomBr(const SelectDoubleDownBJRoomBr& message)
    : BlackJackSnapshot(SelectDoubleDownBJRoomBr::kPacketType),
      m_sHoleNo(message.m_sHoleNo),
      m_sHole_CardSet(message.m_sHole_CardSet),
      m_usn(message.m_usn),
      m_AddBetMoney(SnapshotMoney(message.m_AddBetMoney)) {}

std::string TempSelectDoubleDownBJRoomBr::Invalid() const {
    return OutsideHoleOrHand(m_sHoleNo, m_sHole_CardSet);
}

TempAddCardBJRoomBr::TempAddCardBJRoomBr(const AddCardBJRoomBr& message)
    : BlackJackSnapshot(AddCardBJRoomBr::kPacketType),
      m_sCurrentTurn(message.m_sCurrentTurn),
      m_sCurrentTurn_CardSet(message.m_sCurrentTurn_CardSet),
      m_nAddCard(message.m_nAddCard),
      m_nDoubleDown(message.m_nDoubleDown) {}

// Unlike in TempTurnInfoBJRoomBr, neither the dealer's 3 nor -1 is accepted: an added card must go
// to a player's hole and hand. The dealer's cards come with TempResultBJBr.
std::string TempAddCardBJRoomBr::Invalid() const {
    if (!IsSnapshotHole(m_sCurrentTurn)) return Outside("hole", m_sCurrentTurn);
    if (!IsHand(m_sCurrentTurn_CardSet)) return Outside("hand", m_sCurrentTurn_CardSet);
    return IsCardCode(m_nAddCard) ? "" : Outside("card code", m_nAddCard);
}

TempResultBJBr::TempResultBJBr(const ResultBJBr& message)
    : BlackJackSnapshot(ResultBJBr::kPacketType),
      m_nDealerCard(message.m_nDealerCard),
      m_GameResult(message.m_GameResult.begin(), message.m_GameResult.end()),
      m_ResultUserInfo(message.m_ResultUserInfo) {}

std::string TempResultBJBr::Invalid() const {
    for (const int32_t code : m_nDealerCard) {
        if (!IsCardCode(code)) return Outside("card code", code);
    }
    // The count must be exactly 3 * 4 = 12, one result for each hand a hole can have, played or
    // not. A shorter list, even an empty one, is refused.
    if (m_GameResult.size() != kHoles * kHands) return Outside("result count", std::ssize(m_GameResult));
    return {};
}

TempSeatInBJRoomBr::TempSeatInBJRoomBr(const CLGSSeatInBJRoomBr& message)
    : BlackJackSnapshot(CLGSSeatInBJRoomBr::kPacketType),
      m_sHoleNo(message.m_sHoleNo),
      m_usn(message.m_usn) {}

std::string TempSeatInBJRoomBr::Invalid() const {
    return IsSnapshotHole(m_sHoleNo) ? "" : Outside("hole", m_sHoleNo);
}

TempSeatOutBJRoomBr::TempSeatOutBJRoomBr(const CLGSSeatOutBJRoomBr& message)
    : BlackJackSnapshot(CLGSSeatOutBJRoomBr::kPacketType),
      m_sHoleNo(message.m_sHoleNo),
      m_usn(message.m_usn),
      m_sCurrentMainHoleNo(message.m_sCurrentMainHoleNo) {}

std::string TempSeatOutBJRoomBr::Invalid() const {
    return IsSnapshotHole(m_sHoleNo) ? "" : Outside("hole", m_sHoleNo);
}

TempEvenMoneyBJBr::TempEvenMoneyBJBr(const CLGSBJEvenMoneyBr& message)
    : BlackJackSnapshot(CLGSBJEvenMoneyBr::kPacketType), m_evenMoneyList(message.m_evenMoneyList) {}

// Stops at the first entry whose hole is outside the table; an empty list is valid.
std::string TempEvenMoneyBJBr::Invalid() const {
    for (const EVEN_MONEY_INFO& entry : m_evenMoneyList) {
        if (!IsSnapshotHole(entry.m_idx)) return Outside("hole", entry.m_idx);
    }
    return {};
}
