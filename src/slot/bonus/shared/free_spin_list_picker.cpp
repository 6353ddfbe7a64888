/*
 * Runs a pick window: opening it resets the options and, after a delay, lets touches through and
 * starts a countdown. A touch and the time-out both end in OnClickButton, which accepts only the
 * first call, locks the options and hands the index to the derived class through StagePick. Fading
 * the panel and reporting the result are left to that class, with WindowAlphaDown and Report as
 * its helpers.
 */
#include "slot/bonus/shared/free_spin_list_picker.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/wait_call.h"
#include "model/db/game.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/scene/box_collider.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/toolkit/ux_extensions.h"

namespace {

constexpr float kAlphaStep = 0.01f;
constexpr float kCountDownShownAt = 10;

}  // namespace

void FreeSpinListPicker::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    const Member& m = member();
    for (int i = 0; i < std::ssize(m.options); ++i) {
        const Handle<Node> option = node()->Get(Format("idle/{0}", m.options[i]));
        UI::Button::Attach(option, {this, [this, i] { OnClickButton(i); }});
        _button_idle.push_back(option);
        // Options and clicks pair up by index, so clicks needs at least as many names as options.
        _button_click.push_back(node()->Get(Format("click/{0}", m.clicks.at(i))));
    }
    SetCollidersEnabled(false);
}

void FreeSpinListPicker::OpenWindow() {
    WINDOWBase::OpenWindow();
    InitObject();
}

void FreeSpinListPicker::DestroyWindow() {
    onSelectFreeSpinResult = nullptr;
    // Init appends to these lists, so without the clearing a later Init would add to the old
    // nodes.
    _button_idle.clear();
    _button_click.clear();
    WINDOWBase::DestroyWindow();
}

void FreeSpinListPicker::InitObject() {
    SoundController::instance()->PlayBGM(member().music, true, 1);
    // WindowAlphaDown leaves the panel at 0, so a reopened window has to be made visible again.
    node()->GetComponent<UxPanel>()->set_alpha(1);
    _hasSelected = false;
    for (int i = 0; i < std::ssize(_button_idle); ++i) {
        if (const Handle<Node> dim = ChildOfOption(i, "Back_black")) dim->SetActive(false);
        if (const Handle<Node> name = ChildOfOption(i, "Name"))
            name->GetComponent<Ux2DSprite>()->set_color(Color::White());
        UxExtensions::ResetUxTweenAll(_button_click[i]);
        _button_click[i]->SetActive(false);
    }
    // The countdown starts together with the colliders, so the start delay takes nothing from the
    // time to pick.
    Utils::WaitCall(member().startDelay, {this, [this] {
                                              StartRoutine(CheckCountDown());
                                              SetCollidersEnabled(true);
                                          }});
}

Routine FreeSpinListPicker::CheckCountDown() {
    // The count drops before it is tested: from 60 it reads 59 after one second, 10 after 50, when
    // the countdown window opens, and 0 after 60. Whole-number starts keep the float comparison
    // with 10 exact.
    float remaining = DB::Game().isSlotAutoSpin.value() ? COUNT_DOWN_TIME_AUTOSPIN : COUNT_DOWN_TIME;
    co_yield Seconds(1);
    while (!_hasSelected) {
        --remaining;
        if (remaining == kCountDownShownAt) {
            GUIController::instance()->OpenWindow(WINDOW_KEY::slot_countdown);
        } else if (remaining <= 0) {
            OnClickButton(Random::Range(0, kRandomOptions));
            co_return;
        }
        co_yield Seconds(1);
    }
}

void FreeSpinListPicker::OnClickButton(int index) {
    if (_hasSelected) return;
    // Set before the other steps, so a second call returns above and CheckCountDown ends at its
    // next wake.
    _hasSelected = true;
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_countdown);
    BeforePickSound();
    SoundController::instance()->PlaySFX(member().pickSound);
    SetCollidersEnabled(false);
    StagePick(index);
}

Routine FreeSpinListPicker::WindowAlphaDown(Handle<UxPanel> panel, Action<> action) {
    while (panel->alpha() > 0) {
        panel->set_alpha(panel->alpha() - kAlphaStep);
        co_yield NextFrame;
    }
    // The last step can land just below zero; this settles the value before the action runs.
    panel->set_alpha(0);
    if (action) action();
}

void FreeSpinListPicker::Report(int index) {
    if (onSelectFreeSpinResult) onSelectFreeSpinResult(index + 1);
}

void FreeSpinListPicker::SetCollidersEnabled(bool enabled) {
    for (const Handle<Node>& option : _button_idle) {
        if (const auto collider = option->GetComponent<BoxCollider>()) collider->set_enabled(enabled);
    }
}

Handle<Node> FreeSpinListPicker::ChildOfOption(int index, std::string_view name) const {
    return _button_idle.at(index)->FindChild(name);
}

void FreeSpinListPicker::DimOthers(int index) {
    for (int i = 0; i < std::ssize(_button_idle); ++i) {
        if (const Handle<Node> dim = ChildOfOption(i, "Back_black")) dim->SetActive(i != index);
    }
}

void FreeSpinListPicker::Restart(Handle<Node> node) {
    if (!node) return;
    node->SetActive(false);
    node->SetActive(true);
}
