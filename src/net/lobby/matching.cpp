/*
 * Lays out the slot matching packets for the wire, where the macro names the sending side and an
 * entry without members describes a packet that carries no fields of its own.
 */
#include "net/lobby/matching.h"

#include "net/wire/layout.h"

CLIENT_SENDS(CLLSGetSlotMatchingProfileInfoReq);
SERVER_SENDS(CLLSGetSlotMatchingProfileInfoAck, FIELD(m_MatchingInfo));

CLIENT_SENDS(CLLSUpdateSlotMatchingProfileInfoReq, FIELD(m_byGender), FIELD(m_sYearofBirth));
SERVER_SENDS(CLLSUpdateSlotMatchingProfileInfoAck, FIELD(m_Result));

CLIENT_SENDS(CLLSUpdateSlotMatchingInfoReq, FIELD(m_byTargetGender), FIELD(m_byTargetMinYear),
             FIELD(m_byTargetMaxYear));
SERVER_SENDS(CLLSUpdateSlotMatchingInfoAck, FIELD(m_Result));

CLIENT_SENDS(CLLSStartSlotMatchingReq, FIELD(m_nGameNo));
SERVER_SENDS(CLLSStartSlotMatchingAck, FIELD(m_Result), FIELD(m_sGameServerNo), FIELD(m_sRoomNo),
             FIELD(m_nGameNo));

CLIENT_SENDS(CLLSGetSlotMatchingUserListReq);
SERVER_SENDS(CLLSGetSlotMatchingUserListAck, FIELD(m_UserList));

CLIENT_SENDS(CLLSStartSlotMatchingTogetherFriendReq, FIELD(m_iInviteFriendUsn), FIELD(m_nGameNo));
SERVER_SENDS(CLLSStartSlotMatchingTogetherFriendAck, FIELD(m_Result));

// The roles are reversed here: the server sends the Req and the client sends the Ack, so the
// direction cannot be read from the suffix of the name.
SERVER_SENDS(CLLSInviteSlotMatchingReq, FIELD(m_usn), WSTR(m_szNickName, 101), FIELD(m_nGameNo));
CLIENT_SENDS(CLLSInviteSlotMatchingAck, FIELD(m_Result), FIELD(m_iInviteFriendUsn));
SERVER_SENDS(CLLSInviteSlotMatchingNT, FIELD(m_Result));

CLIENT_SENDS(CLLSSlotMatchingCancelReq);
SERVER_SENDS(CLLSSlotMatchingCancelAck, FIELD(m_Result));
