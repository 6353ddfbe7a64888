#pragma once

#include "ui/window_base.h"

// Fades the screen to half dark and back.
class WINDOW_BlackOut : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void Describe(Fields& fields) override;

    // `callback` runs when the fade has ended.
    void SetActive_BlackOut(bool active, Action<> callback = nullptr);
    void TurnOff();

    Handle<Node> layer;  // where the overlay is put away once it has faded out

private:
    Routine CoSetActive_BlackOut();

    Handle<Ux2DSprite> bg_;
    Action<> callback_;
    bool active_ = false;
};
