#pragma once

#include <array>

#include "platform/core/ref.h"
#include "ui/own_purchase.h"
#include "ui/window_base.h"

class WINDOW_SuccessBuy;
struct CLLSBuyItemAck;

// Chips with a pair of sunglasses, pictured for the player's gender. A failed purchase, or leaving without
// buying, is told to the opener.
class WINDOW_LuckyChipsPackage final : public WINDOWBase {
public:
    static constexpr std::string_view PRODUCT_NAME = "inapp_item_9";
    static constexpr int ITEM_MAN = 107000301;
    static constexpr int ITEM_WOMAN = 207000301;

    static Handle<WINDOW_LuckyChipsPackage> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }

    void SetCloseFailCallback(Action<> callback) { _failCallback = std::move(callback); }
    void OnButtonDown_Buy();
    void OnButtonDown_Close();
    void OnPurchaseFinished(bool success, Ref<CLLSBuyItemAck> ack);

    bool isProcessing() const { return _bProcessing; }

private:
    bool _bProcessing = false;
    OwnPurchase purchase_;
    Action<> _failCallback;
    Handle<WINDOW_SuccessBuy> _window_SuccessBuy;
};

// Two avatar items, tried on a character of the player's gender and race in the player's own hair and shoes.
class WINDOW_PremiumPackage final : public WINDOWBase {
public:
    static constexpr std::string_view PRODUCT_NAME = "inapp_item_8";

    static Handle<WINDOW_PremiumPackage> Register();
    // What the preview wears beside the player's own, for a gender.
    static std::array<std::string_view, 2> PackageItems(int gender);

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }

    void SetCloseFailCallback(Action<> action) { _failCallback = std::move(action); }
    void OnButtonDown_Buy();
    void OnButtonDown_Close();
    void OnPurchaseFinished(bool ok, Ref<CLLSBuyItemAck> ack);

    bool isProcessing() const { return _bProcessing; }
    Handle<Node> preview() const { return character; }

private:
    Routine characterLoad(Handle<Node> dressed);

    Handle<Node> trans_item_Woman;
    Handle<Node> trans_item_Man;
    bool _bProcessing = false;
    OwnPurchase purchase_;
    Handle<Node> character;
    Action<> _failCallback;
    Handle<WINDOW_SuccessBuy> _window_SuccessBuy;
    RoutineHandle loading_;
};
