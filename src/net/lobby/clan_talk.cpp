/*
 * Sets out the members that travel in guild chat, system chat and the guild board. Log answers
 * hold a list of records, while the matching BR packets hold one record of the same type.
 */
#include "net/lobby/clan_talk.h"

#include "net/wire/layout.h"

CLIENT_SENDS(CLLSGuildChatLogReq);
SERVER_SENDS(CLLSGuildChatLogAck, FIELD(m_vecChatMessage));

CLIENT_SENDS(CLLSGuildChatReq, WSTR(m_wszChatMessage, 101));
SERVER_SENDS(CLLSGuildChatBR, FIELD(m_ChatMessage));

CLIENT_SENDS(CLLSGuildSystemChatLogReq);
SERVER_SENDS(CLLSGuildSystemChatLogAck, FIELD(m_vecGuildSystemMessage));
SERVER_SENDS(CLLSGuildSystemChatBR, FIELD(m_GuildSystemMessage));

CLIENT_SENDS(CLLSGuildBoardSelectReq, FIELD(m_writeType), FIELD(m_startBoardIdx));
SERVER_SENDS(CLLSGuildBoardSelectAck, FIELD(m_Result), FIELD(m_totalNoticeCount), FIELD(m_totalNormalCount),
             FIELD(m_dataArray));

CLIENT_SENDS(CLLSGuildBoardWriteReq, FIELD(m_writeType), WSTR(m_title, 101), WSTR(m_contents, 1001));
SERVER_SENDS(CLLSGuildBoardWriteNt, FIELD(m_Result), FIELD(writeData));

CLIENT_SENDS(CLLSGuildBoardDeleteReq, FIELD(m_boardIdx));
SERVER_SENDS(CLLSGuildBoardDeleteNt, FIELD(m_Result), FIELD(m_boardIdx));

// Title and contents have the same length arguments, 101 and 1001, in the write request, here and
// in CLLSGuildBoardModifyNt. Change them together, or a text accepted on one path may not fit
// another.
CLIENT_SENDS(CLLSGuildBoardModifyReq, FIELD(m_boardIdx), WSTR(m_title, 101), WSTR(m_contents, 1001));
SERVER_SENDS(CLLSGuildBoardModifyNt, FIELD(m_Result), FIELD(m_boardIdx), WSTR(m_title, 101),
             WSTR(m_contents, 1001));
