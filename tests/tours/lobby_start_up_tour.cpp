#include "flow/shell/main_scene.h"
#include "framework/utils/texts.h"
#include "lobby/pending_purchases.h"
#include "lobby/window_channel.h"
#include "lobby/window_lobby.h"
#include "model/channel_choice.h"
#include "model/db/account.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/db/server.h"
#include "model/define/notice_enums.h"
#include "model/game_config.h"
#include "model/web_records.h"
#include "net/game/rooms.h"
#include "net/lobby/inbox.h"
#include "net/lobby/session.h"
#include "net/records/slot_records.h"
#include "platform/assets/image.h"
#include "platform/core/text.h"
#include "platform/device/desktop/desktop_notifications.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/blueprint.h"
#include "standin/slot/tournament_prize.h"
#include "support/blueprints.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

namespace {

using Utils::GetTableText;

class LobbyStartUpTour : public SlotTour {
protected:
    void SetUp() override {
        LoginAs(Veteran());
        servers.EveryWeb("picture.png").Answer(std::string(AsText(Image(4, 4).EncodePng())));
        servers.EveryWeb("lost.png").FailWithStatus(404);
    }

    static void ShowLobby() { WINDOW_LOBBY::Find()->ShowLobby(); }
    static bool IsOpen(WINDOW_KEY key) {
        return static_cast<bool>(GUIController::instance()->GetWindow(key));
    }
    static std::string Url(std::string_view file) {
        return Format("{0}/{1}", GameConfig::instance().hosts.live.packs, file);
    }

    // Plain windows under the event windows' keys. The lobby still asks for each as its own class, which
    // is a fault that the chain survives: the plain window opens in its place.
    static void StandIn(std::initializer_list<WINDOW_KEY> keys) {
        ExpectFault("was asked for as");
        const auto blueprint = FixtureBlueprint(R"(<Window name="Plain"/>)");
        for (const WINDOW_KEY key : keys)
            GUIController::instance()->RegistWindow2<WINDOWBase>(blueprint->Instantiate(), key);
    }

    void WaitUntilOpen(WINDOW_KEY key) {
        WaitFor(EnumName(key), [key] { return IsOpen(key); });
    }

    void WaitForTouch() {
        WaitFor("touch", [] { return MainScene::instance()->isTouchable(); }, kLoadingLimit);
    }

    void Confirm(const std::string& text) {
        Wait(0.5);
        EXPECT_EQ(Replace(BoxText(), "\n", " "), text);
        Tap(kBoxRight);
    }
};

TEST_F(LobbyStartUpTour, ExplanationsFollowOneAnother) {
    EXPECT_EQ(StoredSettings::GetString("PUSH_START"), "636276384000000000");
    EXPECT_EQ(std::ranges::count(DesktopNotifications::Instance().pending(), int(PUSH_ID::DAILYBONUS),
                                 &LocalNotification::id),
              1);

    DB::Blackjack().isForceKickedOut.set_value(2);
    DB::Server().isCLGSEnterRoomAckFailed.set_value(true);
    DB::Server().CLGSEnterRoomAckResult.set_value(20);
    ShowLobby();
    Confirm(GetTableText("KICKOUT_ABNORMAL_TERMINATION"));
    Confirm(GetTableText("AlARM_SYSTEM_MAINTENANCE"));
    WaitUntilGone(kBox);

    ChannelChoice::s_CURRENT_TOURNAMENT_GAME_CHANNEL = 2;
    WINDOW_Channel::SetCurrentTournamentGame(1, 2, 2, true);
    DB::Server().isCLGSEnterRoomAckFailed.set_value(true);
    DB::Server().CLGSEnterRoomAckResult.set_value(9);
    ShowLobby();
    Confirm(Format(GetTableText("TOURNAMENT_ENTER_LOCK_MSG"), GetTableText("GAME_CHANNEL_2")));
    WaitForTouch();
}

TEST_F(LobbyStartUpTour, ADirectEntryIsUsedUpWhetherOrNotItIsMade) {
    GameSection& game = DB::Game();
    const auto aim = [&] {
        game.directGameEnterGameType.set_value(3);
        game.directGameEnterGameID.set_value(2);
        game.directGameEnterGameChannel.set_value(1);
    };
    aim();
    game.directGameEnterAutoDownLoad.set_value(true);
    ShowLobby();
    ShowLobby();
    Wait(1);
    EXPECT_EQ(servers.Count<CLLSQuickEnterGameServerReq>(), 0);

    aim();
    ShowLobby();
    WaitForMachine();
    EXPECT_EQ(game.directGameEnterGameType.value(), -1);
}

TEST_F(LobbyStartUpTour, ATournamentPrizeIsCreditedOnce) {
    servers.player().State<standin::TournamentPrize>().chips = 5'000'000;
    const auto result = New<SLOT_TOURNAMENT_RESULT_INFO>();
    result->m_nRankNo = 3;
    result->m_iRewardMoney = "5000000";
    DB::Account().lastTournamentRewardInfo.set_value(result);
    ShowLobby();
    EXPECT_TRUE(Contains(BoxText(), "5,000,000"));
    Tap(kBoxRight);
    ShowLobby();
    Wait(1);
    EXPECT_FALSE(IsShown(kBox));
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(LobbyStartUpTour, NoticesComeOneAtATimeAndALostPictureFreesTouch) {
    auto& notices = DB::Account().listNoticeInfo;
    for (const char* type : {"gift", "link"}) {
        notices.push_back(New<Web_NoticeList_JsonWebData>());
        notices.back()->Type = type;
        notices.back()->Image = Url("picture.png");
    }
    const auto showNext = [&] {
        ShowLobby();
        WaitForTouch();
        GUIController::instance()->CloseWindow(WINDOW_KEY::tempplate);
        Wait(1);
    };
    showNext();
    EXPECT_EQ(notices.size(), 1);
    EXPECT_EQ(servers.Count<CLLSGetInboxReq>(), 2) << "a gift comes by mail";
    showNext();
    EXPECT_EQ(notices.size(), 1) << "a link stays until it has been read three times";
    ShowLobby();
    EXPECT_TRUE(MainScene::instance()->isTouchable()) << "it rests";

    notices.front()->Type = "normal";
    notices.front()->Image = Url("lost.png");
    ShowLobby();
    EXPECT_FALSE(MainScene::instance()->isTouchable());
    WaitForTouch();
}

// The machines' list comes over the lobby at once: the second tap of a double tap on its button was meant for
// the button, not for the tournament's machine that the list puts there.
TEST_F(LobbyStartUpTour, ADoubleTapOnTheMachinesButtonOpensNoMachine) {
    WaitForTouch();
    const Vector2 machines = PointOf("WINDOW_Lobby/Games/Slot/BtnSlot");
    TapAt(machines);
    Wait(0.1);
    TapAt(machines);
    Wait(1);
    EXPECT_TRUE(IsShown("WINDOW_SLOTS/Scroll View"));
    EXPECT_FALSE(IsOpen(WINDOW_KEY::tchannel));
    // A tap there of its own opens the tournament's rooms.
    TapAt(machines);
    WaitUntilOpen(WINDOW_KEY::tchannel);
}

// Nor was the second tap of a double tap on a machine meant for the room that its channels put there.
TEST_F(LobbyStartUpTour, ADoubleTapOnAMachineChoosesNoRoom) {
    const std::string cell = ScrollToMachine(SLOT_GAME_ID::NALIAS_WHEEL);
    if (IsShown(cell + "/BtnDownload")) {
        Tap(cell);
        WaitUntilGone(cell + "/Download", kLoadingLimit);
    }
    const Vector2 machine = PointOf(cell);
    TapAt(machine);
    Wait(0.1);
    TapAt(machine);
    Wait(1);
    EXPECT_TRUE(IsOpen(WINDOW_KEY::channel));
    EXPECT_EQ(servers.Count<QuickEnterGameRoomReq>(), 0);
    // A tap there of its own chooses the room under it.
    TapAt(machine);
    WaitForMachine();
}

// The second tap of a double tap on a notice's cross was meant for the notice, not for the machine under it.
TEST_F(LobbyStartUpTour, ADoubleTapOnANoticesCrossOpensNothingBelow) {
    Tap("WINDOW_Lobby/Games/Slot/BtnSlot");
    WaitUntilShown("WINDOW_SLOTS/Scroll View");
    auto& notices = DB::Account().listNoticeInfo;
    Vector2 cross;
    for (const double gap : {0.0, 0.1, 0.2, 0.3}) {
        notices.push_back(New<Web_NoticeList_JsonWebData>());
        notices.back()->Type = "normal";
        notices.back()->Image = Url("picture.png");
        ShowLobby();
        WaitForTouch();
        cross = PointOf("WINDOW_Template/.../BtnClose");
        TapAt(cross);
        Wait(gap);
        TapAt(cross);
        Wait(1);
        EXPECT_FALSE(IsOpen(WINDOW_KEY::tempplate));
        EXPECT_EQ(servers.CountWeb("slot/pumpkinfarm"), 0) << gap;
    }
    // A tap there of its own reaches the machine, which begins to download.
    TapAt(cross);
    Wait(1);
    EXPECT_GT(servers.CountWeb("slot/pumpkinfarm"), 0);
}

// Nor does the second tap of a double tap on a message box's button, here over the baccarat table's download.
TEST_F(LobbyStartUpTour, ADoubleTapOnAMessageBoxsButtonPressesNothingBelow) {
    WaitForTouch();
    MainScene::instance()->ShowMessageBox("Hello");
    const Vector2 ok = PointOf(kBoxRight);
    TapAt(ok);
    Wait(0.1);
    TapAt(ok);
    Wait(1);
    EXPECT_FALSE(IsShown(kBox));
    EXPECT_EQ(servers.CountWeb("baccarat"), 0);
    TapAt(ok);
    Wait(1);
    EXPECT_GT(servers.CountWeb("baccarat"), 0);
}

// The lobby goes on as the gifts' box is answered, and what it has to say next is not put away with that box.
TEST_F(LobbyStartUpTour, TheWordThatFollowsTheStarFriendsGiftsStays) {
    WaitForTouch();
    const auto gifts = New<std::vector<Ref<CHARACTER_INFO>>>();
    gifts->push_back(New<CHARACTER_INFO>());
    DB::Account().starFriendGiftInfos.Set(gifts, false);
    ShowLobby();
    Tap("WINDOW_SFriends/.../BtnGiftAll");
    EXPECT_EQ(BoxText(), GetTableText("GIFT_ALL_STAR_FRIEND_RESULT_POPUP"));
    // As a table that sent the player back to the lobby leaves it.
    DB::Blackjack().isForceKickedOut.set_value(2);
    Tap(kBoxRight);
    Confirm(GetTableText("KICKOUT_ABNORMAL_TERMINATION"));
    WaitUntilGone(kBox);
    WaitForTouch();
}

TEST_F(LobbyStartUpTour, WebEventsChainIntoTheSales) {
    using enum WINDOW_KEY;
    StandIn({attendance, evt_relay, lottery});
    for (const char* type : {"Attendance", "Relay", "Lottery"}) {
        DB::Account().web_evnet_data.push_back(New<Web_Event_Data>());
        DB::Account().web_evnet_data.back()->event_type = type;
    }
    for (const char* second : {"", "gems_1", "unknown"}) {
        const auto sale = New<EVENT_SHOP_INFO>();
        sale->ProductId1 = "chips_1";
        sale->ProductId2 = second;
        sale->AddOnImgLink = Url("picture.png");
        DB::Account().eventPayList.Add(sale);
    }
    WINDOW_LOBBY::is_refresh_event = true;
    WaitUntilShown("LobbyBanner/Mega");

    ShowLobby();
    for (const WINDOW_KEY key : {attendance, evt_relay, lottery}) {
        EXPECT_TRUE(GUIController::instance()->CloseWindow(key)) << EnumName(key);
        WINDOW_LOBBY::Find()->EndEvent();
    }
    WaitUntilOpen(event_3_addon);
    WINDOW_LOBBY::Find()->ShowNextEventPopUp(event_3_addon);
    WaitUntilOpen(event_2_addon);
    WINDOW_LOBBY::Find()->ShowNextEventPopUp(event_2_addon);
    EXPECT_FALSE(IsOpen(event_2_addon));
    WaitForTouch();
}

TEST_F(LobbyStartUpTour, PurchasesOfAnEarlierRunComeFirst) {
    struct OnePurchase final : PendingPurchases {
        bool Check() const override { return waits; }
        std::optional<std::string> Process() override {
            waits = false;
            return R"({"TransactionID": "T-17"})";
        }
        void LobbySendServer(const std::string& id) override { unconfirmed = id; }
        bool isProcessing() const override { return !unconfirmed.empty(); }

        bool waits = true;
        std::string unconfirmed;
    };
    const auto store = std::make_shared<OnePurchase>();
    PendingPurchases::Replace(store);
    DB::Blackjack().isForceKickedOut.set_value(1);
    ShowLobby();
    Wait(3);
    EXPECT_EQ(store->unconfirmed, "T-17");
    EXPECT_FALSE(IsShown(kBox) || MainScene::instance()->isTouchable());

    store->unconfirmed.clear();
    Confirm(GetTableText("KICKOUT_TEXT"));
}

}  // namespace
