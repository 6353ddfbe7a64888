/*
 * Plays the scenes of a celebration window one at a time and keeps their layers in order.
 * FindSortChild records the authored sorting orders, and SetDepth later rebuilds the live ones
 * from them. For a win, ShowWin starts the counter and hands back the scene, which PlayThrough
 * then shows, waits for and hides.
 */
#include "slot/room/celebration_window.h"

#include "framework/utils/animation.h"
#include "framework/utils/money.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "ui/do_not_sort.h"
#include "ui/gui_controller.h"

void CelebrationWindow::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    ResolutionSetting();
}

void CelebrationWindow::FindSortChild(Handle<Node> parent) {
    parent->Visit(Search::All, [this](Node& node) {
        const auto panel = node.GetComponent<UxPanel>();
        // DoNotSort leaves a node out only if it has no panel; a panel is recorded along with its
        // node's renderers.
        if (!panel && node.GetComponent<DoNotSort>()) return;
        if (panel) panels_.push_back({panel, panel->sortingOrder()});
        for (const Handle<Sortable>& renderer : node.GetComponents<Sortable>())
            renderers_.push_back({renderer, renderer->sortingOrder});
    });
}

void CelebrationWindow::SetDepth(int depth) {
    currDepth_ = depth;
    // Adds to the recorded order, not the current one, so repeated calls do not pile up: an order
    // of 3 becomes 103 at depth 100 and 203 at depth 200.
    for (const auto& [panel, order] : panels_) {
        panel->set_depth(depth + order);
        panel->set_sortingOrder(depth + order);
    }
    for (const auto& [renderer, order] : renderers_) {
        // A mask works on a range of orders, so it spans this window's whole band and its authored
        // order is not used.
        if (const auto mask = renderer.As<SpriteMask>()) {
            mask->frontSortingOrder = depth + GUIController::AddDepth;
            mask->backSortingOrder = depth;
        } else {
            renderer->sortingOrder = depth + order;
        }
    }
}

Handle<Node> CelebrationWindow::ShowWin(std::string_view name, const BigInteger& win, float countSeconds) {
    const Handle<Node> scene = node()->Get(name);
    // The count-up runs on its own, without holding up the caller.
    StartRoutine(Utils::Counter(win, countSeconds, scene->Get<UxLabel>("Image/amount_back/Money")));
    return scene;
}

Routine CelebrationWindow::PlayThrough(Handle<Node> scene, Action<> onComplete) {
    scene->SetActive(true);
    const auto animator = scene->GetComponent<Animator>();
    // Also ends when something else hides the scene, so a celebration can be cut short without
    // leaving this routine waiting.
    co_yield WaitUntil([&] { return !scene->activeSelf() || animator->normalizedTime() > 1; });
    scene->SetActive(false);
    Utils::StopAllParticles(scene);
    // Comes last, so the callback finds the scene already hidden and can start the next one.
    onComplete();
}
