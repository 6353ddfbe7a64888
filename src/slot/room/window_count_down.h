#pragma once

#include "ui/window_base.h"

// Counts down the last seconds of a timed choice.
class WINDOW_CountDown final : public WINDOWBase {
public:
    static Handle<WINDOW_CountDown> Regist();
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;

    // One that is running goes on.
    void CountDownStart();
    void CountDownEnd() { m_countObj->SetActive(false); }

private:
    void PlaceCount();

    Handle<Node> m_countObj;
    Vector3 authoredPlace_;
    Vector3 authoredScale_;
};
