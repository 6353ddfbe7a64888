/*
 * Puts on or takes off an item or a whole set, or chooses the profile picture. Equip hands the
 * request to WearAsAsked, which changes the avatar, and then broadcasts the new look to the
 * player's room, if there is one. Refusals come before the first change, so a refused request
 * leaves the avatar as it was.
 */
#include "model/define/avatar_enums.h"
#include "net/game/chat.h"
#include "net/lobby/avatar.h"
#include "standin/account/profile.h"
#include "standin/avatar/avatar.h"
#include "standin/core/handlers.h"
#include "standin/rooms/room.h"

namespace standin {
namespace {

using Reply = CLLSCharacterEquipItemAck;
using enum Reply::ResultType;

constexpr int kLastSlot = static_cast<int>(ITEM_PARTS_CATEGORY::LENS);
constexpr int kSet = static_cast<int>(ITEM_PARTS_CATEGORY::SET);
// Without a set, the set's part chooses the profile picture instead.
constexpr int kPhotoChoice = kSet;

std::vector<ItemRow> PiecesOf(Tables& tables, int set) {
    std::vector<ItemRow> pieces = tables.Rows<ItemRow>();
    // A piece names its set by the set's own item number. A row of the set category is left out,
    // as it stands for the whole and has no slot of its own. The rows are a copy, so erasing does
    // not touch the table.
    std::erase_if(pieces,
                  [&](const ItemRow& row) { return row.setitemindex != set || row.category == kSet; });
    return pieces;
}

// Back to the basic part, or to none. A set comes off as a whole.
void TakeOff(Tables& tables, Avatar& avatar, int category) {
    // Not const, because Slot gives out a mutable reference.
    Avatar basic = Avatar::Basic(avatar.gender, avatar.race);
    // The slot may hold 0 or a number the table lacks; then only this category is reset. With a
    // set of top and bottom on, taking off the top resets the bottom too.
    if (const auto* worn = ItemRow::Find(tables, avatar.Slot(category)); worn && worn->setitemindex != 0) {
        for (const ItemRow& piece : PiecesOf(tables, worn->setitemindex))
            avatar.Slot(piece.category) = basic.Slot(piece.category);
    }
    avatar.Slot(category) = basic.Slot(category);
}

// The social picture only for a player who logged in with a social network.
Reply ChoosePhoto(Session& session, int choice) {
    const bool isSocial = session.account().State<Profile>().platformType != 0;
    // Choice 0 is open to everyone, 1 needs a platform type other than 0, and any other number is
    // refused.
    if (choice != 0 && (choice != 1 || !isSocial))
        return Refusal<Reply>(RET_CHARACTER_EQUIP_ITEM_ERR_INVALID);
    session.account().State<Avatar>().photo = choice;
    Reply reply;
    reply.m_CharacterInfo = session.account().Describe<CHARACTER_INFO>();
    return reply;
}

Reply WearAsAsked(Session& session, const CLLSCharacterEquipItemReq& request) {
    Tables& tables = session.casino.tables;
    Avatar& avatar = session.account().State<Avatar>();
    const int category = request.m_byParts;
    const bool isSet = request.m_bySetItemEquipType != 0;
    // Has to come first: TakeOff calls Avatar::Basic, which throws for gender 0.
    if (avatar.gender == 0) return Refusal<Reply>(RET_CHARACTER_EQUIP_ITEM_ERR_INVALID_CHARACTER);
    // Must precede the range check, which takes a category without the set flag for a slot.
    if (!isSet && category == kPhotoChoice) return ChoosePhoto(session, request.m_nIndex);
    if (isSet ? category != kSet : category < 1 || category > kLastSlot)
        return Refusal<Reply>(RET_CHARACTER_EQUIP_ITEM_ERR_INVALID);

    // Item 0 means taking off, but only for a single category; with the set flag it is looked up
    // like any other number.
    if (request.m_nIndex == 0 && !isSet) {
        TakeOff(tables, avatar, category);
    } else {
        const ItemRow* item = ItemRow::Find(tables, request.m_nIndex);
        // The item's own category must be the one asked for, or it could land in the wrong slot.
        if (!item || item->category != category) return Refusal<Reply>(RET_CHARACTER_EQUIP_ITEM_ERR_INVALID);
        // For a set the pieces are what must be owned, not the set's own number. A single item
        // becomes a list of one, so both cases share the steps below.
        const auto pieces = isSet ? PiecesOf(tables, item->itemIndex) : std::vector{*item};
        if (item->gender != avatar.gender ||
            !std::ranges::all_of(pieces, [&](const ItemRow& piece) { return avatar.Owns(piece.itemIndex); }))
            return Refusal<Reply>(RET_CHARACTER_EQUIP_ITEM_ERR_CAN_NOT_EQUIP);

        // Two loops, because TakeOff can reset the slots of a whole old set. In one loop, with an
        // old set of top and bottom, the new top would go on first, and taking off the old bottom
        // would then reset it.
        for (const ItemRow& piece : pieces) TakeOff(tables, avatar, piece.category);
        for (const ItemRow& piece : pieces) avatar.Slot(piece.category) = piece.itemIndex;
    }
    Reply reply;
    reply.m_CharacterInfo = session.account().Describe<CHARACTER_INFO>();
    return reply;
}

// Whoever shares a table or a machine with the player, the player too, sees the new look at once.
Reply Equip(Session& session, const CLLSCharacterEquipItemReq& request) {
    Reply reply = WearAsAsked(session, request);
    if (reply.m_Result != SUCCESS) return reply;
    Account& account = session.account();
    // A new profile picture also comes through here, since it is part of CHARACTER_INFO. The room
    // gets the same record as the reply, so both show one look.
    if (const Room* room = session.casino.State<Rooms>().RoomOf(account)) {
        CLGSUpdateCharacterInfoBr news;
        news.m_usn = account.usn;
        news.m_CharInfo = reply.m_CharacterInfo;
        room->Broadcast(news);
    }
    return reply;
}

const Handlers kClosetHandlers{On<CLLSCharacterEquipItemReq>(Equip)};

}  // namespace
}  // namespace standin
