#pragma once

#include "net/connections/network_handler.h"

class ServerConnection;

// Answers the game server's keep-alive and ping, and takes the messages that belong to no one window.
class GameNetworkHandler : public NetworkHandler {
public:
    void Register(ServerConnection& server);

    void OnConnection() override;
    void OnDisconnection(bool bForceDisconnect) override;
    void OnConnectFailed() override;
};
