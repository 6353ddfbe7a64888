#pragma once

#include "ui/window_base.h"

class Animator;

// The leprechaun that runs over the green-hat-fairy machine before a huge win. It shows no amount.
class WINDOW_GreenHatFairy_Leprechaun final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void DestroyWindow() override;
    // Raises the order of everything drawn under it by the depth, from the orders of the moment.
    void SetDepth(int depth) override;

    Routine Play(Action<> onComplete);

    Handle<Animator> m_AniLeprechaun;
};
