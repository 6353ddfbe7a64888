/*
 * Gives the body layout of the messages that describe a blackjack table: the entry snapshot,
 * turns, cards, results, seats and the end of a game. The traffic is largely from the server; the
 * client sends only the two seat requests and the end-of-game request.
 */
#include "net/game/blackjack_table.h"

#include "net/wire/layout.h"

// The list does not depend on m_Result: the table fields are named for a refusal too, so check the
// result before using them.
SERVER_SENDS(EnterBJRoomAck, FIELD(m_Result), FIELD(m_sRoomNo), FIELD(m_sHoleNo), FIELD(m_byRoomStatus),
             FIELD(m_byGameGrade), FIELD(m_nNextTurnTime), FIELD(m_sCurrentTurn),
             FIELD(m_sCurrentTurn_CardSet), FIELD(m_stHoLeInfos), FIELD(m_DealerCards),
             FIELD(m_ResultHistory_dealer), FIELD(m_ResultHistory_0), FIELD(m_ResultHistory_1),
             FIELD(m_ResultHistory_2), FIELD(m_Insurance_0_Hole), FIELD(m_Insurance_1_Hole),
             FIELD(m_Insurance_2_Hole), FIELD(m_CardDeckCount), FIELD(m_UserList));
SERVER_SENDS(EnterBJRoomBr, FIELD(m_sHoleNo), FIELD(m_EnterUser));
SERVER_SENDS(TurnInfoBJRoomBr, FIELD(m_byRoomStatus), FIELD(m_nNextTurnTime), FIELD(m_sCurrentTurn),
             FIELD(m_sCurrentTurn_CardSet));
SERVER_SENDS(StartCardBJRoomBr, FIELD(m_HoleCommander_usn), FIELD(m_nStartCard));
SERVER_SENDS(AddCardBJRoomBr, FIELD(m_sCurrentTurn), FIELD(m_sCurrentTurn_CardSet), FIELD(m_nAddCard),
             FIELD(m_nDoubleDown));
SERVER_SENDS(ResultBJBr, FIELD(m_nDealerCard), FIELD(m_GameResult), FIELD(m_ResultUserInfo));
SERVER_SENDS(ChangeHoleCommanderBJRoomBr, FIELD(m_commander_usn));
SERVER_SENDS(AbnormalUserBJRoomBr, FIELD(m_usn));

CLIENT_SENDS(CLGSSeatInBJRoomReq, FIELD(m_sHoleNo));
SERVER_SENDS(CLGSSeatInBJRoomAck, FIELD(m_Result));
SERVER_SENDS(CLGSSeatInBJRoomBr, FIELD(m_sHoleNo), FIELD(m_usn));

CLIENT_SENDS(CLGSSeatOutBJRoomReq, FIELD(m_sHoleNo));
SERVER_SENDS(CLGSSeatOutBJRoomAck, FIELD(m_Result));
// Also reports the main hole, which the seat-in broadcast does not carry.
SERVER_SENDS(CLGSSeatOutBJRoomBr, FIELD(m_sHoleNo), FIELD(m_usn), FIELD(m_sCurrentMainHoleNo));
SERVER_SENDS(CLGSBJEvenMoneyBr, FIELD(m_evenMoneyList));

CLIENT_SENDS(CLGSBJEndGameReq);
SERVER_SENDS(CLGSBJEndGameAck, FIELD(m_Result));
