/*
 * Builds the lobby's event banner and shows event windows and paid offers one after another.
 * kEventKinds ties an event type to its window and banner, and both a banner press and the event
 * chain end in OpenEvent. ProcessEvent queues positions in the account's event list, and EndEvent
 * takes the next one until the end mark sets is_package. Offers run on a chain of their own:
 * CheckEnabletoPackageProduct prepares a sale, OnPackagePicture opens it when its picture has
 * come, and ShowNextEventPopUp moves on from there.
 */
#include "flow/content/content_pack_manager.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/web/web_texture_cache.h"
#include "hud/proc_event.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/tables/shop_records.h"
#include "model/web_records.h"
#include "platform/core/parse.h"
#include "platform/scene/blueprint.h"
#include "shop/events/event_row.h"
#include "shop/events/window_attendance.h"
#include "shop/events/window_attendance_pass.h"
#include "shop/events/window_lottery.h"
#include "shop/events/window_relay.h"
#include "shop/packages/window_events_package.h"
#include "shop/store/window_mega_spin.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/window_base_package.h"

namespace {

// Shares the queue with event positions, so those have to stay below 100 or one would be taken for
// the end.
constexpr int kEndOfEvents = 100;
constexpr std::string_view kHotSale = "HotSale";

struct EventKind {
    std::string_view type;
    WINDOW_KEY key;
    std::string_view window;
    std::string_view banner;  // empty for one that has none
    std::string_view opener;  // logged as the window opens
};

// Each window gets the position of the last event of its type as evt_index. That of the mega spins gets this
// event's items instead, as its machines.
constexpr std::array<EventKind, 5> kEventKinds{{
    {"Relay", WINDOW_KEY::evt_relay, "WINDOW_Relay", "Relay", "OnButtonDown_EnterRelay"},
    {"Lottery", WINDOW_KEY::lottery, "WINDOW_Lottery", "Mega", "OnButtonDown_EnterMega"},
    {"Attendance", WINDOW_KEY::attendance, "WINDOW_Attendance", "", "OnButtonDown_Attendance"},
    {"VIP_Attendance", WINDOW_KEY::attendance_vip, "WINDOW_AttendancePass", "Attendance",
     "OnButtonDown_VipAttendance"},
    {"MegaSpinShow", WINDOW_KEY::slot_mega_spins2, "WINDOW_MegaSpin", "", "OnButtonDown_ShowMegaSpin"},
}};

// An unknown type gives nullopt, which lets callers pass over events that have no window here.
std::optional<EventKind> KindOf(std::string_view type) {
    const auto found = std::ranges::find(kEventKinds, type, &EventKind::type);
    return found != kEventKinds.end() ? std::optional(*found) : std::nullopt;
}

// A missing product is logged and returned as null, so callers have to test the result.
Ref<InAppPackageInfo> FindProduct(const std::string& sku) {
    const Ref<InAppPackageInfo> product = WINDOWBase_Package::findTableInAppItem(sku);
    if (!product) Debug::LogError("sku - " + sku + " = null");
    return product;
}

// None when the table lacks one of the sale's products.
std::optional<WINDOW_KEY> WindowOf(const EVENT_SHOP_INFO& sale) {
    const Ref<InAppPackageInfo> first = FindProduct(sale.ProductId1);
    if (!first) return std::nullopt;
    // An empty second id marks a sale of one product. The window's key is worked out from the
    // products themselves, not from the sale record.
    if (sale.ProductId2.empty()) return WINDOW_Events_Package::LobbyKey(*first, nullptr);
    const Ref<InAppPackageInfo> second = FindProduct(sale.ProductId2);
    if (!second) return std::nullopt;
    return WINDOW_Events_Package::LobbyKey(*first, second.get());
}

// A window that another has taken the place of keeps its own ways.
void SetEventRow(auto window, int row) {
    if (window) window->evt_index = row;
}

}  // namespace

// Has to run before MakeEventButtons, which goes through the children of the banner made here. All
// buttons are attached once; later only their visibility changes.
void WINDOW_LOBBY::MakeEventBanner() {
    eventBanner_ = ContentPackManager::LoadAsset<Blueprint>("ui/windows/window_lobby", "LobbyBanner")
                       ->Instantiate(node()->Get("Games/Slot/LobbyBanner"));
    eventBanner_->name = "LobbyBanner";
    UI::Button::Attach(eventBanner_->Get(kHotSale), {this, &WINDOW_LOBBY::OnButtonDown_EnterHotSale});
    for (const EventKind& kind : kEventKinds) {
        if (kind.banner.empty()) continue;
        // The closure keeps its own copy of the type, so it does not depend on the loop variable.
        UI::Button::Attach(eventBanner_->Get(kind.banner),
                           {this, [this, type = std::string(kind.type)] { OpenEvent(type); }});
    }
}

// The last event with a banner wins. For Relay followed by Attendance the relay banner stays,
// because Attendance has none; a VIP_Attendance after them switches to the banner named
// Attendance. With no match the hot sale shows.
void WINDOW_LOBBY::MakeEventButtons() {
    std::string_view shown = kHotSale;
    for (const Ref<Web_Event_Data>& event : DB::Account().web_evnet_data) {
        if (const auto kind = KindOf(event->event_type); kind && !kind->banner.empty()) shown = kind->banner;
    }
    for (const Handle<Node>& banner : eventBanner_->children()) banner->SetActive(banner->name == shown);
}

// With three events the queue becomes 1, 2, 100 and event 0 opens at once; with one event only the
// end mark is queued.
void WINDOW_LOBBY::ProcessEvent() {
    const int count = static_cast<int>(DB::Account().web_evnet_data.size());
    if (count < 1) return;
    for (int idx = 1; idx < count; ++idx) QueEvent.push_back(idx);
    QueEvent.push_back(kEndOfEvents);
    StartEvent(0);
}

void WINDOW_LOBBY::EndEvent() {
    if (QueEvent.empty()) return;
    const int next = QueEvent.front();
    // The entry is removed before the next event starts, because OpenEvent can call EndEvent again
    // at once when its window fails to open.
    QueEvent.pop_front();
    if (next == kEndOfEvents) {
        is_package = true;
    } else {
        StartEvent(next);
    }
}

void WINDOW_LOBBY::StartEvent(int idx) {
    const auto& events = DB::Account().web_evnet_data;
    // The position is tested against the list as it is now, which may be shorter than when it was
    // queued.
    if (idx < std::ssize(events)) OpenEvent(events[idx]->event_type);
}

void WINDOW_LOBBY::OpenEvent(std::string_view type) {
    const std::optional<EventKind> kind = KindOf(type);
    if (!kind) return;
    Debug::LogError(kind->opener);
    PlayClick();
    const int last = EventRow::LastOfType(kind->type);
    // Each window is registered and given its data before OpenThen below shows it.
    switch (kind->key) {
        case WINDOW_KEY::slot_mega_spins2: ShowMegaSpins(); break;
        case WINDOW_KEY::attendance: SetEventRow(WINDOW_Attendance::Register(), last); break;
        case WINDOW_KEY::attendance_vip: SetEventRow(WINDOW_AttendancePass::Register(), last); break;
        case WINDOW_KEY::evt_relay: SetEventRow(WINDOW_Relay::Register(), last); break;
        case WINDOW_KEY::lottery: SetEventRow(WINDOW_Lottery::Register(), last); break;
        default: break;
    }
    // A window that did not open cannot report its closing, so the chain is moved on from here.
    if (!OpenThen(kind->key)) EndEvent();
}

// The machines of the last such event, each item read as a game number.
void WINDOW_LOBBY::ShowMegaSpins() {
    std::vector<uint8_t> machines;
    for (const Ref<Web_Event_Data>& event : DB::Account().web_evnet_data) {
        if (event->event_type != "MegaSpinShow") continue;
        // Emptied for each matching event, so only the items of the last one remain.
        machines.clear();
        // An item that is not a number becomes 0. The cast keeps eight bits, so game numbers have
        // to lie between 0 and 255.
        for (const std::string& item : event->items)
            machines.push_back(static_cast<uint8_t>(TryParseInt(item).value_or(0)));
    }
    const auto window = WINDOW_MegaSpin::Register();
    window->SetPopupState(WINDOW_MegaSpin::POPUP_STATE::SHOW_SLOTS);
    window->InitSlotsPopup(std::move(machines));
}

// True means that an offer is on its way, not that it is already visible. Past the end of the list
// the answer is that of OpenPackagePopup.
bool WINDOW_LOBBY::CheckEnabletoPackageProduct(int index) {
    const auto& sales = DB::Account().eventPayList;
    Debug::LogErrorFormat("Lobby eventPayList = {0}", sales.count());
    if (index >= sales.count()) return ProcEvent::OpenPackagePopup();

    const Handle<MainScene> shell = MainScene::instance();
    const Ref<EVENT_SHOP_INFO> sale = sales[index];
    // Circle and touch lock stay on while the picture loads. OnPackagePicture undoes both; the
    // failure branch below has to do so itself, because no picture is asked for there.
    shell->SetActiveLoadingCircle(true);
    shell->SetTouchState(false);
    const std::optional<WINDOW_KEY> key = WindowOf(*sale);
    if (!key) {
        Debug::LogError("__ !! Err InAppPackageInfo Null !!");
        shell->SetActiveLoadingCircle(false);
        shell->SetTouchState(true);
        return false;
    }
    const Handle<WINDOW_Events_Package> popup = WINDOW_Events_Package::RegisterKey(*key);
    // The registered window's class tells whether it takes one product or a pair.
    if (const auto one = popup.As<WINDOW_Events_1_Package>()) {
        one->package = FindProduct(sale->ProductId1);
    } else if (const auto two = popup.As<WINDOW_Events_2_Package>()) {
        two->package = {FindProduct(sale->ProductId1), FindProduct(sale->ProductId2)};
    }
    popup->SetAddOnInAppPackageInfo(WINDOWBase_Package::findTableInAppItem(sale->AddOnProductId));

    // Only the key is captured, and the callback fetches the window again by it when the picture
    // arrives.
    Job::Make(WebTextureCache::instance()->GetTexture(
        sale->AddOnImgLink,
        {this, [this, key](const Ref<Texture>& picture) { OnPackagePicture(*key, picture); }}));
    // Moved on only once a sale has been prepared; a sale whose product is missing leaves the
    // index where it was.
    nextEventPayListIndex_ = index + 1;
    Debug::LogErrorFormat("__  _nextEventPayListIndex = {0}", nextEventPayListIndex_);
    return true;
}

void WINDOW_LOBBY::OnPackagePicture(WINDOW_KEY key, const Ref<Texture>& picture) {
    // Touch is freed before the tests, so a picture that failed to load, or a lobby that has gone,
    // does not leave the screen locked.
    MainScene::instance()->SetActiveLoadingCircle(false);
    MainScene::instance()->SetTouchState(true);
    if (!picture || !Find()) return;
    const Handle<WINDOW_Events_Package> popup = WINDOW_Events_Package::RegisterKey(key);
    popup->saveTexture2D(picture);
    popup->UPDATE_UI();
    OpenThen(key);
}

// A popup that hands over to another closes, so that no offer comes back when the one above it closes: only
// the next sale of the same window takes its place in it. Past the last sale the seasonal package answers.
void WINDOW_LOBBY::ShowNextEventPopUp(WINDOW_KEY key) {
    Debug::LogErrorFormat("ShowNextEventPopUp - {0}", key);
    const auto& sales = DB::Account().eventPayList;
    // Has to be worked out before the call below, which moves the index on to the sale after it.
    const std::optional<WINDOW_KEY> next =
        nextEventPayListIndex_ < sales.count() ? WindowOf(*sales[nextEventPayListIndex_]) : std::nullopt;
    // Past the last sale next is empty and therefore differs from key, so this popup closes even
    // when the seasonal package opens.
    if (!CheckEnabletoPackageProduct(nextEventPayListIndex_) || next != key)
        GUIController::instance()->CloseWindow(key);
}
