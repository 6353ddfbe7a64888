#include "net/connections/game_server.h"

#include "flow/access/game_access_control.h"
#include "net/connections/game_network_handler.h"

void GameServer::Initialize(std::string host, int port) {
    const auto handler = New<GameNetworkHandler>();
    handler->Register(*this);
    ServerConnection::Initialize(handler, "Game", std::move(host), port);
}

void GameServer::OnDisconnected() {
    const bool hasAttemptFailed = state() == State::TryConnect;
    NetworkBase::OnDisconnected();
    // The room entry that began the attempt ends as if the login had been refused.
    if (hasAttemptFailed) GameAccessControl::instance()->OnGameServerUnreachable();
}
