#pragma once

#include "ui/window_base_gem.h"

class UxLabel;
struct CLLSIncreaseMaxStarFriendCountByGemAck;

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

    // A step that the server sold after the window had stopped waiting and closed: the slots are counted,
    // in the friends window too while it is open, and the gems that it took are gone.
    static void TakeLatePurchase(const CLLSIncreaseMaxStarFriendCountByGemAck& reply);

private:
    static void Settle(int index, int64_t gems);
    void Localize();
    void Close();
    Routine RequestMaxStarFriendCharge();

    Handle<UxLabel> title_, description_, buttonLabel_, price_;
    bool isBuyPossible = false;
    bool isBuying_ = false;  // one purchase at a time, also across a closing and opening
};
