#pragma once

#include <string>

#include "platform/core/rect.h"
#include "platform/core/vector.h"
#include "platform/scene/component.h"

class Job;
class Ux2DSprite;
class UxLabel;

// The speech bubble that offers to return a like. It comes up after four seconds, and answers no by itself
// after five more.
class BubbleLike final : public Component {
public:
    enum class BUBBLETYPE { NORMAL, BLACKJACK_BOTTOM, BACCARAT_LIKE, BACCARAT_DRINK };

    // Hidden, from a pack that has to be loaded. Empty when the blueprint is missing.
    static Handle<BubbleLike> Create(Handle<Node> parent);

    // Run it as a job. `labelStr` is markup. Yes has sent the like by the time it calls back.
    Routine ShowUI(Action<> yesCallback, Action<> noCallback, int64_t usn_receiver, BUBBLETYPE bubbletype,
                   std::string labelStr);
    // Without an answer.
    void Close();

    void SetDepth(int depth);
    // Where a NORMAL bubble stands.
    void SetPosition(Vector3 vec) { _playerPosition = vec; }
    void SetPosition(Handle<Node> root);
    // Where a BLACKJACK_BOTTOM bubble stands: at the bottom edge of the screen unless moved.
    Vector3 screenPosition() const { return _screenPosition; }
    void SetScreenPosition(Vector3 vec) { _screenPosition = vec; }
    // Where its background lies about its own place, fully grown.
    Rect backgroundArea() const { return _backgroundArea; }

    void OnCreated() override;

    Handle<Node> originRoot;
    bool bPlaying = false;  // from ShowUI until the answer
    // Above 0, the highest depth it takes in the baccarat room: what its screen draws over it lies above.
    int depthCeiling = 0;

private:
    void Place(BUBBLETYPE type);
    void RaiseOverRoom();
    Routine CloseTimer();
    void OnButtonDown_Yes();
    void OnButtonDown_No();
    void Answer(Action<> callback);

    Handle<Ux2DSprite> _bgImg;
    Handle<UxLabel> _text;
    Vector3 _playerPosition{0, -25, -1};
    Vector3 _screenPosition;
    Rect _backgroundArea;
    Action<> _yesCallback;
    Action<> _noCallback;
    int64_t _usn_receiver = 0;
    Ref<Job> _coJob;
};
