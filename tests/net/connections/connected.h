#pragma once

#include <gmock/gmock.h>

#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "net/game/session.h"
#include "platform/scene/world.h"
#include "support/scripted_network.h"
#include "support/ui_tour.h"

// In the lobby scene, connected to a lobby server that the test plays.
class Connected : public UiTour {
protected:
    Connected() {
        World::set_activeScene("LobbyScene");
        lobbyLine = Open(*lobby);
    }

    std::shared_ptr<ScriptedNetwork::Line> Open(auto& server) {
        server.Initialize("server", 1);
        server.Connect();
        RunFrames();
        return network.lines.back();
    }

    // Past the login that follows every connection to a game server.
    std::shared_ptr<ScriptedNetwork::Line> OpenGame() {
        const auto line = Open(*game);
        line->Push(CLGSLoginAck());
        RunFrames();
        line->TakeSent();
        return line;
    }

    void Receive(const QZPacketBase& message) {
        lobbyLine->Push(message);
        RunFrames();
    }

    ScriptedNetwork& network = ScriptedNetwork::Install();
    Handle<LobbyServer> lobby = LobbyServer::instance();
    Handle<GameServer> game = GameServer::instance();
    std::shared_ptr<ScriptedNetwork::Line> lobbyLine;
};
