/*
 * Gives the wire order of the fields of the blackjack and baccarat records. Small records nest
 * inside larger ones, directly or as list items, so a change to one of them also changes the
 * layout of those that hold it.
 */
#include "net/records/table_records.h"

#include "net/wire/layout.h"

RECORD_FIELDS(GAME_USER_INFO, FIELD(m_usn), FIELD(m_byPlatformType), WSTR(m_szPlatformID, 101),
              WSTR(m_szNickName, 101), FIELD(m_wLevel), MONEY(m_iTotalMoney), MONEY(m_iTotalComp),
              FIELD(m_sDrinkNo), FIELD(m_tDrinkRecvTime), FIELD(m_CharacterInfo));

RECORD_FIELDS(GAME_RESULT_USER_INFO, FIELD(m_usn), MONEY(m_iAddMoney), MONEY(m_iAddComp), FIELD(m_iAddExp));

RECORD_FIELDS(BIGINTEGER_INFO, FIELD(m_byIndex), MONEY(m_szBigInteger));

// The card and betting lists each travel behind a count, but m_DoubleDownInfo_CartSet is an array
// and takes 12 bytes without one.
RECORD_FIELDS(BJ_HOLE_INFO, FIELD(m_usn), FIELD(m_nCommander_usn), MONEY(m_nTotalMoney),
              WSTR(m_szNickName, 101), FIELD(m_Cards_0), FIELD(m_Cards_1), FIELD(m_Cards_2), FIELD(m_Cards_3),
              FIELD(m_BettingInfo_CartSet), FIELD(m_DoubleDownInfo_CartSet));

// Both arrays have a fixed size, so this is 4 + 8 = 12 bytes. With fewer than 8 left for the sums,
// the reader skips that whole array.
RECORD_FIELDS(BJ_RESULT_HISTORY, FIELD(m_byWinType), FIELD(m_ResultCardSum));

RECORD_FIELDS(BJ_INSURANCE_BETTING_INFO, FIELD(m_usn), MONEY(m_iBettingMoney));

RECORD_FIELDS(EVEN_MONEY_INFO, FIELD(m_USN), FIELD(m_idx), MONEY(m_bigInteger));

RECORD_FIELDS(BACCARAT_SCORE_BOARD_INFO, FIELD(m_byTableNo), FIELD(m_ScoreInfo));

RECORD_FIELDS(BACCARAT_ROOM_LIST_INFO, FIELD(m_sRoomNo), FIELD(m_nRoomMemberCnt), FIELD(m_ScoreBoardList));

RECORD_FIELDS(BACCARAT_BETTING_INFO, FIELD(m_byBettingType), MONEY(m_iBettingMoney));

RECORD_FIELDS(BACCARAT_USER_BETTING_INFO, FIELD(m_usn), FIELD(m_byTableNo), FIELD(m_BettingInfoList));

// m_ScoreBoardInfo is a single nested record and has no count; its own table number travels as
// well.
RECORD_FIELDS(BACCARAT_TABLE_INFO, FIELD(m_byTableNo), FIELD(m_byState), FIELD(m_nNextTurnTime),
              FIELD(m_bGameReset), FIELD(m_ScoreBoardInfo), FIELD(m_UserBettingInfoList));
