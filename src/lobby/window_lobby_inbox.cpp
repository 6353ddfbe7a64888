/*
 * Asks the server for the mail list, stores it with the count of unread mails, and reports what
 * the player read or deleted. A request comes either from the inbox button, which wants the list
 * opened, or from elsewhere for the count alone; Is_Open_Mail_UI carries that difference to the
 * answer. Marks gather while the list is open and go out when it closes.
 */
#include <utility>

#include "flow/access/top_bar_link.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/inbox.h"
#include "platform/core/clock.h"
#include "platform/core/share_each.h"
#include "ui/gui_controller.h"

namespace {

constexpr int kMarkRead = 0;
constexpr int kDelete = 1;

// An empty list sends nothing, so closing an inbox that was only looked at costs no request.
void Report(int change, const SubjectList<int>& mails) {
    if (mails.count() > 0)
        LobbyServer::instance()->Send(New<CLLSChangeStatusInboxReq>(change, mails.items()));
}

void SendInboxMailStatus() {
    Report(kDelete, DB::Lobby().inboxDeleteMessages);
    Report(kMarkRead, DB::Lobby().inboxConfirmMessages);
}

void StoreMails(const std::vector<MAIL_INFO>& mails) {
    LobbySection& lobby = DB::Lobby();
    // Marks belong to the list they were made in, so they are emptied before the new mails are
    // stored.
    lobby.inboxConfirmMessages.Set(New<std::vector<int>>(), false);
    lobby.inboxDeleteMessages.Set(New<std::vector<int>>(), false);
    lobby.InboxMessage.Set(ShareEach(mails));
    // A mail without a confirm time, that is one below 1, counts as unread.
    const auto isUnread = [](const MAIL_INFO& mail) { return mail.m_tConfirmTime < 1; };
    DB::Account().newPostCount.set_value(static_cast<int>(std::ranges::count_if(mails, isUnread)));
}

}  // namespace

void WINDOW_LOBBY::GetInBoxListReq(bool is_open_mail_ui) {
    // A count asked while the inbox button's is on its way leaves that one's list to open.
    Is_Open_Mail_UI = is_open_mail_ui || (Is_Open_Mail_UI && Clock::realTime() < inboxAskedUntil_);
    LobbyServer::instance()->Send(New<CLLSGetInboxReq>());
}

void WINDOW_LOBBY::OnButtonDown_Inbox() {
    TopBarLink::CloseBuyNalia();
    // Another press is ignored until the answer arrives or the receive timeout has passed.
    if (Clock::realTime() < inboxAskedUntil_) return;
    inboxAskedUntil_ = Clock::realTime() + ServerConnection::TIMEOUT_RECV_SEC;
    PlayClick();
    GetInBoxListReq(true);
}

void WINDOW_LOBBY::GetInBoxListAck(const Ref<CLLSGetInboxAck>& ack) {
    // Cleared for a failed answer too, so the button can be tried again at once.
    inboxAskedUntil_ = 0;
    // The first answer opens the list asked for; one more, while it shows, leaves it be.
    const bool isOpening = std::exchange(Is_Open_Mail_UI, false);
    if (ack->m_Result != CLLSGetInboxAck::ResultType::SUCCESS) {
        Debug::Log("The mail could not be received.");
        return MainScene::instance()->ShowMessageBox(Utils::GetTableText(Localize::INBOX_ERR));
    }
    // A count while the list is open would bring back the mails deleted since, and lose the marks.
    if (!isOpening && GUIController::instance()->GetWindow(WINDOW_KEY::inboxList)) return;
    StoreMails(ack->m_MailList);
    ShowNewMail();
    if (!isOpening) return;
    OpenThen(WINDOW_KEY::inboxList, {this, &WINDOW_LOBBY::OnEventCloseInbox});
    GUIController::instance()->CloseWindow(WINDOW_KEY::inboxMail);
}

void WINDOW_LOBBY::OnEventCloseInbox() {
    SendInboxMailStatus();
    RefreshUI();
}

void WINDOW_LOBBY::ShowNewMail() {
    node()->Get("Bottom/InBox/IcoNew")->SetActive(DB::Account().newPostCount.value() > 0);
}
