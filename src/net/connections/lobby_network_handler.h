#pragma once

#include "net/connections/network_handler.h"

class ServerConnection;

// Answers the lobby server's keep-alive, and takes the messages that matter whichever screen is open.
class LobbyNetworkHandler : public NetworkHandler {
public:
    void Register(ServerConnection& server);

    void OnConnection() override;
    void OnDisconnection(bool bForceDisconnect) override;
    void OnConnectFailed() override;

private:
    static void RegisterClanEvents(ServerConnection& server);
    static void RegisterTournamentEvents(ServerConnection& server);
    static void RegisterLateRewardEvents(ServerConnection& server);
    static void RegisterLateSettlementEvents(ServerConnection& server);
};
