#pragma once

#include <string>
#include <vector>

#include "ui/window_base.h"

class UxInput;
class UxLabel;
class UxTween;

// A window that is a short text, and fades away and closes by itself. Open it, then give it the text.
class TextBubble : public WINDOWBase {
protected:
    // A countdown that is running starts again.
    void ShowFor(float seconds);

    Handle<UxLabel> _ulBubbleLabel;
    std::vector<Handle<UxTween>> tweens_;

private:
    void RevertAlpha();
    void CallRevertLayer() { CloseSelf(); }
};

// A hint, for two seconds: "BubbleW" of "resources/common".
class BubbleManager final : public TextBubble {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    // At the world position `pos`, less `addpos` design pixels.
    void OpenBubble(Vector3 pos, Vector3 addpos, std::string_view strBubble);
};

// The support contact, for five seconds: "SupportBubble" of "resources/common". It can be selected but not
// edited.
class SupportBubbleManager final : public TextBubble {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    // It reaches from `pos` to the right or, reverted, to the left.
    void OpenBubble(Vector3 pos, std::string_view strBubble, bool isRevert);

private:
    void ChangeLabel();

    Handle<UxInput> _uiBubble;
    Handle<Node> _tsBg;
    std::string _strBubble;
};
