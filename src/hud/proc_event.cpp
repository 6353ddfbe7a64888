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
#include "platform/core/clock.h"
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
void RefreshEvents(const std::vector<Ref<Web_Event_Data>>& read) {
    for (Ref<Web_Event_Data>& event : DB::Account().web_evnet_data) {
        const auto fresh = std::ranges::find(read, event->event_id, &Web_Event_Data::event_id);
        if (fresh != read.end()) event = *fresh;
    }
}

void EventDataRefresh(const WebReply& text) {
    if (const auto read = ReadEvents(text)) RefreshEvents(*read);
}

// Whether the row of the event, if it is still listed, shows other progress than `before`.
bool HasMovedOn(std::string_view eventId, const EventProgress& before) {
    const auto& events = DB::Account().web_evnet_data;
    const auto row = std::ranges::find(events, eventId, &Web_Event_Data::event_id);
    return row == events.end() || EventProgress::Of(**row) != before;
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

EventProgress EventProgress::Of(const Web_Event_Data& event) {
    return {event.state, event.visit, event.state2, event.visit2, event.is_vip};
}

Routine RefreshEventUntilSettled(std::string eventId, EventProgress before) {
    int answered = 0;
    int unanswered = 0;
    while (answered < kSettlingListAttempts && unanswered < kSilentListAsks) {
        Answer<WebReply> text;
        const double askedAt = Clock::realTime();
        co_yield Post("get_event.php",
                      Json::Array({GameConfig::instance().clientVersion, DB::Account().usn.value()}),
                      text.Receiver());
        if (!text.value()) {
            // A service that fails at once, refusing the connection or answering with an error, is given as
            // long to come back as a silent one: the next ask waits out the rest of this one's time.
            const double rest = kSilentListAskSeconds - (Clock::realTime() - askedAt);
            if (++unanswered < kSilentListAsks && rest > 0) co_yield RealSeconds(static_cast<float>(rest));
            continue;
        }
        const auto read = ReadEvents(text.value());
        // A refusal leaves the events as they are, and asking again would learn no more.
        if (!read) co_return;
        RefreshEvents(*read);
        if (HasMovedOn(eventId, before)) co_return;
        if (++answered < kSettlingListAttempts) co_yield RealSeconds(kSettlingListPause);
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
    if (reply->answered()) TakeBalances(*reply);
}

void TakeBalances(const CLLSRefrescashAck& reply) {
    if (reply.m_Result != CLLSRefrescashAck::ResultType::SUCCESS) return;
    const BigInteger chips = BigInteger::Parse(reply.m_cash);
    const BigInteger gems = BigInteger::Parse(reply.m_gem);
    DB::Account().balance.set_value(chips);
    DB::Account().gem.set_value(gems);
    if (const auto bar = WINDOW_TopBar::Find()) {
        bar->UpdateChip(chips);
        bar->UpdateGem(gems);
    }
}

}  // namespace ProcEvent
