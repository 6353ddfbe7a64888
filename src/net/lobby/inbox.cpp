/*
 * Lays out the inbox packets for the wire, each entry naming the sending side and listing the
 * struct's members in header order, so a member left out of its list has no place in the packet.
 */
#include "net/lobby/inbox.h"

#include "net/wire/layout.h"

CLIENT_SENDS(CLLSGetInboxReq, FIELD(byContentType), FIELD(nPostIndex));
SERVER_SENDS(CLLSGetInboxAck, FIELD(m_Result), FIELD(m_MailList));

CLIENT_SENDS(CLLSSendInboxReq, FIELD(m_usn_receiver), WSTR(m_szContent, 300), FIELD(m_arrItemList));
SERVER_SENDS(CLLSSendInboxAck, FIELD(m_Result), FIELD(m_i64Gem));

CLIENT_SENDS(CLLSChangeStatusInboxReq, FIELD(nChangeStatusType), FIELD(m_MailIndexList));
SERVER_SENDS(CLLSChangeStatusInboxAck, FIELD(m_Result));

CLIENT_SENDS(CLLSGetItemInInboxReq, FIELD(m_nMailIndex), FIELD(m_bIsAll), FIELD(m_nItemIndex));
// Money and comp are MoneyText and go through MONEY, while the gem amount is a plain int64_t and
// goes through FIELD.
SERVER_SENDS(CLLSGetItemInInboxAck, FIELD(m_Result), FIELD(m_AddItemList), MONEY(m_iAddMoney),
             MONEY(m_iAddComp), FIELD(m_iAddGem));

CLIENT_SENDS(CLLSGetReturnItemInInboxReq, FIELD(m_nMailIndex), FIELD(m_bIsAll), FIELD(m_nItemIndex));
SERVER_SENDS(CLLSGetReturnItemInInboxAck, FIELD(m_Result), MONEY(m_iAddComp));
