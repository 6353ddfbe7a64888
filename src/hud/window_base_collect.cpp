/*
 * Gives a window its collect button, its share toggle and its automatic collection. A derived
 * class calls AttachControls first and AwaitCollect after it; a press or the timer then leads
 * through OnButtonDown_OnCollect to the class's own Collect. The lock lets that happen once, until
 * SetLocked(false).
 */
#include "hud/window_base_collect.h"

#include "framework/facebook/facebook_helper.h"
#include "framework/sound/sound_controller.h"
#include "model/define/string_value.h"
#include "platform/core/format.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/box_collider.h"
#include "ui/button.h"

void WINDOWBase_Collect::AttachControls(Handle<Node> collectButton, Handle<Node> sharePrompt,
                                        std::string shareKey) {
    sharePrompt_ = sharePrompt;
    shareKey_ = std::move(shareKey);
    UI::Button::Attach(collectButton, {this, [this] { OnButtonDown_OnCollect(true); }});
    UI::Button::Attach(sharePrompt_->Get("Toggle"), {this, &WINDOWBase_Collect::OnButtonDown_OnShared},
                       {.colliderSize = {175, 55, 0}, .colliderCenter = {58, 5, 0}});
}

void WINDOWBase_Collect::CloseWindow() {
    // Drops the automatic collection that may still be waiting, which would otherwise fire after
    // the window has closed.
    CancelAllCalls();
    WINDOWBase::CloseWindow();
}

void WINDOWBase_Collect::AwaitCollect() {
    sharePrompt_->SetActive(CanShare());
    // A player with no stored choice starts with sharing switched on.
    SetShared(StoredSettings::GetString(shareKey_, "Y") == "Y");
    CallAfter(AUTOCOLLECT_WAIT, {this, [this] { OnButtonDown_OnCollect(false); }});
}

bool WINDOWBase_Collect::CanShare() const {
    return FacebookHelper::instance().isLoggedIn() && IsWorthSharing();
}

void WINDOWBase_Collect::SetLocked(bool isLocked) {
    isLocked_ = isLocked;
    sharePrompt_->Get<BoxCollider>("Toggle")->set_enabled(!isLocked);
}

void WINDOWBase_Collect::OnButtonDown_OnCollect(bool isShared) {
    if (isLocked_) return;
    // Locked, and the timer cancelled, before Collect is called, so neither a second press nor the
    // timer collects again.
    SetLocked(true);
    CancelAllCalls();
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    if (isShared && isShared_ && CanShare()) {
        const Post post = DescribePost();
        FacebookHelper::instance().RequestSharedPostFeed(
            Format(Define::SupportValue::FACEBOOK_SARED_STORE_URL(), post.picture, post.value), {}, {}, {},
            {}, nullptr);
    }
    Collect();
}

void WINDOWBase_Collect::OnButtonDown_OnShared() {
    if (isLocked_) return;
    SetShared(!isShared_);
    SoundController::instance()->PlaySFX(UI::kButtonSound);
}

// Changes only the field and the checkmark; the choice is stored when a derived class calls
// StoreShareChoice.
void WINDOWBase_Collect::SetShared(bool isShared) {
    isShared_ = isShared;
    sharePrompt_->Get("Toggle/Checkmark")->SetActive(isShared);
}

void WINDOWBase_Collect::StoreShareChoice() const {
    StoredSettings::SetString(shareKey_, isShared_ ? "Y" : "N");
}
