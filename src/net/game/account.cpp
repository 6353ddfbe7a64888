/*
 * Names the fields that each account message carries, with CLIENT_SENDS for requests and
 * SERVER_SENDS for replies and notices. The fields stand in the order in which account.h declares
 * them, and amounts of money go through MONEY instead of FIELD.
 */
#include "net/game/account.h"

#include "net/wire/layout.h"

SERVER_SENDS(CLGSUpdateUserInfoNt, FIELD(m_usn), MONEY(m_iAlterMoney), MONEY(m_iAlterComp),
             FIELD(m_sAlterLevel), FIELD(m_iAlterExp), FIELD(m_sReasonType), FIELD(m_sDrinkNo),
             FIELD(m_tDrinkRecvTime), WSTR(m_szNickName, 101));
SERVER_SENDS(CLGSUserLevelUpNt, FIELD(m_usn), FIELD(m_sLevel), MONEY(m_RewardMoney), FIELD(m_RewardItemList));

// A request without fields is still listed, by its name alone.
CLIENT_SENDS(CLGSGetUserInfoReq);
SERVER_SENDS(CLGSGetUserInfoAck, MONEY(m_iTotalMoney), MONEY(m_iComp), FIELD(m_sLevel), FIELD(m_iExp));

CLIENT_SENDS(CLGSCheatCommandRq, FIELD(m_byType), FIELD(m_nValue));

CLIENT_SENDS(CLGSFreeChargeReq);
SERVER_SENDS(CLGSFreeChargeAck, FIELD(m_Result), FIELD(m_nCurrentFreeChargeCount), FIELD(m_NextTime),
             MONEY(m_iAddMoney));

CLIENT_SENDS(CharacterItemBuyReq, FIELD(m_nItemIndex));
SERVER_SENDS(CharacterItemBuyAck, FIELD(m_Result), FIELD(m_nTierLevel), MONEY(m_iPrice));
