/*
 * Drives the one message box, with up to three buttons, the offer to reload and the urgent banner.
 * The overloads pack their arguments into a Box that ends up in ShowBaseMessageBox_2, which fills
 * the shared node, stores the callbacks and sets the back key and the timer. Click, back key and
 * timer all arrive at PressBoxButton, which runs the callback and may then close the box. A new
 * box replaces the one on show without a queue; just the offer to reload is remembered, in
 * isReloadPending_, and returns when the box is hidden. SetUpMessageBox has to run first.
 */
#include "flow/access/game_access_control.h"
#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "framework/utils/wait_call.h"
#include "model/define/localize.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/session.h"
#include "platform/widgets/ux_button.h"
#include "platform/widgets/ux_grid.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_touch_shield.h"

namespace {

constexpr std::string_view kLeftButton = "BG/Buttons/ButtonLeft";
constexpr std::string_view kRightButton = "BG/Buttons/ButtonRight";
constexpr std::string_view kUpdateButton = "BG/Update";

using Box = MainScene::Box;
using BoxButton = MainScene::BoxButton;

BoxButton ButtonOf(std::string_view text, Action<> action) {
    return {std::string(text), std::move(action)};
}

void ShowText(Handle<Node> holder, std::string_view text, bool show) {
    holder->GetComponentInChildren<UxLabel>(Search::All)->set_text(text);
    holder->SetActive(show);
}

void Fill(Handle<Node> view, const Box& box) {
    ShowText(view->Get("BG/Title"), box.title, !box.title.empty());
    const Handle<UxLabel> body = view->Get<UxLabel>("BG/Text");
    body->set_fontSize(box.fontsize);
    body->set_text(box.message);
    // The left button depends on being present in the Box, even with an empty text, whereas the
    // title and the update button are hidden by an empty text.
    ShowText(view->Get(kLeftButton), box.left ? box.left->text : "", box.left.has_value());
    ShowText(view->Get(kRightButton), box.right.text, true);
    ShowText(view->Get(kUpdateButton), box.update.text, !box.update.text.empty());
    view->SetActive(true);
    // Comes last, so that the grid is laid out once it is settled whether one or two buttons are
    // visible.
    view->Get<UxGrid>("BG/Buttons")->Reposition();
}

}  // namespace

void MainScene::SetUpMessageBox() {
    messageBox = root_->Get("MessageBox");
    messageBox->Get<UxButton>(kLeftButton)->onClick->Add(this, &MainScene::OnClickMessageBoxButtonLeft);
    messageBox->Get<UxButton>(kRightButton)->onClick->Add(this, &MainScene::OnClickMessageBoxButtonRight);
    messageBox->Get<UxButton>(kUpdateButton)->onClick->Add(this, &MainScene::OnClickMessageBoxButtonUpdate);
}

void MainScene::ShowMessageBox(Text message, Action<> callback, int fontsize, Nalia nalia) {
    // The 0 is the duration, which means that the box does not close by itself.
    ShowMessageBox(message, Utils::GetTableText(Localize::BUTTON_OK), std::move(callback), 0, fontsize,
                   nalia);
}

void MainScene::ShowMessageBox(Text message, Text buttonText, Action<> callback, float duration, int fontsize,
                               Nalia nalia) {
    ShowMessageBox("", message, buttonText, std::move(callback), duration, fontsize, nalia);
}

void MainScene::ShowMessageBox(Text title, Text message, Text buttonText, Action<> callback, float duration,
                               int fontsize, Nalia nalia) {
    // A box with one button uses the right one and leaves left unset, which also sends the back
    // key and the timer to the right button.
    ShowMessageUpdateBox(title, message, buttonText, std::move(callback), "", Action<>(), duration, fontsize,
                         nalia);
}

void MainScene::ShowMessageUpdateBox(Text title, Text message, Text buttonText, Action<> callback,
                                     Text buttonTextUpdate, Action<> callbackUpdate, float duration,
                                     int fontsize, Nalia nalia) {
    ShowBaseMessageBox({.title = std::string(title),
                        .message = std::string(message),
                        .right = ButtonOf(buttonText, std::move(callback)),
                        .update = ButtonOf(buttonTextUpdate, std::move(callbackUpdate)),
                        .duration = duration,
                        .fontsize = fontsize,
                        .nalia = nalia});
}

void MainScene::ShowMessageBox(Text message, Text buttonLeftText, Action<> callbackLeft, Text buttonRightText,
                               Action<> callbackRight, float duration, bool isLeftWhenAutoClick,
                               Nalia nalia) {
    ShowTitleMessageBox("", message, buttonLeftText, std::move(callbackLeft), buttonRightText,
                        std::move(callbackRight), duration, isLeftWhenAutoClick, kBoxFontSize, false, nalia);
}

void MainScene::ShowTitleMessageBox(Text title, Text message, Text buttonLeftText, Action<> callbackLeft,
                                    Text buttonRightText, Action<> callbackRight, float duration,
                                    bool isLeftWhenAutoClick, int /*fontsize*/, bool /*bBeveragePopup*/,
                                    Nalia nalia) {
    // The empty text keeps the update button hidden.
    ShowMessageUpdateBox(title, message, buttonLeftText, std::move(callbackLeft), buttonRightText,
                         std::move(callbackRight), "", nullptr, duration, isLeftWhenAutoClick, nalia);
}

void MainScene::ShowTitleMessageBox_2(Text title, Text message, Text buttonLeftText, Action<> callbackLeft,
                                      Text buttonRightText, Action<> callbackRight, float duration,
                                      bool isLeftWhenAutoClick, int /*fontsize*/, bool /*bBeveragePopup*/,
                                      Nalia nalia) {
    // Skips ShowBaseMessageBox, so touch is not locked when this box opens. Closing it sets the
    // touch state as for any other box.
    ShowBaseMessageBox_2({.title = std::string(title),
                          .message = std::string(message),
                          .left = ButtonOf(buttonLeftText, std::move(callbackLeft)),
                          .right = ButtonOf(buttonRightText, std::move(callbackRight)),
                          .duration = duration,
                          .isLeftWhenAutoClick = isLeftWhenAutoClick,
                          .nalia = nalia});
}

void MainScene::ShowMessageUpdateBox(Text title, Text message, Text buttonLeftText, Action<> callbackLeft,
                                     Text buttonRightText, Action<> callbackRight, Text buttonUpdateText,
                                     Action<> callbackUpdate, float duration, bool isLeftWhenAutoClick,
                                     Nalia nalia) {
    ShowBaseMessageBox({.title = std::string(title),
                        .message = std::string(message),
                        .left = ButtonOf(buttonLeftText, std::move(callbackLeft)),
                        .right = ButtonOf(buttonRightText, std::move(callbackRight)),
                        .update = ButtonOf(buttonUpdateText, std::move(callbackUpdate)),
                        .duration = duration,
                        .isLeftWhenAutoClick = isLeftWhenAutoClick,
                        .nalia = nalia});
}

void MainScene::ShowBaseMessageBox(const Box& box) {
    // Locks touch for as long as the box is up; HideMessageBox decides whether to release it.
    SetTouchState(false);
    ShowBaseMessageBox_2(box);
}

void MainScene::ShowBaseMessageBox_2(const Box& box) {
    // A box over the offer to reload would leave no way back to the servers once it was closed.
    if (std::exchange(isReloadShown_, false)) isReloadPending_ = true;
    // Serves as the box's number. PressBoxButton and HideMessageBox(int) compare it to tell
    // whether the box they mean has been replaced in the meantime.
    ++boxesShown_;
    Fill(messageBox, box);
    nalia_->SetActive(box.nalia != Nalia::NONE);
    // Set even when the box has no left button, so that no callback of an earlier box stays
    // behind.
    onClickMessageBoxButtonLeft.Set(box.left ? box.left->action : nullptr);
    onClickMessageBoxButtonRight.Set(box.right.action);
    onClickMessageBoxButtonUpdate.Set(box.update.action);

    const Action<> pressLeft{this, &MainScene::OnClickMessageBoxButtonLeft};
    const Action<> pressRight{this, &MainScene::OnClickMessageBoxButtonRight};
    // The entry of a replaced box would press the wrong button of this one.
    onEscape.Remove(pressLeft);
    onEscape.Remove(pressRight);
    // The back key presses left where there is such a button, otherwise right.
    onEscape.Add(box.left ? pressLeft : pressRight);
    isCancelLeft_ = box.left.has_value();

    // Stopped even if this box has no duration, or the timer of the box before would press a
    // button of this one.
    Job::Stop(autoCloseJob_);
    if (box.duration == 0) return;
    // The timer presses a button instead of just hiding the box, so its callback runs too. With a
    // duration of 5 and isLeftWhenAutoClick set, left is pressed after 5; without a left button
    // the flag is ignored and right is pressed.
    Job::Make(autoCloseJob_,
              Utils::CoWaitCall(box.duration, box.left && box.isLeftWhenAutoClick ? pressLeft : pressRight));
}

void MainScene::HideMessageBox() {
    // Either one may have been added, depending on the box, so both are removed.
    onEscape.Remove(this, &MainScene::OnClickMessageBoxButtonLeft);
    onEscape.Remove(this, &MainScene::OnClickMessageBoxButtonRight);
    Job::Stop(autoCloseJob_);
    // Has to be off before ShowReloadPopup below, which would otherwise find a box on show and
    // postpone the offer again.
    messageBox->SetActive(false);
    isReloadShown_ = false;
    nalia_->SetActive(false);
    // A busy circle raised while the box was up, as by the box's own button, found its lock ignored: the box
    // hands the lock over to it, to hold until the circle is hidden.
    SetTouchState(!root_->Get("LoadingCircle")->activeSelf());
    // Comes last, because the new box locks touch and turns isReloadShown_ on, which the lines
    // above would undo. The flag is cleared first, so that the offer is made once.
    if (std::exchange(isReloadPending_, false)) ShowReloadPopup();
}

void MainScene::HideMessageBox(int box) {
    // For a caller that remembers the number of its own box: if box 4 has since been replaced by
    // box 5, hiding 4 does nothing.
    if (box == boxesShown_ && IsActiveMessageBox()) HideMessageBox();
}

void MainScene::OnClickMessageBoxButtonLeft() {
    PressBoxButton(onClickMessageBoxButtonLeft, true);
}

void MainScene::OnClickMessageBoxButtonRight() {
    PressBoxButton(onClickMessageBoxButtonRight, true);
}

void MainScene::OnClickMessageBoxButtonUpdate() {
    // The update button leaves the box open, so it can be pressed again and the other buttons stay
    // available.
    PressBoxButton(onClickMessageBoxButtonUpdate, false);
}

void MainScene::PressBoxButton(const ActionList<>& action, bool closes) {
    // A late press, from a timer or a key, does nothing once the box is hidden.
    if (!IsActiveMessageBox()) return;
    // Remembered before the callback, which may put up another box. If box 4 opens box 5, the
    // numbers differ below and box 5 stays.
    const int shown = boxesShown_;
    action.RaiseGuarded("a message box's button");
    SoundController::instance()->PlaySFX("E_Casino_Com_Uibutton");
    // A box that the button's own callback put up, as the lobby's next word, is the player's to read.
    if (!closes || boxesShown_ != shown) return;
    // As a window's, so that the second tap of a double tap on the button presses nothing that the box
    // covered.
    UxTouchShield::Raise(messageBox);
    HideMessageBox();
}

bool MainScene::IsActiveMessageBox() const {
    // Asks for the node's own switch, while isMsgBoxShown asks whether it is active in the whole
    // hierarchy.
    return messageBox->activeSelf();
}

bool MainScene::isMsgBoxShown() const {
    return messageBox->activeInHierarchy();
}

void MainScene::ShowReloadPopup() {
    // The connections are dropped right away, even if the offer itself has to wait for another box
    // to close.
    if (LobbyServer::instance()->HadBeenConnected()) LobbyServer::instance()->Disconnect(false);
    if (GameServer::instance()->HadBeenConnected()) GameServer::instance()->Disconnect(false);
    if (IsActiveMessageBox()) {
        // HideMessageBox picks this up and calls this method again, by which time the box is off.
        isReloadPending_ = true;
    } else {
        ShowReloadBox(Utils::GetTableText(Localize::NETWORK_FAIL));
    }
}

void MainScene::ShowReloadBox(Text message) {
    SetActiveLoadingCircle(false);
    ShowMessageBox(message, Utils::GetTableText(Localize::BUTTON_RELOAD), {this, &MainScene::Reload});
    // Set after the box is up. Set earlier, it would make ShowBaseMessageBox_2 take this box for
    // one covering an offer and mark another as pending.
    isReloadShown_ = true;
}

// Runs as the button's callback, so the box is still up during these calls and is closed by
// PressBoxButton afterwards.
void MainScene::Reload() {
    GotoIntroScene();
    SoundController::instance()->StopBGM();
    SoundController::instance()->ClearAudioClipPool();
    GameAccessControl::instance()->SceneChange_Intro();
}

void MainScene::ShowUrgentMessage(const Ref<CLLSGMNoticeBr>& urgentBr, bool bImmediately) {
    const Handle<Node> banner = root_->Get("UrgentMessage");
    // Without a notice the text is emptied, so no earlier message stays in the banner.
    banner->Get<UxLabel>("BG/Text")->set_text(urgentBr ? urgentBr->m_szNotice : "");
    // Here bImmediately means hiding at once; false shows the banner for _urgentShowTime.
    banner->SetActive(!bImmediately);
    // The timer of an earlier notice would otherwise hide the new one too soon.
    Job::Stop(urgentJob_);
    if (!bImmediately)
        urgentJob_ = Utils::WaitCall(_urgentShowTime, {this, [banner] { banner->SetActive(false); }});
}

void MainScene::ShowUrgentMessage(bool bImmediately) {
    ShowUrgentMessage(nullptr, bImmediately);
}
