/*
 * Lays out the login, keep-alive, ping and test messages of a game connection. Keep-alives run in
 * both directions, so the sender must be read from the macro, not from Req or Ack.
 */
#include "net/game/session.h"

#include "net/wire/layout.h"

CLIENT_SENDS(QZMMPacketTestReq, FIELD(m_sTest), FIELD(m_nTest), FIELD(m_i64Test), FIELD(m_bTest),
             FIELD(m_wTest), FIELD(m_uiTest), FIELD(m_ui64Test), WSTR(m_szNickName, 101));
SERVER_SENDS(QZMMPacketTestAck, FIELD(m_Result), FIELD(m_sTest), FIELD(m_nTest), FIELD(m_i64Test),
             FIELD(m_bTest), FIELD(m_wTest), FIELD(m_uiTest), FIELD(m_ui64Test), FIELD(m_PacketInfos));

SERVER_SENDS(KeepAliveReq);
CLIENT_SENDS(KeepAliveAck);

// The key uses SECRET_STR, where other text uses WSTR.
CLIENT_SENDS(CLGSLoginReq, FIELD(m_usn), SECRET_STR(m_szEncryptKey, 49));
SERVER_SENDS(CLGSLoginAck, FIELD(m_Result), FIELD(m_nServerLocalTime));

SERVER_SENDS(CLGSCheckPingReq);
CLIENT_SENDS(CLGSCheckPingAck);

CLIENT_SENDS(CLGSKeepAliveClientReq);
SERVER_SENDS(CLGSKeepAliveClientAck);
