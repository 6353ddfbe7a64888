/*
 * Lets the player write a mail, either to someone picked in the following list or as a reply to a
 * mail received. The receiver comes from Mailinfo for a reply and otherwise from inboxMailReceiver
 * in DB::Lobby(), which the following list's OK makes the window read again. Selecting the text
 * field raises the window and disables its buttons, and deselecting it undoes both. Sending checks
 * length and receiver first, then a routine sends the mail, tells the result and closes the
 * window. SetReply has to follow OpenWindow, which shows the chosen receiver.
 */
#include "social/inbox/window_inbox_write.h"

#include <algorithm>

#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/db/lobby.h"
#include "model/define/const_value.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/inbox.h"
#include "net/records/friend_records.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/render/screen.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_input.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_math.h"
#include "social/inbox/window_following_list.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

using Utils::GetTableText;

namespace {

using enum UxButtonColor::State;

constexpr int kMaxLength = Define::ConstValue::INPUT_FIELD_MAX_LENGTH;
constexpr float kMoveSeconds = 0.1f;
constexpr float kLineHeight = 20;
constexpr int kBoxFontSize = 36;

}  // namespace

Handle<WINDOW_InboxWrite> WINDOW_InboxWrite::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_InboxWrite>(
        "ui/windows/window_inbox", "WINDOW_InboxWrite", WINDOW_KEY::inboxWrite);
}

void WINDOW_InboxWrite::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isDestroy = false;
    const Handle<Node> bg = node()->Get("Bg");
    _btnCancel = bg->Get("BtnClose");
    _btnSend = bg->Get("BtnOK");
    _btnFollow = bg->Get("BtnFollow");
    UI::Button::Attach(_btnCancel, {this, &WINDOW_InboxWrite::OnButtonDown_Close});
    UI::Button::Attach(_btnSend, {this, &WINDOW_InboxWrite::OnButtonDown_Send});
    UI::Button::Attach(_btnFollow, {this, &WINDOW_InboxWrite::OnButtonDown_SelectReceiver});

    const Handle<Node> contents = bg->Get("Contents");
    _inputField = contents->GetComponent<UxInput>();
    _message = contents->Get<UxLabel>("Label");
    // Kept because an empty field is judged by this text: Written returns it and OnButtonDown_Send
    // looks for it.
    _default_input_String = GetTableText(Localize::INBOX_WRITE_DEFAULT_INPUT_TEXT);
    _inputField->set_defaultText(_default_input_String);
    // Only typing moves the window: the field emptied as the window closes would leave it raised for the next
    // mail, with the send button where the field belongs.
    _inputField->onChange.Add(this, [this](const std::string& text) {
        CheckStringLength();
        if (_inputField->isSelected()) LineChanged(static_cast<int>(std::ranges::count(text, '\n')) + 1);
    });
    _inputField->onDeselect.Add(this, [this] { MoveWindow(false); });
    _receiver = bg->Get<UxLabel>("To/Label");

    _keyboardMove = node()->GetOrAddComponent<UxTweenPosition>();
    _keyboardMove->set_enabled(false);
    // The resting place has to be read before any move, as MoveWindow and CloseWindow bring the
    // window back to it.
    _window_beginPos = node()->localPosition();
    bg->Get<UxLabel>("Title")->set_text(GetTableText(Localize::BUTTON_SEND_MAIL));
    bg->Get<UxLabel>("BtnOK/Label")->set_text(GetTableText(Localize::BUTTON_OK));
}

void WINDOW_InboxWrite::OpenWindow() {
    _window_followinglist = WINDOW_FollowingList::Regist();
    // Paired with the Remove in CloseWindow, as each opening adds it anew.
    _window_followinglist->onClickFollowListOK.Add(this, &WINDOW_InboxWrite::RefreshReceiver);
    WINDOWBase::OpenWindow();
    RefreshReceiver();
}

void WINDOW_InboxWrite::CloseWindow() {
    WINDOWBase::CloseWindow();
    _receiver->set_text(GetTableText(Localize::INBOX_RECEIVER));
    _message->set_text(GetTableText(Localize::INBOX_INPUTFIELD));
    _inputField->set_value("");
    // Without this the next mail would still go to the sender replied to.
    Mailinfo = nullptr;
    if (_window_followinglist)
        _window_followinglist->onClickFollowListOK.Remove(this, &WINDOW_InboxWrite::RefreshReceiver);
    // Set at once, so that a window closed while it was raised starts from its resting place next
    // time.
    node()->set_localPosition(_window_beginPos);
}

// The text field has no press event of its own: its selection stands for it.
void WINDOW_InboxWrite::OnFrame() {
    WINDOWBase::OnFrame();
    // Only the change from not selected to selected counts as a press: frames of no, yes, yes, no
    // raise the window once. wasEditing_ must therefore be updated after the test.
    const bool isEditing = _inputField && _inputField->isSelected();
    if (isEditing && !wasEditing_) OnPressInputField();
    wasEditing_ = isEditing;
}

// Other players' names are shown as they wrote them.
void WINDOW_InboxWrite::RefreshReceiver() {
    // Undoes what SetReply did for an earlier mail. With no receiver chosen, the name is left
    // empty.
    _btnFollow->SetActive(true);
    const Ref<FRIEND_INFO> receiver = DB::Lobby().inboxMailReceiver.value();
    _receiver->set_text(Format(GetTableText(Localize::INBOX_WRITER_RECEIVER),
                               UxText::Escape(receiver ? receiver->m_szNickName : std::string())));
}

// The follow button is hidden because a reply's receiver is fixed. The mail may not be null, since
// its sender's name is read right away.
void WINDOW_InboxWrite::SetReply(Ref<MAIL_INFO> mail) {
    Mailinfo = std::move(mail);
    _btnFollow->SetActive(false);
    _receiver->set_text(
        Format(GetTableText(Localize::INBOX_WRITER_RECEIVER), UxText::Escape(Mailinfo->m_szSenderNickName)));
}

void WINDOW_InboxWrite::OnButtonDown_Close() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GUIController::instance()->CloseWindow(WINDOW_KEY::inboxWrite);
}

void WINDOW_InboxWrite::OnButtonDown_SelectReceiver() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GUIController::instance()->OpenWindow(WINDOW_KEY::followinglist);
}

void WINDOW_InboxWrite::OnPressInputField() {
    // Both buttons stay disabled while the field is selected, until MoveWindow(false) sets them
    // back to Normal.
    UI::Button::Attach(_btnCancel, {this, &WINDOW_InboxWrite::OnButtonDown_Close})->SetState(Disabled);
    UI::Button::Attach(_btnSend, {this, &WINDOW_InboxWrite::OnButtonDown_Send})->SetState(Disabled);
    MoveWindow(true);
    SoundController::instance()->PlaySFX(UI::kButtonSound);
}

void WINDOW_InboxWrite::MoveWindow(bool bUp) {
    // A lowering cut short leaves its callback here, which would otherwise run at the end of the
    // raise.
    _keyboardMove->onFinished.Clear();
    if (bUp) {
        UxTweenPosition::Begin(node(), kMoveSeconds, _window_upPos);
        return;
    }
    UxTweenPosition::Begin(node(), kMoveSeconds, _window_beginPos);
    _keyboardMove->onFinished.Add(this, &WINDOW_InboxWrite::SetBlockTransPosition);
    UI::Button::Attach(_btnCancel, {this, &WINDOW_InboxWrite::OnButtonDown_Close})->SetState(Normal);
    UI::Button::Attach(_btnSend, {this, &WINDOW_InboxWrite::OnButtonDown_Send})->SetState(Normal);
}

// Each further line raises the window by one more line, but never past where the field's top meets the
// screen's: a long mail would otherwise carry the field, and what is being typed, off the top.
void WINDOW_InboxWrite::LineChanged(int curline) {
    const float fieldTop = UxMath::CalculateRelativeWidgetBounds(node(), _inputField->node()).max.y;
    // The window position at which the field's top reaches half the screen height. It is kept from
    // falling below _window_upPos.y, so that a tall field does not pull the window down.
    const float highest = std::max(Screen::kHeight / 2.f - fieldTop, _window_upPos.y);
    const float raised = std::min(_window_upPos.y + kLineHeight * curline - kLineHeight, highest);
    UxTweenPosition::Begin(node(), kMoveSeconds, {_window_upPos.x, raised, _window_upPos.z});
}

void WINDOW_InboxWrite::CheckStringLength() {
    // Counts UTF-16 units, so many emoji count as two. It only tells the player and leaves the
    // text as typed.
    if (Utf16Length(_inputField->value()) >= kMaxLength) Tell(Localize::INBOX_CHARACTER_MAXLIMIT);
}

// What the field shows: the text, or the placeholder while there is none.
std::string WINDOW_InboxWrite::Written() const {
    return _inputField->value().empty() ? _default_input_String : _inputField->value();
}

void WINDOW_InboxWrite::OnButtonDown_Send() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    const std::string text = Written();
    // An untouched field comes back as the placeholder, so it is recognised by its wording and not
    // by its length alone. Typed text that contains the placeholder is refused as well.
    if (Utf16Length(text) < kMinLength || text.find(_default_input_String) != std::string::npos)
        return Tell(Localize::INBOX_CHARACTER_MINLIMIT);
    if (Utf16Length(text) >= kMaxLength) return Tell(Localize::INBOX_CHARACTER_MAXLIMIT);
    if (!Mailinfo && !DB::Lobby().inboxMailReceiver.value()) return Tell(Localize::INBOX_RECEIVER_ERR);
    StartRoutine(TryToInboxSendMail());
}

void WINDOW_InboxWrite::GetMailInfo(std::array<int32_t, 5>& arrItem, std::string& contents,
                                    int64_t& receiver) const {
    arrItem = {};
    const Ref<FRIEND_INFO> chosen = DB::Lobby().inboxMailReceiver.value();
    // The mail being answered wins over a receiver still chosen from before, and -1 stands for
    // neither. OnButtonDown_Send rules that last case out before it starts the routine.
    receiver = Mailinfo ? Mailinfo->m_usn_Sender : chosen ? chosen->m_usn : -1;
    contents = Utf16Cut(Written(), kMaxLength - 1);
}

Routine WINDOW_InboxWrite::TryToInboxSendMail() {
    std::array<int32_t, 5> items{};
    std::string contents;
    int64_t receiver = 0;
    GetMailInfo(items, contents, receiver);
    const auto reply = New<CLLSSendInboxAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSSendInboxReq>(receiver, contents, items), reply);

    using enum CLLSSendInboxAck::ResultType;
    // A reply that never came is no mail sent.
    Localize text = Localize::INBOX_MAIL_SENT_ERR;
    if (reply->answered() && reply->m_Result == SUCCESS) text = Localize::INBOX_MAIL_SENT;
    if (reply->answered() && reply->m_Result == RET_SEND_INBOX_ACK_ERR_NOT_EXIST_USER)
        text = Localize::INBOX_RECEIVER_ERR;
    Tell(text);
    // The choice is dropped and the window closed whatever the outcome, so the next mail starts
    // with no receiver chosen.
    DB::Lobby().inboxMailReceiver.set_value(nullptr);
    GUIController::instance()->CloseWindow(WINDOW_KEY::inboxWrite);
}

void WINDOW_InboxWrite::Tell(Localize text) {
    MainScene::instance()->ShowMessageBox(GetTableText(text), GetTableText(Localize::BUTTON_OK), nullptr, 0,
                                          kBoxFontSize);
}
