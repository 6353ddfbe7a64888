#include "shop/events/window_attendance_pass.h"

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
#include "model/tables/shop_records.h"
#include "model/web_records.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "platform/core/answer.h"
#include "platform/core/text.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/box_collider.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "shop/events/event_rewards.h"
#include "shop/events/event_row.h"
#include "shop/events/window_scratch.h"
#include "shop/events/window_wheel_vip.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kPassEventKey = "vip_attendance";

// Set from the lobby's grant of the pass's product until the service has answered for the VIP track's
// opening: the app can end, or the window stop waiting, between the two.
std::string OwedPassOpeningKey() {
    return Format("VIP_PASS_UNOPENED_{0}", DB::Account().usn.value());
}

}  // namespace

Handle<WINDOW_AttendancePass> WINDOW_AttendancePass::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_AttendancePass>(
        "ui/windows/window_vip_attendance", "WINDOW_Attendance", WINDOW_KEY::attendance_vip);
}

void WINDOW_AttendancePass::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase_Package::Init(key, parent, sortingLayerName);
    go_btn_close = node()->Get("Bg/BtnClose");
    ul_time_until = node()->Get<UxLabel>("Bg/Until_Label");
    go_time_next = node()->Get("Bg/Until_Label/Reset_Label");
    ul_time_next = go_time_next->GetComponent<UxLabel>();
    go_vip_btn = node()->Get("Bg/VIP/Btn");
    go_vip_fx = node()->Get("Bg/VIP/Vip_fx");
    UI::Button::Attach(go_btn_close, {this, &WINDOW_AttendancePass::OnClickBtnClose}, {.addScaleAni = false});
    UI::Button::Attach(go_vip_btn->Get("Btn_box"), {this, &WINDOW_AttendancePass::OnClickBtnVip});
    for (int i = 0; i < kDays; ++i) {
        ItemConnect(node()->Get(Format("Bg/Free/Day{0}", i + 1)), item_normals[i], i);
        ItemConnect(node()->Get(Format("Bg/VIP/Day{0}", i + 1)), item_vips[i], kVipCells + i);
    }
}

void WINDOW_AttendancePass::ItemConnect(Handle<Node> cell, item_attendance& item, int idx) {
    item.go_item_lock = cell->Find("Lock");
    item.is_vip = static_cast<bool>(item.go_item_lock);
    item.go_item_focus = cell->Get("Focus");
    item.go_item_check = cell->Get("Complete");
    item.go_item_ds = cell->Get("DS");
    item.go_item_light = cell->Get("Light3");
    item.go_btn = cell->Get("Btn");
    item.go_btn_ds = cell->Get("Btn/DS");
    item.go_btn_light_1 = cell->Get("Btn/Light");
    item.go_btn_light_2 = cell->Get("Btn/Light2");
    item.spr_btn = item.go_btn->GetComponent<Ux2DSprite>();
    item.colider = item.go_btn->GetComponent<BoxCollider>();
    UI::Button::Attach(item.go_btn, {this, [this, idx] { ItemCollect(idx); }}, {.addScaleAni = false});
}

void WINDOW_AttendancePass::OpenWindow() {
    WINDOWBase_Package::OpenWindow();
    const auto& events = DB::Account().web_evnet_data;
    eventId_ = evt_index >= 0 && evt_index < std::ssize(events) ? events[evt_index]->event_id : "";
    out_other_window = false;
    wait_response = false;
    time = 0;
    const Ref<Web_Event_Data> event = Event();
    if (!event) return;
    vip_item = findTableInAppItem(event->pid);
    ApplyData();
    Apply();
    MakeTime();
    Job::Make(SyncTime());
    if (is_purchase_vip)
        Job::Make(ProcEvent::GetItemList(event->event_id, {this, &WINDOW_AttendancePass::onItemResult}));
    if (StoredSettings::HasKey(OwedPassOpeningKey())) OpenOwedTrack();
}

void WINDOW_AttendancePass::OweOpening(std::string_view productId) {
    const Ref<InAppPackageInfo> info = findTableInAppItem(productId);
    if (!info || info->event_key != kPassEventKey) return;
    StoredSettings::SetString(OwedPassOpeningKey(), "Y");
    const auto window =
        GUIController::instance()->GetWindow<WINDOW_AttendancePass>(WINDOW_KEY::attendance_vip);
    // A purchase of its own under way asks for it when that ends.
    if (window && window->CheckOpen() && !window->buying_) window->OpenOwedTrack();
}

void WINDOW_AttendancePass::OpenOwedTrack() {
    const Ref<Web_Event_Data> event = Event();
    if (!event) return;
    if (event->is_vip) return StoredSettings::DeleteKey(OwedPassOpeningKey());
    if (!is_opening) Job::Make(GetEventPurchase());
}

Ref<Web_Event_Data> WINDOW_AttendancePass::Event() {
    const Ref<Web_Event_Data> event = EventRow::Find(eventId_, evt_index);
    if (!event && CheckOpen()) CloseSelf();
    return event;
}

int WINDOW_AttendancePass::MakeCurPhase() {
    const Ref<Web_Event_Data> event = EventRow::Find(eventId_, evt_index);
    return event ? clock_.WholePhase(*event, static_cast<int>(event->items.size())) : 0;
}

void WINDOW_AttendancePass::ApplyData() {
    const Ref<Web_Event_Data> event = Event();
    if (!event) return;
    const int phase = MakeCurPhase();
    is_purchase_vip = event->is_vip;
    const auto track = [phase](std::array<item_attendance, kDays>& cells, int count, int state, int visit) {
        for (int i = 0; i < std::min(count, kDays); ++i) {
            if (i < state) {
                cells[i].mode = MODE_ITEM_ALREADY_TAKE;
            } else if (i == state && phase != visit) {
                cells[i].mode = MODE_ITEM_POSSIBLE;
            } else {
                cells[i].mode = MODE_ITEM_IMPOSSIBLE;
            }
        }
    };
    track(item_normals, static_cast<int>(event->items.size()), event->state, event->visit);
    if (is_purchase_vip) {
        track(item_vips, static_cast<int>(event->items2.size()), event->state2, event->visit2);
    } else {
        for (item_attendance& cell : item_vips) cell.mode = MODE_ITEM_LOCK;
    }
    for (const std::string& entry : item_list.value_or(std::vector<std::string>())) {
        const int day = entry.size() == 2 ? entry[1] - '1' : -1;
        // One that names no day of the week is passed over.
        if (day < 0 || day >= kDays) continue;
        (entry[0] == 'N' ? item_normals : item_vips)[day].mode = MODE_ITEM_POSSIBLE;
    }
}

void WINDOW_AttendancePass::ApplyItem(item_attendance& item) {
    const int mode = item.mode;
    item.go_item_focus->SetActive(mode == MODE_ITEM_POSSIBLE);
    item.go_item_check->SetActive(mode == MODE_ITEM_ALREADY_TAKE);
    item.go_item_ds->SetActive(mode == MODE_ITEM_ALREADY_TAKE);
    item.go_item_light->SetActive(mode != MODE_ITEM_ALREADY_TAKE);
    if (item.go_item_lock) item.go_item_lock->SetActive(mode == MODE_ITEM_LOCK);
    if (item.colider) item.colider->set_enabled(mode == MODE_ITEM_POSSIBLE);
    item.go_btn_ds->SetActive(mode != MODE_ITEM_POSSIBLE);
    item.go_btn_light_1->SetActive(mode == MODE_ITEM_POSSIBLE);
    item.go_btn_light_2->SetActive(mode == MODE_ITEM_POSSIBLE);
    if (mode == MODE_ITEM_POSSIBLE && item.spr_btn) item.spr_btn->set_color(Color::White());
}

void WINDOW_AttendancePass::Apply() {
    const Ref<Web_Event_Data> event = Event();
    if (!event) return;
    go_time_next->SetActive(clock_.Phase(*event, static_cast<int>(event->items.size())) == event->visit);
    for (int i = 0; i < std::min<int>(kDays, static_cast<int>(event->items.size())); ++i)
        ApplyItem(item_normals[i]);
    for (int i = 0; i < std::min<int>(kDays, static_cast<int>(event->items2.size())); ++i)
        ApplyItem(item_vips[i]);
    go_btn_close->SetActive(!IsCollect());
    go_vip_btn->SetActive(!event->is_vip);
    go_vip_fx->SetActive(!event->is_vip);
}

bool WINDOW_AttendancePass::IsCollect() {
    const Ref<Web_Event_Data> event = EventRow::Find(eventId_, evt_index);
    if (!event) return false;
    const int phase = MakeCurPhase();
    if (phase != event->visit) return true;
    if (!is_purchase_vip) return false;
    if (phase != event->visit2) return true;
    return item_list && !item_list->empty();
}

void WINDOW_AttendancePass::MakeTime() {
    const Ref<Web_Event_Data> event = Event();
    if (!event) return;
    const int days = static_cast<int>(event->items.size());
    if (clock_.Now() >= static_cast<double>(event->tick_end)) return CloseSelf();
    ul_time_until->set_text(clock_.TimeLeftText(*event));
    if (!go_time_next->activeSelf()) return;
    if (clock_.Phase(*event, days) != event->visit) {
        // A new phase has begun while the window is open.
        ApplyData();
        return Apply();
    }
    ul_time_next->set_text(clock_.NextDayText(*event, days));
}

void WINDOW_AttendancePass::OnFrame() {
    WINDOWBase_Package::OnFrame();
    if (SecondPassed(time)) MakeTime();
}

Routine WINDOW_AttendancePass::SyncTime() {
    clock_.modify_unix_time = 0;
    co_yield SyncEventClock({this, &WINDOW_AttendancePass::ProcSync});
}

void WINDOW_AttendancePass::ProcSync(int32_t offset) {
    clock_.modify_unix_time = offset;
    ApplyData();
    Apply();
    MakeTime();
}

void WINDOW_AttendancePass::ItemCollect(int idx) {
    if (out_other_window || wait_response) return;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    wait_response = true;
    Job::Make(Collect(idx >= kVipCells, idx % kVipCells));
}

Routine WINDOW_AttendancePass::Collect(bool is_vip, int day) {
    Debug::Log("Collect");
    request_vip = is_vip;
    request_idx = day;
    const Ref<Web_Event_Data> event = Event();
    if (!event) co_return;
    Answer<std::optional<std::string>> text;
    is_asking = true;
    co_yield ProcEvent::Post("vip_attendance.php",
                             Json::Array({GameConfig::instance().clientVersion, DB::Account().usn.value(),
                                          event->event_id, Format("{0}{1}", is_vip ? "V" : "N", day + 1)}),
                             text.Receiver());
    is_asking = false;
    ResultCollect(text.value());
}

void WINDOW_AttendancePass::ResultCollect(std::optional<std::string> text) {
    if (!text) Job::Make(Resettle());
    const std::optional<Json> reply = ProcEvent::Granted(text);
    const auto day = reply ? EventReplies::PassDayOf(*reply) : std::nullopt;
    // The days stay locked until the window opens again, but the player is not left without a way out.
    if (!day) return go_btn_close->SetActive(true);
    wait_response = false;
    if (!day->reward) {
        // Nothing to take on a day the window offered: the list it was laid out from may have been answered
        // before an earlier request paid that day, so the progress and the balances are asked for again.
        Job::Make(SyncTime());
        Job::Make(Resettle());
        return;
    }
    const Ref<Web_Event_Data> event = Event();
    if (!event) return;
    if (day->counters) Take(*event, *day->counters);
    if (day->catchUp) item_list = day->catchUp;
    ApplyData();
    Apply();
    ShowReward(*day->reward);
}

void WINDOW_AttendancePass::Take(Web_Event_Data& event, const EventReplies::PassCounters& counters) {
    event.state = counters.state;
    event.visit = counters.visit;
    event.state2 = counters.state2;
    event.visit2 = counters.visit2;
}

void WINDOW_AttendancePass::ShowReward(const EventReplies::Web_Event_Reward& reward) {
    const Handle<Node> from = (request_vip ? item_vips : item_normals).at(request_idx).go_btn_ds;
    if (reward.type == "chip") {
        EventRewards::FlyChips(from, SortingLayerName, reward.value);
    } else if (reward.type == "gem") {
        EventRewards::FlyGems(from, SortingLayerName, reward.value);
    } else if (reward.type == "exp") {
        LobbyServer::instance()->Send(New<CLLSRefreshExpBoostReq>());
    } else if (reward.type == "wheel") {
        ProcEvent::MakeWheelEvent(reward.idx, reward.base.ToString(), reward.win.ToString());
        WINDOW_WheelVip::Register()->index = evt_index;
        LeaveFor(WINDOW_KEY::wheel_vip);
    } else if (reward.type == "lottery") {
        ProcEvent::event_item() = Json::Array({0,
                                               Json::Object({{"type", "lottery"},
                                                             {"chip", reward.chip.ToString()},
                                                             {"start", reward.start},
                                                             {"scales", ToJson(reward.scales)},
                                                             {"win_scales", ToJson(reward.win_scales)}}),
                                               reward.win.ToString()});
        WINDOW_Scratch::Register()->index = evt_index;
        LeaveFor(WINDOW_KEY::scratch);
    }
}

// The pass closes without the lobby's chain moving on, and the reward's window opens it again when done.
void WINDOW_AttendancePass::LeaveFor(WINDOW_KEY reward) {
    out_other_window = true;
    CloseSelf();
    GUIController::instance()->OpenWindow(reward);
}

void WINDOW_AttendancePass::OnClickBtnVip() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    if (vip_item) Buy(vip_item);
}

void WINDOW_AttendancePass::BuyOK(bool success) {
    if (success) StoredSettings::SetString(OwedPassOpeningKey(), "Y");
    // One that failed may have stood in the way of an opening owed from an earlier purchase.
    if (StoredSettings::HasKey(OwedPassOpeningKey()) && !is_opening) Job::Make(GetEventPurchase());
}

Routine WINDOW_AttendancePass::GetEventPurchase() {
    const Ref<Web_Event_Data> asked = Event();
    if (!asked) co_return;
    Answer<std::optional<std::string>> text;
    is_opening = true;
    co_yield ProcEvent::Post("event_purchase.php", Json::Array({DB::Account().usn.value(), asked->event_id}),
                             text.Receiver());
    is_opening = false;
    if (!text.value()) {
        co_yield Resettle();
        co_return;
    }
    // Answered, the opening is owed no more, whether the service opened the track or had no purchase for it.
    StoredSettings::DeleteKey(OwedPassOpeningKey());
    const std::optional<Json> reply = ProcEvent::Granted(text.value());
    const auto opened = reply ? EventReplies::PassOpenedOf(*reply) : std::nullopt;
    const Ref<Web_Event_Data> event = Event();
    if (!opened || !event) co_return;
    Take(*event, opened->counters);
    event->is_vip = true;
    item_list = opened->catchUp;
    ApplyData();
    Apply();
}

// An unanswered request may still have been carried out after the game stopped waiting, a day paid or the
// VIP track opened, and a day answered with nothing to take may have been paid so: the event's progress and
// then the balances are asked for again, the balances after the progress so that a day the progress shows
// taken is in them, and the open window is laid out from them as on opening. The progress is asked for again
// while none comes, and a little later while it is as it was before the request: a service coming back may
// answer it before it carries the request out, and balances taken then would miss what that paid. The
// collect lock stays as it is, so no day is asked for again before the window is reopened; a collect asked
// for after a reopening is settled by its own answer.
Routine WINDOW_AttendancePass::Resettle() {
    if (const Ref<Web_Event_Data> asked = EventRow::Find(eventId_, evt_index))
        co_yield ProcEvent::RefreshEventUntilSettled(eventId_, ProcEvent::EventProgress::Of(*asked));
    co_yield ProcEvent::Reflash();
    if (!CheckOpen() || out_other_window || is_asking) co_return;
    const Ref<Web_Event_Data> event = Event();
    if (!event) co_return;
    ApplyData();
    Apply();
    MakeTime();
    if (is_purchase_vip)
        co_yield ProcEvent::GetItemList(event->event_id, {this, &WINDOW_AttendancePass::onItemResult});
    if (wait_response && CheckOpen()) go_btn_close->SetActive(true);
}

void WINDOW_AttendancePass::onItemResult(std::optional<std::vector<std::string>> list) {
    item_list = std::move(list);
    ApplyData();
    Apply();
}

void WINDOW_AttendancePass::OnClickBtnClose() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    CloseSelf();
}

void WINDOW_AttendancePass::CloseWindow() {
    WINDOWBase_Package::CloseWindow();
    if (out_other_window) return;
    if (const auto lobby = WINDOW_LOBBY::Find()) lobby->EndEvent();
}
