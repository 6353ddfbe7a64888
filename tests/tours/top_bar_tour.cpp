#include "framework/utc_timer.h"
#include "framework/utils/time_text.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "net/game/rooms.h"
#include "net/lobby/friends.h"
#include "net/lobby/session.h"
#include "platform/core/clock.h"
#include "platform/device/desktop/desktop_notifications.h"
#include "standin/account/profile.h"
#include "standin/account/tutorials.h"
#include "standin/lobby/notices.h"
#include "support/slot_tour.h"
#include "support/tables.h"
#include "support/ui_tour.h"

namespace {

constexpr std::string_view kCompBubble = "WINDOW_UI/Vorins/Bubble";
constexpr std::string_view kTopBarMascot = "WINDOW_UI/Nalia";
// One badge node serves two causes: it carries IcoChip for the free bonus and IcoJem for the daily
// gem at place 2. Seeing the badge alone does not tell which cause lit it, so tests that care look
// at the icon as well.
constexpr std::string_view kTopBarBadge = "WINDOW_UI/.../Chip_Notice";

class TopBarTour : public GameTour {
protected:
    static Handle<WINDOW_TopBar> Bar() { return WINDOW_TopBar::Find(); }
    // Due times such as freeStoreBonusNextTime are written relative to this clock. The experience
    // boost is the exception below: its expiry is written from Utils::GetUnixTime().
    static int Now() { return UTCTimer::instance().serverTime(); }
};

TEST_F(TopBarTour, ShowsTheAccountAndWhatChangesIt) {
    LoginAs(Veteran().AtLevel(128).WithChips(12'345'678'901).WithGems(250).WithComps(0));
    DeclineSocialInvitation();
    EXPECT_EQ(TextOf("WINDOW_UI/Chip/Label"), "12,345,678,901");
    EXPECT_EQ(TextOf("WINDOW_UI/.../Label_Level"), "128");
    EXPECT_FALSE(IsShown("WINDOW_UI/Btn_Lobby"));

    Bar()->addGem(50);
    // Counted right before the comps arrive, so that the one extra reminder can only come from
    // AddComp. The player starts with no comps, and the first ones schedule it.
    const size_t reminders = DesktopNotifications::Instance().pending().size();
    Bar()->AddComp(1'234'567);
    EXPECT_EQ(DesktopNotifications::Instance().pending().size(), reminders + 1);
    Wait(2);
    EXPECT_EQ(TextOf("WINDOW_UI/Gem/Label"), "300");
    EXPECT_EQ(DB::Account().gem.value(), 300);
    EXPECT_EQ(TextOf("WINDOW_UI/Vorins/Label"), "1.23M");

    Tap("WINDOW_UI/Vorins");
    // The bubble cuts the figure to three decimals rather than rounding it: 1,234,567 is 1.234567M
    // and shows as 1.234M, where rounding would give 1.235M. The label on the bar keeps two
    // decimals.
    EXPECT_EQ(TextOf("WINDOW_UI/Vorins/Bubble/Label2"), "1.234M");
    Wait(0.5);
    Shot("top_bar_comps");
    // The bubble goes in two ways, and both are covered: by itself within five seconds here, and
    // at once after a tap elsewhere below.
    WaitUntilGone(kCompBubble, 5);
    Tap("WINDOW_UI/Vorins");
    TapAt({920, 716});
    EXPECT_FALSE(IsShown(kCompBubble));

    Bar()->SetTouchEnable(false);
    EXPECT_FALSE(CanTap("WINDOW_UI/Vorins"));
    Bar()->SetTouchEnable(true);
    EXPECT_TRUE(CanTap("WINDOW_UI/Vorins"));
}

TEST_F(TopBarTour, BadgesFollowTheFreeBonusTheDailyGemAndTheBoost) {
    // Twenty digits exceed what a 64-bit integer holds, so the balance is parsed from text.
    LoginAs(Veteran().WithComps(0).WithChips(BigInteger::Parse("98765432109876543210")));
    DB::Account().isDailyGemReward.set_value(false);
    Bar()->CheckDailyGem();
    DB::Account().freeStoreBonusNextTime.set_value(Now() + 3);
    // The boost must outlast the wait for the bonus and still have less than ten seconds left when
    // its label is read. The bonus falls due after about 3 of the 10 seconds, which leaves about
    // 7, so the label begins with 00:00:0.
    DB::Packet().cllsLoginAck.value()->m_iBoostExp = Utils::GetUnixTime() + 10;
    WaitUntilGone(kTopBarBadge, 2);
    WaitUntilShown("WINDOW_UI/.../Chip_Notice/IcoChip", 6);
    EXPECT_TRUE(TextOf("WINDOW_UI/Level/DoubleEX/Label").starts_with("00:00:0"));
    Bar()->LobbyButton_Enable(true);
    Shot("top_bar_badges");
    WaitUntilGone("WINDOW_UI/Level/DoubleEX", 8);

    // The gem takes the badge over, whatever the bonus does.
    DB::Account().isDailyGemReward.set_value(true);
    // The place decides which button carries the gem's mark: 2 puts it on the chip badge, and 3,
    // further down, moves it to Gem_Notice and leaves the chip badge dark.
    DB::Account().dailyGemRewardIndex.set_value(2);
    DB::Account().freeStoreBonusNextTime.set_value(Now() + 1000);
    Bar()->CheckDailyGem();
    // Gives the running bar time to put the coin back if it were going to; the check would prove
    // little straight after the call.
    Wait(3);
    EXPECT_TRUE(IsShown("WINDOW_UI/.../Chip_Notice/IcoJem"));
    EXPECT_FALSE(IsShown("WINDOW_UI/.../Chip_Notice/IcoChip"));

    DB::Account().dailyGemRewardIndex.set_value(3);
    Bar()->CheckDailyGem();
    EXPECT_TRUE(IsShown("WINDOW_UI/.../Gem_Notice"));
    EXPECT_FALSE(IsShown(kTopBarBadge));
}

// A badge pulses on the corner of its own button and never over the icon beside it: the free bonus's coin and
// its sparkle beside the gem, the daily gem's marks beside the tier's shield and the level's star.
TEST_F(TopBarTour, ItsBadgesPulseOnTheirOwnButtonsClearOfTheIconsBeside) {
    LoginAs(Veteran().WithComps(0));
    // Watches the parts for sixty frames and names the first pair caught overlapping, so a failure
    // says which picture lies over which. A single look would not do, because a pulsing badge
    // changes its area from frame to frame. Hidden pictures are passed over, which lets a caller
    // list badges that are not lit at the moment.
    const auto overlapOf = [&](std::string_view shown, std::initializer_list<std::string_view> parts,
                               std::initializer_list<std::string_view> besides) -> std::string {
        // Without this wait the frames could run out before the badge appears, and the check would
        // pass having compared nothing.
        WaitUntilShown(shown, 6);
        for (int frame = 0; frame < 60; ++frame, Wait(Clock::kFrameSeconds))
            for (const std::string_view part : parts)
                for (const std::string_view beside : besides)
                    if (IsShown(part) && IsShown(beside) &&
                        !AreaOf(part).Intersection(AreaOf(beside)).isEmpty())
                        return Format("{0} over {1}", part, beside);
        return "";
    };

    DB::Account().isDailyGemReward.set_value(false);
    Bar()->CheckDailyGem();
    DB::Account().freeStoreBonusNextTime.set_value(Now() + 1);
    EXPECT_EQ(overlapOf("WINDOW_UI/.../Chip_Notice/IcoChip",
                        {"WINDOW_UI/.../Chip_Notice", "WINDOW_UI/.../Chip_Notice/IcoChip/Effect"},
                        {"WINDOW_UI/Gem/Ico"}),
              "");

    DB::Account().isDailyGemReward.set_value(true);
    // Moves the free bonus far off, so that its coin does not light the chip badge while the gem's
    // marks are measured.
    DB::Account().freeStoreBonusNextTime.set_value(Now() + 1000);
    for (const int place : {1, 2, 3}) {
        DB::Account().dailyGemRewardIndex.set_value(place);
        Bar()->CheckDailyGem();
        // The animation group may still be shown from the previous place, so waiting for it alone
        // would not prove that the mark has moved.
        Wait(0.1);
        EXPECT_EQ(
            overlapOf("WINDOW_UI/Animation/Group",
                      {"WINDOW_UI/.../VIP_Notice", "WINDOW_UI/.../Chip_Notice", "WINDOW_UI/.../Gem_Notice"},
                      {"WINDOW_UI/Gem/Ico", "WINDOW_UI/Gem/VIP/.../TierIcon/Bg",
                       "WINDOW_UI/Gem/VIP/.../TierIcon/Blank", "WINDOW_UI/Gem/VIP_Blank/IcoTier",
                       "WINDOW_UI/Level/Level"}),
            "")
            << "the daily gem's mark at " << place;
    }
}

TEST_F(TopBarTour, TheMascotMentionsCompsThreeTimesADayAndNotTooOften) {
    LoginAs(Veteran().WithComps(5000));
    // Reopens the bar as if the mascot had last spoken the given number of seconds ago, and tells
    // whether it speaks now. The values are written before Open() so that the new window starts
    // from them.
    const auto reopen = [&](int secondsSinceLast) {
        DB::Account().isDailyGemReward.set_value(false);
        DB::Account().SetReserveRewardTime.set_value(Now() - secondsSinceLast);
        GUIController::instance()->CloseWindow(WINDOW_KEY::topbar);
        WINDOW_TopBar::Open();
        Wait(1.5);
        return IsShown(kTopBarMascot);
    };
    // The pause between two mentions is 1800 seconds: 1700 is refused here, and exactly 1800 is
    // enough below.
    EXPECT_FALSE(reopen(1700));
    WINDOW_TopBar::SetReserveRewardShowCount(0);

    // Each reopening writes the time afresh, so the pause is satisfied in all four calls and only
    // the count of three can refuse the last one.
    EXPECT_TRUE(reopen(1800));
    Shot("top_bar_mascot");
    WaitUntilGone(kTopBarMascot, 15);
    EXPECT_TRUE(reopen(1800));
    TapAt({640, 716});
    EXPECT_FALSE(IsShown(kTopBarMascot));
    EXPECT_TRUE(reopen(1800));
    EXPECT_FALSE(reopen(1800));
}

TEST_F(TopBarTour, TheMascotsBubbleGivesWayToANotice) {
    LoginAs(Veteran().WithComps(5000));
    WINDOW_TopBar::SetReserveRewardShowCount(0);
    DB::Account().myfriendInfo.SetAt(9001, New<FRIEND_INFO>());
    // Unlike the helper in the previous test, this one returns without waiting, because the
    // callers look for the mascot at different moments.
    const auto reopen = [&] {
        DB::Account().isDailyGemReward.set_value(false);
        DB::Account().SetReserveRewardTime.set_value(Now() - 1800);
        GUIController::instance()->CloseWindow(WINDOW_KEY::topbar);
        WINDOW_TopBar::Open();
    };
    // The friend with this number was put into the account's list above, before the login state
    // arrives. Returns once the notice's text is on screen.
    const auto friendLogsIn = [&] {
        CLLSFriendLoginStateUpdateNt login;
        login.m_iFriendUsn = 9001;
        login.m_byLoginState = 1;
        servers.Push(login);
        WaitUntilShown("WINDOW_UI/PopOpen/.../Label2");
    };

    reopen();
    WaitUntilShown(kTopBarMascot, 3);
    friendLogsIn();
    EXPECT_FALSE(IsShown(kTopBarMascot));

    reopen();
    // In the previous test the mascot is up 1.5 seconds after reopening, so its absence after the
    // same time shows that the notice holds it back. Its arrival once the notice has gone shows
    // that it was delayed and not dropped.
    Wait(1.5);
    EXPECT_FALSE(IsShown(kTopBarMascot));
    Shot("top_bar_notice_without_mascot");
    WaitUntilGone("WINDOW_UI/PopOpen/TopCenterAnchor", 8);
    WaitUntilShown(kTopBarMascot, 3);
}

// The mascot's word on the comps and the comps' own bubble stand in one place: the word waits for the bubble.
TEST_F(TopBarTour, TheMascotsBubbleWaitsForTheCompsBubble) {
    LoginAs(Veteran().WithComps(5000));
    WINDOW_TopBar::SetReserveRewardShowCount(0);
    DB::Account().myfriendInfo.SetAt(9001, New<FRIEND_INFO>());
    DB::Account().isDailyGemReward.set_value(false);
    DB::Account().SetReserveRewardTime.set_value(Now() - 1800);
    GUIController::instance()->CloseWindow(WINDOW_KEY::topbar);
    WINDOW_TopBar::Open();
    CLLSFriendLoginStateUpdateNt login;
    login.m_iFriendUsn = 9001;
    login.m_byLoginState = 1;
    servers.Push(login);
    WaitUntilShown("WINDOW_UI/PopOpen/.../Label2");

    // Tapped as the notice is about to go, the comps' bubble outlasts it.
    Wait(4);
    Tap("WINDOW_UI/Vorins");
    // Has to stop the test: with no bubble the loop below would end at once and count zero frames
    // together, which looks like success.
    ASSERT_TRUE(IsShown(kCompBubble));
    int together = 0;
    // Counts the frames in which both are shown. The loop ends with the bubble, and the limit of
    // 360 frames keeps a bubble that stays from holding the test forever.
    for (int frame = 0; frame < 6 * 60 && IsShown(kCompBubble); ++frame, Wait(Clock::kFrameSeconds))
        together += IsShown(kTopBarMascot);
    EXPECT_EQ(together, 0);
    WaitUntilShown(kTopBarMascot, 3);
}

TEST_F(TopBarTour, TheVipCornerIsBlankUntilThereIsATier) {
    LoginAs(Veteran().WithComps(0));
    Wait(2);
    DB::Account().tierlevel.set_value(0);
    DB::Lobby().itemBuyTutoStage.set_value(ITEM_BUY_TUTO_TYPE::NONE);
    int done = 0;
    // With tier 0 there is nothing to wait for and the callback has run by the time the call
    // returns. With tier 8 the count is still 1 after the call and reaches 2 only when the blank
    // corner has gone, so callers must not rely on either timing.
    Bar()->UPDATE_ICOTIER({NoOwner, [&] { ++done; }});
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(IsShown("WINDOW_UI/Gem/VIP"));
    Shot("top_bar_no_tier");

    DB::Account().tierlevel.set_value(8);
    Bar()->UPDATE_ICOTIER({NoOwner, [&] { ++done; }});
    EXPECT_EQ(done, 1);
    WaitUntilGone("WINDOW_UI/Gem/VIP_Blank", 2);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(TextOf("WINDOW_UI/Gem/VIP/IcoTier/.../Label_Level"), "G-3");
    EXPECT_TRUE(IsShown("WINDOW_UI/Gem/VIP/BtnVIP/DS"));
    Tap("WINDOW_UI/Gem/VIP/BtnVIP");
    Wait(1);
    EXPECT_TRUE(IsInLobby());
}

// Before the silver tier's lesson the mall is shut: both its buttons show their lock, and a tap leads
// nowhere.
TEST_F(TopBarTour, TheMallButtonsShowTheirLockToANewPlayer) {
    LoginAs(Veteran()
                .With<standin::Profile>([](standin::Profile& profile) {
                    profile.level = 12;
                    profile.tier = 0;
                })
                .With<standin::Tutorials>([](auto& stages) {
                    stages.levelItem = 10;
                    stages.silverTier = 0;
                }));
    // The second of the two mall buttons stands in the lobby window, outside the bar; the first is
    // the bar's blank tier corner.
    constexpr std::string_view kLobbyMall = "WINDOW_Lobby/.../Character/BtnMall";
    WaitUntilShown("WINDOW_UI/Gem/VIP_Blank/IcoTier/Lock");
    Wait(1);
    Shot("vip_mall_locked");
    EXPECT_TRUE(IsShown(fmt::format("{}/DS/Lock", kLobbyMall)));
    EXPECT_FALSE(IsShown("WINDOW_UI/Gem/VIP"));
    Tap(kLobbyMall);
    Wait(1);
    EXPECT_TRUE(IsInLobby());
}

TEST_F(TopBarTour, TheTutorialsPointAtTheCompsAndAtTheMallButton) {
    LoginAs(Veteran().WithComps(0));
    Wait(2);
    Bar()->VorinEffect(nullptr);
    Wait(0.5);
    // The effect hides the comps display for a moment and brings it back, so both the absence and
    // the return are checked.
    EXPECT_FALSE(IsShown("WINDOW_UI/Vorins"));
    Shot("top_bar_comp_tutorial");
    WaitUntilShown("WINDOW_UI/Vorins", 2);
    EXPECT_FALSE(GUIController::instance()->GetWindow(WINDOW_KEY::tooltip));
    GUIController::instance()->CloseWindow(WINDOW_KEY::nalia);

    DB::Account().tierlevel.set_value(0);
    // The stage and the tier are set before UPDATE_ICOTIER, so that the corner is laid out for
    // them before the tutorial points at it.
    DB::Lobby().itemBuyTutoStage.set_value(ITEM_BUY_TUTO_TYPE::TUTO_TOUCH_BUTTON_VIP);
    Bar()->UPDATE_ICOTIER();
    int done = 0;
    Bar()->ItemBuyTutorialGoVipMall({NoOwner, [&] { ++done; }});
    Wait(1);
    Shot("top_bar_mall_tutorial");
    // The tap goes to the button in the tooltip window, not to the one on the bar. It runs the
    // callback once and moves the stage on from TUTO_TOUCH_BUTTON_VIP to TUTO_NALIA_GEM.
    Tap("WINDOW_ToolTip/.../1_CopyBtn");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(DB::Lobby().itemBuyTutoStage.value(), ITEM_BUY_TUTO_TYPE::TUTO_NALIA_GEM);
}

TEST_F(TopBarTour, InTheLobbyItsButtonOnlyTellsTheWindows) {
    LoginAs(Veteran());
    int presses = 0;
    WINDOW_TopBar::onClickLobby().Add(NoOwner, [&] { ++presses; });
    // The lobby button is hidden while the player is in the lobby, as the first test checks, so it
    // has to be enabled before it can be tapped.
    Bar()->LobbyButton_Enable(true);
    Tap("WINDOW_UI/Btn_Lobby");
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(Bar()->IsLeaveRoomReserve());
}

using TopBarInRoomTour = SlotTour;

TEST_F(TopBarInRoomTour, AFriendCanBeInvitedAndTheFreeBonusIsPointedOut) {
    LoginAs(Veteran());
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    Node::Create("JackPot", WaitUntilShown("WINDOW_GAMEUI"));
    DB::Account().isDailyGemReward.set_value(false);
    WINDOW_TopBar::Find()->CheckDailyGem();
    DB::Account().freeStoreBonusNextTime.set_value(UTCTimer::instance().serverTime() + 3);
    WaitUntilShown(kTopBarMascot, 5);
    EXPECT_TRUE(IsShown(kTopBarBadge));
    Wait(0.5);
    Shot("top_bar_free_bonus");

    CLLSFriendLoginStateUpdateNt login;
    login.m_iFriendUsn = 9001;
    login.m_byLoginState = 1;
    // The list is keyed by the same number that the login message carries, and the entry is there
    // before the message is pushed.
    DB::Account().myfriendInfo.SetAt(login.m_iFriendUsn, New<FRIEND_INFO>());
    servers.Push(login);
    WaitUntilShown("WINDOW_UI/.../BtnInvite");
    EXPECT_FALSE(IsShown(kTopBarMascot));
    Tap("WINDOW_UI/.../BtnInvite");
    // The pushed message says that the friend has logged in, yet the answer to the invitation says
    // otherwise, and the box shows the answer. The request itself names just the friend from the
    // notice.
    EXPECT_EQ(BoxText(), "Your friend is not online right now.");
    EXPECT_EQ(servers.Received<CLGSUserInviteReq>().at(0).m_UserList, std::vector<int64_t>{9001});
}

// Back from a room, the lobby's notice of the day and the mascot's word on the comps come at once: the bubble
// waits until the notice that lies over the bar has gone.
TEST_F(TopBarInRoomTour, TheMascotsBubbleWaitsForTheLobbysNotice) {
    constexpr std::string_view kNotice = "WINDOW_Template";
    LoginAs(Veteran().WithComps(5000).With<standin::NoticeBoard>(
        [](auto& board) { board = {.isPosted = true, .isGiftClaimed = true}; }));
    // The notice also comes up at login; it is closed here so that the one seen later belongs to
    // the return from the machine.
    Tap("WINDOW_Template/.../BtnOK");
    WaitUntilGone(kNotice);
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    // A last mention at time zero lies far more than 1800 seconds back, so together with the
    // cleared count only the notice can hold the mascot up.
    DB::Account().SetReserveRewardTime.set_value(0);
    WINDOW_TopBar::SetReserveRewardShowCount(0);
    LeaveMachine();

    WaitUntilShown(kNotice);
    int together = 0;
    for (int frame = 0; frame < 3 * 60; ++frame, Wait(Clock::kFrameSeconds))
        together += IsShown(kNotice) && IsShown(kTopBarMascot);
    EXPECT_EQ(together, 0);
    Tap("WINDOW_Template/.../BtnNO");
    WaitUntilGone(kNotice);
    WaitUntilShown(kTopBarMascot, 3);
}

// Without a scene, the bar acts as it does in a room.
class TopBarAloneTour : public UiTour {
protected:
    // Level and experience are set before the window opens, so the bar starts from them. The
    // experience lies midway between the ends of levels 9 and 10, which is why the tests begin at
    // 50.00%.
    TopBarAloneTour() {
        LoadRealTables();
        LoadPacks({"ui/windows/window_ui"});
        DB::Account().level.set_value(10);
        DB::Account().exp.set_value((EndOf(9) + EndOf(10)) / 2);
        bar = WINDOW_TopBar::Open();
        Wait(2);
    }

    // The table holds running totals: level 10 spans EndOf(9) to EndOf(10). The level must have a
    // row, since the result of Find is used unchecked.
    static int64_t EndOf(int level) { return DB::Table().levelTable.Find(level)->endExp; }
    std::string Level() { return TextOf("WINDOW_UI/Level/.../Label_Level"); }
    std::string Percent() { return TextOf("WINDOW_UI/Level/BgGraph/Label"); }

    Handle<WINDOW_TopBar> bar;
};

TEST_F(TopBarAloneTour, ALeaveIsReservedUntilItIsCancelledOrTheBarCloses) {
    std::string calls;
    bar->onExit.Add(NoOwner, [&] { calls += "exit "; });
    bar->onExitCancle.Add(NoOwner, [&] { calls += "cancel "; });
    bar->InviteRejectCallBack = {NoOwner, [&] { calls += "refuse"; }};

    Tap("WINDOW_UI/Btn_Lobby");
    EXPECT_TRUE(bar->IsLeaveRoomReserve());
    EXPECT_FALSE(IsShown("WINDOW_UI/Btn_Lobby"));
    Tap("WINDOW_UI/Btn_Waiting");
    EXPECT_FALSE(bar->IsLeaveRoomReserve());
    // The order matters: the cancel event comes before the refusal callback, and both follow from
    // the one tap on the waiting button.
    EXPECT_EQ(calls, "exit cancel refuse");

    bar->OnClickWait();
    // Closing the window clears the reservation and also empties the exit handlers, so whoever
    // opens the bar again has to add its own.
    gui->CloseWindow(WINDOW_KEY::topbar);
    EXPECT_FALSE(bar->IsLeaveRoomReserve());
    EXPECT_TRUE(bar->onExit.empty());
}

TEST_F(TopBarAloneTour, ADoubleTapOnTheLobbyButtonReservesTheLeave) {
    std::string calls;
    bar->onExit.Add(NoOwner, [&] { calls += "exit "; });
    bar->onExitCancle.Add(NoOwner, [&] { calls += "cancel "; });
    // Taken before the first tap, since that tap hides the lobby button. The waiting button
    // answers at the same point, so a second tap 0.1 seconds later would cancel the leave if it
    // were not ignored; half a second later it counts again.
    const Vector2 lobby = PointOf("WINDOW_UI/Btn_Lobby");
    TapAt(lobby);
    Wait(0.1);
    TapAt(lobby);
    Wait(0.5);
    EXPECT_TRUE(bar->IsLeaveRoomReserve());
    EXPECT_EQ(calls, "exit ");
    TapAt(lobby);
    EXPECT_FALSE(bar->IsLeaveRoomReserve()) << "a tap a moment later takes it back, as ever";
}

TEST_F(TopBarAloneTour, APlainGainIsStoredOnceTheBarHasRunAndOneThatCrossesALevelIsNot) {
    EXPECT_EQ(Percent(), "50.00%");
    const int64_t before = DB::Account().exp.value(), span = EndOf(10) - EndOf(9);
    // From 50% a whole span leads to 150%, past the end of level 10. The bar does not run for such
    // a gain, and the stored experience stays as it was.
    bar->AddExp(span);
    EXPECT_FALSE(bar->ExpIncreasingState());

    // A quarter span stays within the level: 50% becomes 75%. The account still holds the old
    // value after 0.3 seconds and the new one after 0.8, so code that reads it while the bar runs
    // sees the old experience.
    bar->AddExp(span / 4);
    Wait(0.3);
    EXPECT_EQ(DB::Account().exp.value(), before);
    Wait(0.5);
    EXPECT_EQ(DB::Account().exp.value(), before + span / 4);
    EXPECT_EQ(Percent(), "75.00%");
}

TEST_F(TopBarAloneTour, TheBarWrapsForEachLevelAndASkipTakesTheRestAtOnce) {
    int gained = 0;
    // From the middle of level 10 to the end of level 12 the gain passes three ends, those of 10,
    // 11 and 12, so three levels are reported, and at once rather than when the bar arrives.
    // Experience equal to a level's end already belongs to the next, hence level 13 at 0.00% after
    // the skip.
    EXPECT_TRUE(bar->LevelUpStart(EndOf(12) - DB::Account().exp.value(), nullptr,
                                  {NoOwner, [&](int levels) { gained = levels; }}, false, false));
    EXPECT_EQ(gained, 3);
    Wait(1.5);
    EXPECT_EQ(Level(), "10");
    Wait(0.5);
    EXPECT_EQ(Level(), "11");

    bar->SkipExpIncreaseAnimation(true);
    Wait(0.5);
    EXPECT_EQ(Level(), "13");
    EXPECT_EQ(Percent(), "0.00%");
    EXPECT_FALSE(bar->ExpIncreasingState());

    // A full bar is written without decimals, unlike the other percentages here.
    bar->SetExpRate(0, 1);
    EXPECT_EQ(Percent(), "100%");
}

}  // namespace
