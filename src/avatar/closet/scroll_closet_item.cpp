/*
 * Fills the closet's rows, one kind for single items and one for sets, from the two lists that
 * WINDOW_Closet holds. A row keeps only its index and looks its data up on each update and tap. A
 * tap raises the static event of its kind with the table key; the row itself puts nothing on the
 * avatar. Set rows also run a countdown, which has to be restarted whenever the row gets other
 * data.
 */
#include "avatar/closet/scroll_closet_item.h"

#include <algorithm>

#include "avatar/closet/item_offer.h"
#include "avatar/closet/window_closet.h"
#include "framework/log/debug.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "net/records/account_records.h"
#include "platform/core/waits.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"

// One event for all rows of this kind, so a listener subscribes once and not per row.
ActionList<int>& Scroll_ClosetItem::OnEquipItem() {
    static ActionList<int> event;
    return event;
}

void Scroll_ClosetItem::Init(int) {
    UI::Button::Attach(node(), {this, &Scroll_ClosetItem::SelectIem}, UI::kCommonButton);
}

bool Scroll_ClosetItem::IsInData(int index) {
    return index >= 0 && index < std::ssize(WINDOW_Closet::_inventoryList);
}

// Each key in the list has to have a row in the item table, since the result is used unchecked.
void Scroll_ClosetItem::OnUpdateData() {
    const auto item = DB::Table().vipCharacterItems.Find(WINDOW_Closet::_inventoryList.at(indexOfData()));
    node()->Get<UxLabel>("Label")->set_text(Utils::GetCharacterItemTableText(item, false));
    ShowItemIcon(node()->Get("Item"), item->itemIndex);
    node()->Get("Line")->SetActive(WINDOW_Closet::IsWorn(*item));
}

// The index is checked at the tap, as the row may have no data by then. The line is switched on at
// once, without waiting for the next update.
void Scroll_ClosetItem::SelectIem() {
    if (!IsInData(indexOfData())) return;
    OnEquipItem().Raise(WINDOW_Closet::_inventoryList[indexOfData()]);
    node()->Get("Line")->SetActive(true);
}

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3'600;
constexpr int kScrollClosetItemSecondsPerDay = 86'400;

// The first piece of the set in the player's inventory, and its table row.
std::pair<Ref<INVENTORY_INFO>, Ref<VIPCharacterItem>> FirstOwnedPiece(int setKey) {
    // The order of the set's pieces decides, not that of the inventory: if the second and third
    // are owned, the second is returned. With none owned both halves are null.
    for (const Ref<VIPCharacterItem>& piece : *DB::Table().SetItems.Find(setKey))
        for (const Ref<INVENTORY_INFO>& owned : DB::Account().inventoryInfos.items())
            if (owned->m_nItemIndex == piece->itemIndex) return {owned, piece};
    return {};
}

}  // namespace

ActionList<int>& Scroll_ClosetPackageItem::OnEquipItem() {
    static ActionList<int> event;
    return event;
}

void Scroll_ClosetPackageItem::Init(int) {
    UI::Button::Attach(node(), {this, &Scroll_ClosetPackageItem::SelectIem}, UI::kCommonButton);
}

bool Scroll_ClosetPackageItem::IsInData(int index) {
    return index >= 0 && index < std::ssize(WINDOW_Closet::_inventorySetList);
}

void Scroll_ClosetPackageItem::OnUpdateData() {
    SetItemKey = WINDOW_Closet::_inventorySetList.at(indexOfData());
    const auto set = DB::Table().vipCharacterItems.Find(SetItemKey);
    node()->Get<UxLabel>("Label")->set_text(Utils::GetCharacterItemTableText(set, false));
    ShowItemIcon(node()->Get("Collection/Item"), set->itemIndex);

    const auto pieces = DB::Table().SetItems.Find(set->itemIndex);
    const Handle<Node> slots = node()->Get("Item");
    // The slots are named from "1", so piece 0 goes into slot "1". With three pieces and five
    // slots, "4" and "5" are hidden.
    for (int i = 0; i < slots->childCount(); ++i) {
        const Handle<Node> slot = slots->Get(ToText(i + 1));
        slot->SetActive(i < std::ssize(*pieces));
        if (slot->activeSelf()) ShowItemIcon(slot->Get("Item"), pieces->at(i)->itemIndex);
    }
    // One worn piece is enough to mark the whole set.
    node()->Get("Collection/Line")->SetActive(std::ranges::any_of(*pieces, [](const auto& piece) {
        return WINDOW_Closet::IsWorn(*piece);
    }));

    // The countdown of the set shown before has to end first, or two would write to the same
    // label. An inactive row starts none here; OnActivated does it later.
    StopRoutines("StartTimer");
    node()->Get("BgEnd")->SetActive(false);
    if (isActiveAndEnabled()) ShowExpiry();
}

void Scroll_ClosetPackageItem::OnActivated() {
    UI::ScrollItem::OnActivated();
    // A key of 0 means that the row has not been given a set yet.
    if (SetItemKey != 0) ShowExpiry();
}

void Scroll_ClosetPackageItem::ShowExpiry() {
    // Only pieces bought for a number of days expire; the others keep their purchase time as their date.
    if (const auto [owned, piece] = FirstOwnedPiece(SetItemKey); piece && piece->usetime > 0)
        StartRoutine(StartTimer(), "StartTimer");
}

// Divides downwards: 90,000 seconds give 1 DAYS and 86,399 give 23 HOURS. From 59 down to 1 the
// text is empty, and StartTimer then leaves the last one standing.
std::string Scroll_ClosetPackageItem::ExpiryText(int remaining) {
    if (remaining < 1) return "Expiration";
    if (remaining >= kScrollClosetItemSecondsPerDay)
        return Format("END IN. [f7f420]{0} DAYS", remaining / kScrollClosetItemSecondsPerDay);
    if (remaining >= kSecondsPerHour) return Format("END IN. [f7f420]{0} HOURS", remaining / kSecondsPerHour);
    if (remaining >= kSecondsPerMinute)
        return Format("END IN. [f7f420]{0} MIN", remaining / kSecondsPerMinute);
    return {};
}

Routine Scroll_ClosetPackageItem::StartTimer() {
    const Handle<Node> panel = node()->Get("BgEnd");
    const auto label = panel->Get<UxLabel>("Label");
    panel->SetActive(true);
    while (true) {
        // Looked up anew each second, because the inventory can change while the timer runs. It
        // ends once no piece is owned, or after the expiry text is set.
        const auto [owned, piece] = FirstOwnedPiece(SetItemKey);
        if (!owned) co_return;
        const int remaining = owned->m_nValidityDate - UTCTimer::instance().serverTime();
        if (const std::string text = ExpiryText(remaining); !text.empty()) label->set_text(text);
        if (remaining < 1) co_return;
        co_yield Seconds(1);
    }
}

// Raises the key of the set, not those of its pieces.
void Scroll_ClosetPackageItem::SelectIem() {
    Debug::Log("SelectIem");
    if (IsInData(indexOfData())) OnEquipItem().Raise(WINDOW_Closet::_inventorySetList[indexOfData()]);
}
