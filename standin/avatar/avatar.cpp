/*
 * Holds what players wear and own, as item numbers, and describes it to clients. Basic builds the
 * starting look for a gender and race, and Slot turns a category number into the field that holds
 * it. A seasoned account is dressed in a basic look, and a bot then shops on top of that.
 * FillCharacter copies the result into CHARACTER_INFO, which profiles, room members and the closet
 * get through Describe.
 */
#include "standin/avatar/avatar.h"

#include "model/define/avatar_enums.h"
#include "model/define/const_value.h"
#include "net/lobby/avatar.h"
#include "net/lobby/session.h"
#include "standin/account/profile.h"
#include "standin/core/handlers.h"

namespace standin {

const ItemRow* ItemRow::Find(Tables& tables, int itemIndex) {
    return tables.Find<ItemRow>([&](const ItemRow& row) { return row.itemIndex == itemIndex; });
}

Avatar Avatar::Basic(int gender, int race) {
    // Gender and race count from 1, the table from 0. An avatar that is not made yet has gender 0,
    // for which at() throws, so callers must check first.
    const auto& items = Define::ConstValue::characterItems.at(gender - 1).at(race - 1);
    Avatar avatar{.gender = gender, .race = race, .ownedItems = {items.begin(), items.end()}};
    // The table lists its items in category order: index 0 goes to category 1, the hair. A tenth
    // item would make Slot throw.
    for (size_t i = 0; i < items.size(); ++i) avatar.Slot(static_cast<int>(i) + 1) = items[i];
    return avatar;
}

bool Avatar::Owns(int item) const {
    return std::ranges::count(ownedItems, item) > 0;
}

int& Avatar::Slot(int category) {
    // The order of this list must match the numbers of ITEM_PARTS_CATEGORY, which callers cast to
    // int: category 3 is the top. Category 0 turns into a huge index, so at() throws for it as it
    // does for 10. The array is temporary, but the reference is to the avatar's own field and
    // lasts as long as the avatar.
    return *std::array{&hair, &face, &top, &bottom, &shoes, &skin, &glasses, &beard, &makeup}.at(category -
                                                                                                 1);
}

namespace {

constexpr int kGenders = 2;
constexpr int kRaces = 4;

// A bot has bought an item of each category, but for every second accessory.
void GoShopping(Account& bot) {
    using enum ITEM_PARTS_CATEGORY;
    Avatar& avatar = bot.State<Avatar>();
    // Seeded with the usn, so the same bot makes the same choices from the same table.
    RandomSource taste(bot.usn);
    for (const ITEM_PARTS_CATEGORY kind : {HAIR, TOP, BOTTOM, SHOES, GLASSES, WATCHnBRACELET, LENS}) {
        const int category = static_cast<int>(kind);
        std::vector<int> onSale;
        for (const ItemRow& item : bot.casino.tables.Rows<ItemRow>()) {
            if (item.isBuy && item.gender == avatar.gender && item.category == category)
                onSale.push_back(item.itemIndex);
        }
        // The empty list has to be skipped before the draw below, which needs at least one item.
        // Range leaves out its upper bound, so Range(0, 2) is 0 or 1. The comparison relies on the
        // accessories being numbered from GLASSES upwards.
        if (onSale.empty() || (kind >= GLASSES && taste.Range(0, 2) == 0)) continue;
        avatar.Slot(category) = onSale[taste.Range(0, static_cast<int>(onSale.size()))];
        // Owned as well as worn, since the closet lets a player put on only what Owns finds.
        avatar.ownedItems.push_back(avatar.Slot(category));
    }
}

void Dress(const AccountSeasoned& event) {
    // The remainder spreads accounts over the eight looks: usn 13 gives 5, so gender 1 + 5 % 2 = 2
    // and race 1 + 5 / 2 = 3. A gender named by the event replaces the first, while the race still
    // comes from the usn.
    const int look = static_cast<int>(event.account.usn % (kGenders * kRaces));
    const int gender = event.gender != 0 ? event.gender : 1 + look % kGenders;
    event.account.State<Avatar>() = Avatar::Basic(gender, 1 + look / kGenders);
    // Shopping reads the avatar's gender, so it must follow Basic. The isBot mark has to be set
    // before AccountSeasoned is raised.
    if (event.account.State<Profile>().isBot) GoShopping(event.account);
}

void FillLoginOfAvatar(Account& account, CLLSLoginAck& reply) {
    reply.m_byGender = account.State<Avatar>().gender;
    reply.m_byRace = account.State<Avatar>().race;
}

void FillCharacter(Account& account, CHARACTER_INFO& info) {
    const Avatar& avatar = account.State<Avatar>();
    info.m_byGender = avatar.gender;
    info.m_byRace = avatar.race;
    info.m_nHair = avatar.hair;
    info.m_nFace = avatar.face;
    info.m_nTop = avatar.top;
    info.m_nBottom = avatar.bottom;
    info.m_nShoes = avatar.shoes;
    info.m_nSkin = avatar.skin;
    info.m_nGlasses = avatar.glasses;
    info.m_beard = avatar.beard;
    info.m_makeup = avatar.makeup;
    info.m_byPhoto = static_cast<uint8_t>(avatar.photo);
    // Kept in the profile and not in the avatar, so this record draws on both states.
    info.m_byPlatformType = account.State<Profile>().platformType;
    info.m_szPlatformID = account.State<Profile>().platformId;
}

CLLSGetUserCharacterInfoAck ShowCharacter(Session& session, const CLLSGetUserCharacterInfoReq& request) {
    CLLSGetUserCharacterInfoAck reply;
    // Set before the lookup, so that a refusal also names the player who was asked about.
    reply.m_iUsn = request.m_iUsn;
    if (Account* account = session.casino.accounts.Find(request.m_iUsn)) {
        reply.m_UserCharacterInfo = account->Describe<CHARACTER_INFO>();
    } else {
        reply.m_Result = CLLSGetUserCharacterInfoAck::ResultType::RET_GET_USER_CHARACTER_INFO_ERR_INVALID;
    }
    return reply;
}

CLLSGetUserInventoryListAck ShowInventory(Session& session, const CLLSGetUserInventoryListReq& request) {
    CLLSGetUserInventoryListAck reply;
    reply.m_iUsn = request.m_iUsn;
    if (Account* account = session.casino.accounts.Find(request.m_iUsn)) {
        // An account without items gets an empty list, not the error below.
        for (const int item : account->State<Avatar>().ownedItems)
            reply.m_UserInventoryList.push_back({.m_nItemIndex = item});
    } else {
        reply.m_Result = CLLSGetUserInventoryListAck::ResultType::RET_GET_USER_INVENTORY_LIST_ERR_INVALID;
    }
    return reply;
}

const Handlers kAvatarHandlers{
    When<AccountSeasoned>(Dress),
    Fills<CLLSLoginAck>(FillLoginOfAvatar),
    Fills<CHARACTER_INFO>(FillCharacter),
    On<CLLSGetUserCharacterInfoReq>(ShowCharacter),
    On<CLLSGetUserInventoryListReq>(ShowInventory),
};

}  // namespace

}  // namespace standin
