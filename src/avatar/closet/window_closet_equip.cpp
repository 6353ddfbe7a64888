/*
 * Keeps the outfit that the avatar shows in step with the one that the server confirmed, both
 * stored by category less 1. A single item tapped in the shop goes to TryOn, which changes only
 * the shown outfit. Choices in the closet go through Choose into a queue that one SendEquipItem
 * routine empties, and StoreOutfit writes each success into the account. A purchase arrives at
 * BuyItemSuccess and passes through OnPurchasePresented to OnTopBarRefreshed.
 */
#include <algorithm>

#include "avatar/character_renderer.h"
#include "avatar/closet/window_closet.h"
#include "flow/info/game_info_control.h"
#include "framework/log/debug.h"
#include "framework/utils/avatar_items.h"
#include "framework/utils/tiers.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/db/table.h"
#include "model/db/window.h"
#include "model/define/const_value.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/avatar.h"
#include "ui/lists/scroll.h"
#include "ui/system/system_ui_manager.h"
#include "ui/widgets/tier_widgets.h"

namespace {

using Items = std::vector<Ref<VIPCharacterItem>>;
using enum ITEM_PARTS_CATEGORY;

// Glasses, beards and make-up: the player may wear none.
bool IsOptional(const VIPCharacterItem& item) {
    const ITEM_PARTS_CATEGORY part{item.category};
    // Relies on the enumerators from GLASSES to LENS standing together; a category put between
    // them becomes optional too.
    return part >= GLASSES && part <= LENS;
}

// Index 0 asks for the default part, or takes an optional one off.
int IndexToSend(const VIPCharacterItem& item) {
    if (ITEM_PARTS_CATEGORY{item.category} >= GLASSES)
        return IsOptional(item) && WINDOW_Closet::IsWorn(item) ? 0 : item.itemIndex;
    // Gender, race and category count from 1 and the tables from 0, hence the three subtractions.
    const auto& byRace = Define::ConstValue::characterItems.at(DB::Account().gender.value() - 1);
    const int basic = byRace.at(DB::Account().race.value() - 1).at(item.category - 1);
    // If the basic top is 120, choosing 120 sends 0 and choosing 121 sends 121.
    return item.itemIndex == basic ? 0 : item.itemIndex;
}

// A set goes as a whole, once.
Items ItemsToSend(const Items& chosen) {
    // Two pieces of set 50 chosen with a single item give two entries, the set and the item. Only
    // sets are merged: a single item chosen twice stays twice.
    Items items;
    for (const Ref<VIPCharacterItem>& item : chosen) {
        if (item->setitemindex == 0) {
            items.push_back(item);
        } else if (const auto set = DB::Table().vipCharacterItems.Find(item->setitemindex);
                   std::ranges::count(items, set) == 0) {
            items.push_back(set);
        }
    }
    return items;
}

}  // namespace

void WINDOW_Closet::BaseEquipItem() {
    const CHARACTER_INFO& info = *DB::Account().characterInfos.value();
    // The order is that of the categories, hair at slot 0 to earring at slot 9; IsWorn and TryOn
    // index by it.
    _equipItem =
        _equipBaseItem = {info.m_nHair, info.m_nFace,    info.m_nTop,  info.m_nBottom, info.m_nShoes,
                          info.m_nSkin, info.m_nGlasses, info.m_beard, info.m_makeup,  info.m_nEarring};
}

void WINDOW_Closet::StoreOutfit(const CHARACTER_INFO& confirmed) {
    using Info = CHARACTER_INFO;
    Info& stored = *DB::Account().characterInfos.value();
    for (const auto part : {&Info::m_nHair, &Info::m_nTop, &Info::m_nBottom, &Info::m_nShoes,
                            &Info::m_nGlasses, &Info::m_beard, &Info::m_makeup, &Info::m_nEarring})
        stored.*part = confirmed.*part;
    BaseEquipItem();
}

bool WINDOW_Closet::IsWorn(const VIPCharacterItem& item) {
    // Category 0 wraps round to a huge slot, so the one test below turns away both ends of the
    // range.
    const size_t slot = item.category - 1;
    if (slot >= _equipItem.size()) return false;
    // A 0 in a required slot means the confirmed part: with 0 shown and 120 confirmed, 120 counts
    // as worn. In an optional slot 0 means that nothing is worn, and there is no falling back.
    const bool fallsBack = _equipItem[slot] == 0 && !IsOptional(item);
    return (fallsBack ? _equipBaseItem : _equipItem)[slot] == item.itemIndex;
}

void WINDOW_Closet::ResetCloths() {
    const auto stage = CharacterRenderer::instance();
    stage->CharacterRotInit();
    _equipItem = _equipBaseItem;
    // Undressing, dressing and EndEquip go together in this order; the rows are redrawn last,
    // since what counts as worn has changed.
    stage->UnEquip();
    for (const int item : _equipBaseItem) stage->EquipItem(ToText(item));
    stage->EndEquip();
    InvenNotify();
}

void WINDOW_Closet::EquipItem(int itemId) {
    const Ref<VIPCharacterItem> item = DB::Table().vipCharacterItems.Find(itemId);
    if (!item) return;
    if (_isShop) {
        TryOn(item);
    } else {
        Choose(item, "EquipItem");
    }
}

void WINDOW_Closet::SetItemEquip(int setId) {
    if (const auto set = DB::Table().vipCharacterItems.Find(setId)) Choose(set, "SetItemEquip");
}

void WINDOW_Closet::TryOn(const Ref<VIPCharacterItem>& item) {
    // A piece of a set brings the whole set with it, so its set index must have an entry in
    // SetItems.
    const Items added =
        item->setitemindex == 0 ? Items{item} : *DB::Table().SetItems.Find(item->setitemindex);
    for (const Ref<VIPCharacterItem>& worn :
         Utils::ChangeItemList({_equipItem.begin(), _equipItem.end()}, added)) {
        _equipItem.at(worn->category - 1) = worn->itemIndex;
        CharacterRenderer::instance()->EquipItem(ToText(worn->itemIndex));
    }
    // Reports the category of the item tapped, even when a whole set went on.
    onEquipItem(item->category - 1);
}

void WINDOW_Closet::Choose(const Ref<VIPCharacterItem>& item, std::string_view caller) {
    equipitemlist.push_back(item);
    _closetPackageScroll->UpdateAllScrollItemsData();
    // The running routine will find the new choice in the queue; a second one would mix its
    // requests with the first's.
    if (_isEquipSend) return;
    Debug::LogFormat("SendEquipItem - {0} - {1}", caller, item->itemIndex);
    StartRoutine(SendEquipItem());
}

Routine WINDOW_Closet::SendEquipItem() {
    Debug::Log("SendEquipItem");
    _isEquipSend = true;
    while (!equipitemlist.empty()) {
        // Empties the queue before the first wait, so that choices made while the server answers
        // gather in a fresh list for the next pass.
        const Items items = ItemsToSend(std::exchange(equipitemlist, {}));
        for (const Ref<VIPCharacterItem>& item : items) {
            const auto ack = New<CLLSCharacterEquipItemAck>();
            const bool isSet = ITEM_PARTS_CATEGORY{item->category} == SET;
            // The index is worked out just before each sending, against the outfit as last stored.
            // Glasses chosen twice are thus put on by the first request and, once that succeeds,
            // taken off by the second with 0.
            co_yield LobbyServerUtil::Send_Routine(
                New<CLLSCharacterEquipItemReq>(isSet, item->category, IndexToSend(*item)), ack);
            // A refusal or a missing answer leaves the stored outfit alone, and the next item is
            // still sent.
            if (ack->answered()) {
                Debug::LogFormat("ack.m_Result : {0}", ack->m_Result);
                if (ack->m_Result == CLLSCharacterEquipItemAck::ResultType::SUCCESS)
                    StoreOutfit(ack->m_CharacterInfo);
            }
            co_yield NextFrame;
        }
    }
    CharacterRenderer::instance()->Equip(*DB::Account().characterInfos.value());
    // Nothing waits between the last look at the queue and this line, so no choice can slip in and
    // be left unsent.
    _isEquipSend = false;
    InvenNotify();
}

void WINDOW_Closet::BuyItemSuccess(int index, bool bAutoOn, bool isTierUp) {
    SettingShopTab(shopTier_, false);
    GameInfoControl::instance()->BuyItemSuccess(index, bAutoOn, isTierUp,
                                                {this, [this, bAutoOn] { OnPurchasePresented(bAutoOn); }});
}

void WINDOW_Closet::OnPurchasePresented(bool wasPutOn) {
    if (wasPutOn) {
        BaseEquipItem();
        // A purchase answered late may come while the closet's own list is on show: it marks what is worn.
        InvenNotify();
    }
    // The block stays until OnTopBarRefreshed lifts it, so the refresh has to call back.
    SystemUIManager::instance()->WindowBlock(true);
    GameInfoControl::instance()->UpdateTopBarByTierUp({this, &WINDOW_Closet::OnTopBarRefreshed});
    DB::Window().buyitemPossible.set_value(true);
}

void WINDOW_Closet::OnTopBarRefreshed() {
    SystemUIManager::instance()->WindowBlock(false);
    // The purchase may have raised the tier, so the card is set again before the lesson points at
    // it.
    tierCard_->SetData(Utils::getMyTierIndex(), false);
    if (DB::Lobby().itemBuyTutoStage.value() == ITEM_BUY_TUTO_TYPE::TUTO_NALIA_BENEFIT) ExplainTierCard();
}
