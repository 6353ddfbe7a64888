#pragma once

#include "platform/core/big_integer.h"
#include "ui/window_base.h"

namespace UI {
class Scroll;
}

// The avatar items of the player's tier that the gems can buy, each with its variants, in a grid: bought
// through the item buy window without leaving the scene. Outside the lobby, the closet and the VIP mall it
// closes itself when the player has left it alone for a while: neither dragged nor touched.
class WINDOW_PopupMall final : public WINDOWBase {
public:
    static constexpr float kIdleSeconds = 8;

    static Handle<WINDOW_PopupMall> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { Close(); }
    void OnFrame() override;

private:
    // Stays while the buy window above it is open, and only waits again.
    void Close();
    void RestartTimer();
    // Whether the player has pressed, held or let go of something of the popup since the last frame.
    bool IsTouchedAnew();
    void OnClickBtnClose();
    void OnClickBg() {}
    void BuyItemSuccess(int index, bool bAutoOn, bool isTierUp);
    void OnPurchasePresented();
    void UpdateItemData(BigInteger balance);

    Handle<UI::Scroll> _shopScroll;
    bool isBuy = false;
    bool isWaiting_ = false;  // the close is due when the timer ends
    double sinceActed_ = 0;   // the player's idle time as the last frame saw it
};
