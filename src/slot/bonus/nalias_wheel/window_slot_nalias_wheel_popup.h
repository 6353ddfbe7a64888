#pragma once

#include "platform/core/action_list.h"
#include "platform/core/big_integer.h"
#include "ui/window_base.h"

class UxLabel;

// A wheel's win, and the product that it came from. No room opens it.
class WINDOW_SlotNaliasWheel_Popup final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;

    void BonusGameResultPopupShow(const BigInteger& total, const BigInteger& lineBet, int value);
    void BonusGameResultPopupHide();

    ActionList<> onClickBack;

private:
    void OnClick_Back();

    Handle<Node> popup_;
    Handle<UxLabel> total_;
    Handle<UxLabel> product_;
};
