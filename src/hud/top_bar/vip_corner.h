#pragma once

#include "platform/scene/node.h"

class IcoTierInfo;
class UxWidget;
class WINDOW_ToolTipController;
enum class TOOLTIPTYPE : int32_t;

// The top bar's tier icon and its button to the VIP mall, or blank ones until the player has earned them. The
// two tutorial steps that point at the bar are here too.
class VipCorner final : public Component {
public:
    void OnCreated() override;
    // A change of icon that is under way is dropped, with its callback.
    void OnBarClosed() { isChanging_ = false; }

    // Once the loading screen has gone, so that the change is seen.
    Routine Load_ICOTIER();
    void UPDATE_ICOTIER(Action<> callback);

    void VorinEffect(Action<bool> callback);
    void ItemBuyTutorialGoVipMall(Action<> callback);

private:
    void BeginChange(Action<> callback);
    void EndChange(const Action<>& callback);
    void AttachMallButton();
    void OnShowCharacterShop();

    void OpenToolTipWindow();
    Handle<Node> ToolTipOpen(Handle<Node> target, TOOLTIPTYPE type);
    void CloseToolTip();
    void BuyTutoNextState(const Action<>& callback);

    Handle<IcoTierInfo> icon_;
    Handle<Node> group_;
    Handle<Node> blank_;
    Handle<Node> mallButton_;
    Handle<Node> disabledLook_;
    Handle<UxWidget> highlight_;
    Handle<WINDOW_ToolTipController> toolTip_;
    bool isChanging_ = false;
    bool isMallButtonReady_ = false;
};
