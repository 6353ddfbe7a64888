/*
 * Declares the sender and the member list of the store, offer and gem-purchase messages. A
 * purchase uses two exchanges: the first returns a developer payload, and the buy request has room
 * for that payload beside the order and receipt strings. The macro around a member must suit its
 * type in the header, so MoneyText takes MONEY, while numbers, enums and vectors take FIELD.
 */
#include "net/lobby/store.h"

#include "net/wire/layout.h"

CLIENT_SENDS(CLLSCreateDeveloperPayloadReq, STR(m_szProductId, 31), FIELD(m_byOfferStep),
             FIELD(m_byOfferNumber), FIELD(m_byOfferSubType), FIELD(m_byGameNO), MONEY(m_iAddMoney));
SERVER_SENDS(CLLSCreateDeveloperPayloadAck, FIELD(m_Result), STR(m_szDeveloperPayload, 49));

// The product id keeps the 31 and the payload the 49 of the payload exchange. Just the token and
// the signature go through SECRET_STR.
CLIENT_SENDS(CLLSBuyItemReq, FIELD(m_byMarketType), STR(m_szOrderId, 51), STR(m_szPackageName, 51),
             STR(m_szProductId, 31), STR(m_szPurchaseTime, 17), STR(m_szPurchaseState, 2),
             STR(m_szDeveloperPayload, 49), SECRET_STR(m_szPurchaseToken, 301),
             SECRET_STR(m_szPurchaseSignature, 20001), FIELD(m_byOfferStep), FIELD(m_byOfferNumber),
             FIELD(m_byOfferSubType), FIELD(m_byGameNO), MONEY(m_iAddMoney));
SERVER_SENDS(CLLSBuyItemAck, FIELD(m_Result), FIELD(m_byRewardType), MONEY(m_iAddMoney), FIELD(m_iAddGem),
             FIELD(m_nTotalCashPoint), FIELD(m_cumulativePaymentBuffPercent), FIELD(m_nTotalUseCash),
             FIELD(m_itemList));

CLIENT_SENDS(CLLSGetOnlyOnePurchaseListReq);
SERVER_SENDS(CLLSGetOnlyOnePurchaseListAck, FIELD(m_ProductIDList));

CLIENT_SENDS(CLLSLimitTimeItemListReq);
SERVER_SENDS(CLLSLimitTimeItemListAck, FIELD(m_LimitTimeItemList));
// The Nt suffix does not fix the direction: this one is CLIENT_SENDS, the offer notices below are
// SERVER_SENDS.
CLIENT_SENDS(CLLSVipMallEnterNt);

CLIENT_SENDS(CLLSBuyMegaSpinFromGemReq, FIELD(m_byGameNO), FIELD(m_bySelect));
SERVER_SENDS(CLLSBuyMegaSpinFromGemAck, FIELD(m_Result), MONEY(m_iAddMoney), FIELD(own_gem));
SERVER_SENDS(CLLSOfferSpecialNt, STR(m_AProductId, 31), MONEY(m_AChip), FIELD(m_APrice), WSTR(m_ARate, 100),
             STR(m_BProductId, 31), MONEY(m_BChip), FIELD(m_BPrice), WSTR(m_BRate, 100));
SERVER_SENDS(CLLSOfferHotNt, STR(m_AProductId, 31), MONEY(m_AChip), FIELD(m_APrice), WSTR(m_ARate, 100),
             STR(m_BProductId, 31), MONEY(m_BChip), FIELD(m_BPrice), WSTR(m_BRate, 100));
SERVER_SENDS(CLLSOfferVorinNt, STR(m_AProductId, 31), MONEY(m_AChip), FIELD(m_APrice), WSTR(m_ARate, 100),
             STR(m_BProductId, 31), MONEY(m_BChip), FIELD(m_BPrice), WSTR(m_BRate, 100));

CLIENT_SENDS(CLLSUserOfferInfoReq, FIELD(m_bOfferType));
// The eight A and B members match the three offer notices in kind, size and order.
SERVER_SENDS(CLLSUserOfferInfoAck, FIELD(m_Result), FIELD(m_bOfferType), STR(m_AProductId, 31),
             MONEY(m_AChip), FIELD(m_APrice), WSTR(m_ARate, 100), STR(m_BProductId, 31), MONEY(m_BChip),
             FIELD(m_BPrice), WSTR(m_BRate, 100), FIELD(m_nRegTime));
