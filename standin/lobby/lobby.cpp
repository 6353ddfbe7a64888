/*
 * Answers the client's question of how many users are in the lobby, counting the casino's bots as
 * users.
 */
#include "net/lobby/session.h"
#include "standin/account/bots.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

CLLSGetLobbyUserCountAck CountUsers(Session& session) {
    // A connection that has not logged in yet is left out, as it has no account.
    const auto players = std::ranges::count_if(session.casino.Sessions(Server::Lobby), &Session::isLoggedIn);
    CLLSGetLobbyUserCountAck reply;
    reply.m_iLobbyUserCount = players + Bots(session.casino).size();
    return reply;
}

const Handlers kLobbyHandlers{
    On<CLLSGetLobbyUserCountReq>(CountUsers),
};

}  // namespace

}  // namespace standin
