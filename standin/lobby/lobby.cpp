#include "net/lobby/session.h"
#include "standin/account/bots.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

CLLSGetLobbyUserCountAck CountUsers(Session& session) {
    const auto players = std::ranges::count_if(session.casino.Sessions(Server::Lobby), &Session::isLoggedIn);
    CLLSGetLobbyUserCountAck reply;
    reply.m_iLobbyUserCount = players + Bots(session.casino).size();
    return reply;
}

WebReply ListNotices(Casino&, const WebRequest&) {
    return WebReply::Success(Json::Object({{"Notices", Json::Array()}}));
}

const Handlers kHandlers{
    On<CLLSGetLobbyUserCountReq>(CountUsers),
    OnWeb("/WebLobby/v100/Service/NoticeList", ListNotices),
};

}  // namespace

}  // namespace standin
