/*
 * Gives the field lists of the character, inventory, item and wish list messages in avatar.h.
 * Lists of numbers and of records go through FIELD just as single values do.
 */
#include "net/lobby/avatar.h"

#include "net/wire/layout.h"

CLIENT_SENDS(CLLSGetUserCharacterInfoReq, FIELD(m_iUsn));
SERVER_SENDS(CLLSGetUserCharacterInfoAck, FIELD(m_Result), FIELD(m_iUsn), FIELD(m_UserCharacterInfo));

CLIENT_SENDS(CLLSGetUserInventoryListReq, FIELD(m_iUsn));
SERVER_SENDS(CLLSGetUserInventoryListAck, FIELD(m_Result), FIELD(m_iUsn), FIELD(m_UserInventoryList));

CLIENT_SENDS(CLLSCharacterBuyReq, FIELD(m_byGender));
// m_iTotalPrice goes through MONEY here but through FIELD in CLLSCharacterItemBuyAck, because it
// is a MoneyText in one struct and an int64_t in the other. Copying an entry between the two lists
// would not match the member's type.
SERVER_SENDS(CLLSCharacterBuyAck, FIELD(m_Result), MONEY(m_iTotalPrice), FIELD(m_DefaultItem),
             FIELD(m_CharacterInfo));

CLIENT_SENDS(CLLSCharacterItemBuyReq, FIELD(m_BuyItem));
SERVER_SENDS(CLLSCharacterItemBuyAck, FIELD(m_Result), FIELD(m_nTierLevel), FIELD(m_iTotalPrice),
             MONEY(m_iRewardMoney));

CLIENT_SENDS(CLLSCharacterEquipItemReq, FIELD(m_bySetItemEquipType), FIELD(m_byParts), FIELD(m_nIndex));
SERVER_SENDS(CLLSCharacterEquipItemAck, FIELD(m_Result), FIELD(m_CharacterInfo));

CLIENT_SENDS(CLLSChoiceCharacterReq, FIELD(m_byDefaultIndex));
SERVER_SENDS(CLLSChoiceCharacterAck, FIELD(m_Result), FIELD(m_DefaultItem), FIELD(m_CharacterInfo));

CLIENT_SENDS(CLLSGetUserWishListReq, FIELD(m_iUsn));
SERVER_SENDS(CLLSGetUserWishListAck, FIELD(m_Result), FIELD(m_iUsn), FIELD(m_UserWishList));

CLIENT_SENDS(CLLSSetWishListReq, FIELD(m_WishList));
SERVER_SENDS(CLLSSetWishListAck, FIELD(m_Result));
