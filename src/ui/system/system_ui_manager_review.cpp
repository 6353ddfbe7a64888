/*
 * Runs the review conversation as a chain of message boxes. GoogleReviewShow waits for loading to
 * end, lets the reward popup go first if a reward is due, and then asks the opening question. Each
 * answer leads to a second question, and from there either to a farewell box or out to the store
 * or a mail. The callback is handed from box to box and runs from the farewell; the two ways out
 * drop it and set bComebackCallback instead.
 */
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/native/native_plugin_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "framework/utils/wait_call.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/define/localize.h"
#include "model/define/string_value.h"
#include "platform/core/format.h"
#include "platform/device/system_info.h"
#include "ui/system/system_ui_manager.h"

namespace {

using enum Localize;
using Utils::GetTableText;

// A box that a button opened at once would close with the old one.
constexpr float kShortPause = 0.2f;
// The wait before the farewell boxes.
constexpr float kLongPause = 0.5f;

// The refusing answer comes before the accepting one, as in the box's own parameters.
void Ask(Localize question, Localize no, Action<> onNo, Localize yes, Action<> onYes,
         MSGBOX_NALIA_TYPE nalia = MSGBOX_NALIA_TYPE::NALIA) {
    MainScene::instance()->ShowMessageBox(GetTableText(question), GetTableText(no), onNo, GetTableText(yes),
                                          onYes, 0, true, nalia);
}

void TakeLeave(Localize message, Action<> callback) {
    MainScene::instance()->ShowMessageBox(GetTableText(message), GetTableText(BUTTON_OK), callback, 0,
                                          MainScene::kBoxFontSize, MSGBOX_NALIA_TYPE::NALIA);
}

// The flag is set before the request, so it is already there when the player comes back. The
// account's usn goes along with the mail request.
void WriteToSupport() {
    DB::Lobby().bComebackCallback.set_value(true);
    NativePluginController::instance()->RequestSendEamil(Define::StringValue::SUPPORT_EMAIL(), "", "",
                                                         std::to_string(DB::Account().usn.value()));
}

// A last time of 0 makes the reward due under any condition. After that LEVEL never earns it
// again, while the other conditions do once the gap has passed: with a last time of 1000 and a gap
// of 500, from 1500 on.
bool IsRewardDue(GooglePlayReview::EVIEWCONDITION condition) {
    const int last = DB::Account().LastReviewRewardTime.value();
    return last == 0 || (condition != GooglePlayReview::EVIEWCONDITION::LEVEL &&
                         UTCTimer::instance().serverTime() - last >= GooglePlayReview::Reivew_RewardGTimeGap);
}

}  // namespace

Routine SystemUIManager::GoogleReviewShow(Action<> callback) {
    co_yield WaitUntil([] { return !MainScene::instance()->IsLoading(); });
    co_yield Seconds(1);
    // Copies the callback, because the popup may run this after the routine has ended.
    const auto ask = [this, callback] { OnNotify_GooglePlayStoreReviewMsg(callback); };
    if (IsRewardDue(review_.ViewContdition())) {
        GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::GOOGLE_REVIEW_REWARD, {this, ask});
    } else {
        ask();
    }
}

// Nothing is shown or timed when this is called. The returned action starts the wait when its
// button is pressed, and the dialog opens `seconds` later with the same callback.
Action<> SystemUIManager::After(float seconds, void (SystemUIManager::*dialog)(Action<>), Action<> callback) {
    const Action<> show(this, [this, dialog, callback] { (this->*dialog)(callback); });
    return {this, [seconds, show] { Utils::WaitCall(seconds, show); }};
}

void SystemUIManager::OnNotify_GooglePlayStoreReviewMsg(Action<> callback) {
    Ask(PLAYSTORE_REVIEW_TITLE, BUTTON_NOT_REALLY,
        After(kShortPause, &SystemUIManager::OnNotify_GooglePlayStoreReviewMsgNo, callback),
        BUTTON_YES_EXCLAMATION_MARK,
        After(kShortPause, &SystemUIManager::OnNotify_GooglePlayStoreReviewMsgYES, callback),
        MSGBOX_NALIA_TYPE::NALIA_AND_SOUND);
}

// Only the refusal needs a pause, since no box follows the other answer.
void SystemUIManager::OnNotify_GooglePlayStoreReviewMsgYES(Action<> callback) {
    Ask(PLAYSTORE_REVIEW_5START, BUTTON_NO_THANKS,
        After(kLongPause, &SystemUIManager::OnNotify_GooglePlayStoreReviewMsgYESNo, callback), BUTTON_SURE,
        {this, &SystemUIManager::OpenStorePage});
}

void SystemUIManager::OnNotify_GooglePlayStoreReviewMsgNo(Action<> callback) {
    Ask(PLAYSTORE_SEND_COMMENT, BUTTON_NO_THANKS,
        After(kLongPause, &SystemUIManager::OnNotify_GooglePlayStoreReviewMsgNoNo, callback), BUTTON_SURE,
        &WriteToSupport);
}

void SystemUIManager::OnNotify_GooglePlayStoreReviewMsgYESNo(Action<> callback) {
    TakeLeave(PLAYSTORE_NEXT_TIME, callback);
}

void SystemUIManager::OnNotify_GooglePlayStoreReviewMsgNoNo(Action<> callback) {
    TakeLeave(PLAYSTORE_IMPROVE_TEXT, callback);
}

void SystemUIManager::OpenStorePage() {
    // Counts as complete once the player agrees to go to the store, whatever happens there.
    review_.ReviewComplete();
    DB::Lobby().bComebackCallback.set_value(true);
    NativePluginController::instance()->ShowURL(
        Format("market://details?id={0}", SystemInfo::Current().appIdentifier));
}
