#include "clan/clan_common.h"
#include "clan/home/window_clan_main.h"
#include "framework/jobs/job.h"
#include "framework/utils/money.h"
#include "model/db/account.h"
#include "net/lobby/clan_members.h"
#include "net/lobby/clan_rewards.h"
#include "platform/core/scheduler.h"
#include "support/clan_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kDonate = "WINDOW_Donate";

class ClanDonationTour : public ClanTour {
protected:
    // From the clan bonus window, which the home opens.
    void OpenDonation() {
        if (!IsShown("WINDOW_ClanBonus")) {
            Tap("WINDOW_Clan/BgBtn/BtnClanBonus");
            WaitUntilShown("WINDOW_ClanBonus/Top/BtnDonate");
            WaitUntilIdle();
        }
        Tap("WINDOW_ClanBonus/Top/BtnDonate");
        WaitUntilShown(kDonate);
        Wait(0.5);
    }

    static std::string ClanDonationPath(std::string_view path) { return ClanTour::In(kDonate, path); }

    // The countdowns to the next donation that are running.
    static long Countdowns() {
        return std::ranges::count_if(Scheduler::DescribeRunning(), [](const std::string& line) {
            return line.find("WINDOW_Clan_Donate::coDelayTime") != std::string::npos;
        });
    }

    void ExpectMoneyAsLedger() {
        EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
        EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
        EXPECT_EQ(ShownBalance(), servers.Balance());
    }
};

TEST_F(ClanDonationTour, ADonationAcrossALevelFillsTheBankAndWaitsForTheNextOne) {
    LoginAs(HouseClanMember(standin::kClanMember));
    standin::FounderOf(servers.casino(), kHouseClan)->State<standin::FoundedClan>().bank = "495000000";
    const BigInteger chips = servers.Balance(), gems = servers.Balance(standin::Currency::Gems);
    OpenHome();
    EXPECT_EQ(TextOf("WINDOW_Clan/Label_Lv"), "Lv 1");
    OpenDonation();
    // The first time, the member is marked as having seen it.
    WaitFor("the flag", [&] { return servers.Count<CLLSGuildMemberFlagUpdateReq>() == 1; });
    EXPECT_EQ(servers.Received<CLLSGuildMemberFlagUpdateReq>()[0].m_nGMFlag, 2);
    EXPECT_FALSE(CanTap(ClanDonationPath("Donate/BtnDonate")));

    // Halfway along both: at level 1, 5M chips and 5 gems, worth 5.5M.
    Tap(ClanDonationPath("Donate/Chips/Amount"));
    Tap(ClanDonationPath("Donate/Gems/Amount"));
    EXPECT_EQ(TextOf(ClanDonationPath("Donate/Chips/Chips/Label")), "5.000M");
    EXPECT_EQ(TextOf(ClanDonationPath("Donate/Gems/Gems/Label")), "5");
    EXPECT_EQ(TextOf(ClanDonationPath("Donate/Gems/Points/Label")), "500,000");
    EXPECT_EQ(TextOf(ClanDonationPath("Donate/Total/TotalPoints")), "5.500M");
    Shot("clan_donate");
    Tap(ClanDonationPath("Donate/BtnDonate"));
    WaitUntilGone(kDonate);
    const auto sent = servers.Received<CLLSGuildDonationReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_szChips, "5000000");
    EXPECT_EQ(sent[0].m_i64Gems, 5);
    // The bar fills past the level, and the level follows.
    WaitFor("the new level", [&] { return TextOf("WINDOW_Clan/Label_Lv") == "Lv 2"; }, 10);
    EXPECT_EQ(servers.Balance(), chips - 5'000'000);
    EXPECT_EQ(servers.Balance(standin::Currency::Gems), gems - 5);
    ExpectMoneyAsLedger();
    EXPECT_EQ(ClanCommon::m_MyClanInfo->m_wsz64GuildBank, "500500000");

    // Until the next donation, a countdown, one however often the window is opened.
    OpenDonation();
    EXPECT_EQ(Countdowns(), 1);
    EXPECT_TRUE(IsShown(ClanDonationPath("Complete")));
    EXPECT_FALSE(IsShown(ClanDonationPath("Donate")));
    EXPECT_TRUE(TextOf(ClanDonationPath("Complete/Time/Label")).starts_with("22:59:"));
    EXPECT_EQ(TextOf(ClanDonationPath("Complete/Label")), "Thank you! Your donation is in the clan bank.");
    Shot("clan_donate_waiting");
    Tap(ClanDonationPath("Complete/BtnClose"));
    WaitUntilGone(kDonate);
    WaitFor("the countdown to stop", [] { return Countdowns() == 0; }, 3);

    // What the server does not answer, or refuses, costs nothing.
    servers.player().State<standin::ClanRole>().nextDonation = 0;
    ClanCommon::m_MyMemberInfo->m_tDonationInitTime = 0;
    OpenDonation();
    servers.Next<CLLSGuildDonationReq>().Ignore();
    Tap(ClanDonationPath("Donate/Chips/Amount"));
    Tap(ClanDonationPath("Donate/BtnDonate"));
    WaitFor("the wait", [] { return !IsShown(kLoading); }, 40);
    EXPECT_TRUE(IsShown(kDonate));
    ExpectMoneyAsLedger();
    servers.Next<CLLSGuildDonationReq>().Refuse<CLLSGuildDonationAck>(8);
    Tap(ClanDonationPath("Donate/BtnDonate"));
    WaitFor("the refusal", [] { return !IsShown(kLoading); });
    EXPECT_TRUE(IsShown(kDonate));
    ExpectMoneyAsLedger();
    PressBack();
    WaitUntilGone(kDonate);
}

// A slow lobby takes the donation after the window gave up waiting. While the window is open the donation is
// given as one answered in time is; after the clan's windows have closed, what it took still leaves the
// balance. Neither is taken twice.
TEST_F(ClanDonationTour, ADonationTakenAfterTheWindowGaveUpLeavesTheBalanceOnce) {
    LoginAs(HouseClanMember(standin::kClanMember));
    standin::FounderOf(servers.casino(), kHouseClan)->State<standin::FoundedClan>().bank = "1000000";
    const BigInteger chips = servers.Balance(), gems = servers.Balance(standin::Currency::Gems);
    OpenHome();
    OpenDonation();
    servers.Next<CLLSGuildDonationReq>().Lag(32);
    Tap(ClanDonationPath("Donate/Chips/Amount"));
    Tap(ClanDonationPath("Donate/Gems/Amount"));
    Tap(ClanDonationPath("Donate/BtnDonate"));
    WaitFor("the wait to give up", [] { return !IsShown(kLoading); }, 40);
    EXPECT_TRUE(IsShown(kDonate));
    WaitUntilGone(kDonate, 10);
    WaitFor("the bank", [] { return ClanCommon::m_MyClanInfo->m_wsz64GuildBank == "6500000"; }, 10);
    EXPECT_EQ(servers.Balance(), chips - 5'000'000);
    EXPECT_EQ(servers.Balance(standin::Currency::Gems), gems - 5);
    ExpectMoneyAsLedger();
    EXPECT_EQ(ClanCommon::m_MyMemberInfo->m_tDonationInitTime,
              servers.player().State<standin::ClanRole>().nextDonation);

    servers.player().State<standin::ClanRole>().nextDonation = 0;
    ClanCommon::m_MyMemberInfo->m_tDonationInitTime = 0;
    OpenDonation();
    servers.Next<CLLSGuildDonationReq>().Lag(32);
    Tap(ClanDonationPath("Donate/Chips/Amount"));
    Tap(ClanDonationPath("Donate/BtnDonate"));
    WaitFor("the wait to give up", [] { return !IsShown(kLoading); }, 40);
    while (IsShown(kHome)) {
        PressBack();
        Wait(0.5);
    }
    WaitFor("the second donation", [&] { return servers.Balance() == chips - 10'000'000; }, 10);
    Wait(1);
    ExpectMoneyAsLedger();
    EXPECT_EQ(servers.Count<CLLSGuildDonationReq>(), 2);
}

// A bank that passes the last threshold is at the top level, not at none.
TEST_F(ClanDonationTour, ABankPastTheLastThresholdIsAtTheTopLevel) {
    LoginAs(HouseClanMember(standin::kClanMember));
    standin::FounderOf(servers.casino(), kHouseClan)->State<standin::FoundedClan>().bank = "199999000000";
    OpenHome();
    EXPECT_EQ(TextOf("WINDOW_Clan/Label_Lv"), "Lv 20");
    const auto home = GUIController::instance()->GetWindow<WINDOW_Clan_Main>(WINDOW_KEY::clan_main);
    ASSERT_TRUE(home);
    Job::Make(home->coAddClanExp("5000000"));
    WaitFor("the bank", [] { return ClanCommon::m_MyClanInfo->m_wsz64GuildBank == "200004000000"; }, 10);
    EXPECT_EQ(ClanCommon::m_MyClanInfo->m_nGuildLevel, 20);
    EXPECT_EQ(TextOf("WINDOW_Clan/Label_Lv"), "Lv 20");
}

}  // namespace
