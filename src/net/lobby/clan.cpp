/*
 * Sets out the members that travel in the guild load, create, search and update packets, with
 * CLIENT_SENDS for requests and SERVER_SENDS for what comes back. Each entry names the members in
 * the order the header declares them. Strings go through WSTR with a length argument, and the rest
 * here through FIELD.
 */
#include "net/lobby/clan.h"

#include "net/wire/layout.h"

CLIENT_SENDS(CLLSGuildLoadReq, FIELD(m_byGuildLoadType), FIELD(m_nGuildIndex), FIELD(m_bOnlyGuildInfo));
SERVER_SENDS(CLLSGuildInfoAck, FIELD(m_Result), FIELD(m_GuildInfo), FIELD(m_IsRemainGuildMission));

CLIENT_SENDS(CLLSGuildCreateReq, WSTR(m_szGuildName, 21), FIELD(m_sSimbol), FIELD(m_byIsInvite),
             FIELD(m_nConditionUserLevel), FIELD(m_byGuildGuard));
SERVER_SENDS(CLLSGuildCreateAck, FIELD(m_Result), FIELD(m_nGuildIndex));

// The name searched for has the same length argument, 21, as the name in CLLSGuildCreateReq; keep
// the two equal.
CLIENT_SENDS(CLLSGuildSearchReq, FIELD(m_bySearchType), FIELD(m_nGuildLevel), FIELD(m_nGuildRank),
             FIELD(m_byIsInvite), WSTR(m_wszSearchName, 21), FIELD(m_isMaxMember));
SERVER_SENDS(CLLSGuildSearchAck, FIELD(m_GuildInfoList));

CLIENT_SENDS(CLLSGuildUpdateReq, FIELD(m_sSimbol), FIELD(m_byIsInvite), FIELD(m_nConditionUserLevel),
             FIELD(m_byGuildGuard));
SERVER_SENDS(CLLSGuildUpdateAck, FIELD(m_Result));
SERVER_SENDS(CLLSGuildIdUpdateAck, FIELD(m_PGuildInfo), FIELD(m_UpdateType));
