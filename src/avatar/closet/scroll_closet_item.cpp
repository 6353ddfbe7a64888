#include "avatar/closet/scroll_closet_item.h"

#include <algorithm>

#include "avatar/closet/item_offer.h"
#include "avatar/closet/window_closet.h"
#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "model/db/table.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"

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

void Scroll_ClosetItem::OnUpdateData() {
    const auto item = DB::Table().vipCharacterItems.Find(WINDOW_Closet::_inventoryList.at(indexOfData()));
    node()->Get<UxLabel>("Label")->set_text(Utils::GetCharacterItemTableText(item, false));
    ShowItemIcon(node()->Get("Item"), item->itemIndex);
    node()->Get("Line")->SetActive(WINDOW_Closet::IsWorn(*item));
}

void Scroll_ClosetItem::SelectIem() {
    if (!IsInData(indexOfData())) return;
    OnEquipItem().Raise(WINDOW_Closet::_inventoryList[indexOfData()]);
    node()->Get("Line")->SetActive(true);
}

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
    const auto set = DB::Table().vipCharacterItems.Find(WINDOW_Closet::_inventorySetList.at(indexOfData()));
    node()->Get<UxLabel>("Label")->set_text(Utils::GetCharacterItemTableText(set, false));
    ShowItemIcon(node()->Get("Collection/Item"), set->itemIndex);

    const auto pieces = DB::Table().SetItems.Find(set->itemIndex);
    const Handle<Node> slots = node()->Get("Item");
    for (int i = 0; i < slots->childCount(); ++i) {
        const Handle<Node> slot = slots->Get(ToText(i + 1));
        slot->SetActive(i < std::ssize(*pieces));
        if (slot->activeSelf()) ShowItemIcon(slot->Get("Item"), pieces->at(i)->itemIndex);
    }
    node()->Get("Collection/Line")->SetActive(std::ranges::any_of(*pieces, [](const auto& piece) {
        return WINDOW_Closet::IsWorn(*piece);
    }));
}

void Scroll_ClosetPackageItem::SelectIem() {
    Debug::Log("SelectIem");
    if (IsInData(indexOfData())) OnEquipItem().Raise(WINDOW_Closet::_inventorySetList[indexOfData()]);
}
