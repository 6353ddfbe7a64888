/*
 * Shows a seven-day attendance event and collects the day that is due. Apply lays out the days
 * from the row's `state`, the number of days taken, and `visit`, the phase of the last one, while
 * MakeTime refreshes the time labels and notices a new phase or the event's end. A press runs
 * Collect, Attendance and ProcResult, and a request without an answer goes on to Resettle. The row
 * is looked up again by eventId_ after each wait, because the list may have changed meanwhile.
 */
#include "shop/events/window_attendance.h"

#include <cmath>

#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "framework/utils/time_text.h"
#include "hud/proc_event.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/event_replies.h"
#include "model/game_config.h"
#include "model/web_records.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "platform/core/answer.h"
#include "platform/core/text.h"
#include "platform/scene/box_collider.h"
#include "platform/widgets/ux_label.h"
#include "shop/events/event_rewards.h"
#include "shop/events/event_row.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kNone = "none";

}  // namespace

Handle<WINDOW_Attendance> WINDOW_Attendance::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_Attendance>("ui/windows/7day", "WINDOW_7Days",
                                                                      WINDOW_KEY::attendance);
}

void WINDOW_Attendance::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    go_btn_close = node()->Get("Bg/BtnClose");
    ul_time_until = node()->Get<UxLabel>("Bg/Until_Label");
    go_time_next = node()->Get("Bg/Until_Label/Reset_Label");
    ul_time_next = go_time_next->GetComponent<UxLabel>();
    for (int i = 0; i < kDays; ++i) {
        const Handle<Node> cell = node()->Get(Format("Bg/Day{0}", i + 1));
        DayCell& day = days_[i];
        day.go_item_focus = cell->Get("Focus");
        day.go_item_check = cell->Get("Complete");
        day.go_item_ds = cell->Get("DS");
        day.go_item_light = cell->Get("Light3");
        day.go_btn = cell->Get("Btn");
        day.go_btn_ds = cell->Get("Btn/DS");
        day.go_btn_light_1 = cell->Get("Btn/Light");
        day.go_btn_light_2 = cell->Get("Btn/Light2");
        day.go_fx = cell->Get("FX_Bomb");
        // All seven buttons share one handler. The day is taken from the event's state, and the
        // colliders set in Apply decide which button can be pressed.
        UI::Button::Attach(day.go_btn, {this, &WINDOW_Attendance::Collect}, {.addScaleAni = false});
    }
    UI::Button::Attach(go_btn_close, {this, &WINDOW_Attendance::OnClickBtnClose}, {.addScaleAni = false});
}

void WINDOW_Attendance::OpenWindow() {
    WINDOWBase::OpenWindow();
    const auto& events = DB::Account().web_evnet_data;
    eventId_ = evt_index >= 0 && evt_index < std::ssize(events) ? events[evt_index]->event_id : "";
    is_collect = false;
    time = 0;
    // Apply goes first: it shows or hides the next-day label, and MakeTime reads that state.
    Apply();
    MakeTime();
    Job::Make(SyncTime());
}

Ref<Web_Event_Data> WINDOW_Attendance::Event() {
    const Ref<Web_Event_Data> event = EventRow::Find(eventId_, evt_index);
    // A late answer can arrive when the window is already closed, hence the check.
    if (!event && CheckOpen()) CloseSelf();
    return event;
}

// Days and MakeCurPhase look the row up without closing the window and fall back to 7 and 0 when
// it is gone.
int WINDOW_Attendance::Days() {
    const Ref<Web_Event_Data> event = EventRow::Find(eventId_, evt_index);
    return event ? static_cast<int>(event->items.size()) : kDays;
}

int WINDOW_Attendance::MakeCurPhase() {
    const Ref<Web_Event_Data> event = EventRow::Find(eventId_, evt_index);
    return event ? clock_.WholePhase(*event, Days()) : 0;
}

void WINDOW_Attendance::Apply() {
    const Ref<Web_Event_Data> event = Event();
    if (!event) return;
    // Equal phases mean that this phase's reward has been taken. With state 3, days 1 to 3 are
    // ticked; day 4 is lit if the phases differ, and otherwise it is shaded like days 5 to 7 and
    // the close button appears.
    const bool isTakenToday = clock_.Phase(*event, Days()) == event->visit;
    go_btn_close->SetActive(isTakenToday);
    go_time_next->SetActive(isTakenToday);
    for (int i = 0; i < kDays; ++i) {
        const DayCell& day = days_[i];
        const bool isTaken = i < event->state;
        const bool isDue = i == event->state && !isTakenToday;
        day.go_item_focus->SetActive(isDue);
        day.go_item_check->SetActive(isTaken);
        day.go_item_ds->SetActive(isTaken);
        day.go_item_light->SetActive(!isTaken);
        day.go_btn_ds->SetActive(i >= event->state && !isDue);
        day.go_btn_light_1->SetActive(isDue);
        day.go_btn_light_2->SetActive(isDue);
        // An event may list fewer rewards than the window has cells: with five items, the sixth
        // and seventh cannot be pressed.
        if (const auto collider = day.go_btn->GetComponent<BoxCollider>())
            collider->set_enabled(isDue && i < Days());
    }
}

void WINDOW_Attendance::MakeTime() {
    const Ref<Web_Event_Data> event = Event();
    if (!event) return;
    Debug::Log(Format("cur_unix_time - {0}", clock_.Now()));
    Debug::Log(Format("len_phase - {0}", EventClock::PhaseLength(*event, Days())));
    if (clock_.Now() >= static_cast<double>(event->tick_end)) return CloseSelf();

    ul_time_until->set_text(clock_.TimeLeftText(*event));
    // The label is active only while the current day is taken, so there is no next day to count
    // down to otherwise.
    if (!go_time_next->activeSelf()) return;
    // The phase has moved on since the last visit: Apply makes the next day due and hides this
    // label.
    if (clock_.Phase(*event, Days()) != event->visit) return Apply();
    ul_time_next->set_text(clock_.NextDayText(*event, Days()));
}

void WINDOW_Attendance::OnFrame() {
    WINDOWBase::OnFrame();
    if (SecondPassed(time)) MakeTime();
}

Routine WINDOW_Attendance::SyncTime() {
    Debug::Log("SyncTime");
    // The clock runs without a correction until ProcSync stores the new offset.
    clock_.modify_unix_time = 0;
    co_yield SyncEventClock({this, &WINDOW_Attendance::ProcSync});
}

void WINDOW_Attendance::ProcSync(int32_t offset) {
    clock_.modify_unix_time = offset;
    Apply();
    MakeTime();
}

void WINDOW_Attendance::Collect() {
    // The lock holds from the press until a reward is read from the answer or the window is opened
    // again, so a second press sends no second request.
    if (is_collect) return;
    is_collect = true;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    Job::Make(Attendance());
}

Routine WINDOW_Attendance::Attendance() {
    Debug::Log("Attendance");
    const Ref<Web_Event_Data> event = Event();
    if (!event) co_return;
    Answer<std::optional<std::string>> text;
    is_asking = true;
    co_yield ProcEvent::Post(
        "attendance.php",
        Json::Array({GameConfig::instance().clientVersion, DB::Account().usn.value(), event->event_id}),
        text.Receiver());
    // Cleared before the result is handled, since Resettle, which ProcResult may start, gives up
    // while a request is out.
    is_asking = false;
    ProcResult(text.value());
}

// An unanswered day may still have been taken and paid after the game stopped waiting: the event's progress
// and then the balances are asked for again, the balances after the progress so that a day the progress
// shows taken is in them, and the open window is laid out from them. The progress is asked for again while
// none comes, and a little later while it is as it was before the day: a service coming back may answer it
// before it pays the day, and balances taken then would miss the prize.
// The collect lock stays as it is, so a day is not asked for again before the window is reopened; a collect
// asked for after a reopening is settled by its own answer.
Routine WINDOW_Attendance::Resettle() {
    // The progress is captured before the wait, as the state to compare later answers with. If the
    // event has left the list, just the balances are asked for.
    if (const Ref<Web_Event_Data> asked = EventRow::Find(eventId_, evt_index))
        co_yield ProcEvent::RefreshEventUntilSettled(eventId_, ProcEvent::EventProgress::Of(*asked));
    co_yield ProcEvent::Reflash();
    // The window may have closed during the waits, or been reopened with a new collect under way,
    // whose own answer will lay it out.
    if (!CheckOpen() || is_asking) co_return;
    Apply();
    MakeTime();
    // Apply hides the close button while the day still counts as due, but with the lock held the
    // player could not collect it either.
    if (is_collect) go_btn_close->SetActive(true);
}

void WINDOW_Attendance::ProcResult(std::optional<std::string> text) {
    // Just a missing answer is settled afterwards; an answer that grants nothing only brings back
    // the close button.
    if (!text) Job::Make(Resettle());
    const std::optional<Json> reply = ProcEvent::Granted(text);
    const auto reward = reply ? EventReplies::AttendanceDayOf(*reply) : std::nullopt;
    // The day stays locked until the window opens again, but the player is not left without a way out.
    if (!reward) return go_btn_close->SetActive(true);
    is_collect = false;
    const Ref<Web_Event_Data> event = Event();
    // Nothing to show or no row to update: the lock is already released, and the clock is
    // synchronised again.
    if (reward->kind == kNone || !event) {
        Job::Make(SyncTime());
        return;
    }
    // Taken before the state goes up, as it names the cell that was pressed. With state 2 the day
    // is index 2, the third cell, and the state becomes 3. The clamp keeps the index within the
    // seven cells.
    const int day = std::clamp(event->state, 0, kDays - 1);
    event->state += 1;
    if (event->state - 1 < kDays) {
        const Handle<Node> fx = days_[std::clamp(event->state - 1, 0, kDays - 1)].go_fx;
        // Switched off first, so that switching it on is a change even if it was still active.
        fx->SetActive(false);
        fx->SetActive(true);
    }
    // Read before SyncTime starts, which drops the clock's offset until its answer comes.
    event->visit = MakeCurPhase();
    Job::Make(SyncTime());

    // Chips and gems join the model's balance as they fly; any other kind makes the client ask the
    // lobby server for the experience boost instead.
    if (reward->kind == "chip") {
        EventRewards::FlyChips(days_[day].go_btn, SortingLayerName, reward->amount);
    } else if (reward->kind == "gem") {
        EventRewards::FlyGems(days_[day].go_btn, SortingLayerName, reward->amount);
    } else {
        LobbyServer::instance()->Send(New<CLLSRefreshExpBoostReq>());
    }
    // Lays the days out again from the raised state and the new visit.
    Apply();
}

void WINDOW_Attendance::OnClickBtnClose() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    CloseSelf();
}

void WINDOW_Attendance::OnEscape() {
    CloseSelf();
}

void WINDOW_Attendance::CloseWindow() {
    WINDOWBase::CloseWindow();
    // The lobby is told after the window has closed, and may be absent.
    if (const auto lobby = WINDOW_LOBBY::Find()) lobby->EndEvent();
}
