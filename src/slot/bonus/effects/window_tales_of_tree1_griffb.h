#pragma once

#include "ui/window_base.h"

class Animator;

// The griffin over Tales of Tree's reels in free spins. It beats its wings when opened; its machine plays
// its other states as the wilds come.
class WINDOW_SlotTalesofTree1_Griffb final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void DestroyWindow() override;

    void Play(std::string_view stateName);

    Handle<Animator> animator;
};
