/*
 * Sets out the members that travel in the packets for guild membership: lists, joining,
 * invitations, leaving, expelling, jobs and member flags. Requests and answers stand in pairs,
 * except for CLLSGuildMemberInfoAck, which has no request. Every member goes through FIELD, which
 * is given no size, so the width of a number is stated only by its type in the header.
 */
#include "net/lobby/clan_members.h"

#include "net/wire/layout.h"

SERVER_SENDS(CLLSGuildMemberInfoAck, FIELD(m_bylistPage), FIELD(m_GuildMemberInfoList));

// A request without members: the message number says everything the server is told.
CLIENT_SENDS(CLLSGuildInviteInfoReq);
SERVER_SENDS(CLLSGuildInviteInfoAck, FIELD(m_Result), FIELD(m_bylistPage), FIELD(m_GuildInviteInfoList));

CLIENT_SENDS(CLLSGuildJoinReq, FIELD(m_nGuildIndex));
SERVER_SENDS(CLLSGuildJoinAck, FIELD(m_Result), FIELD(m_nGuildIndex), FIELD(m_byIsInvite));

CLIENT_SENDS(CLLSGuildMemberListReq, FIELD(m_nGuildIndex));
SERVER_SENDS(CLLSGuildMemberListAck, FIELD(m_GuildMemberInfoList));

CLIENT_SENDS(CLLSGuildInviteRequestListReq, FIELD(m_byGuildInviteType));
SERVER_SENDS(CLLSGuildInviteRequestListAck, FIELD(m_GuildInviteInfoList));

CLIENT_SENDS(CLLSGuildUserInviteRequestReq);
SERVER_SENDS(CLLSGuildUserInviteRequestAck, FIELD(m_listGuildInviteRequest));

CLIENT_SENDS(CLLSGuildUserInviteSelectReq, FIELD(m_nGuildIndex), FIELD(m_bySelect));
SERVER_SENDS(CLLSGuildUserInviteSelectAck, FIELD(m_Result), FIELD(m_nGuildIndex));

CLIENT_SENDS(CLLSGuildInviteSelectReq, FIELD(m_i64InviteUsn), FIELD(m_bySelect));
// The user number from the request is not among these members, so the answer alone does not show
// whose invitation was decided.
SERVER_SENDS(CLLSGuildInviteSelectAck, FIELD(m_Result), FIELD(m_nGuildIndex), FIELD(m_bySelect));

CLIENT_SENDS(CLLSGuildLeaveReq);
SERVER_SENDS(CLLSGuildLeaveAck, FIELD(m_Result));

CLIENT_SENDS(CLLSGuildExpellReq, FIELD(m_i64ExpellUsn));
SERVER_SENDS(CLLSGuildExpellAck, FIELD(m_Result), FIELD(m_i64ExpellUsn));

CLIENT_SENDS(CLLSGuildJobUpdateReq, FIELD(m_i64JobUsn), FIELD(m_byJob));
SERVER_SENDS(CLLSGuildJobUpdateAck, FIELD(m_Result), FIELD(m_i64JobUsn), FIELD(m_byJob));

CLIENT_SENDS(CLLSGuildMemberFlagUpdateReq, FIELD(m_nGMFlag));
SERVER_SENDS(CLLSGuildMemberFlagUpdateAck, FIELD(m_Result), FIELD(m_nGMFlag));

CLIENT_SENDS(CLLSGuildMemberAlarmReq);
SERVER_SENDS(CLLSGuildMemberAlarmAck, FIELD(m_nGuildIndex), FIELD(m_nGMAlarm));
