/*
 * Runs the inbox list and keeps it in step with the mail window opened from it. A tapped row
 * reaches Call_MessageDetail, which stores the mail as the lobby's chosen one and opens or
 * refreshes the mail window. When that window closes, its callback either removes the mail or just
 * clears the choice, depending on a delete flag in the lobby data. The chosen mail thus doubles as
 * the sign that a mail is open, and it also blocks writing a new one.
 */
#include "social/inbox/window_inbox_list.h"

#include <algorithm>
#include <optional>

#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/db/lobby.h"
#include "model/define/localize.h"
#include "net/records/friend_records.h"
#include "platform/core/incidents.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "social/inbox/scroll_inbox.h"
#include "social/inbox/window_inbox_mail.h"
#include "social/inbox/window_inbox_write.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"
#include "ui/widgets/button_caption.h"

namespace {

constexpr std::string_view kPack = "ui/windows/window_inbox";
constexpr int kRowCount = 8;

// Collects the rows that are switched on and hold a mail, so callers can use mail() without a null
// check. Rows of the pool that are hidden or were never filled are left out.
std::vector<Handle<Scroll_Inbox>> RowsInView(const Handle<UI::Scroll>& scroll) {
    std::vector<Handle<Scroll_Inbox>> rows;
    for (const Handle<UI::ScrollItem>& each : scroll->ActiveItems()) {
        const auto row = each.As<Scroll_Inbox>();
        if (row && row->node()->activeSelf() && row->mail()) rows.push_back(row);
    }
    return rows;
}

}  // namespace

ActionList<int>& WINDOW_InboxList::onClickMessage() {
    static ActionList<int> event;
    return event;
}

void WINDOW_InboxList::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase_Gem::Init(key, parent, sortingLayerName);
    isDestroy = false;
    dailyGemIndex = WINDOW_GEM::window_inbox;
    const Handle<GUIController> gui = GUIController::instance();
    _window_InboxMail = gui->RegistWindow<WINDOW_InboxMail>(kPack, "WINDOW_InboxMail", WINDOW_KEY::inboxMail);
    WINDOW_InboxWrite::Regist();

    _sendButton = UI::Button::Attach(node()->Get("Bg/BtnSend"),
                                     {this, &WINDOW_InboxList::OnButtonDown_SendMail}, {.addScaleAni = true});
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_InboxList::OnButtonDown_Close},
                       {.addScaleAni = true});
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_InboxList::OnButtonDown_Close},
                       {.addScaleAni = false});

    _scroll = UI::Scroll::AttachBase<Scroll_Inbox>(node()->Get("Bg/Scroll View"),
                                                   {.rowCount = kRowCount, .listParent = this});
    for (const Handle<UI::ScrollItem>& each : _scroll->ActiveItems()) {
        if (const auto row = each.As<Scroll_Inbox>()) {
            // Removing the handler before adding it keeps it registered once, even if a row
            // already has it; twice would open the mail twice for one tap.
            row->onClickDetail.Remove(this, &WINDOW_InboxList::Call_MessageDetail);
            row->onClickDetail.Add(this, &WINDOW_InboxList::Call_MessageDetail);
        }
    }

    LobbySection& lobby = DB::Lobby();
    // The rows and RemoveMessage push into these lists without a null check, so both must exist
    // before the first tap. Lists that are already there are kept.
    if (!lobby.inboxConfirmMessages.list()) lobby.inboxConfirmMessages.Set(New<std::vector<int>>(), false);
    if (!lobby.inboxDeleteMessages.list()) lobby.inboxDeleteMessages.Set(New<std::vector<int>>(), false);
    bScrollMoved = false;

    node()->Get<UxLabel>("Bg/Title")->set_text(Utils::GetTableText(Localize::TITLE_INBOX));
    UI::SetButtonCaption(node()->Get("Bg/BtnSend"), Utils::GetTableText(Localize::BUTTON_SEND_MAIL));
}

void WINDOW_InboxList::SetDepth(int depth) {
    WINDOWBase_Gem::SetDepth(depth);
    // The scroll has a panel of its own, which has to follow the window's depth and stay one above
    // it to be drawn over the background.
    _scroll->panel()->set_depth(depth + 1);
}

void WINDOW_InboxList::OpenWindow() {
    WINDOWBase_Gem::OpenWindow();
    // Each opening starts with fresh, empty lists of read and deleted mails, so marks from an
    // earlier visit are not carried into this one.
    DB::Lobby().inboxConfirmMessages.Set(New<std::vector<int>>(), false);
    DB::Lobby().inboxDeleteMessages.Set(New<std::vector<int>>(), false);
    _scroll->Reset(true, true);
}

void WINDOW_InboxList::CloseWindow() {
    WINDOWBase_Gem::CloseWindow();
}

void WINDOW_InboxList::CheckDailyGem() {
    WINDOWBase_Gem::CheckDailyGem();
    PlaceGem(node()->Get("Bg/Gem"));
}

void WINDOW_InboxList::RedrawUnchosen(const Ref<MAIL_INFO>& mail, bool isSameObject) {
    for (const Handle<Scroll_Inbox>& row : RowsInView(_scroll)) {
        // Comparing objects finds just the row that holds this very record. Comparing m_nIndex
        // also finds it when the list holds another object for the same mail.
        const bool isIt = isSameObject ? row->mail() == mail : row->mail()->m_nIndex == mail->m_nIndex;
        if (isIt) return row->UpdateItem(false);
    }
}

void WINDOW_InboxList::Call_MessageDetail(int index) {
    LobbySection& lobby = DB::Lobby();
    // The previous mail loses its mark before the new one is stored, since afterwards nothing here
    // would remember which row to redraw.
    if (const Ref<MAIL_INFO> open = lobby.lobbyChoosenInboxMessage.value()) RedrawUnchosen(open, false);
    lobby.lobbyChoosenInboxMessage.set_value(lobby.InboxMessage[index]);

    // A window that is already open is only refreshed. It still has the close callback from its
    // opening, so registering again is not needed.
    if (_window_InboxMail->isActive()) {
        _window_InboxMail->RefreshUI();
    } else if (const Handle<WINDOWBase> mail = GUIController::instance()->OpenWindow(WINDOW_KEY::inboxMail)) {
        mail->RegisterCloseCallback({this, &WINDOW_InboxList::OnEventCloseMailDetail});
    }
    SetEnableSendMailButton(false);
    SoundController::instance()->PlaySFX(UI::kButtonSound);
}

void WINDOW_InboxList::OnEventCloseMailDetail() {
    // The flag is cleared before the removal, otherwise the next mail to be closed would be
    // deleted as well, and RefreshUI of the mail window would close it at once.
    if (DB::Lobby().deleteLobbyChoosenInboxMessage.value()) {
        DB::Lobby().deleteLobbyChoosenInboxMessage.set_value(false);
        RemoveMessage();
    } else {
        ChangeCellStatus();
    }
    SetEnableSendMailButton(true);
}

void WINDOW_InboxList::SetEnableSendMailButton(bool enable) {
    _sendButton->SetState(enable ? UxButtonColor::State::Normal : UxButtonColor::State::Disabled, true);
}

void WINDOW_InboxList::ChangeCellStatus() {
    if (const Ref<MAIL_INFO> open = DB::Lobby().lobbyChoosenInboxMessage.value()) RedrawUnchosen(open, true);
    // Clearing the choice is what lets OnButtonDown_SendMail work again.
    DB::Lobby().lobbyChoosenInboxMessage.set_value(nullptr);
}

void WINDOW_InboxList::RemoveMessage() {
    // The lowest data index in view is taken before the mail is erased, so the list can be rebuilt
    // at the same place. If rows 5 to 12 are in view and mail 7 is deleted, the list starts again
    // at 5, where the former mail 8 now has index 7.
    std::optional<int> first;
    for (const Handle<Scroll_Inbox>& row : RowsInView(_scroll))
        first = std::min(first.value_or(row->indexOfData()), row->indexOfData());

    LobbySection& lobby = DB::Lobby();
    if (const Ref<MAIL_INFO> open = lobby.lobbyChoosenInboxMessage.value()) {
        lobby.inboxDeleteMessages.list()->push_back(open->m_nIndex);
        std::erase(*lobby.InboxMessage.list(), open);
    }
    lobby.lobbyChoosenInboxMessage.set_value(nullptr);

    // With no row in view, or with the list at its top, there is no place to restore and a plain
    // reset will do.
    if (!first || *first == 0) {
        _scroll->Reset(true);
    } else {
        _scroll->ResetWithDataStartIndex(*first, true);
    }
}

void WINDOW_InboxList::OnButtonDown_SendMail() {
    if (DB::Lobby().lobbyChoosenInboxMessage.value()) return;
    GUIController::instance()->OpenWindow(WINDOW_KEY::inboxWrite);
    SoundController::instance()->PlaySFX(UI::kButtonSound);
}

void WINDOW_InboxList::OnButtonDown_Close() {
    const Handle<GUIController> gui = GUIController::instance();
    // The list stays open under a mail or a letter being written; those have to be closed first,
    // which also lets the mail's close callback find this window's rows.
    if (gui->GetWindow(WINDOW_KEY::inboxMail) || gui->GetWindow(WINDOW_KEY::inboxWrite)) return;
    gui->CloseWindow(WINDOW_KEY::inboxList);
    SoundController::instance()->PlaySFX(UI::kButtonSound);
}
