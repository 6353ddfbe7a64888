/*
 * Sends lobby messages and dropped connections to a bare shell and checks which message box the
 * player gets, or that none appears. Every test starts logged in, as the fixture's constructor
 * receives a login reply. Boxes are compared by their text key and then confirmed, which clears
 * the way for the next one.
 */
#include "framework/utils/texts.h"
#include "model/db/game.h"
#include "net/connections/connected.h"
#include "net/lobby/clan.h"
#include "net/lobby/clan_members.h"
#include "net/lobby/session.h"
#include "net/lobby/slots.h"
#include "platform/scene/blueprint.h"
#include "support/blueprints.h"
#include "support/shell.h"

namespace {

class LobbyNoticesTour : public Connected {
protected:
    LobbyNoticesTour() { Receive(CLLSLoginAck()); }

    // The tests ask only whether a window is open under its key, so an empty one stands in for the
    // real layout.
    void OpenWindow(WINDOW_KEY key) {
        gui->RegistWindow2<WINDOWBase>(FixtureBlueprint(R"(<Window name="Plain"/>)")->Instantiate(), key);
        gui->OpenWindow(key);
    }

    void ExpectBoxAndConfirm(std::string_view key) {
        EXPECT_EQ(MessageBoxText(), Utils::GetTableText(key));
        // Gives the box half a second before its button is tapped.
        Wait(0.5);
        Tap("MessageBox/.../ButtonRight");
    }

    // Built before the constructor's body runs, so the shell is there when the login reply
    // arrives.
    Handle<MainScene> shell = MakeBareShell();
};

TEST_F(LobbyNoticesTour, OnlyAnUnforcedLossOfTheLobbyOffersAReload) {
    // A forced disconnect leaves no box. Below, the line is opened again and hung up from the
    // other end, which does bring one.
    lobby->Disconnect(true);
    Wait(1);
    EXPECT_EQ(MessageBoxText(), "");

    Open(*lobby)->HangUp();
    Wait(1);
    ExpectBoxAndConfirm("NETWORK_FAIL");
}

TEST_F(LobbyNoticesTour, ARoomWithoutItsServerOffersAReloadAfterThreeUndisturbedSeconds) {
    World::set_activeScene("GameLobbyScene");
    // During the tutorial the missing server is not counted: four seconds pass, more than the
    // three allowed.
    DB::Game().isTutorialEnter.set_value(true);
    Wait(4);
    const auto line = Open(*game);
    DB::Game().isTutorialEnter.set_value(false);
    Wait(4);

    line->HangUp();
    Wait(2.9);
    // Another box starts the count again: 2.9 seconds before it and 2.9 after bring no notice, and
    // only 0.2 more, 3.1 in one stretch, do.
    shell->ShowMessageBox("Something else");
    Wait(4);
    shell->HideMessageBox();
    Wait(2.9);
    EXPECT_EQ(MessageBoxText(), "");
    Wait(0.2);
    ExpectBoxAndConfirm("NETWORK_FAIL");
}

TEST_F(LobbyNoticesTour, ALoginElsewhereShowsItsOwnBoxAndNoReload) {
    CLLSLoginAck ack;
    ack.m_Result = CLLSLoginAck::ResultType::RET_CLLS_LOGIN_ACK_ERR_DUPLE_ANOTHER_USER;
    Receive(ack);
    Wait(1);
    Shot("signed_in_elsewhere");
    ExpectBoxAndConfirm("DEVICE_CONNECT_ERR");
    Wait(1);
    EXPECT_TRUE(lobby->IsDisconnected());
    EXPECT_EQ(MainScene::NETWORK_DISCONNECT_STATE, 1);
    // The disconnection was explained already, so no second box offers a reload.
    EXPECT_EQ(MessageBoxText(), "");
}

TEST_F(LobbyNoticesTour, ANewTournamentClosesTheChannelPicker) {
    // With the picker closed, the same message shows nothing.
    Receive(CLLSSlotTournamentIndexUpdateBR());
    EXPECT_EQ(MessageBoxText(), "");

    OpenWindow(WINDOW_KEY::channel);
    Receive(CLLSSlotTournamentIndexUpdateBR());
    EXPECT_FALSE(gui->GetWindow(WINDOW_KEY::channel));
    ExpectBoxAndConfirm("NEW_TOURNAMENT_UPDATE");
}

TEST_F(LobbyNoticesTour, ClanRefusalsRolesAndExpulsionAreExplained) {
    CLLSGuildExpellAck expel;
    expel.m_Result = 3;
    Receive(expel);
    EXPECT_EQ(MessageBoxText(), "Invalid Error : (Code : 3)");

    OpenWindow(WINDOW_KEY::clan_main);
    OpenWindow(WINDOW_KEY::clan_member_list);
    // A result other than 0 is a refusal with its own text. With 0 the role picks it: 2 for a
    // takeover, 1 for a promotion, 0 for a dismissal.
    const struct {
        uint16_t result;
        uint8_t role;
        const char* text;
    } cases[] = {{3, 0, "GUILD_CO_MASTER_MAX"},
                 {2, 0, "CLAN_MSG_NO_LONGER_MEMBER"},
                 {0, 2, "GUILD_MEMBER_TAKEOVER_SUCCESS_1"},
                 {0, 1, "GUILD_MEMBER_PROMOTE_SUCCESS_1"},
                 {0, 0, "GUILD_MEMBER_DISMISS_SUCCESS_1"}};
    for (const auto& change : cases) {
        CLLSGuildJobUpdateAck ack;
        ack.m_Result = change.result;
        ack.m_byJob = change.role;
        Receive(ack);
        ExpectBoxAndConfirm(change.text);
    }

    CLLSGuildIdUpdateAck expelled;
    expelled.m_UpdateType = 1;
    Receive(expelled);
    ExpectBoxAndConfirm("GUILD_MEMBER_EXPELL_SUCCESS_1");
    // Both clan windows opened above are gone once the player has been expelled.
    EXPECT_EQ(gui->OpenWindowCount(), 0);
}

}  // namespace
