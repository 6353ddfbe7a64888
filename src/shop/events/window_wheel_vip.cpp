/*
 * Spins a wheel onto a segment that the reward already names, then returns to the attendance pass.
 * OpenWindow hands the segment, its win and the total to stage_, which does the staging; OnFrame
 * steps it each frame and leaves the window when Step reports the end. The collect button only
 * passes the click on to the stage.
 */
#include "shop/events/window_wheel_vip.h"

#include "framework/sound/sound_controller.h"
#include "hud/prizes/proc_wheel.h"
#include "hud/proc_event.h"
#include "model/tables/json_util.h"
#include "shop/events/window_attendance_pass.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

Handle<WINDOW_WheelVip> WINDOW_WheelVip::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_WheelVip>("ui/windows/window_vip_attendance",
                                                                    "WINDOW_WHEELVIP", WINDOW_KEY::wheel_vip);
}

void WINDOW_WheelVip::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    stage_.Bind(node(), *this);
}

void WINDOW_WheelVip::OpenWindow() {
    WINDOWBase::OpenWindow();
    const Json& reward = ProcEvent::event_item();
    const Json& wheel = reward[1];
    // An amount that is missing or no number becomes 0.
    const auto money = [](const Json& value) {
        return BigInteger::TryParse(JsonUtil::get_string(value).value_or("0")).value_or(0);
    };
    // The stage is reset before the new result is set, so nothing of an earlier spin is mixed with
    // it.
    stage_.Reset(VipWheelStage::MODE_APPEAR);
    stage_.SetResult(JsonUtil::get_int(wheel["idx"]), money(wheel["win"]), money(reward[2]));
    UI::Button::Attach(stage_.tf_btn_collect, {this, &WINDOW_WheelVip::OnClickCollect});
    SoundController::instance()->PlaySFX("E_Lobby_Com_Dailywheelshow");
}

void WINDOW_WheelVip::OnFrame() {
    WINDOWBase::OnFrame();
    if (!stage_.Step()) return;
    stage_.SetMode(VipWheelStage::MODE_NONE);
    CloseSelf();
    const auto pass = WINDOW_AttendancePass::Register();
    // Set before the pass is opened, so that it opens on the row this window came from.
    pass->evt_index = index;
    GUIController::instance()->OpenWindow(WINDOW_KEY::attendance_vip);
}

void WINDOW_WheelVip::OnClickCollect() {
    stage_.Collect();
}

void WINDOW_WheelVip::CloseWindow() {
    // Runs at each close, whether or not the player has collected; the stage knows what is still
    // to be credited.
    stage_.CreditUncollected();
    ProcWheel::Close();
    WINDOWBase::CloseWindow();
}
