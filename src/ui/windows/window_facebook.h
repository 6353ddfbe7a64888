#pragma once

#include "ui/window_base.h"

// The share strip of a celebration, parked off the screen while posting is switched off. It closes by itself.
class WINDOW_Facebook : public WINDOWBase {
public:
    static constexpr float SHAREVIEWTIME = 5;

    // From its pack, which must be loaded.
    static Handle<WINDOW_Facebook> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void SetDepth(int depth) override;
    void OnFrame() override;

    void SetViewTime(float seconds) { viewTime_ = seconds > 0 ? seconds : SHAREVIEWTIME; }

private:
    void OnClick(Handle<Node> button);

    float viewTime_ = SHAREVIEWTIME;
    float shownTime_ = 0;
};
