/*
 * Binds the slot room messages to their wire layout, one field list per message, with the macro
 * name telling which side sends it. The names in a list are members of the structs in slot.h, so a
 * new field has to be added in both places. Money members go through MONEY and the others through
 * FIELD.
 */
#include "net/game/slot.h"

#include "net/wire/layout.h"

CLIENT_SENDS(SpinReelReq, FIELD(bySpinSpeed), FIELD(bySelectFreeSpinIndex));
SERVER_SENDS(SpinReelAck, FIELD(m_Result), FIELD(m_ResultSlotReel));

CLIENT_SENDS(SLotSpinEndReq);
SERVER_SENDS(SLotSpinEndAck, FIELD(m_Result));

CLIENT_SENDS(UpdateSlotBetInfoReq, MONEY(m_iTotalBet));
SERVER_SENDS(UpdateSlotBetInfoAck, FIELD(m_Result));
SERVER_SENDS(UpdateSlotBetInfoBr, FIELD(m_usn), MONEY(m_iTotalBet));

CLIENT_SENDS(UpdateSlotReadyReq, FIELD(m_bReady));
SERVER_SENDS(UpdateSlotReadyAck, FIELD(m_Result));
SERVER_SENDS(UpdateSlotReadyBr, FIELD(m_usn), FIELD(m_bReady));
// The list follows the declaration order of EnterSlotRoomAck, from m_Result to m_bTournamentFever,
// so the two can be checked side by side.
SERVER_SENDS(EnterSlotRoomAck, FIELD(m_Result), FIELD(m_sRoomNo), FIELD(m_nGameNo), FIELD(m_boss_usn),
             FIELD(m_byState), FIELD(m_byGameGrade), FIELD(m_bTournament), FIELD(m_tStartTime),
             FIELD(m_tEndTime), MONEY(m_iSavedPendingMoney), MONEY(m_iBettingMoney), FIELD(m_ResultSlotReel),
             FIELD(m_ResultSlotBonus), FIELD(m_ResultSlotJackpot), FIELD(m_ResultSlotRespin), FIELD(m_Member),
             FIELD(m_bTournamentFever));
SERVER_SENDS(EnterSlotRoomBr, FIELD(m_EnterMember));
SERVER_SENDS(SlotGameResultNT, FIELD(m_ResultSlotGame));
SERVER_SENDS(CLGSSlotUserResultBr, FIELD(m_usn), FIELD(m_byResultType));
SERVER_SENDS(CLGSSlotPayAllInRewardNT, MONEY(m_iRewardMoney));
SERVER_SENDS(CLGSSpecialBonusNt, MONEY(m_bigSpecialBonusReward));

CLIENT_SENDS(CLGSAutoSpinOffReq);
SERVER_SENDS(CLGSChangeSlotBetMoney, MONEY(m_iTotalBet));
