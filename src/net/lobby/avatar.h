/*
 * Holds the lobby messages for a user's character: looking it up, buying it, choosing it, dressing
 * it, and keeping an inventory and wish list. The three lookups name a user and their replies
 * repeat that number, so answers about different users can be told apart. Messages that buy,
 * choose or equip name no user. Where the character itself changes, the reply carries a
 * CHARACTER_INFO, so the client can redraw without a second request; buying items instead returns
 * prices and rewards only.
 */
#pragma once

#include "net/lobby/packet_type.h"
#include "net/records/account_records.h"
#include "net/records/player_records.h"

struct CLLSGetUserCharacterInfoReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_CHARACTER_INFO_REQ);

    CLLSGetUserCharacterInfoReq() = default;
    explicit CLLSGetUserCharacterInfoReq(int64_t usn) : m_iUsn(usn) {}

    int64_t m_iUsn = 0;
};

struct CLLSGetUserCharacterInfoAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_CHARACTER_INFO_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_USER_CHARACTER_INFO_ERR_INVALID = 1);

    ResultType m_Result{};
    /* Matches the number in the request. With several lookups open, use it to decide which user
       the character belongs to. */
    int64_t m_iUsn = 0;
    CHARACTER_INFO m_UserCharacterInfo;
};

struct CLLSGetUserInventoryListReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_INVENTORY_LIST_REQ);

    CLLSGetUserInventoryListReq() = default;
    explicit CLLSGetUserInventoryListReq(int64_t usn) : m_iUsn(usn) {}

    int64_t m_iUsn = 0;
};

struct CLLSGetUserInventoryListAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_INVENTORY_LIST_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_USER_INVENTORY_LIST_ERR_INVALID = 1);

    ResultType m_Result{};
    int64_t m_iUsn = 0;
    /* Empty by default, so an empty inventory and a failed lookup look alike until m_Result is
       checked. */
    std::vector<INVENTORY_INFO> m_UserInventoryList;
};

struct CLLSCharacterBuyReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_CHARACTER_BUY_REQ);

    CLLSCharacterBuyReq() = default;
    /* Explicit, so a stray uint8_t does not become a purchase. */
    explicit CLLSCharacterBuyReq(uint8_t gender) : m_byGender(gender) {}

    uint8_t m_byGender = 0;
};

struct CLLSCharacterBuyAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_CHARACTER_BUY_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_CHARACTER_BUY_ERR_INVALID = 1,
                      RET_CHARACTER_BUY_ERR_ALREADY_HAVE_CHAR = 2,
                      RET_CHARACTER_BUY_ERR_NOT_ENOUGH_MONEY = 3);

    ResultType m_Result{};
    MoneyText m_iTotalPrice;
    /* Plain item numbers, sent beside the finished CHARACTER_INFO; CLLSChoiceCharacterAck has the
       same pair. */
    std::vector<int32_t> m_DefaultItem;
    CHARACTER_INFO m_CharacterInfo;
};

struct CLLSCharacterItemBuyReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_CHARACTER_ITEM_BUY_REQ);

    CLLSCharacterItemBuyReq() = default;
    /* Takes a whole list, so one request can buy several items. An empty list is accepted here
       without complaint. */
    explicit CLLSCharacterItemBuyReq(std::vector<int32_t> buyItem) : m_BuyItem(std::move(buyItem)) {}

    std::vector<int32_t> m_BuyItem;
};

struct CLLSCharacterItemBuyAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_CHARACTER_ITEM_BUY_ACK);
    /* Codes 2 to 5 separate a wrong character, an item already owned, too little money and an item
       that is not for sale. One code covers the whole list, and no field says which item caused
       it. */
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_CHARACTER_ITEM_BUY_ERR_INVALID = 1,
                      RET_CHARACTER_ITEM_BUY_ERR_INVALID_CHARACTER = 2,
                      RET_CHARACTER_ITEM_BUY_ERR_ALREADY_HAVE_ITEM = 3,
                      RET_CHARACTER_ITEM_BUY_ERR_NOT_ENOUGH_MONEY = 4,
                      RET_CHARACTER_ITEM_BUY_ERR_NOT_PURCHASE_ITEM = 5);

    ResultType m_Result{};
    int32_t m_nTierLevel = 0;
    /* An int64_t here, a MoneyText in CLLSCharacterBuyAck, although the name is the same. */
    int64_t m_iTotalPrice = 0;
    MoneyText m_iRewardMoney;
};

struct CLLSCharacterEquipItemReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_CHARACTER_EQUIP_ITEM_REQ);

    CLLSCharacterEquipItemReq() = default;
    /* The first two arguments are both uint8_t, so their order is not checked: (1, 2, 7) means
       equip type 1, parts 2 and index 7. */
    CLLSCharacterEquipItemReq(uint8_t setItemEquipType, uint8_t parts, int32_t index)
        : m_bySetItemEquipType(setItemEquipType), m_byParts(parts), m_nIndex(index) {}

    uint8_t m_bySetItemEquipType = 0;
    uint8_t m_byParts = 0;
    int32_t m_nIndex = 0;
};

struct CLLSCharacterEquipItemAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_CHARACTER_EQUIP_ITEM_ACK);
    /* An expired item has its own code, 4, apart from one that cannot be equipped, 2. */
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_CHARACTER_EQUIP_ITEM_ERR_INVALID = 1,
                      RET_CHARACTER_EQUIP_ITEM_ERR_CAN_NOT_EQUIP = 2,
                      RET_CHARACTER_EQUIP_ITEM_ERR_INVALID_CHARACTER = 3,
                      RET_CHARACTER_EQUIP_ITEM_ERR_DATE_EXPIRED = 4);

    ResultType m_Result{};
    CHARACTER_INFO m_CharacterInfo;
};

struct CLLSChoiceCharacterReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_CHOICE_CHARACTER_REQ);

    CLLSChoiceCharacterReq() = default;
    /* Takes an index and not a gender, unlike CLLSCharacterBuyReq; both are uint8_t, so the
       compiler does not notice a mix-up. */
    explicit CLLSChoiceCharacterReq(uint8_t defaultIndex) : m_byDefaultIndex(defaultIndex) {}

    uint8_t m_byDefaultIndex = 0;
};

struct CLLSChoiceCharacterAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_CHOICE_CHARACTER_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_CHOICE_CHARACTER_ERR_INVALID = 1,
                      RET_CHOICE_CHARACTER_ERR_SAME_GENDER = 2,
                      RET_CHOICE_CHARACTER_ERR_INVALID_CHARACTER = 3);

    ResultType m_Result{};
    std::vector<int32_t> m_DefaultItem;
    CHARACTER_INFO m_CharacterInfo;
};

struct CLLSGetUserWishListReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_WISH_LIST_REQ);

    CLLSGetUserWishListReq() = default;
    explicit CLLSGetUserWishListReq(int64_t usn) : m_iUsn(usn) {}

    int64_t m_iUsn = 0;
};

struct CLLSGetUserWishListAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_WISH_LIST_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_USER_WISH_LIST_ERR_INVALID = 1);

    ResultType m_Result{};
    int64_t m_iUsn = 0;
    /* The same record type that CLLSSetWishListReq sends, so a fetched list can be edited and sent
       back. */
    std::vector<WISHLIST_INFO> m_UserWishList;
};

struct CLLSSetWishListReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SET_USER_WISH_LIST_REQ);

    CLLSSetWishListReq() = default;
    /* The vector is moved in; a caller that still needs its list should pass a copy. */
    explicit CLLSSetWishListReq(std::vector<WISHLIST_INFO> wishList) : m_WishList(std::move(wishList)) {}

    std::vector<WISHLIST_INFO> m_WishList;
};

struct CLLSSetWishListAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_SET_USER_WISH_LIST_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_SET_USER_WISH_LIST_ERR_INVALID = 1,
                      RET_SET_USER_WISH_LIST_ERR_ALREADY_HAVE_ITEM = 2,
                      RET_SET_USER_WISH_LIST_ERR_DIFFERENT_GENDER_ITEM = 3);

    /* Only the code comes back, so a client that wants the stored list must ask with
       CLLSGetUserWishListReq. */
    ResultType m_Result{};
};
