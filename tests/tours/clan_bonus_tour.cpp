#include "clan/clan_common.h"
#include "model/db/account.h"
#include "net/lobby/clan_rewards.h"
#include "platform/core/scheduler.h"
#include "platform/render/camera.h"
#include "support/clan_tour.h"

namespace {

constexpr std::string_view kBonus = "WINDOW_ClanBonus";

class ClanBonusTour : public ClanTour {
protected:
    // Two gifts, one of them from a player whose name looks like markup, a level's share and a jackpot's.
    static Player WithBonuses() {
        return HouseClanMember(standin::kClanMember).Then([](standin::Account& account) {
            standin::GiveClanBonus(account, standin::kClanBonusGift, "Ace Marco", "", BigInteger(1000));
            standin::GiveClanBonus(account, standin::kClanBonusLevelUp, "4", "", BigInteger(5'000'000));
            standin::GiveClanBonus(account, standin::kClanBonusGift, "[b]Ruby[/b]", "", BigInteger(2500));
            standin::GiveClanBonus(account, standin::kClanBonusJackpot, "Big Ben", "4", BigInteger(750'000));
        });
    }

    void OpenBonus() {
        Tap("WINDOW_Clan/BgBtn/BtnClanBonus");
        WaitUntilShown(ClanBonusPath(1, "BtnReceive"));
        WaitUntilIdle();
    }

    // Opens the bonuses, asks for the level's share on a lobby that answers after the window's wait, and
    // waits for the window to give up; gives the balance from before.
    BigInteger CollectTheLevelsShareOnASlowLobby() {
        LoginAs(WithBonuses());
        const BigInteger chips = servers.Balance();
        OpenHome();
        OpenBonus();
        servers.Next<CLLSGuildBonusRecvReq>().Lag(33);
        Tap(ClanBonusPath(2, "BtnReceive"));
        WaitUntilShown(kLoading);
        WaitFor("the wait", [] { return !IsShown(kLoading); }, 40);
        return chips;
    }

    static std::string ClanBonusPath(int row, std::string_view path) {
        return Format("{0}/Scroll View/Bonus{1}/{2}", kBonus, row, path);
    }

    void ExpectMoneyAsLedger() {
        EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
        EXPECT_EQ(ShownBalance(), servers.Balance());
    }

    // The rows' expiry countdowns that are still running.
    static long Countdowns() {
        return std::ranges::count_if(Scheduler::DescribeRunning(), [](const std::string& line) {
            return line.find("ScrollItem_Bonus::coUpdateTime") != std::string::npos;
        });
    }

    static std::vector<int> Rows() {
        std::vector<int> ids;
        for (const auto& bonus : ClanCommon::m_ClanBonusInfoList) ids.push_back(bonus->m_nBonusID);
        return ids;
    }
};

// The gifts gather in one row that pays them together; the rest are collected all at once.
TEST_F(ClanBonusTour, GiftsGatherInOneRowAndAllTheRestComeAtOnce) {
    LoginAs(WithBonuses());
    const BigInteger chips = servers.Balance();
    OpenHome();
    EXPECT_TRUE(IsShown("WINDOW_Clan/BgBtn/BtnClanBonus/Group_Ico/IcoBonus"));
    OpenBonus();
    EXPECT_EQ(TextOf(ClanBonusPath(1, "Label_Title")), "A Gift for You");
    EXPECT_EQ(TextOf(ClanBonusPath(1, "Chips/Label")), "3,500");
    EXPECT_EQ(TextOf(ClanBonusPath(2, "Label_Details")), "Your clan has reached level 4!");
    EXPECT_EQ(TextOf(ClanBonusPath(4, "Label_Details")),
              "Big Ben hit the Mega Jackpot and shares it with the clan.");
    EXPECT_TRUE(IsShown(ClanBonusPath(4, "BgIMG/IcoJackpot")));
    EXPECT_EQ(TextOf(ClanBonusPath(1, "Label_Expire")), "6 days left");
    EXPECT_EQ(Countdowns(), 3);
    EXPECT_EQ(TextOf(Format("{0}/Top/BankPoints/Label", kBonus)), "▲ 5%");
    // One line a gift, the names as they were written.
    Tap(ClanBonusPath(1, "Label_Details/BtnDetailsMore"));
    WaitUntilShown(ClanBonusPath(1, "DetailsMore/Label"));
    EXPECT_EQ(TextOf(ClanBonusPath(1, "DetailsMore/Label")),
              "A gift from Ace Marco.\nA gift from [b]Ruby[/b].");
    Wait(0.5);
    Shot("clan_bonus");

    Tap(ClanBonusPath(1, "BtnReceive"));
    WaitUntilIdle(5);
    const auto first = servers.Received<CLLSGuildBonusRecvReq>();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].m_nBonusIDList, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(servers.Balance(), chips + 3500);
    ExpectMoneyAsLedger();
    EXPECT_EQ(Rows(), (std::vector<int>{2, 4}));
    EXPECT_EQ(TextOf(ClanBonusPath(2, "Label_Title")), "Clan Reward");
    // A row's countdown ends with the row.
    WaitFor("the received row's countdown to end", [] { return Countdowns() == 2; }, 3);

    Tap(Format("{0}/Bottom/BtnReceive All", kBonus));
    WaitUntilIdle(5);
    EXPECT_EQ(servers.Received<CLLSGuildBonusRecvReq>().back().m_nBonusIDList, (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(servers.Balance(), chips + 3500 + 5'750'000);
    ExpectMoneyAsLedger();
    EXPECT_TRUE(Rows().empty());
    WaitUntilShown(Format("{0}/Label_Empty", kBonus));
    EXPECT_FALSE(IsShown("WINDOW_Clan/BgBtn/BtnClanBonus/Group_Ico/IcoBonus"));
    WaitFor("the countdowns to end", [] { return Countdowns() == 0; }, 3);
    Shot("clan_bonus_empty");

    // With nothing left, collecting all asks for nothing and pays nothing.
    Tap(Format("{0}/Bottom/BtnReceive All", kBonus));
    WaitUntilIdle(5);
    EXPECT_TRUE(servers.Received<CLLSGuildBonusRecvReq>().back().m_nBonusIDList.empty());
    ExpectMoneyAsLedger();
    Tap(Format("{0}/Top/BtnClose", kBonus));
    WaitUntilGone(kBonus);
}

// The window's Collect All comes under the lower edge of the home's Clan Bonus: the second tap of a double
// tap there was meant for Clan Bonus, and collects nothing unseen.
TEST_F(ClanBonusTour, ADoubleTapOnClanBonusCollectsNothing) {
    LoginAs(WithBonuses());
    OpenHome();
    OpenBonus();
    const std::string collectAll = Format("{0}/Bottom/BtnReceive All", kBonus);
    const Rect both = AreaOf(collectAll).Intersection(AreaOf("WINDOW_Clan/BgBtn/BtnClanBonus"));
    ASSERT_FALSE(both.isEmpty());
    const Vector3 world =
        GUIController::instance()->camera->WorldToScreenPoint({both.center().x, both.center().y, 0});
    const Vector2 point{world.x, world.y};
    Tap(Format("{0}/Top/BtnClose", kBonus));
    WaitUntilGone(kBonus);

    TapAt(point);
    Wait(0.1);
    TapAt(point);
    WaitUntilIdle(5);
    EXPECT_TRUE(IsShown(kBonus));
    EXPECT_EQ(servers.Count<CLLSGuildBonusRecvReq>(), 0);
    EXPECT_EQ(Rows().size(), 4u);
    // A tap there of the player's own collects them.
    TapAt(point);
    WaitUntilIdle(5);
    EXPECT_EQ(servers.Count<CLLSGuildBonusRecvReq>(), 1);
    EXPECT_TRUE(Rows().empty());
    ExpectMoneyAsLedger();
}

// A request that is not answered or is refused credits nothing and keeps the rows; touch comes back.
TEST_F(ClanBonusTour, UnansweredOrRefusedCollectionsChangeNothing) {
    LoginAs(WithBonuses());
    OpenHome();
    OpenBonus();
    servers.Next<CLLSGuildBonusRecvReq>().Ignore();
    Tap(ClanBonusPath(2, "BtnReceive"));
    WaitUntilShown(kLoading);
    WaitFor("the wait", [] { return !IsShown(kLoading); }, 40);
    ExpectMoneyAsLedger();
    EXPECT_EQ(Rows().size(), 4u);
    EXPECT_TRUE(IsShown(ClanBonusPath(2, "BtnReceive")));

    servers.Next<CLLSGuildBonusRecvReq>().Refuse<CLLSGuildBonusRecvAck>(8);
    Tap(Format("{0}/Bottom/BtnReceive All", kBonus));
    WaitUntilIdle(5);
    ExpectMoneyAsLedger();
    EXPECT_EQ(Rows().size(), 4u);
    EXPECT_EQ(Countdowns(), 3);
    PressBack();
    WaitUntilGone(kBonus);
    // Closing the window ends its rows' countdowns.
    WaitFor("the countdowns to end", [] { return Countdowns() == 0; }, 3);
}

// A collection the server answers after the window gave up on it reaches the balance, and the bonus is gone
// from the open window at once and from the list the next time it is opened.
TEST_F(ClanBonusTour, ACollectionAnsweredAfterTheWindowGaveUpReachesTheBalance) {
    const BigInteger chips = CollectTheLevelsShareOnASlowLobby();
    ExpectMoneyAsLedger();
    EXPECT_TRUE(CanTap(ClanBonusPath(2, "BtnReceive")));
    WaitFor("the late bonus", [this, chips] { return servers.Balance() == chips + 5'000'000; }, 10);
    Wait(3);
    ExpectMoneyAsLedger();
    EXPECT_FALSE(IsShown(ClanBonusPath(2, "BtnReceive")));
    EXPECT_EQ(Rows().size(), 3u);
    EXPECT_TRUE(CanTap(ClanBonusPath(4, "BtnReceive")));
    PressBack();
    WaitUntilGone(kBonus);
    OpenBonus();
    EXPECT_EQ(Rows().size(), 3u);
    ExpectMoneyAsLedger();
}

// The jackpot's share is asked while the level's late answer is still on its way: each answer takes its own
// row away, and both are paid once.
TEST_F(ClanBonusTour, ACollectionAskedWhileAnotherOnesLateAnswerIsOnItsWayTakesItsOwnRow) {
    const BigInteger chips = CollectTheLevelsShareOnASlowLobby();
    Tap(ClanBonusPath(4, "BtnReceive"));
    WaitFor("both answers", [this, chips] { return servers.Balance() == chips + 5'750'000; }, 10);
    WaitFor("the rows", [] { return !IsShown(kLoading); }, 5);
    Wait(1);
    ExpectMoneyAsLedger();
    EXPECT_FALSE(IsShown(ClanBonusPath(2, "BtnReceive")));
    EXPECT_FALSE(IsShown(ClanBonusPath(4, "BtnReceive")));
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_EQ(servers.Count<CLLSGuildBonusRecvReq>(), 2);
}

// The last bonus, paid after the window gave up on it and the player went back to the lobby, takes the
// lobby's clan badge for it along.
TEST_F(ClanBonusTour, TheLastBonusAnsweredLateTakesTheLobbysBadgeAlong) {
    constexpr std::string_view kLobbyBadge = "WINDOW_Lobby/Bottom/Guild/Group_Ico/IcoBonus";
    LoginAs(HouseClanMember(standin::kClanMember).Then([](standin::Account& account) {
        standin::GiveClanBonus(account, standin::kClanBonusLevelUp, "4", "", BigInteger(5'000'000));
    }));
    const BigInteger chips = servers.Balance();
    WaitUntilShown(kLobbyBadge);
    OpenHome();
    OpenBonus();
    servers.Next<CLLSGuildBonusRecvReq>().Lag(40);
    Tap(ClanBonusPath(1, "BtnReceive"));
    WaitUntilShown(kLoading);
    WaitFor("the wait", [] { return !IsShown(kLoading); }, 35);
    PressBack();
    WaitUntilGone(kBonus);
    Tap("WINDOW_UI/Btn_Lobby");
    WaitUntilGone(kHome);
    EXPECT_TRUE(IsShown(kLobbyBadge));

    WaitFor("the late bonus", [this, chips] { return servers.Balance() == chips + 5'000'000; }, 10);
    Wait(3);
    ExpectMoneyAsLedger();
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(IsShown(kLobbyBadge));
}

// A clan at the top level takes no donations: the donate button says so.
TEST_F(ClanBonusTour, AClanAtTheTopLevelTakesNoDonation) {
    LoginAs(HouseClanMember(standin::kClanMember));
    standin::FounderOf(servers.casino(), kHouseClan)->State<standin::FoundedClan>().bank = "250000000000";
    OpenHome();
    Tap("WINDOW_Clan/BgBtn/BtnClanBonus");
    WaitUntilShown(Format("{0}/Label_Empty", kBonus));
    Tap(Format("{0}/Top/BtnDonate", kBonus));
    ExpectBox("Your clan is at the highest level: the bank takes no more donations.");
    Ok();
    EXPECT_FALSE(IsShown("WINDOW_Donate"));
    EXPECT_TRUE(IsShown(kBonus));
}

// Rows far below the view are switched off, and come back on as the list is dragged to them.
TEST_F(ClanBonusTour, RowsOutOfViewAreOffUntilScrolledTo) {
    LoginAs(HouseClanMember(standin::kClanMember).Then([](standin::Account& account) {
        for (int i = 1; i <= 9; ++i)
            standin::GiveClanBonus(account, standin::kClanBonusLevelUp, std::to_string(i), "",
                                   BigInteger(1000));
    }));
    OpenHome();
    OpenBonus();
    EXPECT_TRUE(IsShown(ClanBonusPath(1, "BtnReceive")));
    EXPECT_FALSE(IsShown(ClanBonusPath(9, "Label_Title")));
    Drag(Format("{0}/Scroll View/Bonus3", kBonus), {0, 700}, 0.3);
    Wait(1.5);
    EXPECT_TRUE(IsShown(ClanBonusPath(9, "Label_Title")));
    EXPECT_FALSE(IsShown(ClanBonusPath(1, "Label_Title")));
}

}  // namespace
