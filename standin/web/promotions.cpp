#include "standin/web/promotions.h"

#include "platform/core/date_time.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr int kSuccess = 0;
constexpr int kRefused = 1;
constexpr int kClockOffset = 4 * 3600;  // the service's dates lie this far behind the servers' time

WebReply Refused() {
    return WebReply::Of(Json::Array({kRefused}));
}

std::string DateText(int32_t time) {
    return DateTime::FromUnixSeconds(time - kClockOffset).ToString("yyyy-MM-dd HH:mm:ss");
}

bool IsRunning(const Promotion& promotion, const Casino& casino) {
    return promotion.start <= casino.now() && casino.now() < promotion.end;
}

Promotion* FindRunning(Account* account, const Json& id) {
    if (!account) return nullptr;
    for (Promotion& promotion : account->State<Promotions>().all) {
        if (promotion.id == id.AsString() && IsRunning(promotion, account->casino)) return &promotion;
    }
    return nullptr;
}

// Asked with [version, user].
WebReply ListPromotions(Casino& casino, const WebRequest& request) {
    Account* account = casino.accounts.Find(Json::Parse(request.body).at(1).AsInt64());
    if (!account) return Refused();

    Json events = Json::Array();
    Json steps = Json::Array();
    Json zeros = Json::Array();
    for (const Promotion& promotion : account->State<Promotions>().all) {
        if (!IsRunning(promotion, casino)) continue;
        events.Add(Json::Object({{"type", promotion.type},
                                 {"eventID", promotion.id},
                                 {"start", DateText(promotion.start)},
                                 {"end", DateText(promotion.end)},
                                 {"items", ToJson(promotion.items)}}));
        steps.Add(promotion.step);
        zeros.Add(0);
    }
    return WebReply::Of(Json::Array({kSuccess, events, steps, zeros, zeros, zeros, zeros}));
}

// Asked with [version, user, event, product].
WebReply AdvanceRelay(Casino& casino, const WebRequest& request) {
    const Json body = Json::Parse(request.body);
    Promotion* relay = FindRunning(casino.accounts.Find(body.at(1).AsInt64()), body.at(2));
    if (!relay || relay->step >= std::ssize(relay->items) ||
        relay->items.at(relay->step) != body.at(3).AsString())
        return Refused();
    ++relay->step;
    return ListPromotions(casino, request);
}

// Asked with [user, event].
WebReply ListItems(Casino& casino, const WebRequest& request) {
    const Json body = Json::Parse(request.body);
    const Promotion* promotion = FindRunning(casino.accounts.Find(body.at(0).AsInt64()), body.at(1));
    return promotion ? WebReply::Of(Json::Array({kSuccess, ToJson(promotion->items)})) : Refused();
}

const Handlers kHandlers{
    OnEventPage("get_event.php", ListPromotions),
    OnEventPage("put_event.php", AdvanceRelay),
    OnEventPage("get_item_list.php", ListItems),
};

}  // namespace

}  // namespace standin
