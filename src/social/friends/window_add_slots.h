#pragma once

#include "ui/window_base_gem.h"

class UxLabel;

// Sells the next step of star-friend slots for gems. The friends window opens it, and refreshes its
// slot counter when it closes.
class WINDOW_AddSlots final : public WINDOWBase_Gem {
public:
    static Handle<WINDOW_AddSlots> Regist();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    void OnClickConfirm();

private:
    void Localize();
    void Close();
    Routine RequestMaxStarFriendCharge();

    Handle<UxLabel> title_, description_, buttonLabel_, price_;
    bool isBuyPossible = false;
    bool isBuying_ = false;  // one purchase at a time, also across a closing and opening
};
