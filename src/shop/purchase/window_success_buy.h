#pragma once

#include <array>

#include "platform/core/action_list.h"
#include "ui/window_base.h"

class Animator;
class UxLabel;
class UxWidget;
struct CLLSBuyItemAck;

// The result of a purchase that the lobby server has accepted. Its OK flies the chips and gems to the top
// bar, and only then are they added to the account (or as it closes, when something else closes it first).
//
//     WINDOW_SuccessBuy::onSuccessBuyItem().Add(this, &Window::SuccessBuy);
//     WINDOW_SuccessBuy::Show(reply);
class WINDOW_SuccessBuy final : public WINDOWBase {
public:
    static constexpr int TYPE_CHIP = 0;
    static constexpr int TYPE_GEM = 1;
    static constexpr int TYPE_CHIP_AND_GEM = 2;
    static constexpr int TYPE_ITEM = 3;
    static constexpr int SHOW_TYPE_ONE = 0;
    static constexpr int SHOW_TYPE_TWO = 1;
    static constexpr float kCloseDelay = 1.0f;

    // Raised a second after OK.
    static ActionList<>& onSuccessBuyItem();
    // Registers it, fills it with the reply, and opens it; the chips fly to the top bar's.
    static void Show(Ref<CLLSBuyItemAck> reply, bool isAlreadyPurchased = false);
    static Handle<WINDOW_SuccessBuy> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    // Closed before its OK, with the scene that it was shown in, it credits the purchase all the same, and
    // raises onSuccessBuyItem.
    void CloseWindow() override;

    // The index and the item text change nothing; the chips fly to `endNode`, and `label` counts up.
    void SetBuyResult(int index, Ref<CLLSBuyItemAck> reply, Handle<Node> endNode, Handle<UxLabel> label,
                      Action<> callback, std::string_view item, bool isAlreadyPurchase);

    // What a reply shows: one of the types, or -1 for nothing.
    static int ResultKind(const CLLSBuyItemAck& reply);

private:
    void OnButtonDown_Close();
    // Adds a result that the player has not confirmed, once.
    void CreditUnconfirmed();
    void FlyChips();
    void FlyGems();
    void Finish();

    Ref<CLLSBuyItemAck> CURRENT_ACK;
    bool m_isAlreadyPurchase = false;
    Action<> _callBack;
    bool _isBtnClick = false;
    int kind_ = -1;
    Handle<Node> endNode_;
    Handle<UxLabel> endLabel_;

    std::array<Handle<Node>, 2> SHOW;
    std::array<Handle<Node>, 2> ONE_ICO;
    Handle<UxLabel> ONE_LABEL;
    std::array<Handle<UxLabel>, 2> TOW_LABEL;
    Handle<UxLabel> m_lblProductName;
    Handle<UxLabel> m_lblAlreadyPurchase;
    Handle<Node> okButton_;
    Handle<Animator> picture_;
    Handle<UxWidget> chipImage_;
    Handle<Node> chipEffect_;
};
