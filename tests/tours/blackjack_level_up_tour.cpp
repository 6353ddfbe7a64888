#include "framework/scenes/scene_management_system.h"
#include "framework/utils/money.h"
#include "hud/window_level_up.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/tables/progress_records.h"
#include "platform/scene/scenes.h"
#include "standin/account/experience.h"
#include "standin/account/profile.h"
#include "standin/account/tutorials.h"
#include "standin/avatar/avatar.h"
#include "standin/rooms/room.h"
#include "support/blackjack_tour.h"
#include "tables/blackjack/betting_4chips.h"
#include "tables/blackjack/blackjack_scene.h"
#include "tables/blackjack/window_game_ui.h"

namespace {

constexpr std::string_view kBlackjackLevelUpCollect = "WINDOW_LevelUp_n/Bg/BtnCollect";
constexpr std::string_view kBlackjackLevelUpNewLevel = "WINDOW_LevelUp_n/.../Label_Next";

// The total experience at which a level ends, as the level table has it.
constexpr int64_t EndOf(int level) {
    return 20LL * level * level * (level + 4);
}

class BlackjackLevelUpTour : public BlackjackTour {
protected:
    // Bets the chip of the selector on the player's seat and deals every seat a blackjack, so that no
    // decision is asked for; the dealer stands on 17.
    void BetAndDeal() {
        WaitForState(eBlackJackState::BettingWait);
        WaitFor("the chips", [] { return IsShown("WINDOW_GAMEUI/Betting4Chips/Bg/BtnChip1"); }, 10);
        Wait(1);
        PickChip(1);
        TapSpot(Table()->myPlayerIndex);
        Wait(1);
        int seated = 0;
        for (const auto& info : Table()->gameUI->playerInfos) seated += info.USN != 0;
        std::vector<int32_t> cards{Card(5)};
        cards.insert(cards.end(), seated, Card(14));
        cards.push_back(Card(9, 1));
        cards.insert(cards.end(), seated, Card(13, 2));
        cards.push_back(Card(8, 3));
        NextDeal(cards);
        Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    }

    static std::string ShownGems() { return Utils::GetMoneyCommaString(DB::Account().gem.value()); }
};

TEST_F(BlackjackLevelUpTour, TwoLevelsAtTheTableArePaidAsTheLedgerHasThemAndTheTableGoesOn) {
    // One point short of level 27, at level 25: a bet crosses both.
    LoginAs(Veteran().With<standin::Profile>([](standin::Profile& profile) { profile.exp = EndOf(26) - 1; }));
    EnterBlackjackTable();
    const BigInteger gemsBefore = servers.Balance(standin::Currency::Gems);
    BetAndDeal();

    WaitUntilShown(kBlackjackLevelUpCollect, 90);
    EXPECT_EQ(Table()->gameState(), eBlackJackState::LevelUp);
    EXPECT_EQ(TextOf(kBlackjackLevelUpNewLevel), "26");
    Shot("blackjack_level_up");
    Tap(kBlackjackLevelUpCollect);
    WaitFor("the second level", [this] { return TextOf(kBlackjackLevelUpNewLevel) == "27"; }, 10);
    Wait(1);
    Tap(kBlackjackLevelUpCollect);
    WaitUntilGone("WINDOW_LevelUp_n", 10);
    WaitFor("the table to wait again", [] { return Table()->gameState() != eBlackJackState::LevelUp; }, 10);
    EXPECT_FALSE(WINDOW_LevelUp::IsWindowWorking());

    EXPECT_EQ(DB::Account().level.value(), 27);
    EXPECT_EQ(DB::Account().exp.value(), servers.player().State<standin::Profile>().exp);
    EXPECT_EQ(servers.Balance(standin::Currency::Gems), gemsBefore + 2);
    EXPECT_EQ(TextOf("WINDOW_UI/Gem/Label"),
              Utils::GetMoneyCommaString(servers.Balance(standin::Currency::Gems)));
    EXPECT_EQ(ShownGems(), Utils::GetMoneyCommaString(servers.Balance(standin::Currency::Gems)));
    // The next betting lays the bet out again, not yet taken by the server.
    WaitForState(eBlackJackState::BettingWait, 30);
    Wait(1);
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
    Shot("blackjack_after_level_up");
}

// A player who has asked to leave during the round, and is liked and waved at while the levels show, collects
// each of them and is then let go.
TEST_F(BlackjackLevelUpTour, ManyLevelsAtOnceAreCollectedOneByOneAndThenTheReservedLeaveGoesAhead) {
    // At level 25, one point short of the end of level 31: a bet crosses seven levels or more.
    LoginAs(Veteran().With<standin::Profile>([](standin::Profile& profile) { profile.exp = EndOf(31) - 1; }));
    EnterBlackjackTable();
    BetAndDeal();
    LeaveTable();
    EXPECT_TRUE(Table()->topBar->IsLeaveRoomReserve());
    WaitUntilShown(kBlackjackLevelUpCollect, 90);
    LikeAndWaveFromABot();
    Wait(1);
    Shot("blackjack_level_up_while_waved_at");

    const int reached = servers.player().State<standin::Profile>().level;
    ASSERT_GE(reached, 32);
    EXPECT_EQ(CollectEveryLevel(), reached - 25);
    WaitFor("the lobby", [] { return Scenes::active() == "LobbyScene"; }, 120);
    WaitForReturn();
    EXPECT_EQ(DB::Account().level.value(), reached);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(ShownGems(), Utils::GetMoneyCommaString(servers.Balance(standin::Currency::Gems)));
}

TEST_F(BlackjackLevelUpTour, TheLevelItemLessonThatALevelUpBringsEndsWithTheTableBettingAgain) {
    // One point short of the first level item's level, owning only the basic items.
    LoginAs(Veteran()
                .AtLevel(8)
                .Then([](standin::Account& account) {
                    account.State<standin::Avatar>() = standin::Avatar::Basic(1, 1);
                    account.State<standin::Profile>().exp = EndOf(8) - 1;
                })
                .With<standin::Tutorials>([](auto& stages) {
                    stages.levelItem = 0;
                    stages.silverTier = 0;
                }));
    EnterBlackjackTable();
    BetAndDeal();
    WaitUntilShown(kBlackjackLevelUpCollect, 90);
    Tap(kBlackjackLevelUpCollect);
    WaitUntilGone("WINDOW_LevelUp_n", 10);
    // The hostess takes over and gives the item, which takes no tap.
    AnswerMascot(40);
    WaitUntilShown("WINDOW_BuyItem", 30);
    EXPECT_EQ(Table()->gameState(), eBlackJackState::LevelUp);
    TapAt({60, 300});
    WaitUntilShown("WINDOW_FreeGift", 17);
    // The first item brings the first tier.
    WaitUntilShown("WINDOW_TierUp", 16);
    WaitUntilGone("WINDOW_TierUp", 16);
    WaitFor("the table to wait again", [] { return Table()->gameState() != eBlackJackState::LevelUp; }, 10);
    EXPECT_EQ(servers.player().State<standin::Tutorials>().levelItem, 1);
    WaitForState(eBlackJackState::BettingWait, 60);
    Wait(1);
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
}

TEST_F(BlackjackLevelUpTour, AnotherPlayersLevelUpShowsOnTheirSeatAndTheTablePlaysOn) {
    LoginAs(Veteran());
    EnterBlackjackTable();
    int botHole = -1;
    standin::Account* bot = nullptr;
    for (standin::Account* seated : RoomOfPlayer()->seats) {
        if (seated && seated->State<standin::Profile>().isBot) bot = seated;
    }
    ASSERT_NE(bot, nullptr);
    standin::Profile& profile = bot->State<standin::Profile>();
    profile.exp = EndOf(profile.level) - 1;
    const int nextLevel = profile.level + 1;
    BetAndDeal();

    WaitForState(eBlackJackState::DealerCardPick, 90);
    for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
        if (Table()->gameUI->playerInfos[hole].USN == bot->usn) botHole = hole;
    }
    ASSERT_GE(botHole, 0);
    const BigInteger before = Table()->gameUI->playerInfos[botHole].money;
    WaitFor(
        "the mark of the level-up", [] { return IsShown("WINDOW_GAMEUI/InfoPlayer_P/.../mini_LevelUp"); },
        20);
    Shot("blackjack_other_level_up");
    EXPECT_EQ(profile.level, nextLevel);
    // Its levels pay as the level table has them.
    EXPECT_EQ(Table()->gameUI->playerInfos[botHole].money,
              before + DB::Table().levelTable.Find(nextLevel)->levBonus);
    EXPECT_NE(Table()->gameState(), eBlackJackState::LevelUp);
    EXPECT_FALSE(IsShown("WINDOW_LevelUp_n"));
    WaitForState(eBlackJackState::BettingWait, 30);
    Wait(1);
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
}

}  // namespace

// A server settles the stakes of a player who has gone and tells the game session, which may already be on
// its way to another table: the notice finds the room ended and is paid where the player is, once.
TEST_F(BlackjackLevelUpTour, ALevelUpThatComesAfterTheRoomHasEndedIsPaidWhereThePlayerIsAndOnlyOnce) {
    LoginAs(Veteran());
    EnterBlackjackTable();
    WaitForState(eBlackJackState::BettingWait);
    servers.player().State<standin::Profile>().exp = EndOf(25) - 1;
    const Ref<BlackJackScene> scene = SceneManagementSystem::instance()->subScene().As<BlackJackScene>();
    ASSERT_TRUE(scene);
    const Handle<BlackJackGameController> before = Table();
    const BigInteger gemsBefore = servers.Balance(standin::Currency::Gems);
    Tap("WINDOW_GAMEUI/Btn_Another_P/Btn_Another");
    WaitFor("the room to end", [&] { return !scene->isRoomOpen(); }, kLoadingLimit);
    const standin::Earnings earned = standin::EarnFromBet(servers.player(), 1'000'000);
    ASSERT_TRUE(earned.levelUp);
    servers.Push(*earned.levelUp);
    WaitFor("another table", [&] { return !before && Table(); }, kLoadingLimit);
    WaitForState(eBlackJackState::BettingWait, 60);
    // No top bar stands between the tables, so the levels went to the balance without a window.
    EXPECT_FALSE(IsShown("WINDOW_LevelUp_n"));
    Wait(1);
    EXPECT_EQ(DB::Account().level.value(), 26);
    EXPECT_EQ(servers.Balance(standin::Currency::Gems), gemsBefore + 1);
    EXPECT_EQ(ShownGems(), Utils::GetMoneyCommaString(servers.Balance(standin::Currency::Gems)));
    EXPECT_EQ(ShownBalance(), servers.Balance());
}
