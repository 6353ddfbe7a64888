/*
 * Gives the field lists of the jackpot, bonus game, respin and social free spin messages declared
 * in slot_features.h. The start and end requests have empty lists: the message id alone says what
 * is wanted.
 */
#include "net/game/slot_features.h"

#include "net/wire/layout.h"

SERVER_SENDS(CLGSSlotHitJackPotBr, FIELD(m_HitJackpotInfo));

CLIENT_SENDS(CLGSGetJackpotPlayCountListReq);
SERVER_SENDS(CLGSGetJackpotPlayCountListAck, FIELD(m_JackpotPlayCountList));

CLIENT_SENDS(SlotBonusGameStartReq);
SERVER_SENDS(SlotBonusGameStartAck, FIELD(m_Result), FIELD(m_ResultSlotBonus));

CLIENT_SENDS(SlotBonusGameEndReq);
SERVER_SENDS(SlotBonusGameEndAck, FIELD(m_Result));

CLIENT_SENDS(SlotJackpotStartReq);
SERVER_SENDS(SlotJackpotStartAck, FIELD(m_Result), FIELD(m_ResultSlotJackpot));

CLIENT_SENDS(SlotJackpotEndReq);
SERVER_SENDS(SlotJackpotEndAck, FIELD(m_Result));
// The 101 beside the nickname is known only to this list; the std::string member has no limit of
// its own.
SERVER_SENDS(CLGSSocialSlotStateBR, FIELD(m_USN), FIELD(m_bySocialSlotState), FIELD(m_nFreeSpinCount),
             WSTR(m_szNickName, 101), FIELD(m_CharInfo));

CLIENT_SENDS(CLGSRespinStartReq);
SERVER_SENDS(CLGSRespinStartAck, FIELD(m_Result), FIELD(m_ResultRespin));

CLIENT_SENDS(CLGSRespinEndReq);
SERVER_SENDS(CLGSRespinEndAck, FIELD(m_Result));
SERVER_SENDS(CLGSSlotSocialFreeSpinActiveBr, FIELD(usn), FIELD(isActive));
