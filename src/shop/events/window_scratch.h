#pragma once

#include "shop/events/scratch_board.h"
#include "ui/window_base_package.h"

class UxLabel;

// A day of the attendance pass that is a scratch card. The service has drawn the winning percentages of a
// base amount and credited the total; the card stages it, and then opens the pass again.
class WINDOW_Scratch final : public WINDOWBase_Package {
public:
    static constexpr float kHintShown = 0.7f;
    static constexpr float kHintHidden = 0.3f;

    static Handle<WINDOW_Scratch> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    // Closes without opening the pass again.
    void OnEscape() override;
    void OnFrame() override;

    int index = 0;  // the pass's event row

private:
    void OnClickSkip();
    void OnClickClose();
    void RealClose();
    void OnCounted();
    // The total joins the balance once, with its flight or, closed before it, as the window goes.
    void PayTotal(bool isFlying);

    ScratchBoard board_;
    BigInteger original;
    BigInteger total;
    bool isPaid_ = false;
    bool is_touch = false;
    float time_touch = 0;
    Handle<Node> go_fx;
    Handle<Node> go_scratch;
    Handle<Node> btnClose_;
    Handle<Node> btnSkip_;
    Handle<Node> pos_start;
};
