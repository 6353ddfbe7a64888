#pragma once

#include "ui/window_base.h"

// The drink menu: one for the player whose profile was fetched last, or a round. The server sets the price.
class WINDOW_Drink final : public WINDOWBase {
public:
    static Handle<WINDOW_Drink> Regist();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;

private:
    void OnClickOne(int index);
    void OnClickRound(int index);
    void Order(int index, int type);
    void OnClickExit();
    void ButtonStateChange() { waitstate = false; }

    bool waitstate = false;  // an order has just been sent
};
