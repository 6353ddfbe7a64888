/*
 * Shows the provisional ranking and a countdown after a tournament's end. coUpdateTimer leads: it
 * fetches the ranking once, then ticks each second and fetches again at intervals, until the time
 * is up or s_TournamentGameClear is set. It then opens the result window and closes this one. Each
 * reply is sorted and redraws all the rows.
 */
#include "slot/features/tournament/window_slot_tcalculating.h"

#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "net/connections/game_server.h"
#include "net/game/tournament.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "slot/features/tournament/window_slot_tournament.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

using namespace RankingRows;
using Utils::GetTableText;

namespace {

using Overlay = WINDOW_Slot_Tournament;

constexpr int MAX_RANKING_LIST_COUNT = 11;
constexpr int kPodiumRows = 3;
constexpr int kRefreshSeconds = 5;

// A null entry empties the row but leaves a podium row its background. The player's own mark is
// for the rows below the podium, where the background appears only with it.
void ShowRow(Handle<Node> row, bool isPodium, const Entry* entry) {
    const bool isMarked = !isPodium && entry && IsMine(*entry);
    row->Get("Bg")->SetActive(isPodium || isMarked);
    Show(row->Find("Ico_Mine"), isMarked);
    Show(row->Find("Label"), isPodium && entry);
    for (const char* part : {"Frame", "Ico", "Number", "Label_Name", "Label_Win"})
        row->Get(part)->SetActive(entry != nullptr);
    if (!entry) return;

    row->Get<UxLabel>("Number")->set_text(std::to_string(entry->nRankNo));
    // Escaped so that markup in a nickname is shown as plain characters.
    row->Get<UxLabel>("Label_Name")->set_text(UxText::Escape(entry->m_szNickName));
    ShowAmount(row->Get<UxLabel>("Label_Win/Label"), Amount(entry->m_iWinMoney), INCREASETYPE::CHIP_SHORT);
    if (const Handle<UxLabel> state = FindLabel(row, "Label"))
        state->set_text(entry->m_bySlotState != 0 ? GetTableText("TOURNAMENT_PLAYING_AFTER_END") : "-");
}

}  // namespace

void WINDOW_Slot_TCalculating::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    m_lblTimer = node()->Get<UxLabel>("Bg/Label");
    const Handle<Node> closeButton = node()->Get("Bg/BtnClose");
    UI::Button::Attach(closeButton, {this, &WINDOW_Slot_TCalculating::OnEscape});
    closeButton->SetActive(false);
    ShowRows({});
}

void WINDOW_Slot_TCalculating::OpenWindow() {
    WINDOWBase::OpenWindow();
    timer_ = StartRoutine(coUpdateTimer());
}

void WINDOW_Slot_TCalculating::CloseWindow() {
    timer_.Stop();
    WINDOWBase::CloseWindow();
}

void WINDOW_Slot_TCalculating::OnEscape() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    CloseSelf();
}

Routine WINDOW_Slot_TCalculating::coUpdateTimer() {
    // Waits for the first ranking, so the countdown starts with the rows already filled if that
    // fetch succeeded.
    co_yield Job::Make(coSendTournamentRankingInfo())->routine();
    // Counts from the tournament's end and not from the opening. At 10 seconds after the end, left
    // is 20, and as 20 divides by 5 a refresh is sent too.
    while (Overlay::SecondsSinceEnd() < kSettlingSeconds) {
        const int left = kSettlingSeconds - Overlay::SecondsSinceEnd();
        m_lblTimer->set_text(Format("{0}{1}S", GetTableText("TOURNAMENT_CALCULATING_UNTIL_END"), left));
        // Not awaited, so a slow reply doesn't hold up the countdown.
        if (left % kRefreshSeconds == 0) Job::Make(coSendTournamentRankingInfo());
        co_yield Seconds(1);
        if (Overlay::s_TournamentGameClear) break;
    }
    // The flag is shared and outlives this window; left set, it would cut the next countdown short
    // after one second.
    Overlay::s_TournamentGameClear = false;
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_tfResult);
    CloseSelf();
}

Routine WINDOW_Slot_TCalculating::coSendTournamentRankingInfo() {
    // The exchange sets the flag and returns its old value, so a call made while a request is
    // pending ends at once.
    if (std::exchange(isRequesting_, true)) co_return;
    const auto reply = New<CLGSGetSlotTournamentRankInfoAck>();
    co_yield GameServerUtil::Send_Routine(New<CLGSGetSlotTournamentRankInfoReq>(kLeadersAndNeighbours),
                                          reply);
    isRequesting_ = false;

    // A failed request empties the list, and with it the rows shown so far.
    if (reply->m_Result != CLGSGetSlotTournamentRankInfoAck::QZMMPacketResultType::SUCCESS)
        reply->m_RankInfo.clear();
    Sort(reply->m_RankInfo);
    ShowRows(reply->m_RankInfo);
}

void WINDOW_Slot_TCalculating::ShowRows(const Entries& entries) {
    // The nodes are named from 1 to 11 while the indices start at 0. Rows beyond the last entry
    // get null from At and are emptied.
    for (int index = 0; index < MAX_RANKING_LIST_COUNT; ++index)
        ShowRow(node()->Get(Format("Bg/Ranking/{0}", index + 1)), index < kPodiumRows, At(entries, index));
}
