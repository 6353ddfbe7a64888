/*
 * Pins the jackpot amounts and notices that the shared helper produces. The estimate tests feed it
 * play counts and read back the pool and the shown amount, which carries over from one call to the
 * next, so the order of calls matters. The notice test queues hits and drains them one by one. The
 * lobby tour gets its figures through a login and watches the shown amount move with time.
 */
#include "slot/features/jackpot/jackpot_helper.h"

#include "framework/utils/bets.h"
#include "net/lobby/slots.h"
#include "platform/widgets/ux_label.h"
#include "support/game_tour.h"
#include "support/tables.h"

namespace {

using enum eJackPotGrade;

constexpr int kBet = 100'000;

HIT_JACKPOT_INFO Hit(int grade, std::string name) {
    HIT_JACKPOT_INFO hit;
    hit.m_byJackpotType = grade;
    hit.m_iJackpotMoney = "1234567";
    hit.m_szNickName = std::move(name);
    return hit;
}

class JackpotEstimate : public Tour {
protected:
    JackpotEstimate() { LoadRealTables(); }

    // Joins the nicknames of the next notices, so that a test can compare their order as one
    // string. It needs an accepted hit beforehand, since the helper returns null when it has none.
    std::string Announce(int count) {
        std::string names;
        for (int i = 0; i < count; ++i) {
            const auto hit = helper->GetJackPotBrInfoForNotice();
            helper->GetJackPotBrTextForNotice(hit);
            names += hit->m_szNickName;
        }
        return names;
    }

    const Handle<JackpotHelper> helper = JackpotHelper::instance();
};

TEST_F(JackpotEstimate, APoolIsItsSeedAndAShareOfEveryPlay) {
    // Above grade 0 a pool is a seed in bets plus a share of the stakes: the first is 2 bets of
    // 100,000 plus 0.35 % of the 100,000,000 staked in 1,000 plays, which makes 550,000.
    const ByGrade<int> pools{{0, 200'000 + 350'000, 350'000 + 410'000, 1'100'000 + 630'000,
                              5'500'000 + 110'000, 220'000'000 + 30'000}};
    for (const eJackPotGrade grade : kJackpotGrades) {
        EXPECT_EQ(helper->CalculationJackMoney(grade, 1000, kBet, false), pools[grade]);
        EXPECT_EQ(helper->arrJackpotTotalMoney[grade], pools[grade]);
    }
    EXPECT_EQ(helper->CalculationJackMoney(eJackPotGrade{6}, 1000, kBet, false), 0);
}

TEST_F(JackpotEstimate, TheShownAmountRestartsWarpsAndKeepsAboveTheSeed) {
    // The steps build on each other. At 10,000 plays the pool is 3,700,000, a fifth of which is
    // 740,000, and the next warp adds 60 % of the missing 2,960,000. At 1,000 plays the pool is
    // 550,000, less than is shown, so the amount restarts, and the fifth of 110,000 is raised to
    // the seed.
    const struct {
        const char* why;
        int plays;
        bool isWarp;
        int shown;
    } steps[] = {
        {"a fifth of the pool", 10'000, true, 740'000},
        {"it stays without a warp", 10'000, false, 740'000},
        {"60 % of the way", 10'000, true, 740'000 + 1'776'000},
        {"above a smaller pool, and then below the seed", 1000, true, 200'000},
        {"just hit", 0, true, 150'000},
    };
    for (const auto& step : steps) {
        helper->CalculationJackMoney(eJackPotGrade_Mini, step.plays, kBet, step.isWarp);
        EXPECT_EQ(helper->GetCurrentJackpotMoney(eJackPotGrade_Mini), step.shown) << step.why;
    }
}

TEST_F(JackpotEstimate, HitsAreAnnouncedOwnFirstThenByGradeAndThenTheLatestInTurn) {
    helper->SetListByJackPotBr(Hit(6, "?"), true);
    EXPECT_FALSE(helper->GetJackPotBrInfoForNotice());

    for (const auto& hit : {Hit(1, "a"), Hit(5, "b"), Hit(3, "c"), Hit(5, "d"), Hit(0, "e")})
        helper->SetListByJackPotBr(hit, false);
    helper->SetListByJackPotBr(Hit(2, "M"), true);
    // The own M leads and takes its turn among the grades as well, b precedes d as the earlier of
    // equals, and e with grade 0 is left out. After that the latest five hits go round in order of
    // arrival, e included.
    EXPECT_EQ(Announce(6), "MbdcMa");
    EXPECT_EQ(Announce(7), "bcdeMbc");

    helper->SetListByJackPotBr(Hit(1, "-"), false);
    for (int i = 0; i < 100; ++i) helper->SetListByJackPotBr(Hit(2, "x"), false);
    // Were all 101 hits still waiting, the one of grade 1 would come last; an x in that place
    // shows that it was dropped.
    EXPECT_EQ(Announce(101), std::string(101, 'x'));
}

TEST_F(JackpotEstimate, ANameIsCutAndThenShownLiterally) {
    const auto label = Node::Create("Notice")->AddComponent<UxLabel>();
    label->set_overflowMethod(UxLabel::Overflow::ResizeFreely);
    label->set_text(helper->GetJackPotBrTextForNotice(New<HIT_JACKPOT_INFO>(Hit(1, "[ff0000]Rosemary"))));
    EXPECT_EQ(label->processedText(), "Jackpot! [ff0000]Ro.. won 1,234,567 chips");
}

using JackpotLobbyTour = GameTour;

TEST_F(JackpotLobbyTour, TheTopGradeGlidesAndALostRequestIsMadeGoodByTheNextScene) {
    constexpr int kPlays = 1'000'000;
    servers.Edit<CLLSGetJackpotPlayCountAck>([](auto& ack) { ack.m_iJackpotPlayCountList = kPlays; });
    LoginAs(Veteran());
    const auto helper = JackpotHelper::instance();
    const BigInteger bet = Utils::GetSlotBaseBet(true, 1);
    const auto shownBets = [&] {
        return (helper->GetCurrentJackpotMoney(eJackPotGrade_Vorin) / bet).ToInt();
    };
    WaitFor("the estimate", [&] { return shownBets() >= 2200; });
    // The seed of 2,200 bets plus 0.03 % of a million plays, which is 300 bets.
    EXPECT_EQ(helper->arrJackpotTotalMoney[eJackPotGrade_Vorin], bet * 2500);

    servers.Next<CLLSGetJackpotPlayCountReq>().Ignore();
    WaitFor("the next request", [&] { return servers.Count<CLLSGetJackpotPlayCountReq>() == 2; }, 181);
    // The amount starts at the seed and gains about one bet a second, so some 180 seconds bring
    // 180 of the missing 300. It keeps that pace although the second request gets no answer.
    EXPECT_NEAR(shownBets(), 2380, 1);
    Wait(30);
    EXPECT_NEAR(shownBets(), 2410, 1);
    EXPECT_EQ(servers.Count<CLLSGetJackpotPlayCountReq>(), 2);

    helper->StopRegistJackpotRequest();
    helper->StartRegistJackpotRequest(false);
    WaitFor("another request", [&] { return servers.Count<CLLSGetJackpotPlayCountReq>() == 3; });
}

}  // namespace
