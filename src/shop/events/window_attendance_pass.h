#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/event_replies.h"
#include "platform/core/json.h"
#include "shop/events/event_clock.h"
#include "ui/window_base_package.h"

class BoxCollider;
class Ux2DSprite;
class UxLabel;
struct Web_Event_Data;

// The attendance pass: a free track and a VIP track of seven days each, over the phases of the event. The
// store sells the VIP track; the days of it that were missed before can then be caught up on. A day brings
// chips, gems, an experience boost, a spin of the VIP wheel or a scratch card, which the service decides and
// credits.
class WINDOW_AttendancePass final : public WINDOWBase_Package {
public:
    static constexpr int kDays = 7;
    static constexpr int kVipCells = 10;  // the cells of the VIP track are numbered from here
    static constexpr int MODE_ITEM_ALREADY_TAKE = 0;
    static constexpr int MODE_ITEM_POSSIBLE = 1;
    static constexpr int MODE_ITEM_IMPOSSIBLE = 2;
    static constexpr int MODE_ITEM_LOCK = 3;

    static Handle<WINDOW_AttendancePass> Register();
    // The lobby granted a receipt that no pass was waiting for: its payment came late, or at a later start.
    // When it is the pass's product, the VIP track is owed its opening, which the open pass asks for at once
    // and a closed one when it next opens.
    static void OweOpening(std::string_view productId);

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { CloseSelf(); }
    void OnFrame() override;
    void BuyOK(bool success) override;

    int evt_index = 0;

private:
    struct item_attendance {
        bool is_vip = false;
        Handle<Node> go_item_focus, go_item_check, go_item_ds, go_item_light, go_item_lock;
        Handle<Node> go_btn, go_btn_ds, go_btn_light_1, go_btn_light_2;
        Handle<Ux2DSprite> spr_btn;
        Handle<BoxCollider> colider;
        int mode = MODE_ITEM_IMPOSSIBLE;
    };

    Ref<Web_Event_Data> Event();
    void ItemConnect(Handle<Node> cell, item_attendance& item, int idx);
    void ApplyData();
    void Apply();
    static void ApplyItem(item_attendance& item);
    bool IsCollect();
    void MakeTime();
    int MakeCurPhase();

    void ItemCollect(int idx);
    Routine Collect(bool is_vip, int day);
    void ResultCollect(std::optional<std::string> text);
    static void Take(Web_Event_Data& event, const EventReplies::PassCounters& counters);
    void ShowReward(const EventReplies::Web_Event_Reward& reward);
    void LeaveFor(WINDOW_KEY reward);
    void OnClickBtnVip();
    void OpenOwedTrack();
    Routine GetEventPurchase();
    Routine Resettle();
    void onItemResult(std::optional<std::vector<std::string>> list);
    Routine SyncTime();
    void ProcSync(int32_t offset);
    void OnClickBtnClose();

    EventClock clock_;
    std::string eventId_;
    float time = 0;
    std::array<item_attendance, kDays> item_normals;
    std::array<item_attendance, kDays> item_vips;
    bool wait_response = false;
    bool is_asking = false;  // a collect request is out
    bool is_purchase_vip = false;
    bool is_opening = false;  // the VIP track's opening is being asked for
    std::optional<std::vector<std::string>> item_list;
    bool request_vip = false;
    int request_idx = 0;
    Ref<InAppPackageInfo> vip_item;
    bool out_other_window = false;
    Handle<UxLabel> ul_time_until;
    Handle<UxLabel> ul_time_next;
    Handle<Node> go_time_next;
    Handle<Node> go_btn_close;
    Handle<Node> go_vip_btn;
    Handle<Node> go_vip_fx;
};
