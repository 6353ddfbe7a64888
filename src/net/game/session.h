/*
 * Defines the messages that open a game connection and keep it going. CLGSLoginReq comes first and
 * CLGSLoginAck decides whether the session starts; after that either side can ask for a sign of
 * life and the other answers. The keep-alive and ping messages have no members, so their arrival
 * is all the information they give.
 */
#pragma once

#include "net/game/packet_type.h"

struct QZMMPacketTestReq final : QZPacketBase {
    GAME_MESSAGE(QZMMPT_CLGS_TEST_REQ);

    // The seven numbers cover signed 16, 32 and 64 bits and unsigned 8, 16, 32 and 64, so a round
    // trip exercises each of these widths.
    int16_t m_sTest = 0;
    int32_t m_nTest = 0;
    int64_t m_i64Test = 0;
    uint8_t m_bTest = 0;
    uint16_t m_wTest = 0;
    uint32_t m_uiTest = 0;
    uint64_t m_ui64Test = 0;
    std::string m_szNickName;
};

// Has the same seven numbers as the request, but a list of integers in place of the nickname.
struct QZMMPacketTestAck final : QZPacketBase {
    GAME_MESSAGE(QZMMPT_CLGS_TEST_ACK);
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_LOGIN_RP_ERR_USER = 1);

    QZMMPacketResultType m_Result{};
    int16_t m_sTest = 0;
    int32_t m_nTest = 0;
    int64_t m_i64Test = 0;
    uint8_t m_bTest = 0;
    uint16_t m_wTest = 0;
    uint32_t m_uiTest = 0;
    uint64_t m_ui64Test = 0;
    std::vector<int32_t> m_PacketInfos;
};

// Sent by the server; the client answers.
struct KeepAliveReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_KEEPALIVE_REQ);
};

struct KeepAliveAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_KEEPALIVE_ACK);
};

// The first message on a new connection, with the key from the lobby's login reply.
struct CLGSLoginReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_LOGIN_REQ);

    CLGSLoginReq() = default;
    // The key is moved into the message, so a caller that still needs it must pass a copy.
    CLGSLoginReq(int64_t usn, std::string encryptKey) : m_usn(usn), m_szEncryptKey(std::move(encryptKey)) {}

    int64_t m_usn = 0;
    std::string m_szEncryptKey;
};

struct CLGSLoginAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_LOGIN_ACK);
    // A wrong key, 2, is told apart from an invalid user, 1, and from the duplicate logins, 4 and
    // 6.
    NAMED_MEMBER_ENUM(QZMMPacketResultType, uint8_t, SUCCESS = 0, RET_CLGS_LOGIN_ACK_ERR_INVALID_USER = 1,
                      RET_CLGS_LOGIN_ACK_ERR_ENCRYPT_KEY = 2, RET_CLGS_LOGIN_ACK_ERR_INVALID_IP = 3,
                      RET_CLGS_LOGIN_ACK_ERR_LOGIN_DUPLE_USER = 4, RET_CLGS_LOGIN_ACK_ERR_DB_FAIL = 5,
                      RET_CLGS_LOGIN_ACK_ERR_DUPLE_ANOTHER_USER = 6,
                      RET_CLGS_LOGIN_ACK_ERR_ALREADY_LOGINING = 7);

    QZMMPacketResultType m_Result{};
    int32_t m_nServerLocalTime = 0;
};

// Sent by the server; the client answers.
struct CLGSCheckPingReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_CHECK_PING_REQ);
};

struct CLGSCheckPingAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_CHECK_PING_ACK);
};

// The counterpart of KeepAliveReq: here the client asks and the server answers.
struct CLGSKeepAliveClientReq final : QZPacketBase {
    GAME_MESSAGE(CLGS_KEEPALIVE_CLIENT_REQ);
};

struct CLGSKeepAliveClientAck final : QZPacketBase {
    GAME_MESSAGE(CLGS_KEEPALIVE_CLIENT_ACK);
};
