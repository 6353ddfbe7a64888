#pragma once

#include <vector>

#include "platform/core/big_integer.h"
#include "ui/window_base.h"

class Sortable;
class UxPanel;

// A window whose children are hidden scenes, each an animation that plays once. It stays open and empty
// between them.
class CelebrationWindow : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    // Keeps the orders that the blueprint gives its panels and effects, counted from `depth`.
    void SetDepth(int depth) override;

    // Starts the count-up of the scene of that name, and returns the scene.
    Handle<Node> ShowWin(std::string_view name, const BigInteger& win, float countSeconds);
    Routine PlayThrough(Handle<Node> scene, Action<> onComplete = nullptr);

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

    std::vector<AuthoredPanel> panels_;
    std::vector<AuthoredRenderer> renderers_;
};
