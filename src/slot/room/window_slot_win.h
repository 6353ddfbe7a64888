#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/big_integer.h"
#include "slot/engine/win_animation_type.h"
#include "ui/window_base.h"

class Sortable;
class UxPanel;

// The celebrations over a slot machine. The first one opens the window, which then stays open and empty
// between them.
class WINDOW_Slot_Win final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    // Keeps the orders that the blueprint gives its panels and effects, counted from `depth`.
    void SetDepth(int depth) override;

    // `value` is the win, or the number of free spins. With `openfacebook` the top tier offers to share it.
    // `onComplete` runs when the celebration has played through.
    void Play(WIN_ANIMATION_TYPE type, const BigInteger& value, uint8_t slotId, bool openfacebook,
              Action<> onComplete);

    void SetPosition(float position, float scale);
    void SetBackgroundAlpha(bool isVisible);

    // Cleared while the top tier plays, and set when it is over.
    bool IsShowVorinWinEffect = false;

private:
    struct AuthoredPanel {
        Handle<UxPanel> panel;
        int order;
    };
    struct AuthoredRenderer {
        Handle<Sortable> renderer;
        int order;
    };

    void FindSortChild(Handle<Node> parent) override;
    Routine PlayThrough(Handle<Node> scene, Action<> onComplete);
    Routine PlayTopTier(Handle<Node> scene, bool offersShare, Action<> onComplete);
    Handle<Node> ShowWin(std::string_view name, const BigInteger& win, float countSeconds);
    Handle<Node> ShowFreeSpins(int count, uint8_t slotId, bool isAdd);

    std::vector<AuthoredPanel> panels_;
    std::vector<AuthoredRenderer> renderers_;
};
