/*
 * Defines the messages with which a client reads its mail, sends mail, changes the status of mails
 * and takes out what a mail holds. Each request has its own ack struct: the client fills the
 * request through a constructor, and the ack carries the server's answer. No ack struct has a
 * field of its own that repeats the mail or item index, so the caller has to remember what it
 * asked for.
 */
#pragma once

#include "net/lobby/packet_type.h"
#include "net/records/friend_records.h"

struct CLLSGetInboxReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_INBOX_REQ);

    /* Declaring the constructor below removes the implicit default one, so it is asked for
       explicitly. An empty request has content type 0 and post index 0. */
    CLLSGetInboxReq() = default;
    CLLSGetInboxReq(uint8_t contentType, int32_t postIndex)
        : byContentType(contentType), nPostIndex(postIndex) {}

    uint8_t byContentType = 0;
    int32_t nPostIndex = 0;
};

struct CLLSGetInboxAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_INBOX_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0);

    /* Starts as 0, which is SUCCESS, so a newly built ack already reads as a success. Look at it
       only once the packet has been filled from the wire. */
    ResultType m_Result{};
    std::vector<MAIL_INFO> m_MailList;
};

struct CLLSSendInboxReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SEND_INBOX_REQ);

    CLLSSendInboxReq() = default;
    /* Takes exactly five item values. Passing {7, 9} sets the first two and leaves the other three
       at 0. The text is moved into the packet, the array is copied. */
    CLLSSendInboxReq(int64_t usnReceiver, std::string content, std::array<int32_t, 5> itemList)
        : m_usn_receiver(usnReceiver), m_szContent(std::move(content)), m_arrItemList(itemList) {}

    int64_t m_usn_receiver = 0;
    std::string m_szContent;
    std::array<int32_t, 5> m_arrItemList{};
};

struct CLLSSendInboxAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SEND_INBOX_ACK);
    /* A refusal can be for too little comp or too little gem, yet only a gem figure comes back in
       this ack. */
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_SEND_INBOX_ACK_ERR_NOT_EXIST_USER = 1,
                      RET_SEND_INBOX_ACK_ERR_INVAILD = 2, RET_SEND_INBOX_ACK_ERR_NOT_ENOUGH_COMP = 3,
                      RET_SEND_INBOX_ACK_ERR_NOT_ENOUGH_GEM = 4);

    ResultType m_Result{};
    int64_t m_i64Gem = 0;
};

struct CLLSChangeStatusInboxReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_CHANGE_STATUS_INBOX_REQ);

    CLLSChangeStatusInboxReq() = default;
    CLLSChangeStatusInboxReq(int32_t changeStatusType, std::vector<int32_t> mailIndexList)
        : nChangeStatusType(changeStatusType), m_MailIndexList(std::move(mailIndexList)) {}

    int32_t nChangeStatusType = 0;
    /* One request can cover several mails, but the ack holds a single result for the whole list,
       so a failure does not say which mail caused it. */
    std::vector<int32_t> m_MailIndexList;
};

struct CLLSChangeStatusInboxAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_CHANGE_STATUS_INBOX_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_CHANGE_STATUS_INBOX_ACK_ERR_INVAILD = 1);

    ResultType m_Result{};
};

struct CLLSGetItemInInboxReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_ITEM_IN_INBOX_REQ);

    CLLSGetItemInInboxReq() = default;
    CLLSGetItemInInboxReq(int32_t mailIndex, bool isAll, int32_t itemIndex)
        : m_nMailIndex(mailIndex), m_bIsAll(isAll), m_nItemIndex(itemIndex) {}

    int32_t m_nMailIndex = 0;
    /* Travels together with both indexes, which are part of the packet whether this is true or
       false. */
    bool m_bIsAll = false;
    int32_t m_nItemIndex = 0;
};

struct CLLSGetItemInInboxAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_ITEM_IN_INBOX_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_ITEM_IN_INBOX_ACK_ERR_INVAILD = 1);

    ResultType m_Result{};
    std::vector<int32_t> m_AddItemList;
    MoneyText m_iAddMoney;
    MoneyText m_iAddComp;
    int64_t m_iAddGem = 0;
};

/* Has the same three fields as CLLSGetItemInInboxReq but a message id of its own, and its ack
   reports only comp: no item list, money or gem. */
struct CLLSGetReturnItemInInboxReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_RETURN_ITEM_IN_INBOX_REQ);

    CLLSGetReturnItemInInboxReq() = default;
    CLLSGetReturnItemInInboxReq(int32_t mailIndex, bool isAll, int32_t itemIndex)
        : m_nMailIndex(mailIndex), m_bIsAll(isAll), m_nItemIndex(itemIndex) {}

    int32_t m_nMailIndex = 0;
    bool m_bIsAll = false;
    int32_t m_nItemIndex = 0;
};

struct CLLSGetReturnItemInInboxAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_RETURN_ITEM_IN_INBOX_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_RETURN_ITEM_IN_INBOX_ACK_ERR_INVAILD = 1);

    ResultType m_Result{};
    MoneyText m_iAddComp;
};
