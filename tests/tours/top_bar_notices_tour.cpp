#include "chat/seats/vorin_helper.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "hud/top_bar/notice_queue.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/slot_tournament_info.h"
#include "model/tables/slot_records.h"
#include "net/lobby/buddies.h"
#include "net/lobby/clan_rewards.h"
#include "net/lobby/friends.h"
#include "net/lobby/matching.h"
#include "net/lobby/quests.h"
#include "net/lobby/session.h"
#include "slot/room/window_slot_ui.h"
#include "standin/missions/quests.h"
#include "standin/rooms/gestures.h"
#include "standin/rooms/room.h"
#include "standin/social/friend_graph.h"
#include "support/servers/wire_client.h"
#include "support/shell.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kTopBarNoticesPanel = "WINDOW_UI/PopOpen/TopCenterAnchor";
constexpr std::string_view kGreen = "WINDOW_UI/.../BtnGreen";
constexpr std::string_view kCancel = "WINDOW_UI/.../BtnCancel";
constexpr int64_t kAda = 9001, kNoticeBob = 9002;

class NoticeTour : public SlotTour {
protected:
    void SetUp() override {
        LoginAs(Veteran().WithComps(0));
        for (const auto& [usn, name] : {std::pair{kAda, "[ff0000]Ada"}, {kNoticeBob, "Bob"}}) {
            const auto who = New<FRIEND_INFO>();
            who->m_szNickName = name;
            DB::Account().myfriendInfo.SetAt(usn, who);
        }
        // Those of the missions that a veteran has reached.
        WINDOW_TopBar::Find()->AllclearPopList();
    }

    template <class Message>
    void Push(std::type_identity_t<std::function<void(Message&)>> fill) {
        Message message;
        fill(message);
        servers.Push(message);
        Wait(0.3);
    }

    void LogsIn(int64_t usn, uint8_t state = 1) {
        Push<CLLSFriendLoginStateUpdateNt>([&](auto& m) { m.m_iFriendUsn = usn, m.m_byLoginState = state; });
    }
    void AsksForACoupleSlot(int64_t usn, std::string name) {
        Push<CLLSInviteSlotMatchingReq>([&](auto& m) { m.m_usn = usn, m.m_szNickName = name; });
    }
    void QuestEnds(int number, std::string reward) {
        Push<CLLSDailyQuestAlarmNt>(
            [&](auto& m) { m.m_DailyQuest.m_nQeustNo = number, m.m_iAddRewardMoney = reward; });
    }

    // Empty while none is shown.
    std::string Notice() {
        for (const char* label : {"WINDOW_UI/PopOpen/.../Contents/Label", "WINDOW_UI/PopOpen/.../Label2"}) {
            if (IsShown(label)) return TextOf(label);
        }
        return {};
    }
    bool Says(std::string_view part) { return Notice().find(part) != std::string::npos; }

    static const BigInteger& Chips() { return DB::Account().balance.value(); }

    void InvitesToBlackjackRoom(int room) {
        Push<CLLSUserInviteBr>([&](auto& m) {
            m.m_szNickName = "Ada", m.m_byGameType = 2, m.m_byInviteType = 1, m.m_byGameGrade = 1;
            m.m_sRoomNo = static_cast<int16_t>(room);
        });
    }

    // Tapped in Honey Bee, the invitation to the table numbered as Trojan War, whose tournament is near,
    // leads to the lobby and from there to the blackjack table. It comes while the tournament's alarm is up,
    // or a few seconds before the alarm falls due.
    void TakeInAMachineAnInvitationToBlackjackRoomOfTheTournamentsMachine(bool isAlarmUp) {
        EnterMachine(SLOT_GAME_ID::HONEY_BEE);
        DB::Packet().slotTournamentInfo.set_value(New<SLOT_TOURNAMENT_INFO>(SLOT_TOURNAMENT_INFO{
            .nGameNo = static_cast<int>(SLOT_GAME_ID::TROJAN_WAR),
            .m_tStartTime = UTCTimer::instance().tournamentServerTime() + (isAlarmUp ? 61 : 65)}));
        if (isAlarmUp) WaitFor("the alarm", [&] { return Says("starts in 1 minute"); }, 3);
        InvitesToBlackjackRoom(static_cast<int>(SLOT_GAME_ID::TROJAN_WAR));
        WaitFor("the invitation", [&] { return Says("Ada invites you to BLACKJACK"); }, 8);
        Wait(2);
        servers.Every<CLLSQuickEnterGameServerReq>().Ignore();
        const int entries = servers.Count<CLLSQuickEnterGameServerReq>();
        Tap(kGreen);
        WaitForLobby(kCycleLimit);
        WaitFor("the entry", [&] { return servers.Count<CLLSQuickEnterGameServerReq>() > entries; });
        EXPECT_EQ(servers.Received<CLLSQuickEnterGameServerReq>().back().m_byGameType, 2);
        EXPECT_FALSE(IsShown(kBox)) << MessageBoxText();
    }

    // Tapped in the lobby, an invitation into a machine sets off the entry into it.
    void AcceptInvitationTo(SLOT_GAME_ID machine, std::string_view shown) {
        Push<CLLSUserInviteBr>([&](auto& m) {
            m.m_szNickName = "Ada", m.m_byGameType = 3, m.m_byInviteType = 1, m.m_byGameGrade = 1;
            m.m_nGameSubType = static_cast<int>(machine);
        });
        EXPECT_TRUE(Says(shown)) << Notice();
        servers.Every<CLLSQuickEnterGameServerReq>().Ignore();
        Tap(kGreen);
        WaitFor("the entry", [&] { return servers.Count<CLLSQuickEnterGameServerReq>() == 1; });
    }
};

TEST_F(NoticeTour, EachWaitsItsTurnAndThoseWithNothingToShowAreSteppedOver) {
    const Ref<AchievementInfo> mission = DB::Table().dic_achieve.value()->Values().front();
    LogsIn(kNoticeBob, 0);
    LogsIn(12345);
    EXPECT_EQ(Notice(), "");

    DB::Game().topbarPopMessage.Add(5);
    LogsIn(kAda);
    EXPECT_EQ(Notice(), "Your friend [ff0000]Ada is online.");
    Shot("notice_friend");
    LogsIn(kNoticeBob);
    DB::Account().myfriendInfo.Remove(kNoticeBob);
    DB::Game().topbarPopMessage.Add(10000 + mission->index);
    WINDOW_TopBar::Find()->ShowAchievementsReward(10000 + mission->index);
    Push<CLLSGuildMissionAlarmBr>([](auto& m) { m.m_PGuildBonusInfo.m_wszContentValue1 = "1"; });

    Wait(6);
    EXPECT_TRUE(Says("Ada"));
    Wait(1);
    EXPECT_TRUE(Says(mission->title_ENG)) << Notice();
    Wait(7);
    EXPECT_TRUE(Says("Two-Star")) << Notice();
    WaitUntilGone(kTopBarNoticesPanel, 7);
    EXPECT_EQ(DB::Game().topbarPopMessage.count(), 0);
}

// Mia, a friend on another device, comes into the lobby and the player is told; her going out shows nothing.
TEST_F(NoticeTour, AFriendWhoComesInIsAnnouncedAndOneWhoGoesOutIsNot) {
    standin::Account& mia = servers.Enrol("mia", Veteran().Named("Mia"));
    standin::Relate(servers.player(), mia, 3);
    standin::TellFriendsOf(mia);
    WaitFor("Mia among the friends", [&] { return DB::Account().myfriendInfo.ContainsKey(mia.usn); });
    const auto miasState = [&] { return DB::Account().myfriendInfo[mia.usn]->m_byLoginState; };
    EXPECT_EQ(miasState(), 0);

    std::optional<WireClient> miaLobby;
    miaLobby.emplace(servers.casino(), Server::Lobby);
    miaLobby->LogIn("mia");
    WaitFor("the notice", [&] { return Says("Mia"); }, 3);
    EXPECT_EQ(Notice(), "Your friend Mia is online.");
    EXPECT_EQ(miasState(), 1);
    WaitUntilGone(kTopBarNoticesPanel, 10);

    miaLobby.reset();
    WaitFor("Mia gone out", [&] { return miasState() == 0; }, 5);
    Wait(1);
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(DB::Game().topbarPopMessage.count(), 0);
}

TEST_F(NoticeTour, AButtonAnswersTheInvitationThatIsShown) {
    using enum CLLSInviteSlotMatchingAck::ResultType;
    servers.Every<CLLSInviteSlotMatchingAck>().Ignore();
    AsksForACoupleSlot(kAda, "WWWWWWWWWWWWWWWWWWWW");
    AsksForACoupleSlot(kNoticeBob, "Bob");
    Shot("notice_invitation");
    Tap(kGreen);
    EXPECT_TRUE(Says("Bob"));
    Tap(kCancel);
    Wait(0.3);

    const auto answers = servers.Received<CLLSInviteSlotMatchingAck>();
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(std::pair(answers[0].m_iInviteFriendUsn, answers[0].m_Result), std::pair(kAda, SUCCESS));
    EXPECT_EQ(std::pair(answers[1].m_iInviteFriendUsn, answers[1].m_Result),
              std::pair(kNoticeBob, RET_INVITE_SLOT_MATCHING_INVITE_REJECT));
}

// The next invitation comes at once where the last one stood, which went by itself: a tap meant for the last
// one's Accept as it went does not accept the next, which the player has not read; one a moment later does.
TEST_F(NoticeTour, ATapMeantForAnInvitationAsItGoesDoesNotAcceptTheNext) {
    using enum CLLSInviteSlotMatchingAck::ResultType;
    servers.Every<CLLSInviteSlotMatchingAck>().Ignore();
    AsksForACoupleSlot(kAda, "Ada");
    AsksForACoupleSlot(kNoticeBob, "Bob");
    const Vector2 accept = PointOf(kGreen);
    ASSERT_TRUE(Says("Ada"));
    WaitFor("the next invitation", [&] { return Says("Bob"); }, 12);
    TapAt(accept);
    Wait(0.3);
    EXPECT_TRUE(servers.Received<CLLSInviteSlotMatchingAck>().empty());
    EXPECT_TRUE(Says("Bob"));

    Wait(1);
    TapAt(accept);
    Wait(0.3);
    const auto answers = servers.Received<CLLSInviteSlotMatchingAck>();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(std::pair(answers[0].m_iInviteFriendUsn, answers[0].m_Result), std::pair(kNoticeBob, SUCCESS));
}

TEST_F(NoticeTour, BothKindsOfInvitationAreCountedInOneList) {
    servers.Every<CLLSInviteSlotMatchingAck>().Ignore();
    AsksForACoupleSlot(kAda, "Ada");
    Push<CLLSUserInviteBr>([](auto& m) {
        m.m_szNickName = "Bob", m.m_byGameType = 3, m.m_byInviteType = 1, m.m_byGameGrade = 1;
        m.m_nGameSubType = static_cast<int>(SLOT_GAME_ID::NALIAS_WHEEL);
    });
    AsksForACoupleSlot(kNoticeBob, "Cleo");
    EXPECT_EQ(DB::Game().topbarPopMessage.items(), (std::vector<int>{20000, 30001, 20002}));
    for (const char* who : {"Ada", "Bob", "Cleo"}) {
        EXPECT_TRUE(Says(who)) << Notice();
        Tap(kCancel);
        Wait(0.3);
    }
    EXPECT_EQ(Notice(), "");
}

TEST_F(NoticeTour, InARoomTheAnswerWaitsForTheLeaveAndGoesToTheFriendWhoWasAccepted) {
    using enum CLLSInviteSlotMatchingAck::ResultType;
    servers.Every<CLLSInviteSlotMatchingAck>().Ignore();
    const auto bar = WINDOW_TopBar::Find();
    DB::Game().connectGameType.set_value(3);
    AsksForACoupleSlot(kAda, "Ada");
    Tap(kGreen);
    AsksForACoupleSlot(kNoticeBob, "Bob");
    EXPECT_EQ(servers.Count<CLLSInviteSlotMatchingAck>(), 0);
    bar->OnCancleExit();
    EXPECT_FALSE(bar->InviteAccessCallBack);
    Tap(kGreen);
    bar->InviteAccessCallBack();
    EXPECT_FALSE(bar->InviteRejectCallBack);
    Wait(0.3);

    const auto answers = servers.Received<CLLSInviteSlotMatchingAck>();
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(std::pair(answers[0].m_iInviteFriendUsn, answers[0].m_Result),
              std::pair(kAda, RET_INVITE_SLOT_MATCHING_INVITE_REJECT));
    EXPECT_EQ(std::pair(answers[1].m_iInviteFriendUsn, answers[1].m_Result), std::pair(kNoticeBob, SUCCESS));
}

TEST_F(NoticeTour, AnInvitationToAMachineLeadsThere) {
    AcceptInvitationTo(SLOT_GAME_ID::NALIAS_WHEEL, "Ada invites you to SLOTS(Nalia");
}

// One whose packs ship with the app needs no download, also before it has first been opened.
TEST_F(NoticeTour, AnInvitationToAMachineThatCameWithTheAppLeadsThere) {
    AcceptInvitationTo(SLOT_GAME_ID::KILLER_WHALE, "Ada invites you to SLOTS(Killer Whale)");
}

// A friend's invitation to a blackjack table, taken in a machine, leads to the friend's table, also when it
// is numbered as the machine of a tournament that is near.
TEST_F(NoticeTour, AnInvitationToABlackjackTableTakenInAMachineLeadsToTheTable) {
    TakeInAMachineAnInvitationToBlackjackRoomOfTheTournamentsMachine(false);
}

TEST_F(NoticeTour, AnInvitationToABlackjackTableThatWaitedForATournamentsAlarmLeadsToTheTable) {
    TakeInAMachineAnInvitationToBlackjackRoomOfTheTournamentsMachine(true);
}

// The tournament's alarm falls due while an invitation is shown, and comes where it stood as it goes by
// itself: the tap meant for the invitation's Play as it went does not join the tournament.
TEST_F(NoticeTour, ATapMeantForAnInvitationAsItGoesDoesNotJoinTheTournamentAnnouncedInItsPlace) {
    EnterMachine(SLOT_GAME_ID::HONEY_BEE);
    DB::Packet().slotTournamentInfo.set_value(New<SLOT_TOURNAMENT_INFO>(
        SLOT_TOURNAMENT_INFO{.nGameNo = static_cast<int>(SLOT_GAME_ID::TROJAN_WAR),
                             .m_tStartTime = UTCTimer::instance().tournamentServerTime() + 65}));
    InvitesToBlackjackRoom(static_cast<int>(SLOT_GAME_ID::TROJAN_WAR));
    const Vector2 play = PointOf(kGreen);
    WaitFor("the alarm", [&] { return Says("starts in 1 minute"); }, 12);
    TapAt(play);
    Wait(0.5);
    EXPECT_FALSE(IsShown(kBox)) << MessageBoxText();
    EXPECT_TRUE(Says("starts in 1 minute")) << Notice();
    EXPECT_EQ(DB::Game().directGameEnterGameType.value(), -1);
}

TEST_F(NoticeTour, RewardsAreCreditedOnceAndAFriendsDoesNotWait) {
    const BigInteger before = Chips();
    const auto friendReaches = [&](uint8_t type) {
        Push<CLLSSocialFriendInviteEventRewardNt>([&](auto& m) {
            m.m_eventReward.m_eventRewardType = type, m.friendNickName = "Cleo", m.friendLevel = 30;
        });
    };
    QuestEnds(1, "500");
    Shot("notice_quest");
    friendReaches(5);
    EXPECT_TRUE(Says("free spins"));
    friendReaches(12);
    EXPECT_TRUE(Says("Cleo"));
    WaitUntilGone(kTopBarNoticesPanel, 9);
    EXPECT_EQ(Chips(), before + 10'000'500);
}

TEST_F(NoticeTour, ATournamentsResultDoesNotSwallowTheNoticeThatArrivesUnderIt) {
    WINDOW_TopBar::Find()->ShowTournamentResult();
    LogsIn(kNoticeBob);
    EXPECT_TRUE(Says("tournament"));
    EXPECT_EQ(TextOf(kGreen), "Results") << "the first notice of a run is labelled as later ones are";
    Wait(30);
    EXPECT_TRUE(Says("Bob"));
}

TEST_F(NoticeTour, ATournamentIsAnnouncedOnceAMinuteBeforeItStarts) {
    const int start = UTCTimer::instance().tournamentServerTime() + 63;
    DB::Packet().slotTournamentInfo.set_value(
        New<SLOT_TOURNAMENT_INFO>(SLOT_TOURNAMENT_INFO{.m_tStartTime = start}));
    Wait(1);
    EXPECT_EQ(Notice(), "");
    WaitUntilShown(kGreen, 4);
    EXPECT_TRUE(Says("starts in 1 minute"));
    Wait(0.2);
    EXPECT_EQ(TextOf(kGreen), "Join") << "the first notice of a run is labelled as later ones are";
    Tap(kCancel);
    Wait(2);
    EXPECT_EQ(Notice(), "");
}

// The store's dim lies over the bar: the alarm that falls due meanwhile waits for the store to go, where it
// came and went unseen under it.
TEST_F(NoticeTour, ANoticeThatFallsDueUnderTheStoreWaitsForIt) {
    Tap("WINDOW_UI/Chip/Btn");
    WaitUntilShown("WINDOW_Buy/.../BtnClose");
    DB::Packet().slotTournamentInfo.set_value(New<SLOT_TOURNAMENT_INFO>(
        SLOT_TOURNAMENT_INFO{.m_tStartTime = UTCTimer::instance().tournamentServerTime() + 61}));
    Wait(9);
    EXPECT_EQ(Notice(), "");
    Tap("WINDOW_Buy/.../BtnClose");
    WaitUntilGone("WINDOW_Buy");
    WaitUntilShown(kGreen, 2);
    EXPECT_TRUE(Says("starts in 1 minute"));
}

// A message box dims the screen over the bar, and takes the tap meant for the notice's button: the notice
// that arrives meanwhile waits for the box to be answered, where it came and went unseen under it.
TEST_F(NoticeTour, ANoticeThatArrivesUnderAMessageBoxWaitsForItsAnswer) {
    PressBack();
    WaitUntilShown("MessageBox/.../ButtonLeft");
    LogsIn(kAda);
    Wait(8);
    EXPECT_EQ(Notice(), "");
    Tap("MessageBox/.../ButtonLeft");
    WaitUntilShown(kTopBarNoticesPanel, 1);
    EXPECT_TRUE(Says("Ada")) << Notice();
}

// A notice that is showing when a message box comes up goes from under its dim, and comes again in full once
// the box is answered. An invitation whose own button brought the box, asking to update its machine, stays
// answered, and goes when its time is up.
TEST_F(NoticeTour, ANoticeShownAsAMessageBoxComesUpWaitsForItsAnswer) {
    LogsIn(kAda);
    WaitUntilShown(kTopBarNoticesPanel, 1);
    PressBack();
    WaitUntilShown("MessageBox/.../ButtonLeft");
    Wait(8);
    EXPECT_FALSE(IsShown(kTopBarNoticesPanel));
    Tap("MessageBox/.../ButtonLeft");
    WaitUntilShown(kTopBarNoticesPanel, 1);
    EXPECT_TRUE(Says("Ada")) << Notice();
    WaitUntilGone(kTopBarNoticesPanel, 8);

    const auto machine = New<SlotButtonInfo>();
    machine->slotNumber = 7;
    DB::Table().updateButtonInfos.Set(New<std::vector<Ref<SlotButtonInfo>>>(1, machine));
    Push<CLLSUserInviteBr>([&](auto& m) {
        m.m_szNickName = "Bob", m.m_byGameType = 3, m.m_byInviteType = 2, m.m_byGameGrade = 1;
        m.m_nGameSubType = m.m_sRoomNo = 7;
    });
    WaitUntilShown(kGreen, 1);
    Tap(kGreen);
    WaitUntilShown("MessageBox/.../ButtonLeft");
    Wait(5);
    Tap("MessageBox/.../ButtonLeft");
    Wait(6);
    EXPECT_EQ(Notice(), "");
}

// Jackpot Star's boxes lie over the bar while they run, and their window stays open, empty, over the machine
// after them. The alarm that falls due during the run waits for the boxes, and one that falls due after them
// shows at once: neither waited on in vain for as long as the player stays.
TEST_F(NoticeTour, InJackpotStarsRoomTheAlarmWaitsForTheBoxesOnly) {
    constexpr std::string_view kBoxes = "WINDOW_JackpotStar_BonusGame/Anchor/Root/JackpotStarPanel";
    EnterMachine(SLOT_GAME_ID::JACKPOT_STAR);
    const auto alarmIn = [](int seconds) {
        DB::Packet().slotTournamentInfo.set_value(New<SLOT_TOURNAMENT_INFO>(
            SLOT_TOURNAMENT_INFO{.m_tStartTime = UTCTimer::instance().tournamentServerTime() + seconds}));
    };
    servers.NextSpin(Bonus());
    Spin();
    WaitUntilShown(kBoxes, 40);
    alarmIn(61);
    Wait(1);
    EXPECT_EQ(Notice(), "") << "over the boxes";
    WaitUntilGone(kBoxes, 40);
    WaitUntilShown(kGreen, 10);
    EXPECT_TRUE(CanTap(kGreen));
    Tap(kCancel);
    WaitUntilIdle();
    // The mission that the bonus completed waited its turn behind the alarm.
    WaitFor("the notices to run out", [&] { return Notice().empty(); }, 10);
    // Past the moment in which a notice in the mission's place would take no tap, meant for the mission.
    Wait(1);

    alarmIn(61);
    WaitUntilShown(kGreen, 2);
    EXPECT_TRUE(Says("starts in 1 minute"));
    EXPECT_TRUE(CanTap(kGreen));
}

// A machine's celebration dims it, the bar with it: the lucky symbol's notice for the few seconds before the
// free spins, a big win's banner until the offer of a round on the house, which comes by itself and dims it
// in turn until it is answered. The alarm that falls due under a celebration waits for it and for the offer
// that follows, where it came under the banner, and then under the offer's dim, its Join out of reach.
TEST_F(NoticeTour, AnAlarmThatFallsDueUnderACelebrationWaitsForItAndForTheOfferOfARound) {
    constexpr std::string_view kOffer = "WINDOW_FreeSendDrink/Bg/Buttons/BtnNo";
    const auto alarmInAMinute = [] {
        DB::Packet().slotTournamentInfo.set_value(New<SLOT_TOURNAMENT_INFO>(
            SLOT_TOURNAMENT_INFO{.m_tStartTime = UTCTimer::instance().tournamentServerTime() + 60}));
    };
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    for (const auto& [wish, cover, isOffered] : {std::tuple{WinOf(6), "WINDOW_Slot_Win_n/BigWin", true},
                                                 std::tuple{FreeSpins(), "freespin_symbol_change", false}}) {
        SCOPED_TRACE(cover);
        servers.NextSpin(wish);
        Spin();
        WaitUntilShown(cover, 30);
        alarmInAMinute();
        Wait(1.5);
        ASSERT_TRUE(IsShown(cover)) << "the alarm fell due under it";
        bool isShownUnderIt = false;
        for (; IsShown(cover); Wait(0.1)) isShownUnderIt |= !Notice().empty();
        if (isOffered) {
            PointOf(kOffer);
            for (; CanTap(kOffer); Wait(0.1)) isShownUnderIt |= !Notice().empty();
        }
        EXPECT_FALSE(isShownUnderIt);
        WaitUntilShown(kGreen, 3);
        EXPECT_TRUE(Says("starts in 1 minute"));
        Tap(kCancel);
        WaitUntilIdle();
        // Missions that the spins completed wait their turn behind the alarm.
        WaitFor("the notices to run out", [&] { return Notice().empty(); }, 30);
    }
    // The celebrations' window stays open, and empty, over the machine after them.
    alarmInAMinute();
    WaitUntilShown(kGreen, 2);
}

// A store left open past the start: the alarm that waited under it would say the start is a minute away. It
// goes unseen, and the friend who came online meanwhile is told of at once.
TEST_F(NoticeTour, AnAlarmThatWaitedPastTheStartGoesUnseen) {
    Tap("WINDOW_UI/Chip/Btn");
    WaitUntilShown("WINDOW_Buy/.../BtnClose");
    DB::Packet().slotTournamentInfo.set_value(New<SLOT_TOURNAMENT_INFO>(
        SLOT_TOURNAMENT_INFO{.m_tStartTime = UTCTimer::instance().tournamentServerTime() + 61}));
    Wait(9);
    LogsIn(kAda);
    Wait(60);
    Tap("WINDOW_Buy/.../BtnClose");
    WaitUntilGone("WINDOW_Buy");
    WaitUntilShown(kTopBarNoticesPanel, 2);
    Wait(0.3);
    EXPECT_EQ(Notice(), "Your friend [ff0000]Ada is online.");
}

// The offer stands at the player's own seat, under the right end of the notice's place: a notice that
// arrives meanwhile waits for the answer, rather than hide the offer's words.
TEST_F(NoticeTour, InAMachineANoticeWaitsForTheLikeOfferAtTheOwnSeat) {
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    const auto hud = GUIController::instance()->GetWindow<WINDOW_Slot_UI>(WINDOW_KEY::slot_game_ui);
    const standin::Account& neighbour = *servers.casino().accounts.Find(hud->vorinHelper->GetCharacterUSN(2));
    standin::SendLike(*servers.casino().State<standin::Rooms>().RoomOf(servers.player()), neighbour,
                      servers.player());
    WaitUntilShown("BubbleLike");
    QuestEnds(3, "0");
    Wait(1);
    EXPECT_EQ(Notice(), "");
    Tap("BubbleLike/.../BtnNo");
    Wait(0.3);
    EXPECT_TRUE(Says("emoticons"));
}

// A like that comes while a notice is shown waits for it to go, rather than have the notice hide the offer's
// words and lay its close button on it; the notice queued behind that one waits in turn for the answer.
TEST_F(NoticeTour, InAMachineTheLikeOfferWaitsForTheNoticeThatIsShown) {
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    const auto hud = GUIController::instance()->GetWindow<WINDOW_Slot_UI>(WINDOW_KEY::slot_game_ui);
    const standin::Account& neighbour = *servers.casino().accounts.Find(hud->vorinHelper->GetCharacterUSN(2));
    QuestEnds(3, "0");
    LogsIn(kAda);
    standin::SendLike(*servers.casino().State<standin::Rooms>().RoomOf(servers.player()), neighbour,
                      servers.player());
    Wait(5.5);
    EXPECT_TRUE(Says("emoticons")) << Notice();
    EXPECT_FALSE(IsShown("BubbleLike"));
    WaitUntilShown("BubbleLike", 6);
    EXPECT_EQ(Notice(), "");
    Tap("BubbleLike/.../BtnNo");
    Wait(0.3);
    EXPECT_TRUE(Says("Ada")) << Notice();
}

TEST_F(NoticeTour, OnlyDailyMissionsOutlastAScene) {
    LogsIn(kAda);
    QuestEnds(2, "0");
    LogsIn(kNoticeBob);
    QuestEnds(3, "0");
    WINDOW_TopBar::Find()->AllclearPopList();
    EXPECT_TRUE(Says("VIP Mall"));
    WINDOW_TopBar::Find()->AllclearPopList();
    Wait(7.1);
    EXPECT_TRUE(Says("emoticons"));
    WaitUntilGone(kTopBarNoticesPanel, 7);
}

TEST_F(NoticeTour, AClaimPaysOnlyWhenItIsGranted) {
    const BigInteger before = Chips();
    const auto claim = [&] {
        QuestEnds(1, "0");
        WINDOW_TopBar::Find()->node()->GetComponent<NoticeQueue>()->OnClick_Claim();
    };
    CLLSGetUserDailyQuestRewardAck granted;
    granted.m_iAddRewardMoney = "700";
    servers.Next<CLLSGetUserDailyQuestRewardReq>().Answer(granted);
    claim();
    WaitUntilGone(kTopBarNoticesPanel, 1);

    servers.Next<CLLSGetUserDailyQuestRewardReq>().Ignore();
    claim();
    Wait(30);
    EXPECT_EQ(BoxText(), Utils::GetTableText("TODOLIST_REWARD_NO_ANSWER"));
    EXPECT_EQ(Chips(), before + 700);
}

// In a machine, the claim answered after the notice gave up on it: the chips reach the room's balance.
TEST_F(NoticeTour, AClaimAnsweredAfterTheNoticeGaveUpReachesTheBalanceInAMachine) {
    standin::CountQuest(servers.player(), standin::QuestSort::MallVisit);
    EnterMachine(SLOT_GAME_ID::HONEY_BEE);
    const BigInteger before = servers.Balance();
    servers.Next<CLLSGetUserDailyQuestRewardReq>().Lag(33);
    QuestEnds(2, "0");
    WINDOW_TopBar::Find()->node()->GetComponent<NoticeQueue>()->OnClick_Claim();
    Wait(31);
    EXPECT_EQ(BoxText(), Utils::GetTableText("TODOLIST_REWARD_NO_ANSWER"));
    Tap(kBoxRight);
    WaitFor("the late reward", [&] { return servers.Balance() == before + 1'000'000; }, 10);
    Wait(3);
    EXPECT_EQ(Chips(), servers.Balance());
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// A scene ends under the store, with a daily mission behind the notice that is shown: the mission stays and
// waits for the store, which goes with the scene and its bar. In the next scene's bar it shows, and so do
// those that come after it.
TEST_F(NoticeTour, ANoticeThatWaitedAsTheSceneEndedShowsInTheNextAndSoDoTheNext) {
    LogsIn(kAda);
    QuestEnds(1, "500");
    Tap("WINDOW_UI/Chip/Btn");
    WaitUntilShown("WINDOW_Buy/.../BtnClose");
    WINDOW_TopBar::Find()->AllclearPopList();
    GUIController::instance()->DestroyAll();
    WINDOW_TopBar::Open();
    WaitUntilShown(kTopBarNoticesPanel, 1);
    EXPECT_EQ(DB::Game().topbarPopMessage.items(), std::vector<int>{60000});
    WaitUntilGone(kTopBarNoticesPanel, 8);
    LogsIn(kNoticeBob);
    EXPECT_TRUE(Says("Bob")) << Notice();
}

TEST_F(NoticeTour, ABarThatIsDestroyedHearsNothingMore) {
    const BigInteger before = Chips();
    GUIController::instance()->ForceDestroyAll();
    WINDOW_TopBar::Open();
    QuestEnds(1, "500");
    Wait(2);
    EXPECT_EQ(Chips(), before + 500);
    EXPECT_EQ(DB::Game().topbarPopMessage.count(), 1);
}

}  // namespace
