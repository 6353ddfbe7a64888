#pragma once

#include "ui/window_base.h"

struct VIPCharacterItem;

// The hostess recommends one item of DB::Window().shopItemList, which must not be empty. In the item
// tutorial the offer cannot be declined. GameInfoControl decides when it is made.
class WINDOW_BuyNalia final : public WINDOWBase {
public:
    // `endCallback` runs once: when the offer has been declined, or after all that follows a purchase.
    static void Open(Action<> endCallback);

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

private:
    void GetRandomItem();
    Routine PointAtGetButton();
    // Takes down the tutorial's pointer at the Get button, whether it has shown yet or not.
    void EndPointer();

    void OnClickBtnGet();
    void OnClickBtnMore();
    void OnClickBtnClose();

    void BuyItemSuccess(int index, bool bAutoOn, bool isTierUp);
    void OnPurchasePresented();

    Action<> _endCallback;
    Ref<VIPCharacterItem> _itemInfo;
    Handle<Node> _goBuyBtn;
    bool isBuy = false;  // the player has decided
    RoutineHandle pointer_;
    bool isPointing_ = false;
};
