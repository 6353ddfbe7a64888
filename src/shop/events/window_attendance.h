#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/core/ref.h"
#include "shop/events/event_clock.h"
#include "ui/window_base.h"

class UxLabel;
struct Web_Event_Data;

// The seven-day attendance of the event service: a day's reward may be taken once in each phase of the event.
// The service keeps the progress and credits the reward; the window shows the days and the reward's flight.
class WINDOW_Attendance final : public WINDOWBase {
public:
    static constexpr int kDays = 7;

    static Handle<WINDOW_Attendance> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;
    void OnFrame() override;

    int evt_index = 0;  // set by the opener, the row of DB::Account().web_evnet_data

private:
    struct DayCell {
        Handle<Node> go_item_focus, go_item_check, go_item_ds, go_item_light;
        Handle<Node> go_btn, go_btn_ds, go_btn_light_1, go_btn_light_2, go_fx;
    };

    // The row, found again by its id, as a new event list may have moved it. None closes the window.
    Ref<Web_Event_Data> Event();
    int Days();

    void Apply();
    void MakeTime();
    int MakeCurPhase();

    Routine SyncTime();
    void ProcSync(int32_t offset);
    void Collect();
    Routine Attendance();
    Routine Resettle();
    void ProcResult(std::optional<std::string> text);
    void OnClickBtnClose();

    EventClock clock_;
    std::string eventId_;
    float time = 0;
    bool is_collect = false;
    bool is_asking = false;  // a collect request is out
    Handle<UxLabel> ul_time_until;
    Handle<UxLabel> ul_time_next;
    Handle<Node> go_time_next;
    Handle<Node> go_btn_close;
    std::array<DayCell, kDays> days_;
};
