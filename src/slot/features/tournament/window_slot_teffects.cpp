/*
 * Plays the effects for a tournament's start, its end and its final result. The start and end
 * windows open with their animation hidden until PlayEffect, and are closed through Effect_End of
 * a component. The final-result window instead follows its animator in a routine and then opens
 * the next window.
 */
#include "slot/features/tournament/window_slot_teffects.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/animation.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/fields.h"
#include "ui/gui_controller.h"

namespace {

class Tournament_Start_Effect final : public Component {
public:
    // Makes Effect_End known by name; the string has to stay the same as the name by which it is
    // called.
    void Describe(Fields& fields) override {
        fields.Method("Effect_End", this, &Tournament_Start_Effect::Effect_End);
    }
    void Effect_End() { WINDOW_Slot_TStart::TournamentStartEffectEnd(); }
};

class Tournament_End_Effect final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Method("Effect_End", this, &Tournament_End_Effect::Effect_End);
    }
    void Effect_End() { WINDOW_Slot_TEnd::TournamentEndEffectEnd(); }
};

// Registers the window before opening it, since OpenWindow is given only the key. The caller gets
// the handle to start the effect later.
template <class Window>
Handle<Window> RegisterAndOpen(std::string_view pack, std::string_view blueprint, WINDOW_KEY key) {
    const auto window = GUIController::instance()->RegistWindow<Window>(pack, blueprint, key);
    GUIController::instance()->OpenWindow(key);
    return window;
}

}  // namespace

REGISTER_COMPONENT(Tournament_Start_Effect);
REGISTER_COMPONENT(Tournament_End_Effect);

void TournamentEffectWindow::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    animation_ = node()->Get(nodeName_);
}

void TournamentEffectWindow::OpenWindow() {
    // Hidden before the window opens, so that no frame of the effect shows ahead of PlayEffect.
    animation_->SetActive(false);
    WINDOWBase::OpenWindow();
}

void TournamentEffectWindow::CloseWindow() {
    // Hiding the node here lets the next PlayEffect activate it afresh.
    animation_->SetActive(false);
    WINDOWBase::CloseWindow();
}

void TournamentEffectWindow::PlayEffect() {
    animation_->SetActive(true);
    SoundController::instance()->PlaySFX(sound_);
}

Handle<WINDOW_Slot_TStart> WINDOW_Slot_TStart::Open() {
    return RegisterAndOpen<WINDOW_Slot_TStart>("ui/windows/window_tstart", "WINDOW_TStart",
                                               WINDOW_KEY::slot_tstart);
}

// Static and closing by key, so the component needs no handle to its window.
void WINDOW_Slot_TStart::TournamentStartEffectEnd() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_tstart);
}

Handle<WINDOW_Slot_TEnd> WINDOW_Slot_TEnd::Open() {
    return RegisterAndOpen<WINDOW_Slot_TEnd>("ui/windows/window_tend", "WINDOW_TEnd", WINDOW_KEY::slot_tend);
}

void WINDOW_Slot_TEnd::TournamentEndEffectEnd() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_tend);
    // Belongs to the class and not to one window, so it can still be read after the closing.
    _isPlayEnd = true;
}

void WINDOW_Slot_TEnd::OpenWindow() {
    TournamentEffectWindow::OpenWindow();
    // Clears what an earlier tournament left, or its end would be taken for this one's.
    _isPlayEnd = false;
}

void WINDOW_Slot_TFResult::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    m_Animator = node()->Get<Animator>("Start");
}

void WINDOW_Slot_TFResult::OpenWindow() {
    WINDOWBase::OpenWindow();
    StartRoutine(coOpenWindow());
}

Routine WINDOW_Slot_TFResult::coOpenWindow() {
    m_Animator->node()->SetActive(true);
    // A normalized time of 1 means that the animation has played through once. The node has to be
    // active by then, or the time wouldn't advance.
    co_yield WaitUntil([&] { return m_Animator->normalizedTime() >= 1; });
    // Stops the particles while their node is still active, before it is hidden.
    Utils::StopAllParticles(m_Animator->node());
    m_Animator->node()->SetActive(false);
    SoundController::instance()->PlaySFX("E_Tourna_End");
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_tresult);
    CloseSelf();
}
