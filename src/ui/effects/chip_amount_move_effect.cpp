/*
 * Shows an amount on a label, replays the label's tweens, and calls back once the time of its
 * position tween has passed. Init has to come first, as it finds the panel and the label and hides
 * the node; hiding it again after a run is left to the callback.
 */
#include "ui/effects/chip_amount_move_effect.h"

#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"

void ChipAmountMoveEffect::Init() {
    isRunning_ = false;
    panel_ = node()->GetComponent<UxPanel>();
    label_ = node()->Get<UxLabel>("Label_ChipAmount");
    node()->SetActive(false);
}

Routine ChipAmountMoveEffect::SetAndMove(std::string str, int depth, std::string layerName,
                                         Action<> callback) {
    if (std::exchange(isRunning_, true)) co_return;
    panel_->set_depth(depth);
    panel_->set_sortingOrder(depth);
    if (!layerName.empty()) panel_->set_sortingLayerName(layerName);
    label_->set_text(str);
    for (const Handle<UxTween>& tween : label_->node()->GetComponents<UxTween>()) tween->Replay();
    node()->SetActive(true);

    co_yield Seconds(label_->node()->GetComponent<UxTweenPosition>()->duration);
    // Cleared before the callback, which may therefore start the effect again.
    isRunning_ = false;
    callback();
}
