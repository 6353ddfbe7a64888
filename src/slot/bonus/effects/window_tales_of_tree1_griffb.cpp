/*
 * Passes state names to the animator on its own node, beginning with TalesofTree_griff_wing at
 * every open. Play uses the handle without a check, so it may be called only between Init and
 * DestroyWindow.
 */
#include "slot/bonus/effects/window_tales_of_tree1_griffb.h"

#include "platform/scene/animation/animator.h"

void WINDOW_SlotTalesofTree1_Griffb::Init(WINDOW_KEY key, Handle<Node> parent,
                                          std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    animator = node()->GetComponent<Animator>();
    isClose = false;
}

void WINDOW_SlotTalesofTree1_Griffb::OpenWindow() {
    WINDOWBase::OpenWindow();
    Play("TalesofTree_griff_wing");
}

void WINDOW_SlotTalesofTree1_Griffb::DestroyWindow() {
    animator = nullptr;
    WINDOWBase::DestroyWindow();
}

void WINDOW_SlotTalesofTree1_Griffb::Play(std::string_view stateName) {
    animator->Play(stateName);
}
