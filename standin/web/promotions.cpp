/*
 * Manages an account's promotions and the progress made in them. Table rows that are running are
 * copied into the account's own list, and the pages and payments here reach them through
 * `RunningPromotions`, so progress is kept in the copy and a later change of the row does not
 * alter it. The pages list the promotions, move a relay on and name items. A payment for an event
 * product credits nothing here: it leaves a mark or a count, which the page that gives the reward
 * uses up.
 */
#include "standin/web/promotions.h"

#include <algorithm>

#include "platform/core/date_time.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"
#include "standin/account/profile.h"
#include "standin/core/handlers.h"
#include "standin/shop/purchases.h"

namespace standin {
namespace {

constexpr int kPromotionsSuccess = 0;
constexpr int kPromotionsRefused = 1;
constexpr int kClockOffset = 4 * 3600;  // the service's dates lie this far behind the servers' time
constexpr int kFirstLotteryReward = 10;
constexpr int kLastLotteryReward = 12;
constexpr int kEventReward = 15;

// The promotions that run from the first day to the last (UTC). Items and scales are separated by spaces.
struct WebEventRow {
    static constexpr std::string_view kTable = "WebEvent";
    std::string type;
    std::string id;
    std::string first;
    std::string last;
    std::string items;
    std::string items2;
    std::string pid;
    std::string scales;
    std::string evtkey;
    JSON_FIELDS(type, id, first, last, items, items2, pid, scales, evtkey)
};

// The bonus is a percentage held as text: "150" pays one and a half times the chips.
struct TierBonusRow {
    static constexpr std::string_view kTable = "TierTable";
    int tier_level = 0;
    std::string _dailyBonus;
    JSON_FIELDS(tier_level, _dailyBonus)
};

// Empty parts are left out, so an empty column gives an empty list and double spaces do no harm.
std::vector<std::string> Words(const std::string& text) {
    return Split(text, ' ', EmptyParts::Skip);
}

// The last day counts in full, since `end` is the start of the day after it and lies outside the
// span: a row from the 1st to the 7th runs for seven days.
Promotion FromRow(const WebEventRow& row) {
    Promotion promotion{.type = row.type,
                        .id = row.id,
                        .start = static_cast<int32_t>(DateTime::Parse(row.first).unixSeconds()),
                        .end = static_cast<int32_t>(DateTime::Parse(row.last).AddDays(1).unixSeconds()),
                        .items = Words(row.items),
                        .items2 = Words(row.items2),
                        .pid = row.pid,
                        .evtkey = row.evtkey};
    for (const std::string& scale : Words(row.scales)) promotion.scales.push_back(ParseInt64(scale));
    return promotion;
}

// Those of the table that run now join the account's, with no progress, the first time it is asked about.
void TakeUpRunning(Account& account) {
    std::vector<Promotion>& all = account.State<Promotions>().all;
    for (const WebEventRow& row : account.casino.tables.Rows<WebEventRow>()) {
        // A promotion the account already has is left alone; copying it again would reset its
        // progress.
        if (std::ranges::find(all, row.id, &Promotion::id) != all.end()) continue;
        Promotion promotion = FromRow(row);
        // A row whose time has not come is passed over and looked at again at the next call.
        if (promotion.IsRunning(account.casino.now())) all.push_back(std::move(promotion));
    }
}

WebReply PromotionRefused() {
    return WebReply::Of(Json::Array({kPromotionsRefused}));
}

// A promotion that starts at 12:00:00 server time is sent as 08:00:00.
std::string DateText(int32_t time) {
    return DateTime::FromUnixSeconds(time - kClockOffset).ToString("yyyy-MM-dd HH:mm:ss");
}

Json EventOf(const Promotion& promotion) {
    Json event = Json::Object({{"type", promotion.type},
                               {"eventID", promotion.id},
                               {"start", DateText(promotion.start)},
                               {"end", DateText(promotion.end)}});
    // A pass sends its two tracks as a pair of lists, where the other types send a single list.
    if (promotion.type == "VIP_Attendance") {
        event.Set("items", Json::Array({ToJson(promotion.items), ToJson(promotion.items2)}));
        event.Set("pid", promotion.pid);
    } else {
        event.Set("items", ToJson(promotion.items));
    }
    if (promotion.type == "Lottery") {
        event.Set("scales", ToJson(promotion.scales));
        event.Set("evtkey", promotion.evtkey);
    }
    return event;
}

WebReply ListPromotionsOf(Account& account) {
    Json events = Json::Array();
    // These run parallel to `events`: the same index in each belongs to the same promotion, so
    // they have to be filled in the same pass.
    Json lists[5] = {Json::Array(), Json::Array(), Json::Array(), Json::Array(), Json::Array()};
    for (const Promotion* promotion : RunningPromotions(account)) {
        events.Add(EventOf(*promotion));
        lists[0].Add(promotion->step);
        lists[1].Add(promotion->visit);
        lists[2].Add(promotion->step2);
        lists[3].Add(promotion->visit2);
        lists[4].Add(promotion->isVip ? 1 : 0);
    }
    return WebReply::Of(
        Json::Array({kPromotionsSuccess, events, lists[0], lists[1], lists[2], lists[3], lists[4]}));
}

// Asked with [version, user].
WebReply ListPromotions(Casino& casino, const WebRequest& request) {
    Account* account = casino.accounts.Find(Json::Parse(request.body).at(1).AsInt64());
    return account ? ListPromotionsOf(*account) : PromotionRefused();
}

// Asked with [version, user, event, product], once the product has been bought.
WebReply AdvanceRelay(Casino& casino, const WebRequest& request) {
    const Json body = Json::Parse(request.body);
    Account* account = casino.accounts.Find(body.at(1).AsInt64());
    Promotion* relay = account ? FindRunning(*account, body.at(2).AsString()) : nullptr;
    // Only the product at `step` moves the relay on, so a repeated request, which names the one
    // before, is refused unless the next product is the same. The check for the end has to come
    // first, as `at` throws past the last item.
    if (!relay || relay->step >= std::ssize(relay->items) ||
        relay->items.at(relay->step) != body.at(3).AsString())
        return PromotionRefused();
    ++relay->step;
    return ListPromotionsOf(*account);
}

// Asked with [user, event]: a relay's products, or the VIP days of a pass that are still to catch up on.
WebReply ListItems(Casino& casino, const WebRequest& request) {
    const Json body = Json::Parse(request.body);
    Account* account = casino.accounts.Find(body.at(0).AsInt64());
    const Promotion* promotion = account ? FindRunning(*account, body.at(1).AsString()) : nullptr;
    if (!promotion) return PromotionRefused();
    return WebReply::Of(
        Json::Array({kPromotionsSuccess,
                     ToJson(promotion->type == "VIP_Attendance" ? promotion->catchUp : promotion->items)}));
}

const Handlers kPromotionsHandlers{
    OnEventPage("get_event.php", ListPromotions),
    OnEventPage("put_event.php", AdvanceRelay),
    OnEventPage("get_item_list.php", ListItems),
};

}  // namespace

// The free days alone decide the number of phases. Seven days in a span of a week give phases of
// 86,400 seconds, so 90,000 seconds after the start it is phase 2. The lower limits of 1 avoid a
// division by zero. As the length is rounded down, the end of the span can lie past the last day's
// phase: 10 seconds cut in three give phases of 3, and the last second is in phase 4.
int Promotion::PhaseAt(int32_t now) const {
    const int days = std::max<int>(1, static_cast<int>(items.size()));
    const int32_t length = std::max<int32_t>(1, (end - start) / days);
    return (now - start) / length + 1;
}

// The pointers lead into the account's own list, so changes through them are kept. They hold until
// that list grows, which a later call can bring about. An empty type matches every promotion.
std::vector<Promotion*> RunningPromotions(Account& account, std::string_view type) {
    TakeUpRunning(account);
    std::vector<Promotion*> running;
    for (Promotion& promotion : account.State<Promotions>().all) {
        if (promotion.IsRunning(account.casino.now()) && (type.empty() || promotion.type == type))
            running.push_back(&promotion);
    }
    return running;
}

// Null for an id that is unknown as well as for one whose time is over or has not come.
Promotion* FindRunning(Account& account, std::string_view id) {
    for (Promotion* promotion : RunningPromotions(account)) {
        if (promotion->id == id) return promotion;
    }
    return nullptr;
}

// A tier without a row pays 100 percent, which leaves the chips as they are. A bonus of 120 turns
// 2,000,000 into 2,400,000.
BigInteger WithDailyBonus(Account& account, const BigInteger& chips) {
    const TierBonusRow* row = account.casino.tables.Find<TierBonusRow>(
        [tier = account.State<Profile>().tier](const TierBonusRow& each) { return each.tier_level == tier; });
    return chips * BigInteger(row ? ParseInt(row->_dailyBonus) : 100) / BigInteger(100);
}

// Types 10 to 12 count whatever their key; type 15 counts only with one of the two keys.
bool IsEventProduct(const InAppRow& row) {
    return (kFirstLotteryReward <= row.rewaredType && row.rewaredType <= kLastLotteryReward) ||
           (row.rewaredType == kEventReward &&
            (row.event_key == "vip_attendance" || row.event_key == "vip_wheel"));
}

void OnEventProductPaid(Account& account, const InAppRow& row) {
    if (row.rewaredType == kEventReward && row.event_key == "vip_wheel") {
        // A count and not a flag, so that two payments before the first spin give two spins.
        ++account.State<VipWheelSpins>().paid;
        return;
    }
    for (Promotion* promotion : RunningPromotions(account)) {
        // Marks the pass as paid, no more: its VIP days stay closed until the client asks for them
        // to be opened.
        if (promotion->type == "VIP_Attendance" && promotion->pid == row.productname)
            promotion->isVipPaid = true;
        const auto product = std::ranges::find(promotion->items, row.productname);
        // Counted from 1, as 0 means that nothing is paid for: the second product of the lottery
        // gives 2.
        if (promotion->type == "Lottery" && product != promotion->items.end())
            promotion->paidLottery = static_cast<int>(product - promotion->items.begin()) + 1;
    }
}

}  // namespace standin
