/*
 * Runs the banner on a chain of delayed calls: opening replays the two tweens on "Bg", three
 * seconds later RevertScale plays them backwards, and 0.4 seconds after that Close shuts the
 * window. Each step schedules the next, so closing must cancel what is pending.
 */
#include "ui/windows/window_fb_connect_success.h"

#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "ui/gui_controller.h"

namespace {

constexpr float kShownSeconds = 3;
constexpr float kLeavingSeconds = 0.4f;

}  // namespace

void WINDOW_FB_ConnectSuccess::Open() {
    const auto gui = GUIController::instance();
    gui->RegistWindow<WINDOW_FB_ConnectSuccess>("ui/windows/window_bonusfacebook", "WINDOW_BonusFacebook",
                                                WINDOW_KEY::fbconnectsuccess);
    // The window is opened by its key, so it has to be registered before this.
    gui->OpenWindow(WINDOW_KEY::fbconnectsuccess);
}

void WINDOW_FB_ConnectSuccess::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    tweens_ = {node()->Get<UxTweenScale>("Bg"), node()->Get<UxTweenAlpha>("Bg")};
    node()->Get<UxLabel>("Bg/BgTitle/Label")->set_text(Utils::GetTableText(Localize::TITLE_FACEBOOK_CONNECT));
}

void WINDOW_FB_ConnectSuccess::OpenWindow() {
    WINDOWBase::OpenWindow();
    Debug::Log("WINDOW_FB_ConnectSuccess OpenWindow");
    OpenSnsConnectSuccess();
}

void WINDOW_FB_ConnectSuccess::CloseWindow() {
    WINDOWBase::CloseWindow();
    // Without this, a banner closed early and opened again could be reversed or closed by a call
    // left from its first showing.
    CancelAllCalls();
    Debug::Log("WINDOW_FB_ConnectSuccess CloseWindow");
}

void WINDOW_FB_ConnectSuccess::OpenSnsConnectSuccess() {
    for (const Handle<UxTween>& tween : tweens_) tween->Replay();
    CallAfter(kShownSeconds, {this, &WINDOW_FB_ConnectSuccess::RevertScale});
}

void WINDOW_FB_ConnectSuccess::RevertScale() {
    for (const Handle<UxTween>& tween : tweens_) {
        tween->ResetToBeginning();
        tween->PlayReverse();
    }
    // The window stays open while the tweens run back; a tween longer than this is cut off by the
    // close.
    CallAfter(kLeavingSeconds, {this, &WINDOW_FB_ConnectSuccess::Close});
}

void WINDOW_FB_ConnectSuccess::Close() {
    Debug::Log("WINDOW_FB_ConnectSuccess Close");
    CloseSelf();
}
