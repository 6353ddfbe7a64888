#include "hud/proc_event.h"

#include <algorithm>

#include "framework/log/debug.h"
#include "framework/web/web_requests.h"
#include "hud/window_top_bar.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/event_replies.h"
#include "model/game_config.h"
#include "model/web_records.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "platform/core/answer.h"
#include "platform/core/immortal.h"

namespace ProcEvent {
namespace {

struct LastResult : Json {};

bool HasTakenEveryDay(const Web_Event_Data& event) {
    return EventReplies::GetTypeEvent(event.event_type) == EventReplies::TYPE_EVENT_ATTENDANCE &&
           event.visit >= std::ssize(event.items);
}

std::optional<std::vector<Ref<Web_Event_Data>>> ReadEvents(const WebReply& text) {
    const auto reply = Granted(text);
    return reply ? EventReplies::Events(*reply) : std::nullopt;
}

void TakeEvents(const std::vector<Ref<Web_Event_Data>>& read) {
    std::vector<Ref<Web_Event_Data>>& events = DB::Account().web_evnet_data;
    events.clear();
    for (const Ref<Web_Event_Data>& event : read) {
        if (!HasTakenEveryDay(*event)) events.push_back(event);
    }
    WINDOW_LOBBY::is_refresh_event = true;
}

// A list with an event that cannot be read leaves none, as a refusal does.
void EventDataProcess(const WebReply& text) {
    DB::Account().web_evnet_data.clear();
    if (const auto read = ReadEvents(text)) TakeEvents(*read);
}

// The lobby walks the list by place while its event pages open one after another, so a list asked for again
// only brings the events there are up to date, each in its place: one whose days are all taken now stays, as
// it does when its last day is taken in the window.
void EventDataRefresh(const WebReply& text) {
    const auto read = ReadEvents(text);
    if (!read) return;
    for (Ref<Web_Event_Data>& event : DB::Account().web_evnet_data) {
        const auto fresh = std::ranges::find(*read, event->event_id, &Web_Event_Data::event_id);
        if (fresh != read->end()) event = *fresh;
    }
}

}  // namespace

Routine Post(std::string script, Json body, Action<WebReply> onReply) {
    return Utils::WebRequestDataForJson(GameConfig::instance().phpWebUrl() + script, body.Dump(), onReply);
}

std::optional<Json> Granted(const WebReply& text) {
    if (!text) return std::nullopt;
    Debug::Log(*text);
    return EventReplies::Granted(*text);
}

Routine GetEvent() {
    return Post("get_event.php",
                Json::Array({GameConfig::instance().clientVersion, DB::Account().usn.value()}),
                &EventDataProcess);
}

Routine RefreshEvent() {
    return Post("get_event.php",
                Json::Array({GameConfig::instance().clientVersion, DB::Account().usn.value()}),
                &EventDataRefresh);
}

Routine RefreshEventUntilAnswered(int attempts) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Answer<WebReply> text;
        co_yield Post("get_event.php",
                      Json::Array({GameConfig::instance().clientVersion, DB::Account().usn.value()}),
                      text.Receiver());
        if (!text.value()) continue;
        EventDataRefresh(text.value());
        co_return;
    }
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
    onResult(reply ? EventReplies::Texts((*reply)[1]) : std::nullopt);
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
