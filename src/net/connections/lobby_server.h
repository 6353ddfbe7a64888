#pragma once

#include "framework/jobs/job.h"
#include "net/connections/network_base.h"

class LobbyNetworkHandler;

// The connection to the lobby server. It also offers a reload when a room has lost its game server.
class LobbyServer : public NetworkBase<LobbyServer, LobbyNetworkHandler> {
public:
    // Before every Connect. Registers the standing handlers afresh, over any others of their types.
    void Initialize(std::string host, int port);

    void SendKeepAliveAck();

    void OnAppQuit() override;
    void OnTeardown() override;
    // In the lobby or a room, with nothing on its way back to the intro, the connection is lost for good
    // without the player having heard of it: the reload is offered, as for a connection that drops.
    void OnSendWithoutConnection() override;

protected:
    void onUpdate() override;

private:
    float disconnectedTime_ = 0;
    Ref<Job> reloadOffer_;
};

namespace LobbyServerUtil {

// Sends the request and waits until the reply has been read into `reply`. It also ends, with the reply
// untouched, when the send is refused, the connection closes or 30 seconds pass: ask reply->answered().
Routine Send_Routine(Ref<QZPacketBase> request, Ref<QZPacketBase> reply);

}  // namespace LobbyServerUtil
