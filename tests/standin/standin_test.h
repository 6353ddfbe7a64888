#pragma once

#include <gtest/gtest.h>

#include "net/game/session.h"
#include "platform/core/calendar.h"
#include "platform/io/http.h"
#include "support/frames.h"
#include "support/incidents.h"
#include "support/servers/test_servers.h"
#include "support/servers/wire_client.h"
#include "support/temp_folder.h"

class StandinTest : public testing::Test {
protected:
    // Logged in to both servers.
    struct Visitor {
        // The members are set up in the order they are declared below, and each step needs the one
        // before: the lobby connection gives the login, whose number and key then open the game
        // server.
        Visitor(TestServers& servers, const std::string& device)
            : lobby(servers.casino(), Server::Lobby),
              login(lobby.LogIn(device)),
              game(servers.casino(), Server::Game) {
            EXPECT_EQ(Code(game.Ask<CLGSLoginAck>(CLGSLoginReq(login.m_usn, login.m_szEncryptKey))), 0);
        }

        WireClient lobby;
        CLLSLoginAck login;
        WireClient game;
    };

    static void SetUpTestSuite() { Calendar::Pin(DateTime(2026, 3, 10, 12, 0, 0)); }

    // Takes any reply that has an m_Result and turns it into a plain number, which the tests
    // compare and gtest can print.
    static int Code(const auto& reply) { return static_cast<int>(reply.m_Result); }

    WireClient Connect(Server server = Server::Lobby) { return WireClient(servers.casino(), server); }

    // Sends the request to the casino's web address and runs the servers until it is done. Running
    // out of time only marks the test as failed, so the caller still gets the request and may find
    // it unfinished. An empty body differs from none.
    Ref<HttpRequest> Fetch(const std::string& path, std::optional<std::string> body = {}) {
        const auto request = Http::Send({.url = servers.casino().addresses.webUrl() + path, .body = body});
        EXPECT_TRUE(RunUntil([&] { return request->isDone(); }, 40));
        return request;
    }

    // Declared before the servers so that it exists when they open their data in it and is removed
    // only after they are gone.
    TempFolder folder;
    TestServers servers{folder.path()};
};
