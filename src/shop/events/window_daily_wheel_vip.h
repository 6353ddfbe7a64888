#pragma once

#include <optional>
#include <string>

#include "shop/events/vip_wheel_stage.h"
#include "ui/window_base_package.h"

// After the free daily wheel, a second spin for sale. Once the store's purchase is confirmed the event
// service chooses the segment and credits the win with the tier's bonus; the wheel spins onto it, and collect
// flies it to the top bar. Leaving takes two presses of the cross: the first offers the spin once more.
class WINDOW_DailyWheelVIP final : public WINDOWBase_Package {
public:
    static constexpr std::string_view ITEM_PID = "vip_wheel_1";

    static Handle<WINDOW_DailyWheelVIP> Register();
    // The lobby granted a spin's receipt that no offer was waiting for: its payment came late, or at a later
    // start. The service owes that spin; an offer that stands idle asks for it at once. True when an open
    // offer takes it; otherwise the next offer asks for it, unless it is opened for it first.
    static bool OweSpin();
    // Opens the wheel on its own to play a spin that is owed; it closes again if the service owes none.
    static void OpenForOwedSpin();
    // The wheel while it is open for that; empty otherwise.
    static Handle<WINDOW_DailyWheelVIP> OpenedForOwedSpin();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override {}
    // Its dim takes the touches around it only where it opened for a spin owed.
    bool IsBackground() const override { return WINDOWBase_Package::IsBackground() && isOpenedForOwed_; }
    void OnFrame() override;
    void BuyOK(bool bSucPurchase) override;

private:
    void OnClickBuy();
    void OnClickClose();
    void OnClickCollect();
    // Back to the offer: buy and close shown, a purchase allowed.
    void ShowOffer();
    // A spin paid for in an earlier visit, that the app ended before it was played.
    void PlayUnplayedSpin();
    Routine SendWheelData();
    void ResultWheelData(std::optional<std::string> data);

    VipWheelStage stage_;
    bool _bFinishPurchase = true;
    bool isAskingUnplayed_ = false;
    bool isOwedLeft_ = false;  // a spin paid for was refused, or the service did not say
    bool isOpenedForOwed_ = false;
    bool isUnsettled_ = false;  // a spin went unanswered
    Handle<Node> obj_btn_buy;
    Handle<Node> obj_btn_close;
    Handle<Node> obj_close_popup;
    Handle<Node> obj_btn_popup_buy;
};
