#include "hud/proc_event.h"

#include <algorithm>

#include "framework/log/debug.h"
#include "framework/web/web_requests.h"
#include "hud/window_top_bar.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/game_config.h"
#include "model/tables/json_util.h"
#include "model/web_records.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "platform/core/answer.h"
#include "platform/core/date_time.h"
#include "platform/core/immortal.h"
#include "platform/core/incidents.h"

namespace ProcEvent {
namespace {

// By their numbers.
constexpr std::string_view kTypeNames[] = {"Relay", "Lottery", "Attendance", "VIP_Attendance",
                                           "MegaSpinShow"};

// The service writes its dates this far behind the server's clock.
constexpr int64_t kServiceClockOffset = 4 * 3600;

// The positions of an event list. From kEvents on, each is an array with an element for every event.
enum Position { kStatus, kEvents, kState, kVisit, kState2, kVisit2, kVip };

struct LastResult : Json {};

std::string TextOf(const Json& value) {
    return JsonUtil::get_string(value).value_or("");
}

std::vector<std::string> TextsOf(const Json& array) {
    std::vector<std::string> texts;
    for (int index = 0; index < array.size(); ++index) texts.push_back(TextOf(array[index]));
    return texts;
}

int64_t TickOf(std::string_view date) {
    return DateTime::Parse(date).unixSeconds() + kServiceClockOffset;
}

Ref<Web_Event_Data> ReadEvent(const Json& reply, int index) {
    const Json& source = reply[kEvents][index];
    const auto counter = [&](Position position) { return JsonUtil::get_int(reply[position][index]); };

    const auto event = New<Web_Event_Data>();
    event->event_type = TextOf(source["type"]);
    event->event_id = TextOf(source["eventID"]);
    event->event_start = TextOf(source["start"]);
    event->event_end = TextOf(source["end"]);
    event->tick_start = TickOf(event->event_start);
    event->tick_end = TickOf(event->event_end);
    event->state = counter(kState);
    event->visit = counter(kVisit);
    event->state2 = counter(kState2);
    event->visit2 = counter(kVisit2);
    event->is_vip = counter(kVip) > 0;

    const int type = GetTypeEvent(event->event_type);
    if (type == TYPE_EVENT_VIP_ATTENDANCE) {
        event->items = TextsOf(source["items"][0]);
        event->items2 = TextsOf(source["items"][1]);
        event->pid = TextOf(source["pid"]);
    } else {
        event->items = TextsOf(source["items"]);
    }
    if (type == TYPE_EVENT_LOTTERY) {
        event->scales = JsonUtil::arr_long(source, "scales").value_or(std::vector<int64_t>());
        event->evtkey = TextOf(source["evtkey"]);
    }
    return event;
}

bool HasTakenEveryDay(const Web_Event_Data& event) {
    return GetTypeEvent(event.event_type) == TYPE_EVENT_ATTENDANCE && event.visit >= std::ssize(event.items);
}

void EventDataProcess(const WebReply& text) {
    std::vector<Ref<Web_Event_Data>>& events = DB::Account().web_evnet_data;
    events.clear();
    const auto reply = Granted(text);
    if (!reply) return;
    for (int index = 0; index < (*reply)[kEvents].size(); ++index) {
        if (const auto event = ReadEvent(*reply, index); !HasTakenEveryDay(*event)) events.push_back(event);
    }
    WINDOW_LOBBY::is_refresh_event = true;
}

}  // namespace

Routine Post(std::string script, Json body, Action<WebReply> onReply) {
    return Utils::WebRequestDataForJson(GameConfig::instance().phpWebUrl() + script, body.Dump(), onReply);
}

std::optional<Json> Granted(const WebReply& text) {
    if (!text) return std::nullopt;
    Debug::Log(*text);
    const auto reply = Json::TryParse(*text);
    if (!reply || !reply->isArray() || (*reply)[kStatus].isNull() ||
        JsonUtil::get_int((*reply)[kStatus]) != 0)
        return std::nullopt;
    return reply;
}

int GetTypeEvent(std::string_view type) {
    const auto found = std::ranges::find(kTypeNames, type);
    return found == std::end(kTypeNames) ? -1 : static_cast<int>(found - kTypeNames);
}

Routine GetEvent() {
    return Post("get_event.php",
                Json::Array({GameConfig::instance().clientVersion, DB::Account().usn.value()}),
                &EventDataProcess);
}

Routine PutEvent(std::string evt_id, std::string pid) {
    return Post("put_event.php",
                Json::Array({GameConfig::instance().clientVersion, DB::Account().usn.value(), evt_id, pid}),
                &EventDataProcess);
}

Routine GetItemList(std::string evt_id, Action<ItemList> onResult) {
    Answer<WebReply> text;
    co_yield Post("get_item_list.php", Json::Array({DB::Account().usn.value(), evt_id}), text.Receiver());
    const auto reply = Granted(text.value());
    onResult(reply ? ItemList(TextsOf((*reply)[1])) : std::nullopt);
}

Json& event_item() {
    return Immortal<LastResult>();
}

void MakeWheelEvent(int idx, std::string win, std::string total_win) {
    event_item() = Json::Array({0, Json::Object({{"type", "wheel"}, {"idx", idx}, {"win", win}}), total_win});
}

void MakeFakeEvent2() {
    MakeWheelEvent(0, "4860000000", "13462200000");
}

Routine Reflash() {
    const auto reply = New<CLLSRefrescashAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSRefrescashReq>(), reply);
    if (!reply->answered() || reply->m_Result != CLLSRefrescashAck::ResultType::SUCCESS) co_return;

    const BigInteger chips = BigInteger::Parse(reply->m_cash);
    const BigInteger gems = BigInteger::Parse(reply->m_gem);
    DB::Account().balance.set_value(chips);
    DB::Account().gem.set_value(gems);
    if (const auto bar = WINDOW_TopBar::Find()) {
        bar->UpdateChip(chips);
        bar->UpdateGem(gems);
    }
}

}  // namespace ProcEvent
