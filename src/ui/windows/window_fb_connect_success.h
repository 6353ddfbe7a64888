#pragma once

#include "ui/window_base.h"

class UxTween;

// The banner that follows linking an account to Facebook. It closes by itself.
class WINDOW_FB_ConnectSuccess : public WINDOWBase {
public:
    // Registers it from its pack, which must be loaded, and opens it.
    static void Open();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;

private:
    void OpenSnsConnectSuccess();
    void RevertScale();
    void Close();

    std::vector<Handle<UxTween>> tweens_;
};
