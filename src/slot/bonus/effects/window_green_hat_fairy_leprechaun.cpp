/*
 * Plays the animation of the window's own node once and calls back when it has ended. Play opens
 * the window, shows the node, waits for the animator, then hides the node and stops its particles
 * before it runs onComplete. SetDepth empties the base class's list of sorted children and shifts
 * the sorting orders itself.
 */
#include "slot/bonus/effects/window_green_hat_fairy_leprechaun.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/animation.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/animation/animator.h"
#include "ui/gui_controller.h"

void WINDOW_GreenHatFairy_Leprechaun::Init(WINDOW_KEY key, Handle<Node> parent,
                                           std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    m_AniLeprechaun = node()->GetComponent<Animator>();
}

void WINDOW_GreenHatFairy_Leprechaun::DestroyWindow() {
    WINDOWBase::DestroyWindow();
    m_AniLeprechaun = nullptr;
}

void WINDOW_GreenHatFairy_Leprechaun::SetDepth(int depth) {
    sortChilds.clear();
    WINDOWBase::SetDepth(depth);
    node()->Visit(Search::All, [depth](Node& child) {
        for (const Handle<Sortable>& renderer : child.GetComponents<Sortable>()) {
            if (const auto mask = renderer.As<SpriteMask>()) {
                // A mask has a front and a back order; both move by the same depth, so the range
                // between them keeps its width.
                mask->frontSortingOrder += depth;
                mask->backSortingOrder += depth;
            } else {
                renderer->sortingOrder += depth;
            }
        }
    });
}

Routine WINDOW_GreenHatFairy_Leprechaun::Play(Action<> onComplete) {
    GUIController::instance()->OpenWindow(key());
    WINDOWBase::OpenWindow();
    SoundController::instance()->PlaySFX("E_Slot_GHFairy_Fairy");
    const Handle<Node> root = m_AniLeprechaun->node();
    root->SetActive(true);
    // The value counts plays of the clip, so anything above 1 means one full play is over.
    co_yield WaitUntil([this] { return m_AniLeprechaun->normalizedTime() > 1; });
    root->SetActive(false);
    Utils::StopAllParticles(root);
    onComplete();
}
