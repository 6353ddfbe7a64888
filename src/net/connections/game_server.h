#pragma once

#include "net/connections/network_base.h"

class GameNetworkHandler;

// The connection to the server of the room that the player is in.
class GameServer : public NetworkBase<GameServer, GameNetworkHandler> {
public:
    // Before every Connect. Registers the standing handlers afresh, over any others of their types.
    void Initialize(std::string host, int port);

    // Set when this connection or the lobby's has closed. Whoever wants to wait for that clears it first.
    bool Disconnected_Finish = false;

protected:
    void OnDisconnected() override;
};

namespace GameServerUtil {

// Sends the request and waits until the reply has been read into `reply`. It also ends, with the reply
// untouched, when the send is refused, the connection closes or 30 seconds pass: ask reply->answered().
Routine Send_Routine(Ref<QZPacketBase> request, Ref<QZPacketBase> reply);

}  // namespace GameServerUtil
