/*
 * Lays out the messages for entering, changing and leaving game rooms. The quick and by-number
 * entry requests have no reply listed beside them, because the game entered answers with its own.
 */
#include "net/game/rooms.h"

#include "net/wire/layout.h"

SERVER_SENDS(ChangeBossBr, FIELD(m_boss_usn));

CLIENT_SENDS(CLGSFollowEnterRoomReq, FIELD(m_iFollowUsn));
SERVER_SENDS(CLGSFollowEnterRoomAck, FIELD(m_Result));

CLIENT_SENDS(CLGSUserInviteReq, FIELD(m_UserList));

CLIENT_SENDS(CLGSEnterRoombyRoomNoReq, FIELD(m_byGameType), FIELD(m_sRoomNo), FIELD(m_byGameGrade));
// These members have no m_ prefix, and the list must name them exactly as declared.
SERVER_SENDS(CLGSResetCardDeckBr, FIELD(byGameType), FIELD(byTableNo));

CLIENT_SENDS(CLGSMoveRoomReq, FIELD(m_byGameType), FIELD(m_nGameNo), FIELD(m_byGameGrade));
SERVER_SENDS(CLGSMoveRoomAck, FIELD(m_Result));

CLIENT_SENDS(QuickEnterGameRoomReq, FIELD(m_byGameType), FIELD(m_nGameNo), FIELD(m_bySingleRoom),
             FIELD(m_byGameGrade));

CLIENT_SENDS(LeaverGameRoomReq, FIELD(m_byGameType));
SERVER_SENDS(LeaveGameRoomAck, FIELD(m_Result), FIELD(m_bLeaveType));
SERVER_SENDS(LeaveGameRoomBr, FIELD(m_usn));
