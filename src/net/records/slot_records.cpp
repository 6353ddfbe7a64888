/*
 * Lists, for each slot record, the fields that a visitor is shown. Writer and reader go through
 * the same list, so its order is the order on the wire, and a member's C++ type sets its width
 * there. Reordering entries or changing a type therefore alters the format.
 */
#include "net/records/slot_records.h"

#include "net/wire/layout.h"

// m_SymbolList spends one byte an item and m_SymbolMultiplyList four, each list behind a two-byte
// count: 15 symbols take 17 bytes, 3 multipliers 14.
RECORD_FIELDS(RESULT_SLOT_REEL, FIELD(m_bIsFreeSpin), FIELD(m_sFreeSpinCount), MONEY(m_iResultSlotWinMoney),
              FIELD(m_byBonusSymbolCount), FIELD(m_bonusExtendSymbolCount), FIELD(m_byScatterSymbolCount),
              FIELD(m_byJackpotType), FIELD(m_byFreeSpinIndex), FIELD(m_nWinMoney_MultiplierValue),
              FIELD(m_SymbolList), FIELD(m_bIsRespin), FIELD(m_bIsSelectFreeSpin),
              FIELD(m_nBettingMoney_MultiplierValue), FIELD(m_byBonusJackpotType),
              FIELD(m_SymbolMultiplyList), FIELD(m_igage));

RECORD_FIELDS(RESULT_SLOT_RESPIN, MONEY(m_iResultSlotWinMoney), FIELD(m_nRandomMultiple),
              FIELD(m_SymbolList));

RECORD_FIELDS(SLOT_BONUSGAME_RESULT_INFO, FIELD(m_byType), FIELD(m_nValue));

// The items are records, so the reader makes as many as the count claims, even past the end of the
// body; the surplus ones keep their defaults.
RECORD_FIELDS(RESULT_SLOT_BONUS, MONEY(m_iResultBonusWinMoney), FIELD(m_BonusResultList));

RECORD_FIELDS(RESULT_SLOT_JACKPOT, FIELD(m_byJackpotType), MONEY(m_iJackpotMoney));

RECORD_FIELDS(RESULT_SLOT_GAME, MONEY(m_iTotalWinMoney), MONEY(m_iAddComp), FIELD(m_iAddExp));

// The limit is exclusive: a name of 100 UTF-16 units is sent, one of 101 is logged and sent empty.
RECORD_FIELDS(HIT_JACKPOT_INFO, FIELD(m_usn), FIELD(m_byJackpotType), MONEY(m_iJackpotMoney),
              WSTR(m_szNickName, 101));

RECORD_FIELDS(JACKPOT_PLAYCOUNT_INFO, FIELD(m_byType), FIELD(m_iPlayCount));

// The prize is plain text, because none differs from "0".
RECORD_FIELDS(SLOT_TOURNAMENT_RANK_USER_INFO, FIELD(nRankNo), FIELD(m_iUsn), FIELD(m_wLevel),
              FIELD(m_nTierLevel), MONEY(m_iWinMoney), WSTR(m_szNickName, 101), WSTR(m_iRewardMoney, 100),
              FIELD(m_CharacterInfo), FIELD(m_bySlotState));

RECORD_FIELDS(SLOT_TOURNAMENT_RESULT_INFO, FIELD(m_iUsn), FIELD(m_byGameGrade), FIELD(m_nGameNo),
              FIELD(m_nRankNo), MONEY(m_iWinMoney), MONEY(m_iRewardMoney));
