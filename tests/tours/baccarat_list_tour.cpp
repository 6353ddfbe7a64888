#include "flow/content/content_pack_manager.h"
#include "framework/jobs/job.h"
#include "lobby/window_baccarat.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "net/connections/game_server.h"
#include "net/connections/store_in_model.h"
#include "net/game/baccarat.h"
#include "net/game/rooms.h"
#include "net/lobby/session.h"
#include "support/room_tour.h"
#include "tables/baccarat/baccarat_tutorial.h"
#include "ui/components/endless_wrap_contents.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

// Answers that the tutorial stands at its section scroll, whatever step it is really at, so the
// tutorial test need not play its way there.
class GuidedList final : public WINDOW_Baccarat {
    bool IsTutorialAtSectionScroll() const override { return true; }
};

// Does what the list needs of its scene. A slot room supplies the connection to the game server.
class BaccaratListTour : public RoomTour {
protected:
    BaccaratListTour() {
        LoginAs(Veteran());
        EnterMachine(2);
        StoreInModel(*GameServer::instance(), DB::Packet().baccaratSectionInfo);
        for (const char* pack : {"patch/baccarat/window_section", "patch/baccarat/window_baccarat"}) {
            // Each pack is waited for before the next, and both before RegistWindow, which names
            // the first of them.
            const Ref<Job> loading = Job::Make(ContentPackManager::LoadContentPackAsync(pack));
            WaitFor(pack, [&] { return !loading->isRunning(); });
        }
        list = GUIController::instance()->RegistWindow<GuidedList>(
            "patch/baccarat/window_section", "WINDOW_Baccarat", WINDOW_KEY::lobby_baccarat_ui);
    }

    void LoadAndOpen() {
        // The callback runs again on later refreshes, so answers goes on counting. Call this once
        // per test: the wait expects the count to go from 0 to 1.
        list->RequestSectionInfo({NoOwner, [this] { ++answers; }});
        WaitFor("the callback", [&] { return answers == 1; });
        GUIController::instance()->OpenWindow(list->key());
        Wait(0.5);
    }

    void Swipe(float by) {
        Drag("WINDOW_Baccarat/Bg_tile", {by, 0}, 0.6);
        Wait(1.5);
    }

    Handle<Node> Sections() { return list->node()->Get("Scroll View/Sections"); }
    std::string Centered() { return Sections()->GetComponent<EndlessWrapContents>()->GetCenterItem()->name; }
    // Counts requests as they reach the server, including those it is told to ignore or refuse.
    int Requests() { return servers.Count<GetBaccaratRoomListReq>(); }

    Handle<WINDOW_Baccarat> list;
    int answers = 0;
};

TEST_F(BaccaratListTour, RoomsWrapAndAreRefreshedWhileShown) {
    LoadAndOpen();
    EXPECT_EQ(servers.Received<GetBaccaratRoomListReq>().at(0).m_byGameGrade, 2);
    EXPECT_TRUE(IsShown("WINDOW_Baccarat/.../Label_HighLimit") && !IsShown("WINDOW_Baccarat/.../Label_VIP"));
    // A copy, so that the first list can still be compared after a refresh has replaced the one in
    // the model.
    const auto rooms = DB::Packet().baccaratRoomList.value()->m_RoomList;
    // Three rooms a channel, numbered from three times the channel below.
    ASSERT_EQ(Sections()->childCount(), 3);
    // For channel 2 the numbers are 3, 4 and 5.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rooms.at(i).m_sRoomNo, 3 * (2 - 1) + i);
    EXPECT_EQ(list->history().at(2).at(2), rooms.at(2).m_ScoreBoardList.at(2).m_ScoreInfo);
    Shot("baccarat_rooms");
    EXPECT_NEAR(Sections()->Get("Section_0")->position().x, 0, 0.01);
    // Dragging right from Section_0 brings the last section to the middle, which shows the wrap.
    Swipe(200);
    EXPECT_EQ(Centered(), "Section_2");

    // The refresh brings two rooms, the first without boards. Three sections stay, and both the
    // emptied room and the missing third must end with blank boards rather than keep their old
    // ones.
    servers.Edit<GetBaccaratRoomListAck>([](auto& reply) {
        reply.m_RoomList.resize(2);
        reply.m_RoomList[0].m_ScoreBoardList.clear();
    });
    // The two waits bracket the refresh: still one request after the first, the second one
    // answered after the other.
    Wait(11.5);
    EXPECT_EQ(Requests(), 1);
    Wait(1.5);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(Sections()->childCount(), 3);
    EXPECT_EQ(list->history().at(0), WINDOW_Baccarat::Boards());
    EXPECT_EQ(list->history().at(1).at(0), rooms.at(1).m_ScoreBoardList.at(0).m_ScoreInfo);
    EXPECT_EQ(list->history().at(2), WINDOW_Baccarat::Boards());

    GUIController::instance()->CloseWindow(list->key());
    // Longer than a refresh takes to come round, yet the closed window sends nothing.
    Wait(16);
    EXPECT_EQ(Requests(), 2);
    servers.Next<GetBaccaratRoomListReq>().Ignore();
    GUIController::instance()->OpenWindow(list->key());
    Wait(32);
    EXPECT_EQ(Requests(), 3) << "a request that is pending is not repeated";
}

TEST_F(BaccaratListTour, ARefusedFirstListEndsTheLoadingAndEntersNoRoom) {
    SubjectValue<bool>& entersAtOnce = DB::Game().isBaccaratTutorialEndAutoEnterTable;
    // Left unanswered, an enter request is still counted but does not take the player out of the
    // list.
    servers.Every<CLGSEnterRoombyRoomNoReq>().Ignore();
    servers.Next<GetBaccaratRoomListReq>().Refuse<GetBaccaratRoomListAck>(1);
    entersAtOnce.set_value(true);
    LoadAndOpen();
    EXPECT_EQ(Sections()->childCount(), 0);
    EXPECT_FALSE(entersAtOnce.value());
    EXPECT_EQ(servers.Count<CLGSEnterRoombyRoomNoReq>(), 0);

    // The refusal cleared the flag, so it is set again; the next refresh succeeds and enters the
    // first room listed.
    entersAtOnce.set_value(true);
    Wait(15);
    EXPECT_EQ(Sections()->childCount(), 3);
    EXPECT_EQ(servers.Received<CLGSEnterRoombyRoomNoReq>().at(0).m_sRoomNo,
              DB::Packet().baccaratRoomList.value()->m_RoomList.at(0).m_sRoomNo);
}

TEST_F(BaccaratListTour, TheTutorialAsksNoServerAndScrollsOneWayOnly) {
    // Both values must be in place before the list is asked for, since it is then filled without a
    // request.
    DB::Game().isTutorialEnter.set_value(true);
    DB::Packet().cllsLoginAck.value()->m_byBaccaratTutorialCompletedStage = 1;
    LoadAndOpen();
    EXPECT_EQ(Sections()->childCount(), 3);
    Swipe(400);
    EXPECT_EQ(Centered(), "Section_0");
    EXPECT_FALSE(SystemUIManager::instance()->isActiveSelf);
    // The tutorial's room in the middle: the tutorial goes on, to a step that takes touches again.
    Swipe(-300);
    EXPECT_EQ(Centered(), "Section_1");
    EXPECT_EQ(BaccaratTutorial::instance()->curState(), BaccaratTutorial::State::SectionSelectMsg);
    EXPECT_FALSE(SystemUIManager::instance()->isActiveSelf);
    Wait(15);
    EXPECT_EQ(Requests(), 0);
}

}  // namespace
