#include "net/lobby/session.h"
#include "net/lobby/store.h"
#include "platform/core/date_time.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr int kSalesAtOnce = 2;

// A span of whole days, in UTC, as the tables write them.
struct Days {
    int32_t start = 0;
    int32_t end = 0;  // the end of the last day

    static Days Of(const std::string& first, const std::string& last) {
        return {static_cast<int32_t>(DateTime::Parse(first).unixSeconds()),
                static_cast<int32_t>(DateTime::Parse(last).AddDays(1).unixSeconds())};
    }
    bool Holds(int32_t time) const { return start <= time && time < end; }
};

struct SaleRow {
    static constexpr std::string_view kTable = "EventShop";
    std::string first;
    std::string last;
    std::string ImgLink;
    std::string AddOnImgLink;
    std::string ProductId1;
    std::string ProductId2;
    std::string AddOnProductId;
    JSON_FIELDS(first, last, ImgLink, AddOnImgLink, ProductId1, ProductId2, AddOnProductId)
};

struct LimitTimeRow {
    static constexpr std::string_view kTable = "LimitTimeSale";
    std::string productname;
    std::string first;
    std::string last;
    JSON_FIELDS(productname, first, last)
};

// The client multiplies every package by this.
void FillLoginOfOffers(Account&, CLLSLoginAck& reply) {
    reply.m_cumulativePaymentBuffPercent = 100;
}

CLLSUserOfferInfoAck ShowOffer(Session&, const CLLSUserOfferInfoReq& request) {
    auto reply = Refusal<CLLSUserOfferInfoAck>(CLLSUserOfferInfoAck::ResultType::RET_NONE);
    reply.m_bOfferType = request.m_bOfferType;
    return reply;
}

// The first sales whose days hold today, as many as the service runs at once. Each has an add-on, shown below
// the sale in the lobby.
WebReply ListEventShop(Casino& casino, const WebRequest&) {
    const std::string pictures = casino.addresses.webUrl() + "/web/";
    Json sales = Json::Array();
    int running = 0;
    for (const SaleRow& row : casino.tables.Rows<SaleRow>()) {
        const Days days = Days::Of(row.first, row.last);
        if (!days.Holds(casino.now())) continue;
        if (++running > kSalesAtOnce) break;
        sales.Add(Json::Object({{"ImgLink", pictures + row.ImgLink + ".png"},
                                {"StartDate", days.start},
                                {"EndDate", days.end},
                                {"ProductId1", row.ProductId1},
                                {"ProductId2", row.ProductId2},
                                {"AddOn", row.AddOnProductId.empty() ? 0 : 1},
                                {"AddOnDate", days.end},
                                {"AddOnImgLink", pictures + row.AddOnImgLink + ".png"},
                                {"AddOnProductId", row.AddOnProductId}}));
    }
    return WebReply::Success(Json::Object({{"EventShop", sales}}));
}

// Every sale of the table, also one that is over or yet to come: the client decides what is on.
void FillLimitTimeSales(Account& account, CLLSLimitTimeItemListAck& reply) {
    for (const LimitTimeRow& row : account.casino.tables.Rows<LimitTimeRow>()) {
        const Days days = Days::Of(row.first, row.last);
        reply.m_LimitTimeItemList.push_back({row.productname, days.start, days.end});
    }
}

const Handlers kOffersHandlers{
    Fills<CLLSLoginAck>(FillLoginOfOffers),
    Fills<CLLSLimitTimeItemListAck>(FillLimitTimeSales),
    On<CLLSUserOfferInfoReq>(ShowOffer),
    On<CLLSGetOnlyOnePurchaseListReq>(DescribeAccount<CLLSGetOnlyOnePurchaseListAck>),
    On<CLLSLimitTimeItemListReq>(DescribeAccount<CLLSLimitTimeItemListAck>),
    OnWeb("/WebLobby/v100/Service/EventShopList", ListEventShop),
};

}  // namespace

}  // namespace standin
