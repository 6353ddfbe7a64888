/*
 * Binds each blackjack play message to the side that sends it and to the ordered members of its
 * body. Stakes, insurance, surrender, play choice, split and double down share one pattern: a
 * client request, a reply that holds just a result, and a broadcast that names the player
 * concerned. A member left out of its list is unknown to the layout, so struct and list must
 * change together.
 */
#include "net/game/blackjack_play.h"

#include "net/wire/layout.h"

CLIENT_SENDS(BettingBJRoomReq, FIELD(m_BettingMoneyList), MONEY(m_nTotalMoney));
SERVER_SENDS(BettingBJRoomAck, FIELD(m_Result));
SERVER_SENDS(BettingBJRoomBr, FIELD(m_usn), FIELD(m_BettingMoneyList));

CLIENT_SENDS(SelectInsuranceBJRoomReq, FIELD(m_bInsuranceOrEvenMoney));
SERVER_SENDS(SelectInsuranceBJRoomAck, FIELD(m_Result));
SERVER_SENDS(SelectInsuranceBJRoomBr, FIELD(m_usn), FIELD(m_InsuranceMoneyList));
SERVER_SENDS(ResultInsuranceBJBr, FIELD(m_bIsDealerBlackJack), FIELD(m_secondDealerCard));

CLIENT_SENDS(SelectSurrenderBJRoomReq);
SERVER_SENDS(SelectSurrenderBJRoomAck, FIELD(m_Result));
SERVER_SENDS(SelectSurrenderBJRoomBr, FIELD(m_usn), FIELD(m_bHoleSurrenderInfo));

CLIENT_SENDS(PlaySelectBJRoomReq, FIELD(m_bySelect), FIELD(m_sHoleNo), FIELD(m_sHoleCardSetNo));
SERVER_SENDS(PlaySelectBJRoomAck, FIELD(m_Result));
// The broadcast puts hole and card set ahead of the choice, while the request leads with the
// choice, so one list cannot serve for both.
SERVER_SENDS(PlaySelectBJRoomBr, FIELD(m_sHoleNo), FIELD(m_sHoleCardSetNo), FIELD(m_bySelect),
             FIELD(m_commander_usn), FIELD(m_bAutoSelect));

CLIENT_SENDS(LookerSelectSplitBJRoomReq, FIELD(m_bSplit));
SERVER_SENDS(LookerSelectSplitBJRoomAck, FIELD(m_Result));
SERVER_SENDS(SelectSplitBJRoomBr, FIELD(m_sHoleNo), FIELD(m_sHole_NextCardSet), FIELD(m_usn),
             MONEY(m_AddBetMoney));
SERVER_SENDS(LookerMoneySplitBJRoomBr, FIELD(m_sHoleNo), FIELD(m_sHole_CardSet), FIELD(m_sHole_NextCardSet),
             FIELD(m_usn), MONEY(m_SplitBetMoney));

CLIENT_SENDS(LookerSelectDoubleDownBJRoomReq, FIELD(m_bDoubleDown));
SERVER_SENDS(LookerSelectDoubleDownBJRoomAck, FIELD(m_Result));
SERVER_SENDS(SelectDoubleDownBJRoomBr, FIELD(m_sHoleNo), FIELD(m_sHole_CardSet), FIELD(m_usn),
             MONEY(m_AddBetMoney));
