#pragma once

#include "ui/window_base.h"

// Burning Seven's intro of its free game. It keeps the sorting layer of its blueprint, and says when it has
// been open long enough; its machine polls that and closes it.
class WINDOW_BurningSeven_Freespin final : public WINDOWBase {
public:
    static constexpr float kShownSeconds = 1.5f;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void OnFrame() override;

    bool IsEnd() const { return time >= kShownSeconds; }

    float time = 0;  // since the last open
};
