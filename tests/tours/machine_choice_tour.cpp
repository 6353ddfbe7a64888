#include "flow/content/patch_system.h"
#include "framework/utils/bets.h"
#include "framework/utils/texts.h"
#include "framework/utils/updates.h"
#include "lobby/scroll_slots.h"
#include "lobby/slot_play_counter.h"
#include "lobby/window_channel.h"
#include "model/channel_choice.h"
#include "model/db/account.h"
#include "model/db/login.h"
#include "model/db/table.h"
#include "model/tables/slot_records.h"
#include "net/lobby/session.h"
#include "net/lobby/slots.h"
#include "platform/core/text.h"
#include "platform/device/desktop/desktop_facebook.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_widget.h"
#include "support/blueprints.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

namespace {

using Locks = std::vector<bool>;

class MachineChoiceTour : public SlotTour {
protected:
    // Tells for each channel, from the lowest to the highest, whether the named lock is on show.
    // Position 0 is channel 1 of TapChannel, so {false, false, true, true} means that channels 3
    // and 4 are locked.
    static Locks Shown(std::string_view lock) {
        Locks shown;
        for (const char* channel : {"Standard", "HighLimit", "VIP", "VVIP"})
            shown.push_back(IsShown(Format("Bg/Channel/{0}/{1}", channel, lock)));
        return shown;
    }

    // Overwrites the levels in the client's loaded table, leaving the servers as they are. Grades
    // count from 1, so grade 2 takes levels[1]; a grade outside 1 to 4 makes at() throw. Call it
    // after the login and before opening the window that is to show the locks.
    static void RequireLevels(std::array<int, 4> levels) {
        for (const auto& row : DB::Table().gameLockTableTemp.items())
            row->unlockLevel = levels.at(row->grade - 1);
    }

    void OpenTournament() {
        Tap("WINDOW_Lobby/.../Slot_Tournament");
        Wait(1.5);
    }

    // Waits until the window is gone, so that the next OpenTournament shows locks worked out anew
    // and not those of the window still closing.
    void CloseTournament() {
        Tap("WINDOW_TChannel/.../BtnClose");
        WaitUntilGone("WINDOW_TChannel");
    }
};

TEST_F(MachineChoiceTour, AMachineIsDownloadedOnceWithItsProgress) {
    LoginAs(Veteran());
    EXPECT_EQ(servers.CountWeb("slot/troy"), 0) << "the lobby's own patch leaves the machines out";
    EXPECT_FALSE(IsShown(ScrollToMachine(SLOT_GAME_ID::NALIAS_WHEEL) + "/BtnDownload")) << "it is built in";
    const std::string cell = ScrollToMachine(SLOT_GAME_ID{5});
    Wait(1);
    Shot("lobby_machines");

    Tap(cell);
    WaitUntilShown(cell + "/Download");
    // A second tap during the download must neither start another, as the single atlas request
    // below confirms, nor open the channels when it ends.
    Tap(cell);
    Wait(0.4);
    Shot("lobby_machine_download");
    EXPECT_FALSE(IsShown(cell + "/BtnDownload"));
    EXPECT_TRUE(TextOf(cell + "/Download/Label").ends_with("%"));
    WaitUntilGone(cell + "/Download");
    EXPECT_FALSE(IsShown(cell + "/BtnDownload"));
    EXPECT_FALSE(IsShown("WINDOW_Channel"));
    EXPECT_EQ(servers.CountWeb("slot/troy/atlas"), 1);

    // Scrolling to a machine far down the list moves its beginning out of view, where the favorite
    // card lies.
    ScrollToMachine(SLOT_GAME_ID{21});
    Shot("lobby_machines_end");
    EXPECT_FALSE(IsShown("WINDOW_SLOTS/.../Favorite")) << "what lies far off screen is hidden";
}

// Treasure of Zeus is new and sells mega spins: its two badges stand one under the other in the tile's top
// corner, above the temple and the eagle of its picture, where the mega spins' badge covered the temple.
TEST_F(MachineChoiceTour, ATilesBadgesStackInItsTopCornerAboveItsPicture) {
    // The upright rectangle around the widget in world space. A missing node or widget gives an
    // empty one, which the assertions catch before any comparison is made with it.
    const auto Drawn = [](const Handle<Node>& node) {
        const auto widget = node ? node->GetComponent<UxWidget>() : nullptr;
        return widget ? UxMath::Enclose(widget->localRect(), node->localToWorld()) : Rect{};
    };
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    Wait(1);
    Shot("lobby_machine_badges");
    const Rect tile = Drawn(FindShown(cell));
    ASSERT_FALSE(tile.isEmpty());
    // The lesser emoji of a tile's picture reach up to 43% of its height below its top.
    const float picturesTop = tile.max.y - 0.43f * tile.height();
    Rect above{};
    for (const char* name : {"NewSlotsPromo", "MegaSpin"}) {
        const Rect badge = Drawn(FindShown(cell + "/" + name));
        ASSERT_FALSE(badge.isEmpty()) << name;
        EXPECT_GT(badge.min.y, picturesTop) << name;
        // Skipped for the first badge, which has none above it. The second may reach up to the
        // first one's lower edge, with 0.01 left for rounding.
        if (!above.isEmpty()) EXPECT_LE(badge.max.y, above.min.y + 0.01f) << name;
        above = badge;
    }
}

// The recommended machine leads the list and has its own card further on: a download begun on either shows
// on both, and ends on both.
TEST_F(MachineChoiceTour, EachCardOfAMachineShowsTheOneDownload) {
    LoginAs(Veteran());
    const Ref<SlotButtonInfo> machine = SlotPlayCounter::GetServerRecommendedSlot();
    // The test needs a machine that is really downloaded, and a second pack, since its name is
    // read next.
    ASSERT_TRUE(machine && !machine->builtIn && machine->contentPackNames.size() >= 2);
    const std::string atlas = machine->contentPackNames[1];
    // Holds the download open long enough to scroll to the other card and tap it while it still
    // runs.
    servers.NextWeb(atlas).Delay(15);
    Tap("WINDOW_Lobby/.../BtnSlot");
    Tap("WINDOW_SLOTS/.../New");
    WaitUntilShown("WINDOW_SLOTS/.../New/Download");

    const std::string cell = ScrollToMachine(SLOT_GAME_ID{machine->slotNumber});
    EXPECT_TRUE(IsShown(cell + "/Download")) << "the card further on shows the same download";
    EXPECT_FALSE(IsShown(cell + "/BtnDownload"));
    Tap(cell);
    Wait(0.3);
    EXPECT_TRUE(IsShown(cell + "/Download")) << "a tap on it meanwhile leaves it showing the download";
    EXPECT_FALSE(IsShown(cell + "/BtnDownload"));
    WaitUntilGone(cell + "/Download", kLoadingLimit);
    EXPECT_FALSE(IsShown(cell + "/BtnDownload"));
    // One request for the atlas, although both cards were tapped.
    EXPECT_EQ(servers.CountWeb(atlas), 1);
    Tap(cell);
    WaitUntilShown("WINDOW_Channel");
}

TEST_F(MachineChoiceTour, AFailedDownloadCanBeTriedAgain) {
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(SLOT_GAME_ID{5});
    // Fails each request for these packs, not just the next, so the servers must be told to behave
    // again before the second attempt. The download button's return is what offers that attempt.
    servers.EveryWeb("slot/troy").FailWithStatus(500);
    Tap(cell);
    WaitUntilShown(cell + "/Download");
    WaitUntilShown(cell + "/BtnDownload", kLoadingLimit);
    servers.BehaveAgain();
    EnterMachine(SLOT_GAME_ID{5});
}

TEST_F(MachineChoiceTour, BaccaratIsDownloadedBeforeItsChannelsOpen) {
    LoginAs(Veteran());
    Tap("WINDOW_Lobby/.../Baccarat");
    WaitUntilShown("Baccarat/Download");
    WaitUntilGone("Baccarat/Download", kLoadingLimit);
    EXPECT_FALSE(IsShown("WINDOW_Channel"));
    // The packs are there now, so this second tap opens the channels that the first did not.
    Tap("WINDOW_Lobby/.../Baccarat");
    EXPECT_EQ(TextOf("WINDOW_Channel/.../LabelBacarrat"), "Baccarat");
}

// The downloads go on while the player logs out in the settings and in again with Facebook, and hold their
// packs themselves: the lobby that started them gives back what it held once it has loaded again.
TEST_F(MachineChoiceTour, DownloadsStartedBeforeALogoutEndAfterIt) {
    // Must be the same id that the desktop's Facebook signs in with, or the later sign-in would
    // meet a different account. It is made a veteran, so that no newcomer's steps stand in the
    // way.
    standin::Account& facebook = servers.casino().accounts.FindOrCreate(
        {standin::Credential::Kind::Facebook, DesktopFacebook::Instance().userId});
    Veteran().ApplyTo(facebook);
    servers.casino().accounts.Save();
    LoginAs(Veteran());
    // Both downloads are slowed so that they are still running when the player logs out.
    servers.NextWeb("patch/baccarat").Delay(8);
    servers.NextWeb("slot/troy").Delay(8);
    Tap("WINDOW_Lobby/.../Baccarat");
    WaitUntilShown("Baccarat/Download");
    const std::string cell = ScrollToMachine(SLOT_GAME_ID{5});
    Tap(cell);
    WaitUntilShown(cell + "/Download");

    SignInWithFacebookFromTheSettings();
    EXPECT_EQ(DB::Login().platformType.value(), 1);

    // Asks the patch system itself, because the lobby card that showed this download went with the
    // first login.
    WaitFor(
        "the baccarat packs",
        [] { return PatchSystem::IsPatched(Utils::makeBaccaratInfo()->contentPackNames); }, kLoadingLimit);
    EnterBaccaratLobby();
    LeaveBaccarat();
    WaitUntilGone(ScrollToMachine(SLOT_GAME_ID{5}) + "/Download", kLoadingLimit);
    EnterMachine(SLOT_GAME_ID{5});
    Spin();
    WaitUntilIdle();
}

TEST_F(MachineChoiceTour, LevelLocksKeepThePlayerOut) {
    LoginAs(Veteran().AtLevel(20).WithChips(900'000'000));
    RequireLevels({1, 20, 50, 100});
    ChooseMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    Wait(1.5);
    Shot("lobby_channels");
    // At level 20 the channels for levels 1 and 20 are open: reaching the level exactly is enough.
    // Those for 50 and 100 are locked.
    EXPECT_EQ(Shown("IcoLock"), (Locks{false, false, true, true}));
    EXPECT_EQ(TextOf("Bg/Channel/VVIP/IcoLock"), "REQUIRES LEVEL 100");
    EXPECT_FALSE(IsShown("Bg/Channel/VIP/VLight"));

    TapChannel(3);
    Wait(1);
    // A tap on a locked channel must not even send a request to enter.
    EXPECT_EQ(servers.Count<CLLSQuickEnterGameServerReq>(), 0);
    TapChannel(2);
    WaitForMachine();
    EXPECT_EQ(ChannelChoice::ClickChannel, 2);
    EXPECT_GE(Bet(), 10'000'000);
}

TEST_F(MachineChoiceTour, ATournamentTurnsAwayTheRichAndHoldsThoseWhoHaveJoined) {
    LoginAs(Veteran().AtLevel(20).WithChips(100'000'000'000));
    OpenTournament();
    Shot("lobby_tournament_channels");
    // With 100,000,000,000 chips the player is too rich for the two lower channels.
    EXPECT_EQ(Shown("EnterLock"), (Locks{true, true, false, false}));
    CloseTournament();

    RequireLevels({1, 20, 50, 100});
    OpenTournament();
    // At level 20 the second channel is now the highest one open to the player, so wealth no
    // longer shuts it, while the first stays shut.
    EXPECT_EQ(Shown("EnterLock"), (Locks{true, false, false, false})) << "the highest unlocked channel stays";
    CloseTournament();

    CLLSSlotTournamentUserInfoAck joined;
    // Takes the number from the client's latest request, so that the answer speaks of the
    // tournament being asked about.
    joined.m_nGameNo = servers.Received<CLLSSlotTournamentUserInfoReq>().back().m_nGameNo;
    joined.m_byGameGrade = 3;
    servers.Next<CLLSSlotTournamentUserInfoReq>().Answer(joined);
    OpenTournament();
    // Having joined in the third channel, the player is held to it: the others are locked, and the
    // third opens although it asks for level 50 and the player has 20.
    EXPECT_EQ(Shown("EnterLock"), (Locks{true, true, false, true}));
    EXPECT_EQ(Shown("IcoLock"), (Locks{true, true, false, true}));

    // Left unanswered, the entry goes no further than its request, which is all that is checked
    // here.
    servers.Next<CLLSQuickEnterGameServerReq>().Ignore();
    TapChannel(3);
    WaitFor("the entry", [&] { return servers.Count<CLLSQuickEnterGameServerReq>() == 1; });
}

TEST_F(MachineChoiceTour, PooledRowsLeadWithTheFeaturedMachines) {
    // One level short of the 50 that the tournament row asks for below.
    LoginAs(Veteran().AtLevel(49));
    const auto gui = GUIController::instance();
    const auto window = gui->RegistWindow2<WINDOWBase>(FixtureBlueprint(R"(
        <Window name="Rows">
          <Hotspot name="Row{i}" repeat="0..13" columns="7" at="-540 100" step="180 -200" size="170 170">
            <Sprite name="IMG" size="170 170"/>
            <Node name="{part}" repeat="Blank, BtnDownload" as="part"/>
            <Node name="Download"><Sprite name="Graph"/><Label name="Label"/></Node>
          </Hotspot>
        </Window>)")
                                                           ->Instantiate(),
                                                       WINDOW_KEY::dummy);
    gui->OpenWindow(WINDOW_KEY::dummy);
    // Nine machines fill rows 4 to 12 after the four leading rows, which leaves row 13 blank. The
    // list is cut before the rows read it.
    DB::Table().slotButtonInfos.list()->resize(9);
    // Each child of the window takes the row index of its own position, so the name RowN and the
    // index N agree in the checks below.
    for (int index = 0; index < 14; ++index) {
        const auto row = window->node()->Child(index)->AddComponent<Scroll_Slots>();
        row->Init(index);
        row->OnUpdateData();
        EXPECT_EQ(row->IsInData(14), false);
    }
    EXPECT_FALSE(IsShown("Rows/Row1"));
    EXPECT_TRUE(IsShown("Rows/Row13/Blank"));
    EXPECT_FALSE(IsShown("Rows/Row5/BtnDownload")) << "a view without a channel offers none";

    Tap("Rows/Row3");
    EXPECT_EQ(BoxText(), "Tournaments are open from level 50.");
    Tap(kBoxRight);
    Tap("Rows/Row4");
    EXPECT_EQ(TextOf("WINDOW_Channel/.../LabelSlot"), "Pumpkin Farm") << "the first machine of the table";
}

}  // namespace
