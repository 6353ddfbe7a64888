#include "standin/shop/purchases.h"

#include <algorithm>
#include <cmath>

#include "net/lobby/session.h"
#include "net/lobby/store.h"
#include "platform/core/digest.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"
#include "standin/account/profile.h"
#include "standin/avatar/avatar.h"
#include "standin/core/handlers.h"
#include "standin/slot/mega_spin.h"
#include "standin/web/promotions.h"

namespace standin {
namespace {

constexpr int kGemRows = 2;  // rewaredType of the gems tab, whose amount is in basechips
constexpr int kPercent = 100;
constexpr int kSetCategory = 13;                     // an item that stands for the pieces of its set
constexpr std::string_view kMegaSpin = "megaspin_";  // and its number, 1 to 3

struct TierRow {
    static constexpr std::string_view kTable = "TierTable";
    int tier_level = 0;
    int _buyChips = 0;
    JSON_FIELDS(tier_level, _buyChips)
};

// The store's server: it numbers the orders of this run, and keeps each device's orders by the key that the
// device gave with the payment, so that the same payment asked twice is one order, and a device that lost
// the answer can ask for it again.
class StoreServer {
public:
    explicit StoreServer(Casino& casino) : database_(casino.database) {
        database_.Execute(
            "CREATE TABLE IF NOT EXISTS store_orders (device TEXT NOT NULL, key TEXT NOT NULL, "
            "reply TEXT NOT NULL, PRIMARY KEY (device, key))");
    }

    std::optional<std::string> Find(const std::string& device, const std::string& key) {
        const auto rows =
            database_.Query("SELECT reply FROM store_orders WHERE device = ? AND key = ?", {device, key});
        if (rows.empty()) return std::nullopt;
        return rows[0][0].AsString();
    }

    void Keep(const std::string& device, const std::string& key, const std::string& reply) {
        database_.Execute("INSERT INTO store_orders VALUES (?, ?, ?)", {device, key, reply});
    }

    int orderCount = 0;

private:
    Database& database_;
};

// The orders credited to any account: an order is credited once, whoever presents it.
class CreditedOrders {
public:
    explicit CreditedOrders(Casino& casino) : database_(casino.database) {
        if (!database_.Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'credited_orders'")
                 .empty())
            return;
        // Data from before kept them with each account only.
        database_.Transaction([&] {
            database_.Execute("CREATE TABLE credited_orders (id TEXT PRIMARY KEY, usn INTEGER NOT NULL)");
            database_.Execute(
                "INSERT OR IGNORE INTO credited_orders SELECT value, usn FROM states, "
                "json_each(states.json, '$.orders') WHERE states.name = ?",
                {Purchases::kName});
        });
    }

    bool Contains(const std::string& orderId) {
        return !database_.Query("SELECT 1 FROM credited_orders WHERE id = ?", {orderId}).empty();
    }

    void Add(const std::string& orderId, int64_t usn) {
        database_.Execute("INSERT INTO credited_orders VALUES (?, ?)", {orderId, usn});
    }

private:
    Database& database_;
};

BigInteger Rated(const BigInteger& value, int percent) {
    return value * BigInteger(percent) / BigInteger(kPercent);
}

// Keeps four leading digits, as the amounts are shown.
BigInteger FourDigits(const BigInteger& value) {
    std::string digits = value.ToString();
    for (size_t i = 4; i < digits.size(); ++i) digits[i] = '0';
    return BigInteger::Parse(digits);
}

int TierPercent(Account& account) {
    const int tier = account.State<Profile>().tier;
    const TierRow* row =
        account.casino.tables.Find<TierRow>([tier](const TierRow& r) { return r.tier_level == tier; });
    return row ? row->_buyChips : kPercent;
}

BigInteger Deals(const BigInteger& value, const InAppRow& row) {
    BigInteger total = value * BigInteger(row.hotdeal);
    if (row.eventDeal >= 2) total *= BigInteger(row.eventDeal);
    return FourDigits(total);
}

void FillLoginOfPurchases(Account& account, CLLSLoginAck& reply) {
    const Purchases& purchases = account.State<Purchases>();
    reply.m_nTotalCashPoint = purchases.cashPoint;
    reply.m_nTotalUseCash = purchases.totalUseCash;
}

void FillOnceOnly(Account& account, CLLSGetOnlyOnePurchaseListAck& reply) {
    for (const std::string& product : account.State<Purchases>().onceOnly)
        reply.m_ProductIDList.push_back({product});
}

// Plays the store's server: takes the payment and signs the order, with a key that only the servers hold. A
// payment that comes with the key of one taken before is not taken again: its order is answered as it was.
WebReply TakePayment(Casino& casino, const WebRequest& request) {
    const auto order = Json::TryParse(request.body);
    if (!order || !(*order)["productId"].isString()) return {400, "No product"};
    const std::string device = (*order)["device"].isString() ? (*order)["device"].AsString() : "";
    const std::string key = (*order)["key"].isString() ? (*order)["key"].AsString() : "";
    StoreServer& server = casino.State<StoreServer>();
    if (!key.empty()) {
        if (auto earlier = server.Find(device, key)) return {200, std::move(*earlier), "application/json"};
    }
    const std::string orderId =
        fmt::format("GPA.{}.{}.{}", device.substr(0, 8), casino.now(), ++server.orderCount);
    const std::string json = Json::Object({{"orderId", orderId},
                                           {"productId", (*order)["productId"]},
                                           {"purchaseTime", int64_t{casino.now()} * 1000},
                                           {"purchaseState", 0}})
                                 .Dump();
    const Json payload = Json::Object({{"json", json}, {"signature", HmacSha256(casino.storeKey, json)}});
    const WebReply reply = WebReply::Of(Json::Object({{"orderId", orderId}, {"payload", payload}}));
    if (!key.empty()) server.Keep(device, key, reply.body);
    return reply;
}

// The order that a device's payment of this key made, as it was answered; not found when it took none. It
// charges nothing.
WebReply FindOrder(Casino& casino, const WebRequest& request) {
    const std::string key = request.Field("key");
    if (key.empty()) return {400, "No key"};
    const auto order = casino.State<StoreServer>().Find(request.Field("device"), key);
    if (!order) return WebReply::NotFound();
    return {200, *order, "application/json"};
}

// The items of a package for the account's gender, a set as its pieces; the account owns them from now on.
std::vector<int32_t> GrantItems(Account& account, const InAppRow& row) {
    std::vector<int32_t> granted;
    Avatar& avatar = account.State<Avatar>();
    const std::vector<std::string> genders = Split(row.packageitemindex, ',');
    if (avatar.gender < 0 || avatar.gender >= std::ssize(genders)) return granted;
    Tables& tables = account.casino.tables;
    for (const std::string& each : Split(genders[avatar.gender], '|')) {
        const int number = TryParseInt(Trim(each)).value_or(0);
        const ItemRow* item = ItemRow::Find(tables, number);
        if (!item) continue;
        if (item->category != kSetCategory) {
            granted.push_back(number);
            continue;
        }
        for (const ItemRow& piece : tables.Rows<ItemRow>()) {
            if (piece.setitemindex == number && piece.category != kSetCategory)
                granted.push_back(piece.itemIndex);
        }
    }
    for (const int32_t item : granted) {
        if (!avatar.Owns(item)) avatar.ownedItems.push_back(item);
    }
    return granted;
}

CLLSBuyItemAck Judge(Session& session, const CLLSBuyItemReq& request) {
    using enum CLLSBuyItemAck::ResultType;
    Account& account = session.account();
    const auto payload = Json::TryParse(request.m_szPurchaseSignature);
    if (!payload || !(*payload)["json"].isString() || !(*payload)["signature"].isString())
        return Refusal<CLLSBuyItemAck>(RET_BUY_ITEM_ACK_ERR_INVALID);
    const std::string& json = (*payload)["json"].AsString();
    if (!SameSecret(HmacSha256(session.casino.storeKey, json), (*payload)["signature"].AsString()))
        return Refusal<CLLSBuyItemAck>(RET_BUY_ITEM_ACK_ERR_INVALID);

    const Json order = Json::Parse(json);
    const std::string orderId = order["orderId"].isString() ? order["orderId"].AsString() : "";
    const std::string productId = order["productId"].isString() ? order["productId"].AsString() : "";
    const InAppRow* row =
        session.casino.tables.Find<InAppRow>([&](const InAppRow& r) { return r.productname == productId; });
    if (orderId.empty() || orderId != request.m_szDeveloperPayload || productId != request.m_szProductId ||
        !row)
        return Refusal<CLLSBuyItemAck>(RET_BUY_ITEM_ACK_ERR_INVALID);

    Purchases& purchases = account.State<Purchases>();
    CreditedOrders& credited = session.casino.State<CreditedOrders>();
    if (std::ranges::find(purchases.orders, orderId) != purchases.orders.end() || credited.Contains(orderId))
        return Refusal<CLLSBuyItemAck>(RET_BUY_ITEM_ACK_ERR_ALREADY_BUY_ITEM);
    if (!row->rePurchase && std::ranges::find(purchases.onceOnly, productId) != purchases.onceOnly.end())
        return Refusal<CLLSBuyItemAck>(RET_BUY_ITEM_ACK_ERR_CANNOT_BUY_ITEM_MORE);

    // A mega spin is played at the machine that sold it, and pays what it wins there. One that can no longer
    // be played, delivered again after a restart, is paid as its chips.
    bool isPlayed = false;
    if (productId.starts_with(kMegaSpin)) {
        const int select = TryParseInt(productId.substr(kMegaSpin.size())).value_or(0) - 1;
        isPlayed = StartMegaSpin(account, request.m_byGameNO, select);
        if (!isPlayed && request.m_byGameNO != 0)
            return Refusal<CLLSBuyItemAck>(RET_BUY_ITEM_ACK_ERR_INVALID);
    }
    // The event service pays what an event product brings, and only once it has been judged here.
    const bool isEvent = IsEventProduct(*row);
    const Credit credit = isPlayed || isEvent ? Credit{} : WorthOf(account, *row);
    // First, so that an order that cannot be recorded credits nothing.
    credited.Add(orderId, account.usn);
    purchases.orders.push_back(orderId);
    if (!row->rePurchase) purchases.onceOnly.push_back(productId);
    purchases.cashPoint += static_cast<int32_t>(std::lround(row->priceusd * 100));
    purchases.totalUseCash += static_cast<int32_t>(std::lround(row->priceusd));
    if (credit.chips > BigInteger(0)) account.Credit(Currency::Chips, credit.chips, "purchase " + orderId);
    if (credit.gems > 0) account.Credit(Currency::Gems, credit.gems, "purchase " + orderId);

    CLLSBuyItemAck reply;
    reply.m_iAddMoney = credit.chips.ToString();
    reply.m_iAddGem = credit.gems;
    reply.m_nTotalCashPoint = purchases.cashPoint;
    reply.m_cumulativePaymentBuffPercent = kPercent;
    reply.m_nTotalUseCash = purchases.totalUseCash;
    reply.m_itemList = GrantItems(account, *row);
    if (isEvent) OnEventProductPaid(account, *row);
    return reply;
}

const Handlers kPurchasesHandlers{
    Fills<CLLSLoginAck>(FillLoginOfPurchases),
    Fills<CLLSGetOnlyOnePurchaseListAck>(FillOnceOnly),
    OnWeb("/store/purchases", TakePayment),
    OnWeb("/store/orders", FindOrder),
    On<CLLSBuyItemReq>(Judge),
    Accepts<CLLSClientLogNt>(),
};

}  // namespace

Credit WorthOf(Account& account, const InAppRow& row) {
    if (row.rewaredType == kGemRows) return {0, Deals(row.basechips, row).ToInt64()};
    // The payment bonus stays at 100 percent here.
    return {Deals(Rated(row.basechips, TierPercent(account)), row), row.baseGem};
}

}  // namespace standin
