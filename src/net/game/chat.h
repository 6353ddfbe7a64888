/*
 * Defines how players in a room talk, gesture, like and serve drinks to each other. For several
 * actions the broadcast is the only answer, so a sender has no result code to wait for. Macro
 * changes and drinks do get a reply of their own, and a drink is broadcast as well.
 */
#pragma once

#include "net/game/packet_type.h"
#include "net/records/player_records.h"

// Sent by the client. It has no reply.
struct RoomChattingReq final : QZPacketBase {
    // The id ends in _RQ, not _REQ, as it does for UpdateMacroChatReq.
    GAME_MESSAGE(CLGS_ROOM_CHATTING_RQ);

    RoomChattingReq() = default;
    explicit RoomChattingReq(std::string chatMessage) : m_szChatMessage(std::move(chatMessage)) {}

    std::string m_szChatMessage;
};

struct RoomChattingBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_ROOM_CHATTING_BR);

    int64_t m_usn_Sender = 0;
    // Sent with the text, so a chat line can be shown without looking up the sender. The other
    // broadcasts here carry no nickname.
    std::string m_szNickName_Sender;
    std::string m_szChatMessage;
};

struct UpdateMacroChatReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_UPDATE_MACRO_CHAT_RQ);

    UpdateMacroChatReq() = default;
    // The four entries travel as a set, so changing one means sending the other three again with
    // their present values. They are numbers, not message texts.
    explicit UpdateMacroChatReq(std::array<int16_t, 4> macroChat) : m_sMacroChat(macroChat) {}

    std::array<int16_t, 4> m_sMacroChat{};
};

struct UpdateMacroChatAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_UPDATE_MACRO_CHAT_ACK);
    // SUCCESS is the one value with a name; a handler that meets another has no constant to
    // compare it with.
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0);

    QZMMPacketResultType m_Result{};
};

// Answered only by its broadcast.
struct CLGSEmoticonReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_EMOTICON_REQ);

    CLGSEmoticonReq() = default;
    // Both arguments are int16_t, so swapping colour and emoticon goes unnoticed by the compiler.
    CLGSEmoticonReq(int16_t color, int16_t emoticon) : m_sColor(color), m_sEmoticon(emoticon) {}

    int16_t m_sColor = 0;
    int16_t m_sEmoticon = 0;
};

struct CLGSEmoticonBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_EMOTICON_BR);

    int64_t m_usn_Sender = 0;
    int16_t m_sColor = 0;
    int16_t m_sEmoticon = 0;
};

// Answered only by its broadcast.
struct CLGSQuestAllClearReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_QUEST_ALL_CLEAR_REQ);
};

struct CLGSQuestAllClearBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_QUEST_ALL_CLEAR_BR);

    int64_t m_usn_Sender = 0;
};

// Answered only by its broadcast.
struct CLGSPushLikeBJRoomReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_PUSH_LIKE_BJ_ROOM_REQ);

    CLGSPushLikeBJRoomReq() = default;
    explicit CLGSPushLikeBJRoomReq(int64_t usnReceiver) : m_usn_receiver(usnReceiver) {}

    int64_t m_usn_receiver = 0;
};

struct CLGSPushLikeBJRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_PUSH_LIKE_BJ_ROOM_BR);

    int64_t m_usn_Sender = 0;
    int64_t m_usn_receiver = 0;
};

struct CLGSServeDrinkBJRoomReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_SERVE_DRINK_BJ_ROOM_REQ);

    CLGSServeDrinkBJRoomReq() = default;
    // The drink comes first and the receiver last; the sender is not passed, and appears in the
    // broadcast instead.
    CLGSServeDrinkBJRoomReq(int16_t drinkNo, uint8_t type, int64_t usnReceiver)
        : m_sDrinkNo(drinkNo), m_byType(type), m_usn_receiver(usnReceiver) {}

    int16_t m_sDrinkNo = 0;
    uint8_t m_byType = 0;  // SERVE_DRINK_TYPE
    int64_t m_usn_receiver = 0;
};

struct CLGSServeDrinkBJRoomAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_SERVE_DRINK_BJ_ROOM_ACK);
    // Money and comp have separate refusals, 2 and 3, matching the two amounts that the reply
    // reports.
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0,
                      RET_SERVE_DRINK_BJ_ROOM_ACK_ERR_NOT_RECEIVER = 1,
                      RET_SERVE_DRINK_BJ_ROOM_ACK_ERR_NOT_ENOUGH_MONEY = 2,
                      RET_SERVE_DRINK_BJ_ROOM_ACK_ERR_NOT_ENOUGH_COMP = 3,
                      RET_SERVE_DRINK_BJ_ROOM_ACK_ERR_INVAILD_DRINK = 4);

    QZMMPacketResultType m_Result{};
    MoneyText m_iUseMoney;
    MoneyText m_iUseComp;
};

struct CLGSServeDrinkBJRoomBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_SERVE_DRINK_BJ_ROOM_BR);

    int16_t m_sDrinkNo = 0;
    uint8_t m_byType = 0;  // SERVE_DRINK_TYPE
    int32_t m_tDrinkRecvTime = 0;
    int64_t m_usn_Sender = 0;
    // Spelled with a capital R here but with a small one in the request, so code shared between
    // the two cannot use one member name.
    int64_t m_usn_Receiver = 0;
};

struct CLGSUpdateCharacterInfoBr final : QZPacketBase {
    GAME_MESSAGE(CLGS_UPDATE_CHARACTER_INFO_BR);

    int64_t m_usn = 0;
    // Carries a complete CHARACTER_INFO, not a list of changed parts.
    CHARACTER_INFO m_CharInfo;
};
