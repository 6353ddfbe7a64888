/*
 * Lays out the social messages of a game room: chat, macros, emoticons, likes, drinks and
 * character changes. When a player's action is broadcast, the list adds the sender, which the
 * request leaves out.
 */
#include "net/game/chat.h"

#include "net/wire/layout.h"

CLIENT_SENDS(RoomChattingReq, WSTR(m_szChatMessage, 101));
// The chat text has the same WSTR argument, 101, here and in the request; change the two together.
SERVER_SENDS(RoomChattingBr, FIELD(m_usn_Sender), WSTR(m_szNickName_Sender, 101), WSTR(m_szChatMessage, 101));

CLIENT_SENDS(UpdateMacroChatReq, FIELD(m_sMacroChat));
SERVER_SENDS(UpdateMacroChatAck, FIELD(m_Result));

CLIENT_SENDS(CLGSEmoticonReq, FIELD(m_sColor), FIELD(m_sEmoticon));
SERVER_SENDS(CLGSEmoticonBr, FIELD(m_usn_Sender), FIELD(m_sColor), FIELD(m_sEmoticon));

CLIENT_SENDS(CLGSQuestAllClearReq);
SERVER_SENDS(CLGSQuestAllClearBr, FIELD(m_usn_Sender));

CLIENT_SENDS(CLGSPushLikeBJRoomReq, FIELD(m_usn_receiver));
SERVER_SENDS(CLGSPushLikeBJRoomBr, FIELD(m_usn_Sender), FIELD(m_usn_receiver));

CLIENT_SENDS(CLGSServeDrinkBJRoomReq, FIELD(m_sDrinkNo), FIELD(m_byType), FIELD(m_usn_receiver));
SERVER_SENDS(CLGSServeDrinkBJRoomAck, FIELD(m_Result), MONEY(m_iUseMoney), MONEY(m_iUseComp));
SERVER_SENDS(CLGSServeDrinkBJRoomBr, FIELD(m_sDrinkNo), FIELD(m_byType), FIELD(m_tDrinkRecvTime),
             FIELD(m_usn_Sender), FIELD(m_usn_Receiver));
SERVER_SENDS(CLGSUpdateCharacterInfoBr, FIELD(m_usn), FIELD(m_CharInfo));
