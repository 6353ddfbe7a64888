/*
 * Declares the packets for guild chat and the guild board. For chat, a log request fetches a list
 * of messages and a BR packet brings a single new one of the same record type, so both can feed
 * one list. For the board, a select request reads posts, while writing, deleting and modifying are
 * each answered by an Nt with its own result codes.
 */
#pragma once

#include "net/lobby/packet_type.h"
#include "net/records/clan_records.h"

struct CLLSGuildChatLogReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_CHAT_LOG_REQ);
};

struct CLLSGuildChatLogAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_CHAT_LOG_ACK);

    std::vector<CHAT_MESSAGE> m_vecChatMessage;
};

// Answered by CLLSGuildChatBR.
struct CLLSGuildChatReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_CHAT_REQ);

    CLLSGuildChatReq() = default;
    explicit CLLSGuildChatReq(std::string chatMessage) : m_wszChatMessage(std::move(chatMessage)) {}

    // Only the text is sent; the packet has no member for the sender or the time.
    std::string m_wszChatMessage;
};

struct CLLSGuildChatBR final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_CHAT_BR);

    // One entry of the type that CLLSGuildChatLogAck holds in a list, so it can be added to a log
    // already loaded.
    CHAT_MESSAGE m_ChatMessage;
};

struct CLLSGuildSystemChatLogReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_SYSTEM_CHAT_LOG_REQ);
};

struct CLLSGuildSystemChatLogAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_SYSTEM_CHAT_LOG_ACK);

    std::vector<GUILD_SYSTEM_MESSAGE> m_vecGuildSystemMessage;
};

struct CLLSGuildSystemChatBR final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_SYSTEM_CHAT_BR);

    GUILD_SYSTEM_MESSAGE m_GuildSystemMessage;
};

struct CLLSGuildBoardSelectReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_BOARD_SELECT_REQ);

    CLLSGuildBoardSelectReq() = default;
    // Type and index are both integers, so swapping them compiles and cuts the index to 8 bits.
    CLLSGuildBoardSelectReq(uint8_t writeType, int64_t startBoardIdx)
        : m_writeType(writeType), m_startBoardIdx(startBoardIdx) {}

    uint8_t m_writeType = 0;  // GUILD_BOARD_WRITE_TYPE
    int64_t m_startBoardIdx = 0;
};

struct CLLSGuildBoardSelectAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_BOARD_SELECT_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0,
                      RET_GUILD_BOARD_SELECT_ACK_ERROR_NOT_GUILD_MEMBER = 1);

    ResultType m_Result{};
    // The totals are counted apart for notices and normal posts and are separate from m_dataArray.
    // Use the array's own size for the number of posts in this packet.
    int32_t m_totalNoticeCount = 0;
    int32_t m_totalNormalCount = 0;
    std::vector<GUILD_BOARD_DATA> m_dataArray;
};

// Answered by CLLSGuildBoardWriteNt.
struct CLLSGuildBoardWriteReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_BOARD_WRITE_REQ);

    CLLSGuildBoardWriteReq() = default;
    // Title and contents are both strings, so the compiler accepts them in either order; only the
    // caller can keep them straight.
    CLLSGuildBoardWriteReq(uint8_t writeType, std::string title, std::string contents)
        : m_writeType(writeType), m_title(std::move(title)), m_contents(std::move(contents)) {}

    uint8_t m_writeType = 0;  // GUILD_BOARD_WRITE_TYPE
    std::string m_title;
    std::string m_contents;
};

struct CLLSGuildBoardWriteNt final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_BOARD_WRITE_NT);
    // Code 2 concerns notices only, so a member can be refused a notice for lack of permission
    // without that saying anything about normal posts.
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GUILD_BOARD_WRITE_ERROR_NOT_GUILD_MEMBER = 1,
                      RET_GUILD_BOARD_WRITE_ERROR_NOTICE_WRITE_NO_PERMISSION = 2);

    ResultType m_Result{};
    GUILD_BOARD_DATA writeData;
};

// Answered by CLLSGuildBoardDeleteNt.
struct CLLSGuildBoardDeleteReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_BOARD_DELETE_REQ);

    CLLSGuildBoardDeleteReq() = default;
    explicit CLLSGuildBoardDeleteReq(int64_t boardIdx) : m_boardIdx(boardIdx) {}

    int64_t m_boardIdx = 0;
};

struct CLLSGuildBoardDeleteNt final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_BOARD_DELETE_NT);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GUILD_BOARD_DELETE_ERROR_NOT_GUILD_MEMBER = 1,
                      RET_GUILD_BOARD_DELETE_ERROR_NOTICE_DELETE_NO_PERMISSION = 2);

    ResultType m_Result{};
    // Only the index identifies the post, so the receiver has to find it among the posts it
    // already holds.
    int64_t m_boardIdx = 0;
};

// Answered by CLLSGuildBoardModifyNt.
struct CLLSGuildBoardModifyReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_BOARD_MODIFY_REQ);

    CLLSGuildBoardModifyReq() = default;
    // Both texts are always part of the request. To change only the title, the caller still passes
    // the current contents; otherwise an empty string is sent in their place.
    CLLSGuildBoardModifyReq(int64_t boardIdx, std::string title, std::string contents)
        : m_boardIdx(boardIdx), m_title(std::move(title)), m_contents(std::move(contents)) {}

    int64_t m_boardIdx = 0;
    std::string m_title;
    std::string m_contents;
};

struct CLLSGuildBoardModifyNt final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GUILD_BOARD_MODIFY_NT);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GUILD_BOARD_MODIFY_ERROR_NOT_GUILD_MEMBER = 1,
                      RET_GUILD_BOARD_MODIFY_ERROR_NOTICE_MODIFY_NO_PERMISSION = 2);

    ResultType m_Result{};
    // Index and both texts come back, so a receiver can change its stored post in place without a
    // new select request.
    int64_t m_boardIdx = 0;
    std::string m_title;
    std::string m_contents;
};
