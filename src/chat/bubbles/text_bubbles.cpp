/*
 * Shows a short text with a set of tweens, runs the tweens back after a delay and then closes the
 * window. Each Init finds the label and tweens that its OpenBubble needs, and each OpenBubble ends
 * in ShowFor, which starts the chain of RevertAlpha and CallRevertLayer.
 */
#include "chat/bubbles/text_bubbles.h"

#include "platform/scene/tweens/ux_tween.h"
#include "platform/widgets/ux_input.h"
#include "platform/widgets/ux_label.h"

namespace {

constexpr float kHintSeconds = 2;
constexpr float kSupportSeconds = 5;
constexpr float kFadeSeconds = 0.3f;
// Twice the way from the label's end to the tail.
constexpr float kTailSpan = 80;

}  // namespace

void TextBubble::ShowFor(float seconds) {
    for (const auto& tween : tweens_) tween->Replay();
    // Drops what an earlier showing still had pending. A hint reopened after one second thus
    // starts to fade at three seconds, not at two.
    CancelAllCalls();
    CallAfter(seconds, {this, &TextBubble::RevertAlpha});
}

void TextBubble::RevertAlpha() {
    for (const auto& tween : tweens_) {
        tween->PlayReverse();
        tween->ResetToBeginning();
    }
    CallAfter(kFadeSeconds, {this, &TextBubble::CallRevertLayer});
}

void BubbleManager::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    _ulBubbleLabel = node()->Get<UxLabel>("Label");
    tweens_ = _ulBubbleLabel->node()->GetComponents<UxTween>();
}

void BubbleManager::OpenBubble(Vector3 pos, Vector3 addpos, std::string_view strBubble) {
    node()->set_position(pos);
    // The offset is subtracted in local units, so a positive x moves the bubble left. It has to
    // follow set_position, which would overwrite it.
    node()->set_localPosition(node()->localPosition() - addpos);
    _ulBubbleLabel->set_text(strBubble);
    ShowFor(kHintSeconds);
}

void SupportBubbleManager::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    _uiBubble = node()->Get<UxInput>("Input");
    _ulBubbleLabel = node()->Get<UxLabel>("Input/Label");
    _tsBg = node()->Get("Input/Label/BgMessage");
    tweens_ = node()->GetComponents<UxTween>();
    // An edit calls ChangeLabel, which puts the kept text back.
    _uiBubble->onChange.Add(this, &SupportBubbleManager::ChangeLabel);
}

void SupportBubbleManager::OpenBubble(Vector3 pos, std::string_view strBubble, bool isRevert) {
    _strBubble = strBubble;
    ChangeLabel();
    node()->set_position(pos);
    _tsBg->set_localEulerAngles({0, isRevert ? 180.f : 0, 0});
    // Moves left by the label's width less 80: a width of 200 gives 120. The width is read after
    // ChangeLabel has set the new text.
    if (isRevert)
        node()->set_localPosition(node()->localPosition() -
                                  Vector3{_ulBubbleLabel->width() - kTailSpan, 0, 0});
    ShowFor(kSupportSeconds);
}

void SupportBubbleManager::ChangeLabel() {
    _uiBubble->set_value(_strBubble);
    _ulBubbleLabel->set_text(_strBubble);
}
