/*
 * Times how long an item stands, sets up emoticon figures and places panels in the drawing order.
 * A timed deletion runs the callback and then destroys the node, whereas Destroy first stops the
 * timer, so the callback is not run.
 */
#include "chat/gestures/gesture_items.h"

#include "chat/emoticons/emoticon_define.h"
#include "platform/core/text.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_panel.h"

namespace {

constexpr int kEmoticonDepth = 450;

}  // namespace

void ItemBase::DeleteAfter(float seconds) {
    StartRoutine(DeleteGift(seconds));
}

Routine ItemBase::DeleteGift(float seconds) {
    co_yield Seconds(seconds);
    // Runs while the node still exists, so the callback can still reach it.
    onDeleteCallback();
    node()->Destroy();
}

void ItemBase::Destroy() {
    StopAllRoutines();
    node()->Destroy();
}

void EmoticonItem::Init(EMOTICONINDEX emoticon, EMOTICONCOLOR color) {
    const Handle<Node> figure = node()->Get("Emo_" + ToLower(EnumName(emoticon)));
    EmoticonDefine::Dress(figure, emoticon, color);
    lifeTime = figure->GetComponent<Animator>()->stateLength();
    // PlaceItemPanel does nothing without a panel, so one is made sure of first.
    node()->GetOrAddComponent<UxPanel>();
    PlaceItemPanel(node(), "UI", kEmoticonDepth);
}

void PlaceItemPanel(Handle<Node> item, std::string_view sortingLayer, int depth) {
    const auto panel = item->GetComponent<UxPanel>();
    if (!panel) return;
    panel->set_sortingLayerName(sortingLayer);
    panel->set_depth(depth);
    panel->set_sortingOrder(depth);
}
