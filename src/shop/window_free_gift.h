#pragma once

#include "platform/core/action_list.h"
#include "ui/window_base.h"

struct VIPCharacterItem;

// Has the lobby server put on an item that the player has just got, and shows it off.
//
//     WINDOW_FreeGift::Open()->SetItemInfo(index, {this, &Buyer::GoOn});
class WINDOW_FreeGift final : public WINDOWBase {
public:
    static Handle<WINDOW_FreeGift> Open();

    // An item has been put on in a slot room.
    static ActionList<bool>& onBuyItemEquip();

    // An item or a set. `endCallback` runs when the window closes, whether or not it was put on.
    void SetItemInfo(int itemindex, Action<> endCallback);

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

private:
    Routine SetCharacterClothes(Ref<VIPCharacterItem> item);
    void OnButtonDown_Close();

    Action<> _endCallback;
    bool isLoading = false;
};
