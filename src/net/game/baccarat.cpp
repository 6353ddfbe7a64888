/*
 * Names the fields that each baccarat message carries, in the order in which baccarat.h declares
 * them. The client sends the Req messages; the server sends the Ack replies and the Br messages.
 */
#include "net/game/baccarat.h"

#include "net/wire/layout.h"

CLIENT_SENDS(GetBaccaratRoomListReq, FIELD(m_byGameGrade));
SERVER_SENDS(GetBaccaratRoomListAck, FIELD(m_Result), FIELD(m_RoomList));
SERVER_SENDS(EnterBaccaratRoomAck, FIELD(m_Result), FIELD(m_sRoomNo), FIELD(m_nRoomMemberCnt),
             FIELD(m_byGameGrade), FIELD(m_TableInfo), FIELD(m_Member));
SERVER_SENDS(EnterBaccaratRoomBr, FIELD(m_EnterMember));
SERVER_SENDS(BaccaratTurnInfoRoomBr, FIELD(m_byTableNo), FIELD(m_byStatus), FIELD(m_nNextTurnTime));

CLIENT_SENDS(BettingBaccaratRoomReq, FIELD(m_byTableNo), FIELD(m_BettingInfoList));
SERVER_SENDS(BettingBaccaratRoomAck, FIELD(m_Result));
SERVER_SENDS(BettingBaccaratRoomBr, FIELD(m_usn), FIELD(m_byTableNo), FIELD(m_BettingInfoList));
// The table number has no m_ prefix in this message and the next, as in their structs; the other
// messages here that carry one use m_byTableNo.
SERVER_SENDS(BaccaratGameInfoBr, FIELD(byTableNo), FIELD(m_nBackerCard), FIELD(m_nPlayerCard));
SERVER_SENDS(BaccaratGameResultBr, FIELD(byTableNo), FIELD(byResultType), FIELD(m_ResultUserInfo));

CLIENT_SENDS(BaccaratBettingClearReq, FIELD(m_byTableNo));
SERVER_SENDS(BaccaratBettingClearAck, FIELD(m_Result));
SERVER_SENDS(BaccaratBettingClearBr, FIELD(m_usn), FIELD(m_byTableNo));
SERVER_SENDS(BaccaratBaseTableSettingBr, FIELD(m_ScoreBoardInfo));
