#include <algorithm>
#include <iterator>
#include <numeric>
#include <vector>

#include <gmock/gmock.h>

#include "avatar/character_renderer.h"
#include "flow/shell/main_scene.h"
#include "framework/facebook/share_ui.h"
#include "framework/utc_timer.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "lobby/window_channel.h"
#include "model/channel_choice.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/scene.h"
#include "model/define/localize.h"
#include "model/define/notice_enums.h"
#include "net/game/rooms.h"
#include "net/game/slot.h"
#include "net/game/tournament.h"
#include "net/lobby/quests.h"
#include "net/lobby/session.h"
#include "net/lobby/slots.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/device/desktop/desktop_notifications.h"
#include "platform/io/stored_settings.h"
#include "platform/widgets/ux_widget.h"
#include "slot/features/tournament/ranking_rows.h"
#include "slot/features/tournament/window_slot_tournament.h"
#include "slot/features/tournament/window_slot_tresult.h"
#include "standin/account/profile.h"
#include "standin/slot/tournament_prize.h"
#include "standin/slot/tournament_schedule.h"
#include "standin/social/mail.h"
#include "support/pictures.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

using namespace standin;

namespace {

using Overlay = WINDOW_Slot_Tournament;
using RankingReq = CLGSGetSlotTournamentRankInfoReq;
using RankingAck = CLGSGetSlotTournamentRankInfoAck;
using PrizeReq = CLLSGetSlotTournamentRewardReq;

constexpr std::string_view kRankButton = "WINDOW_Tournament/Btn/BtnRank";
constexpr std::string_view kTournamentRanking = "WINDOW_TRanking/Ranking";
constexpr std::string_view kNoticeButton = "WINDOW_UI/.../BtnGreen";

class TournamentTour : public SlotTour {
protected:
    void Schedule(int startsIn, int playSeconds, int feverSeconds = 5, int pause = 600) {
        servers.casino().State<TournamentTimetable>() = {servers.casino().now() + startsIn,
                                                         playSeconds + pause, playSeconds, feverSeconds};
    }

    void LogIn() {
        LoginAs(Veteran().AtLevel(60).WithChips(200'000'000).Named("[ff0000]Ann"));
        DeclineSocialInvitation();
    }

    void Join() {
        Tap("WINDOW_Lobby/.../Slot_Tournament");
        Wait(1);
        TapChannel(1);
        WaitForMachine();
    }

    // A tournament of five minutes is running, and the rules have been read.
    void JoinRunning() {
        Schedule(0, 300);
        LogIn();
        Join();
        CloseRules();
    }

    void CloseRules() {
        Tap("WINDOW_TRules/Bg/BtnOK");
        WaitUntilGone("WINDOW_TRules");
    }

    // Enough for a prize, without a celebration.
    void WinSome() {
        for (int spin = 0; spin < 3; ++spin) Play(WinOf(3));
    }

    // The app is in the background meanwhile, for less than the servers' patience at a time.
    void SkipUntil(int time) {
        while (servers.casino().now() < time) {
            LeaveFor(std::min(10, time - servers.casino().now()));
            Wait(0.1);
        }
    }
    void SkipToEnd(int secondsLeft = 0) {
        SkipUntil(Overlay::s_PlayingTonamentInfo.m_tEndTime - secondsLeft);
    }
    // A tap starts the spin five frames after it began: so many frames before the time is up.
    void WaitUntilFramesBeforeEnd(int frames) {
        WaitFor("the end to be a tap away", [frames] {
            const double left = Overlay::s_PlayingTonamentInfo.m_tEndTime -
                                static_cast<double>(UTCTimer::instance().tournamentServerDateTime().ticks()) /
                                    kTicksPerSecond;
            return left <= (frames + 0.01) * Clock::kFrameSeconds;
        });
    }

    void WaitForResult() {
        WaitUntilShown("WINDOW_TResult", 45);
        Wait(1);
    }

    SLOT_TOURNAMENT_RANK_USER_INFO Entry(int rank, bool isMine = false) {
        SLOT_TOURNAMENT_RANK_USER_INFO entry;
        entry.nRankNo = rank;
        entry.m_iUsn = isMine ? servers.player().usn : 9000 + rank;
        entry.m_szNickName = Format("[b]WWWWWWWWWWWW{0}", rank);
        entry.m_iWinMoney = "12345678901234567890";
        entry.m_iRewardMoney = rank <= 10 ? std::to_string(1000 - rank) : "";
        return entry;
    }

    BigInteger Prize() { return servers.player().State<TournamentPrize>().chips; }

    // The house's mails that carry a tournament prize.
    std::vector<Mail> PrizeMails() {
        std::vector<Mail> mails = servers.player().State<Mailbox>().mails;
        std::erase_if(mails, [](const Mail& mail) { return !Contains(mail.text, "Tournament Prize"); });
        return mails;
    }

    // Opens the inbox at the prize's mail, which it lists last, takes its chips and closes the inbox again.
    void TakePrizeFromTheInbox(const BigInteger& prize) {
        Tap("WINDOW_Lobby/Bottom/InBox");
        WaitUntilShown("WINDOW_InboxList");
        Wait(0.5);
        const int row = static_cast<int>(servers.player().State<Mailbox>().mails.size());
        Tap(Format("WINDOW_InboxList/Bg/Scroll View/Object{0}", row));
        WaitUntilShown("WINDOW_InboxMail");
        Wait(0.5);
        Shot("tournament_prize_mail");
        EXPECT_THAT(TextOf("WINDOW_InboxMail/Bg/BgContents/Label"),
                    testing::HasSubstr(Utils::GetMoneyCommaString(prize)));
        Tap("WINDOW_InboxMail/Bg/BtnReceive");
        EXPECT_THAT(BoxText(), testing::HasSubstr("received"));
        Tap(kBoxRight);
        WaitUntilGone("WINDOW_InboxMail");
        Tap("WINDOW_InboxList/Bg/BtnClose");
        WaitUntilGone("WINDOW_InboxList");
        Wait(2);  // for the top bar to count the chips up
    }

    // The chips of the prize came last, from the mail, and the top bar shows them.
    void ExpectPrizeCredited(const BigInteger& before, const BigInteger& prize) {
        EXPECT_EQ(servers.Balance(), before + prize);
        EXPECT_EQ(servers.player().Ledger().back(), (LedgerEntry{Currency::Chips, prize, "mail"}));
        EXPECT_EQ(ShownBalance(), servers.Balance());
        EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
        EXPECT_TRUE(PrizeMails().at(0).reward == 0) << "taken once";
    }

    // The rules window's prize list, rank 1 first.
    std::vector<BigInteger> PrizeList() {
        Tap("WINDOW_Tournament/TournamentRule");
        WaitUntilShown("WINDOW_TRules");
        std::vector<BigInteger> prizes;
        for (std::string line : Split(TextOf("WINDOW_TRules/.../Label Num"), '\n')) {
            std::erase(line, ',');
            if (!line.empty()) prizes.push_back(BigInteger::Parse(line));
        }
        CloseRules();
        return prizes;
    }
};

TEST_F(TournamentTour, AWholeTournamentIsPlayedAndPaidAndTheNextFollows) {
    Schedule(45, 100, 25, 60);
    LogIn();
    ChooseMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    Tap("WINDOW_Channel/.../BtnClose");
    WaitUntilGone("WINDOW_Channel");
    PressBack();
    Join();

    Wait(0.5);
    Shot("tournament_rules");
    EXPECT_EQ(TextOf("WINDOW_TRules/.../BetLimit/Label"), "100,000\n5.000M");
    EXPECT_TRUE(TextOf("WINDOW_TRules/.../Label Num").starts_with("30,000,000\n20,000,000\n"));
    CloseRules();
    Shot("tournament_countdown");
    EXPECT_FALSE(CanTap(kSpinButton));
    WaitUntilShown("WINDOW_TStart/Start", 45);
    Wait(1);
    Shot("tournament_start");
    WaitUntilGone("WINDOW_TStart");
    EXPECT_FALSE(IsShown("WINDOW_Tournament/StartIn"));

    Play(Loss());
    EXPECT_TRUE(IsShown("BtnWintoRank"));
    WinSome();
    EXPECT_EQ(TextOf("BtnRank/Label"), std::to_string(Overlay::s_MyTournamentRankingNumber));
    EXPECT_TRUE(WINDOW_Channel::s_CURRENT_TOURNAMENT_GAME_LOCK);

    WaitUntilShown("WINDOW_TRanking/.../1/Medal", 60);
    Wait(1.5);
    Shot("tournament_top_ranking");
    WaitUntilShown("WINDOW_TRanking/.../1/Label");
    WaitUntilGone("WINDOW_TRanking");
    // The pop lists the leaders and the player's neighbours; the rules still list the ten prizes, which share
    // the pool.
    const std::vector<BigInteger> prizes = PrizeList();
    ASSERT_EQ(prizes.size(), 10u);
    const BigInteger pool = BigInteger::Parse(Overlay::s_TournamentPool);
    EXPECT_LE(pool - std::accumulate(prizes.begin(), prizes.end(), BigInteger(0)), 10);
    EXPECT_TRUE(std::ranges::is_sorted(prizes, std::greater<>()));

    WaitUntilShown("TFeverStart", 30);
    Wait(1);
    Shot("tournament_fever");
    WaitUntilShown("MaxBetUp");
    Wait(1.5);
    Shot("tournament_max_bet");
    Tap("MaxBetUp/BtnOn");
    Wait(0.5);
    EXPECT_EQ(Bet(), 10'000'000);
    Play(WinOf(3));
    Play(WinOf(3));

    WaitUntilShown("WINDOW_TEnd/End", 30);
    EXPECT_FALSE(WINDOW_Channel::s_CURRENT_TOURNAMENT_GAME_LOCK);
    WaitUntilShown("WINDOW_TCalculating");
    Wait(1);
    Shot("tournament_calculating");
    WaitUntilShown("WINDOW_TFResult", 15);
    WaitForResult();
    Shot("tournament_result");
    EXPECT_EQ(TextOf("WINDOW_TResult/Bg/Label_Name"), "[ff0000]Ann");
    const BigInteger prize = Prize();
    const BigInteger due = servers.Balance() + prize;
    EXPECT_GT(prize, 0);
    const auto& results = WINDOW_Slot_TResult::_ResultRankList;
    const auto mine =
        std::ranges::find(results, servers.player().usn, &SLOT_TOURNAMENT_RANK_USER_INFO::m_iUsn);
    ASSERT_NE(mine, results.end());
    EXPECT_EQ(BigInteger::Parse(mine->m_iRewardMoney), prize) << "the result shows what the server pays";
    Tap("WINDOW_TResult/Bg/BtnNext");
    Tap("WINDOW_TResult/Bg/BtnLobby");

    WaitFor("the next machine", [] { return Overlay::s_PlayingTonamentInfo.nGameNo == 8; }, kLoadingLimit);
    WaitForMachine();
    EXPECT_EQ(servers.Count<PrizeReq>(), 1);
    EXPECT_EQ(ShownBalance(), due);
    EXPECT_EQ(servers.player().Ledger().back(), (LedgerEntry{Currency::Chips, prize, "tournament prize"}));
    EXPECT_FALSE(IsShown("WINDOW_TRules")) << "they open by themselves once in a run";
    EXPECT_TRUE(IsShown("BtnWintoRank"));
    SkipUntil(Overlay::s_PlayingTonamentInfo.m_tStartTime);
    WaitUntilGone("WINDOW_TStart");
    WinSome();
    Shot("tournament_second");
    SkipToEnd();
    WaitForResult();
    WaitForLobby();
    EXPECT_TRUE(servers.Received<PrizeReq>().back().m_bAutoRequest);
    EXPECT_EQ(Prize(), 0);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(TournamentTour, TheTopBarsAlarmLeadsInAndAPausedPlayerIsFreedInFeverTime) {
    Schedule(85, 60, 40);
    LogIn();
    WaitUntilShown(kNoticeButton, 40);
    Tap(kNoticeButton);
    WaitForMachine();
    EXPECT_TRUE(DB::Packet().enterSlotRoomAck.value()->m_bTournament);
    EXPECT_EQ(servers.Received<QuickEnterGameRoomReq>().back().m_byGameGrade, 1)
        << "a run that has entered no tournament room joins in the first channel its picker offers";
    SkipUntil(Overlay::s_PlayingTonamentInfo.m_tStartTime - 2);
    LeaveFor(24);
    WaitUntilGone("WINDOW_TRules");
    WaitUntilShown("FeverReel");
    Play(Loss());

    SkipToEnd();
    EXPECT_TRUE(BoxText().starts_with("The tournament is over"));
    Wait(55);
    EXPECT_FALSE(IsInLobby());
    WaitForLobby();
    EXPECT_FALSE(IsShown(kBox));
    EXPECT_EQ(servers.Count<PrizeReq>(), 0);
}

// A player who won nothing and goes straight on to the next machine, long before the results, is let into the
// next tournament's machine, not sent to the one whose tournament is over.
TEST_F(TournamentTour, TheNextMachineTakenAtOnceAfterTheEndIsTheNextTournaments) {
    Schedule(0, 300);
    LogIn();
    ChooseMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);  // the next tournament's, fetched
    Tap("WINDOW_Channel/.../BtnClose");
    WaitUntilGone("WINDOW_Channel");
    PressBack();
    Join();
    CloseRules();
    Play(Loss());
    const int ended = Overlay::s_PlayingTonamentInfo.nGameNo;
    const int32_t end = Overlay::s_PlayingTonamentInfo.m_tEndTime;
    SkipToEnd();
    EXPECT_TRUE(BoxText().starts_with("The tournament is over"));
    EXPECT_LT(servers.casino().now(), end + 5);
    Tap(kBoxRight);

    const int next = CurrentTournament(servers.casino()).machine;
    ASSERT_NE(next, ended);
    WaitFor(
        "the next machine", [&] { return Overlay::s_PlayingTonamentInfo.nGameNo == next; }, kLoadingLimit);
    WaitForMachine();
    EXPECT_EQ(servers.Received<QuickEnterGameRoomReq>().back().m_nGameNo, next);
    EXPECT_FALSE(IsShown(kBox));
}

// The next tournament is named by the servers as the last one ends, wherever the player is: one who spends
// the end in the closet is told there, a minute before the next one starts.
TEST_F(TournamentTour, APlayerInTheClosetAsOneEndsHearsTheAlarmOfTheNext) {
    Schedule(30, 30, 5, 100);
    LogIn();
    const int first = DB::Packet().slotTournamentInfo.value()->m_tStartTime;
    Tap("WINDOW_Lobby/.../BtnCloset");
    const auto isInCloset = [] {
        return DB::Scene().curSceneType.value() == SCENE_NAME::CharacterScene &&
               !MainScene::instance()->IsLoading();
    };
    WaitFor("the closet", isInCloset, kLoadingLimit);

    WaitUntilShown(kNoticeButton, 150);
    EXPECT_TRUE(isInCloset());
    const Tournament next = CurrentTournament(servers.casino());
    EXPECT_GT(next.start, first);
    EXPECT_EQ(DB::Packet().slotTournamentInfo.value()->m_tStartTime, next.start);
    EXPECT_NEAR(servers.casino().now(), next.start - 60, 9);
}

TEST_F(TournamentTour, TheAlarmsJoinTakesAPlayerTooRichForStandardToTheNextChannel) {
    Schedule(85, 60, 40);
    LoginAs(Veteran().AtLevel(60).WithChips(30'000'000'000).Named("Ann"));
    DeclineSocialInvitation();
    WaitUntilShown(kNoticeButton, 40);
    Tap(kNoticeButton);
    WaitForMachine();
    EXPECT_TRUE(DB::Packet().enterSlotRoomAck.value()->m_bTournament);
    EXPECT_EQ(servers.Received<QuickEnterGameRoomReq>().back().m_byGameGrade, 2);
    EXPECT_EQ(ChannelChoice::s_CURRENT_TOURNAMENT_GAME_CHANNEL, 2);
}

TEST_F(TournamentTour, TheEndWaitsForTheLastSpinAndForAnOutstandingRanking) {
    JoinRunning();
    WinSome();
    SkipToEnd(3);
    servers.Next<RankingReq>().Delay(16);
    Tap(kRankButton);
    servers.Next<SLotSpinEndReq>().Delay(4);
    servers.NextSpin(WinOf(2));
    Spin();
    WaitFor("the end", [] { return Overlay::s_ShowTournamentGameResult; });
    Wait(1);
    EXPECT_FALSE(IsShown("WINDOW_TEnd/End"));
    WaitUntilShown("WINDOW_TEnd/End", 20);

    servers.Next<PrizeReq>().Refuse<CLLSGetSlotTournamentRewardAck>(2);
    WaitForResult();
    Tap("WINDOW_TResult/Bg/BtnLobby");
    WaitForLobby();
    EXPECT_EQ(ShownBalance(), servers.Balance()) << "a refused prize credits nothing";
}

// The last spin, which levels up, is asked for in the frame before the tournament ends: the end waits for its
// level-up, and the level and the experience that the server told are kept, or the next level-up would be
// reckoned from the old ones and pay other levels' rewards.
TEST_F(TournamentTour, ALevelReachedByASpinAskedForAsTheEndFallsIsKept) {
    Schedule(0, 300);
    // One point short of level 60, which no box follows.
    LoginAs(Veteran().AtLevel(59).WithChips(200'000'000).With<Profile>([](auto& profile) {
        profile.exp = 4'386'059;
    }));
    DeclineSocialInvitation();
    Join();
    CloseRules();
    servers.Next<SLotSpinEndReq>().Delay(2);
    servers.NextSpin(Loss());
    SkipToEnd(2);
    WaitUntilFramesBeforeEnd(6);
    Tap(kSpinButton);
    WaitUntilShown("WINDOW_LevelUp_n/Bg/BtnCollect", kCycleLimit);
    EXPECT_FALSE(IsShown("WINDOW_TEnd/End"));
    EXPECT_FALSE(IsShown(kBox));
    Tap("WINDOW_LevelUp_n/Bg/BtnCollect");
    WaitUntilShown("WINDOW_TEnd/End");
    WaitFor("the result's message", [this] { return BoxText().starts_with("The tournament is over"); }, 30);
    Tap(kBoxLeft);
    WaitForLobby(kLoadingLimit);
    const auto& profile = servers.player().State<Profile>();
    EXPECT_EQ(profile.level, 60);
    EXPECT_EQ(DB::Account().level.value(), profile.level);
    EXPECT_EQ(DB::Account().exp.value(), profile.exp);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(DB::Account().comp.value(), servers.Balance(Currency::Comps))
        << "the spin's comps are booked too";
    // They were the player's first, so the comp reward's reminder is scheduled.
    const auto& device = DesktopNotifications::Instance();
    std::vector<LocalNotification> notices = device.pending();
    std::ranges::copy(device.shown(), std::back_inserter(notices));
    EXPECT_EQ(std::ranges::count(notices, static_cast<int>(PUSH_ID::REWARD_RESERVE), &LocalNotification::id),
              1);
}

// The spin tapped in the very frame in which the tournament's time runs out would be shown under the result's
// message, whose Lobby leaves before the spin is closed with the server: its win was credited by the client
// alone. Once the time is up, no spin starts.
TEST_F(TournamentTour, ASpinTappedAsTheTimeRunsOutDoesNotStart) {
    JoinRunning();
    servers.NextSpin(WinOf(0.8));
    SkipToEnd(2);
    WaitUntilFramesBeforeEnd(5);
    const int spins = servers.Count<SpinReelReq>();
    Tap(kSpinButton);
    WaitUntilShown("WINDOW_TEnd/End");
    WaitFor("the result's message", [this] { return BoxText().starts_with("The tournament is over"); }, 30);
    // Read for a second, by when such a spin's win has been credited.
    Wait(1);
    Tap(kBoxLeft);
    WaitForLobby(kLoadingLimit);
    EXPECT_EQ(servers.Count<SpinReelReq>(), spins);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// The prize answered after the result stopped waiting and led out: it reaches the balance in the lobby.
TEST_F(TournamentTour, APrizeAnsweredAfterTheResultGaveUpReachesTheBalance) {
    JoinRunning();
    WinSome();
    SkipToEnd();
    WaitForResult();
    const BigInteger prize = Prize();
    ASSERT_GT(prize, 0);
    const BigInteger due = servers.Balance() + prize;
    servers.Next<PrizeReq>().Lag(32);
    Tap("WINDOW_TResult/Bg/BtnLobby");
    WaitForLobby(kLoadingLimit);
    WaitFor("the late prize", [&] { return servers.Balance() == due; }, 40);
    Wait(3);
    EXPECT_EQ(ShownBalance(), due);
    EXPECT_EQ(servers.Count<PrizeReq>(), 1);
}

TEST_F(TournamentTour, ALateEndShowsThePopupAndAnUnansweredPrizeStillLeadsOut) {
    FacebookHelper::instance().pShareUI->Cheating();
    JoinRunning();
    // The tournament ends early for the client alone.
    Overlay::s_PlayingTonamentInfo.m_tEndTime = servers.casino().now() - 40;
    RankingAck ranking;
    ranking.m_RankInfo = {Entry(1), Entry(2, true)};
    servers.Next<RankingReq>().Answer(ranking);
    WaitUntilShown("WINDOW_Tournament/Pop");
    WaitFor("the dots", [&] { return TextOf("Pop/Label_2").ends_with("results..."); });
    Shot("tournament_waiting");
    WaitFor("the dots to start over", [&] { return TextOf("Pop/Label_2").ends_with("results."); });

    CLGSSlotTournamentResultInfoBr result;
    result.m_nGameNo = Overlay::s_PlayingTonamentInfo.nGameNo;
    result.m_ResultRankList = {Entry(57), Entry(2, true), Entry(1), Entry(3)};
    servers.Push(result);
    CLGSSlotTournamentStateBr ended;
    ended.byState = 3;
    servers.Push(ended);
    WaitUntilShown("WINDOW_TResult", 1);
    Wait(1);
    Shot("tournament_result_extremes");
    EXPECT_EQ(TextOf("WINDOW_TResult/.../4/Label"), "57");
    EXPECT_EQ(TextOf("WINDOW_TResult/.../4/Label_Prize/Label"), "0");
    EXPECT_FALSE(IsShown("WINDOW_TResult/.../Ranking/5"));

    servers.Next<PrizeReq>().Ignore();
    Tap("WINDOW_TResult/.../Facebook/Toggle");
    Tap("WINDOW_TResult/Bg/BtnLobby");
    WaitForLobby();
    EXPECT_EQ(StoredSettings::GetString("FACEBOOK_SHARE_FLAGE_TIER_KEY"), "N");
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// The own rank asked for in the last seconds and answered after the next tournament was announced is the
// ended one's: it is shown, and binds the player to no other.
TEST_F(TournamentTour, AnOwnRankAnsweredAfterTheNextWasAnnouncedBindsThePlayerToNone) {
    Schedule(0, 60);
    LogIn();
    Join();
    CloseRules();
    WinSome();
    const int end = Overlay::s_PlayingTonamentInfo.m_tEndTime;
    WaitFor("the last seconds", [&] { return servers.casino().now() >= end - 4; }, 70);
    servers.Every<CLGSGetSlotTournamentRankNoReq>().Do([](standin::Session& session) {
        session.After(10, [](standin::Session& session) {
            CLGSGetSlotTournamentRankNoAck rank;
            rank.nRankNo = 97;
            session.Send(rank);
        });
    });
    Play(Loss());
    WaitUntilShown("WINDOW_TEnd/End", 30);
    WaitFor("the next tournament", [&] { return DB::Packet().slotTournamentInfo.value()->m_tEndTime > end; });
    Wait(12);
    EXPECT_EQ(TextOf("BtnRank/Label"), "97");
    EXPECT_FALSE(WINDOW_Channel::s_CURRENT_TOURNAMENT_GAME_LOCK);
    EXPECT_EQ(WINDOW_Channel::s_CURRENT_TOURNAMENT_GAME_INDEX, 0);
}

TEST_F(TournamentTour, TheRankingShowsTheLeadersAndThenThePlayersNeighbours) {
    JoinRunning();
    CLGSGetSlotTournamentRankNoAck rank;
    rank.nRankNo = 58;
    servers.Every<CLGSGetSlotTournamentRankNoReq>().Answer(rank);
    RankingAck ranking;
    ranking.m_iPoolMoney = "100000";
    ranking.m_RankInfo = {Entry(59), Entry(4), Entry(1), Entry(58, true), Entry(2), Entry(57)};
    servers.Next<RankingReq>().Answer(ranking);

    WaitUntilShown(kTournamentRanking, 61);
    EXPECT_EQ(TextOf("WINDOW_TRanking/.../Title"), "TOP RANKING");
    EXPECT_EQ(TextOf("Panel/2/Label_Name"), "[b]WWWWWWWWWWWW4");
    EXPECT_FALSE(IsShown("WINDOW_TRanking/.../Panel/3"));
    EXPECT_EQ(Overlay::s_TournamentRewardMoneys, (std::vector<BigInteger>{999, 998, 996, 0, 0, 0}));
    EXPECT_EQ(TextOf("PrizePool/Label/Label2"), "2,993");
    WaitUntilShown("Panel/2/Ico_Mine");
    Wait(1);
    Shot("tournament_own_ranking");
    EXPECT_EQ(TextOf("Panel/2/Label"), "58");
    WaitUntilGone("WINDOW_TRanking");
    // Ranks that the pop did not list take their share of the pool.
    EXPECT_EQ(PrizeList(),
              (std::vector<BigInteger>{999, 998, 12'000, 996, 8'000, 6'000, 5'000, 4'000, 3'000, 2'000}));

    servers.Next<RankingReq>().Refuse<RankingAck>(2);
    Tap(kRankButton);
    EXPECT_EQ(TextOf("Panel/1/Label"), "2") << "a refusal shows the last list";
    PressBack();
    WaitUntilGone("WINDOW_TRanking");

    servers.Next<RankingReq>().Answer(RankingAck());
    Tap(kRankButton);
    WaitUntilGone("WINDOW_TRanking");

    Tap(kRankButton);
    Tap("FirstRank");
    Tap("WINDOW_Profile/Bg/BtnClose");
    WaitUntilGone("WINDOW_Profile");
    Tap("WINDOW_TRanking/.../TournamentRule");
    CloseRules();
    Tap("WINDOW_TRanking/.../BtnClose");
    Play(Loss());
}

TEST_F(TournamentTour, WhoLeavesEarlyStaysBoundAndSeesTheResultInTheLobby) {
    JoinRunning();
    WinSome();
    const int end = Overlay::s_PlayingTonamentInfo.m_tEndTime;
    LeaveMachine();
    PressBack();
    Tap("WINDOW_Lobby/.../Slot_Tournament");
    WaitUntilShown("HighLimit/.../EnterLock");
    Tap("WINDOW_TChannel/.../BtnClose");

    const Handle<Node> ownAvatar = CharacterRenderer::instance()->Character;
    SkipUntil(end + 10);
    Tap(kNoticeButton);
    WaitForResult();
    Shot("tournament_notice");
    EXPECT_FALSE(IsShown("WINDOW_TResult/Bg/BtnLobby"));
    Tap("WINDOW_TResult/Bg/BtnOK");
    Tap(kBoxRight);
    WaitUntilGone("WINDOW_TResult");
    EXPECT_EQ(servers.Count<PrizeReq>(), 0);
    EXPECT_TRUE(WINDOW_Slot_TResult::_Is_CurrentTournamentGame) << "or the next result would pay nothing";
    EXPECT_EQ(CharacterRenderer::instance()->Character, ownAvatar);

    // The prize waits in the inbox, as the box said.
    ASSERT_EQ(PrizeMails().size(), 1u);
    const BigInteger prize = PrizeMails().front().reward;
    EXPECT_GT(prize, 0);
    EXPECT_EQ(Prize(), 0) << "nothing is held to be collected besides";
    const BigInteger before = servers.Balance();
    TakePrizeFromTheInbox(prize);
    ExpectPrizeCredited(before, prize);
}

// A prize that the player leaves at the result, by closing the game there, reaches the inbox a minute after
// the end, as the window says it will, and is taken there once.
TEST_F(TournamentTour, APrizeLeftAtTheResultGoesToTheInbox) {
    EarlierRun([&] {
        JoinRunning();
        WinSome();
        SkipToEnd();
        WaitForResult();
        Shot("tournament_result_left");
        EXPECT_EQ(TextOf("WINDOW_TResult/Bg/Notice"), "A prize that you leave here goes to your inbox.");
        EXPECT_GT(Prize(), 0);
        EXPECT_TRUE(PrizeMails().empty()) << "it can still be taken here";
    });
    const BigInteger prize = Prize();
    ASSERT_GT(prize, 0);
    const int32_t due = servers.player().State<TournamentPrize>().mailAt;
    EXPECT_GT(due, servers.casino().now());

    Launch();
    LoginAsGuest();
    WaitFor("the minute after the end", [&] { return servers.casino().now() > due; }, 70);
    Wait(1);
    ASSERT_EQ(PrizeMails().size(), 1u);
    EXPECT_EQ(PrizeMails().front().reward, prize);
    EXPECT_EQ(Prize(), 0);
    const BigInteger before = servers.Balance();
    TakePrizeFromTheInbox(prize);
    ExpectPrizeCredited(before, prize);
}

}  // namespace

TEST_F(TournamentTour, TheBarsNoticesLieOverThePlateAndThePlateOverTheMachine) {
    JoinRunning();
    CLLSDailyQuestAlarmNt quest;
    quest.m_DailyQuest.m_nQeustNo = 1;
    quest.m_iAddRewardMoney = "1000";
    servers.Push(quest);
    const Handle<Node> notice = WaitUntilShown("WINDOW_UI/PopOpen/.../Contents");
    Wait(0.5);
    Shot("tournament_notice_over_plate");

    const auto orderOf = [](std::string_view path) {
        return FindShown(path)->GetComponent<UxWidget>()->drawOrder();
    };
    for (const std::string_view part : {"WINDOW_Tournament/Plate", "WINDOW_Tournament/Label_Time/Label",
                                        "WINDOW_Tournament/TournamentRule"}) {
        EXPECT_GT(notice->GetComponent<UxWidget>()->drawOrder(), orderOf(part)) << part;
    }
    const auto gui = GUIController::instance();
    EXPECT_GT(gui->GetWindow(WINDOW_KEY::slot_tournament)->currDepth(),
              gui->GetWindow(WINDOW_KEY::slot_game_ui)->currDepth());

    WaitUntilGone("WINDOW_UI/PopOpen/TopCenterAnchor", 8);
    Tap("WINDOW_Tournament/TournamentRule");
    WaitUntilShown("WINDOW_TRules");
    EXPECT_GT(gui->GetWindow(WINDOW_KEY::slot_trules)->currDepth(),
              gui->GetWindow(WINDOW_KEY::topbar)->currDepth());
    CloseRules();
}

namespace {

class FeverSparklesTour : public TournamentTour {
protected:
    // Drawn with the fever's sparkles and without them, how many pixels of the left seats differ.
    static int PixelsSparkledOnTheSeats() {
        const Handle<Node> sparks = FindShown("BtnRank/.../Par_FeverStart");
        if (!sparks) return 0;
        StartRenderer();
        const Image with = TakePicture();
        const Vector3 scale = sparks->localScale();
        sparks->set_localScale({});
        const Image without = TakePicture();
        sparks->set_localScale(scale);
        const Handle<Camera> camera = GUIController::instance()->camera;
        int changed = 0;
        for (int seat = 1; seat <= 4; ++seat) {
            const std::string path = Format("WINDOW_GAMEUI/.../Vorin/Character_0{0}", seat);
            const Rect world = AreaOf(path)
                                   .Including(AreaOf(path + "/Character_profile").min)
                                   .Including(AreaOf(path + "/Character_profile").max);
            const Vector2 low = camera->WorldToScreenPoint(Vector3::From(world.min)).xy();
            const Vector2 high = camera->WorldToScreenPoint(Vector3::From(world.max)).xy();
            // Image rows run downward.
            for (int y = static_cast<int>(low.y); y <= static_cast<int>(high.y); ++y) {
                for (int x = static_cast<int>(low.x); x <= static_cast<int>(high.x); ++x) {
                    const int row = with.height() - 1 - y;
                    changed += with.GetPixel(x, row) != without.GetPixel(x, row);
                }
            }
        }
        return changed;
    }
};

TEST_F(FeverSparklesTour, StayOffTheSeats) {
    Schedule(30, 60, 45);
    LogIn();
    Join();
    CloseRules();
    WaitUntilShown("WINDOW_TStart/Start", 45);
    WaitUntilGone("WINDOW_TStart");
    WinSome();
    WaitUntilShown("BtnRank/.../Par_FeverStart", 30);
    int sparkled = 0;
    for (int frame = 0; frame < 150; frame += 6, Wait(6 * Clock::kFrameSeconds)) {
        sparkled += PixelsSparkledOnTheSeats();
        if (frame == 60) Shot("tournament_fever_sparkles");
    }
    EXPECT_EQ(sparkled, 0);
}

// Fever time comes a little after the ranking has popped up, or a little before it would.
class FeverAndRankingTour : public TournamentTour, public testing::WithParamInterface<int> {};

TEST_P(FeverAndRankingTour, FeverTimeHasTheScreenToItself) {
    Schedule(30, 120, GetParam());
    LogIn();
    Join();
    CloseRules();
    WaitUntilShown("WINDOW_TStart/Start", 45);
    WaitUntilGone("WINDOW_TStart");
    WinSome();
    WaitFor("fever time", [] { return IsShown("TFeverStart") || IsShown("MaxBetUp"); }, 70);
    int together = 0;
    bool offered = false;
    for (int frame = 0; frame < 10 * 60; ++frame, Wait(Clock::kFrameSeconds)) {
        offered = offered || IsShown("MaxBetUp");
        together += IsShown("WINDOW_TRanking") && (IsShown("TFeverStart") || IsShown("MaxBetUp"));
        if (frame == 150) Shot(Format("tournament_fever_{0}", GetParam()));
    }
    EXPECT_EQ(together, 0);
    EXPECT_TRUE(offered);
    // A pop that fever closed is over; one that waited for the offer may have come by now.
    EXPECT_EQ(Overlay::s_TournamentRankingType,
              IsShown("WINDOW_TRanking") ? RankingRows::kLeadersAndNeighbours : RankingRows::kLeaders);
}

INSTANTIATE_TEST_SUITE_P(, FeverAndRankingTour, testing::Values(58, 63));

// The pop falls due while the offer of the maximum bet shows, and comes as soon as the offer has gone.
TEST_F(TournamentTour, ARankingDueInFeverTimePopsOnceTheOfferHasGone) {
    Schedule(30, 120, 63);
    LogIn();
    Join();
    CloseRules();
    WaitUntilShown("WINDOW_TStart/Start", 45);
    WaitUntilGone("WINDOW_TStart");
    WinSome();
    WaitUntilShown("MaxBetUp", 70);
    EXPECT_FALSE(IsShown("WINDOW_TRanking"));
    WaitUntilGone("MaxBetUp");
    const double gone = Clock::time();
    WaitUntilShown("WINDOW_TRanking");
    EXPECT_LT(Clock::time() - gone, 1);
    EXPECT_EQ(Overlay::s_TournamentRankingType, RankingRows::kLeadersAndNeighbours);
}

// The player taps the rank button while the fever is announced: the ranking takes the place of the banner or
// the offer, and no offer comes over it.
class HandOpenedRankingTour : public TournamentTour, public testing::WithParamInterface<std::string_view> {};

TEST_P(HandOpenedRankingTour, TakesThePlaceOfTheFeverAnnouncement) {
    Schedule(30, 120, 80);
    LogIn();
    Join();
    CloseRules();
    WaitUntilShown("WINDOW_TStart/Start", 45);
    WaitUntilGone("WINDOW_TStart");
    WinSome();
    WaitUntilShown(GetParam(), 70);
    Tap(kRankButton);
    int together = 0;
    bool ranked = false;
    for (int frame = 0; frame < 10 * 60; ++frame, Wait(Clock::kFrameSeconds)) {
        ranked = ranked || IsShown(kTournamentRanking);
        together += IsShown("WINDOW_TRanking") && (IsShown("TFeverStart") || IsShown("MaxBetUp"));
    }
    EXPECT_EQ(together, 0);
    EXPECT_TRUE(ranked);
}

INSTANTIATE_TEST_SUITE_P(, HandOpenedRankingTour, testing::Values("TFeverStart", "MaxBetUp"));

// The next tournament may be another machine, which the picker does not show and may not have been fetched:
// its picker closes with the news, as the channel picker does, rather than let a tap enter that machine.
TEST_F(TournamentTour, ThePickerOfATournamentThatEndsClosesWithTheNews) {
    Schedule(0, 30);
    LogIn();
    Tap("WINDOW_Lobby/.../Slot_Tournament");
    WaitUntilShown("WINDOW_TChannel/.../BtnClose");
    WaitUntilGone("WINDOW_TChannel", 60);
    EXPECT_EQ(BoxText(), Utils::GetTableText(Localize::NEW_TOURNAMENT_UPDATE));
    Tap(kBoxRight);
    Wait(1);
    EXPECT_EQ(servers.Count<CLLSQuickEnterGameServerReq>(), 0);
    EXPECT_TRUE(IsInLobby());
}

}  // namespace
