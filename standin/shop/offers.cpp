#include "net/lobby/session.h"
#include "net/lobby/store.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

// The client multiplies every package by this.
void FillLogin(Account&, CLLSLoginAck& reply) {
    reply.m_cumulativePaymentBuffPercent = 100;
}

CLLSUserOfferInfoAck ShowOffer(Session&, const CLLSUserOfferInfoReq& request) {
    auto reply = Refusal<CLLSUserOfferInfoAck>(CLLSUserOfferInfoAck::ResultType::RET_NONE);
    reply.m_bOfferType = request.m_bOfferType;
    return reply;
}

WebReply ListEventShop(Casino&, const WebRequest&) {
    return WebReply::Success(Json::Object({{"EventShop", Json::Array()}}));
}

const Handlers kHandlers{
    Fills<CLLSLoginAck>(FillLogin),
    On<CLLSUserOfferInfoReq>(ShowOffer),
    On<CLLSGetOnlyOnePurchaseListReq>(DescribeAccount<CLLSGetOnlyOnePurchaseListAck>),
    On<CLLSLimitTimeItemListReq>(DescribeAccount<CLLSLimitTimeItemListAck>),
    OnWeb("/WebLobby/v100/Service/EventShopList", ListEventShop),
};

}  // namespace

}  // namespace standin
