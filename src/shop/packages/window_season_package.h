#pragma once

#include <map>
#include <string_view>

#include "avatar/combine_skinned_meshes.h"
#include "ui/own_purchase.h"
#include "ui/window_base_package.h"

class TierCardInfo;
class UxLabel;
class UxToggle;
struct VIPCharacterItem;

// A package of a seasonal sale that an account buys once: chips raised by the player's bonus rates, avatar
// items and a wear-now toggle. On the player's OK the items join the inventory for their days of use, and
// with the toggle on the gift window puts them on. It shows no sale time itself: its openers check the sale.
//
//     const auto window = WINDOW_SeasonPackage::Register(WINDOW_KEY::christmas_3);
//     GUIController::instance()->OpenWindow(WINDOW_KEY::christmas_3);
//     window->BuySuccessCallBack = {this, &Closet::Refresh};   // runs when the gift window closes
class WINDOW_SeasonPackage : public WINDOWBase_Package {
public:
    using eParts = CombineSkinnedMeshes::eParts;

    // The window of a seasonal package, registered from its pack; none for another key.
    static Handle<WINDOW_SeasonPackage> Register(WINDOW_KEY key);

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }

    void OnButtonDown_Buy();
    void OnButtonDown_Close();
    void OnPurchaseFinished(bool bSucPurchase, Ref<CLLSBuyItemAck> ack);
    void SuccessBuy();

    void UPDATE_UI();
    void UPDATE_CHIPS();
    void UPDATE_NATION();

    virtual std::string_view PRODUCT_NAME() const = 0;
    // The item's icon, from the item atlases; the picture stays as it is for an item without one.
    static void ShowItemIcon(Handle<Node> thumbnail, int itemIndex);
    bool isProcessing() const { return _bProcessing; }
    const Ref<InAppPackageInfo>& product() const { return package; }

protected:
    // What the gift window is given of the last item granted: the item or its set. A package whose
    // `packageitemindex` names that item's set always gives the set.
    virtual int GiftValue(const VIPCharacterItem& item) const = 0;
    virtual void InitOwn() {}
    virtual void OnOpened() {}
    virtual void UPDATE_THUMBNAIL() {}
    virtual void BeforeClose() {}

    // The number that `packageitemindex` lists for the player's gender: an item or a set. 0 for none.
    int ItemForGender() const;
    // Each item of the set shows in the thumbnail of its part.
    void ShowSet(int setNumber, const std::map<eParts, Handle<Node>>& thumbnails) const;
    void close(bool isSuccess);

    bool _bProcessing = false;
    OwnPurchase packagePurchase_;
    Handle<Node> _tf_bg;
    Ref<InAppPackageInfo> package;

private:
    void OnTierCard(Handle<TierCardInfo> card);
    void PlaySound(bool);
    void OnGiftClosed();

    int PRODUCT_ID = -1;
    Handle<Node> _tierCardRoot;
    Handle<TierCardInfo> _tierCardInfo;
    Handle<UxLabel> _RewordLabels;
    Handle<UxLabel> _PricesLabel;
    Handle<UxToggle> _toggleImmediately;
    Ref<CLLSBuyItemAck> BUY_RESULT;
};

// A package whose close button may tell its opener that the player left without buying.
class WINDOW_SeasonPackageWithFail : public WINDOW_SeasonPackage {
public:
    void SetCloseFailCallback(Action<> action) { _failCallback = std::move(action); }

protected:
    void BeforeClose() override {
        if (_failCallback) _failCallback();
    }

private:
    Action<> _failCallback;
};
