#include <array>
#include <numeric>

#include "net/records/common.h"
#include "platform/core/format.h"
#include "platform/render/camera.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_slider.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/blackjack/dealer.h"
#include "standin/blackjack/round.h"
#include "standin/rooms/room.h"
#include "support/blackjack_tour.h"
#include "tables/blackjack/card_score.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"
#include "ui/gui_controller.h"

namespace {

// The seats' panels and their turn timers, the warning of the player's last seconds and the surrender slide.
class BlackjackSeatsTour : public BlackjackTour {
protected:
    BlackjackSeatsTour() { LoginAs(Veteran()); }

    static std::string Seat(int hole, std::string_view rest) {
        return Format("WINDOW_GAMEUI/InfoPlayer_P/InfoPlayer{0}/InfoBgPlayer/{1}", hole + 1, rest);
    }

    static float TimerFill(int hole) {
        return Table()->gameUI->playerInfos.at(hole).playerTimer->fillAmount();
    }

    // Drags the thumb of the player's surrender slide that far along it.
    void Slide(float fraction) {
        const int seat = Table()->myPlayerIndex + 1;
        const Handle<Node> track =
            WaitUntilShown(Format("WINDOW_GAMEUI/Player{0}_P/Player{0}/SurrenderTouch", seat));
        const auto corners = track->GetComponent<UxWidget>()->worldCorners();
        const Handle<Camera> camera = GUIController::instance()->camera;
        const Vector2 left = camera->WorldToScreenPoint((corners[0] + corners[1]) / 2).xy();
        const Vector2 right = camera->WorldToScreenPoint((corners[2] + corners[3]) / 2).xy();
        Touch(left, left + (right - left) * fraction, 0.5);
        Wait(0.5);
    }

    // A Standard table of the player's own, with its dealer started: its number and the hole and number of
    // the bot it seats.
    struct BotsTable {
        int number = 0;
        int botHole = -1;
        int64_t botUsn = 0;
    };
    BotsTable OpenATableWithItsBot() {
        standin::Room& room = servers.casino().State<standin::Rooms>().Open(
            {.game = GAME_TYPE::eGAME_TYPE_BLACKJACK, .grade = 1});
        BotsTable opened{.number = room.number};
        for (int seat = 0; seat < std::ssize(room.seats); ++seat) {
            if (room.seats[seat]) opened.botHole = seat;
        }
        EXPECT_GE(opened.botHole, 0) << "the table seats a bot";
        if (opened.botHole >= 0) opened.botUsn = room.seats[opened.botHole]->usn;
        standin::StartBlackjackDealer(room);
        return opened;
    }

    // The dealer of the table of that number, while it is open.
    standin::BlackjackDealer* DealerOf(int number) {
        standin::Room* open = servers.casino().State<standin::Rooms>().Find(number);
        return open ? &open->State<standin::BlackjackDealer>() : nullptr;
    }
};

TEST_F(BlackjackSeatsTour, AnotherPlayersPanelShowsTheirNameChipsAndTurn) {
    OpenTheNextTableWithItsBotAt(0);
    EnterBlackjackTable();
    WaitForBetting();
    const Handle<BlackJackGameController> table = Table();
    int other = -1;
    for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
        const int64_t usn = table->gameUI->playerInfos.at(hole).USN;
        if (usn != 0 && usn != table->GetMyUSN()) other = hole;
    }
    ASSERT_GE(other, 0);
    standin::Account* bot = servers.casino().accounts.Find(table->gameUI->playerInfos[other].USN);
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(TextOf(Seat(other, "Container_Cover/Label_ID")), bot->State<standin::Profile>().nickname);
    EXPECT_FALSE(TextOf(Seat(other, "Container_Cover/Label")).empty());
    // The player's own frame and everybody else's differ.
    const auto& seats = table->gameUI->playerInfos;
    EXPECT_EQ(seats[table->myPlayerIndex].playerInfo->sprite2D(), table->gameUI->infoBgMine);
    EXPECT_EQ(seats[other].playerInfo->sprite2D(), table->gameUI->infoBgPlayer);
    // While the bets are open every seat counts down.
    EXPECT_TRUE(IsShown(Seat(other, "Timer")));
    EXPECT_TRUE(IsShown(Seat(table->myPlayerIndex, "Timer")));

    PickChip(2);
    TapSpot(table->myPlayerIndex);
    Wait(0.5);
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitFor(
        "the other player's turn",
        [&] { return table->gameState() == eBlackJackState::PlayWait && table->currTurnIndex == other; }, 60);
    WaitUntilShown("WINDOW_GAMEUI/BottomRight/EmoticonBJ/Bg/Emoticons/Slot_0");
    Wait(0.3);
    Shot("blackjack_other_turn");
    // The strip is up while the others play, over the table's tilted view.
    ExpectTheEmoticonStripClear();
    // Their ring runs, the cover with the names is put away for the cards, and the player has nothing to
    // decide.
    EXPECT_TRUE(IsShown(Seat(other, "Timer")));
    EXPECT_FALSE(IsShown(Seat(table->myPlayerIndex, "Timer")));
    EXPECT_TRUE(IsShown(Seat(other, "IMG")) || IsShown(Seat(other, "IMG_Blank")));
    EXPECT_FALSE(IsShown(Seat(other, "Container_Cover")));
    for (const Handle<Node>& hit : table->gameUI->butHits) EXPECT_FALSE(hit->activeSelf());
}

// Beside another player the countdown is the betting time: when it ends the round is dealt to those who
// bet, and a player who only laid chips on the felt gets them back and watches.
TEST_F(BlackjackSeatsTour, AtTheEndOfTheCountdownTheRoundGoesOnWithoutThePlayerWhoDidNotBet) {
    EnterBlackjackTable();
    WaitForBetting();
    const Handle<BlackJackGameController> table = Table();
    const int me = table->myPlayerIndex;
    ASSERT_GE(table->GetPlayerCount(), 2);
    ASSERT_TRUE(IsShown(Seat(me, "Timer")));
    const BigInteger before = ShownBalance();
    PickChip(1);
    TapSpot(me);
    Wait(0.5);
    ASSERT_LT(ShownBalance(), before);

    WaitFor("the deal", [&] { return table->gameState() != eBlackJackState::BettingWait; }, 20);
    WaitFor(
        "the other seat's cards",
        [&] {
            for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
                if (hole != me && !CardsOnScreen(hole, 0).isEmpty()) return true;
            }
            return false;
        },
        10);
    EXPECT_TRUE(CardsOnScreen(me, 0).isEmpty());
    EXPECT_TRUE(table->betMoneys.at(me).isZero());
    EXPECT_EQ(ShownBalance(), before);
    EXPECT_EQ(ShownBalance(), servers.Balance());

    // The next round opens its bets again.
    WaitForBetting();
    EXPECT_EQ(ShownBalance(), before);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// A round sat out is still watched to its end, and the next betting time is the whole of it: the table takes
// no news while it settles, so bets opened under a long settlement would come up with seconds left.
TEST_F(BlackjackSeatsTour, APlayerWhoSatOutALongRoundHasTheWholeBettingTimeOfTheNext) {
    EnterBlackjackTable();
    WaitForBetting();
    // The bot stands on 18; the dealer draws five cards from 5 to 18.
    NextDeal({Card(13), Card(10, 1), Card(2), Card(8, 2), Card(3), Card(2, 1), Card(2, 2), Card(3, 1),
              Card(2, 3), Card(4)});
    WaitFor("the deal", [] { return Table()->gameState() != eBlackJackState::BettingWait; }, 20);
    WaitForState(eBlackJackState::DealerCardPick, 90);
    // Nor is the table kept waiting once the player has been shown the end.
    WaitForState(eBlackJackState::BettingWait, 5);
    const double left = standin::blackjack::DealerOf(*RoomOfPlayer()).nextTurnTime - servers.casino().time();
    EXPECT_GT(left, 12) << "the chips came up with " << left << " s of the betting time left";
}

TEST_F(BlackjackSeatsTour, ATurnLeftAloneWarnsAndThenStandsByItself) {
    BetAndDeal({Card(10), Card(6, 2)}, Card(10, 1), Card(7, 3));
    WaitForMyTurn();
    const int me = Table()->myPlayerIndex;
    ASSERT_TRUE(IsShown(Seat(me, "Timer")));
    const float early = TimerFill(me);
    EXPECT_FALSE(IsShown("WINDOW_GAMEUI/Glow_P/Glow"));
    Wait(2);
    EXPECT_GT(TimerFill(me), early);
    // Five seconds before the end the screen's edge glows and counts down.
    WaitFor("the warning", [] { return IsShown("WINDOW_GAMEUI/Glow_P/Glow"); }, 20);
    EXPECT_TRUE(IsShown("WINDOW_GAMEUI/Count_P/Count"));
    EXPECT_GT(TimerFill(me), 0.7f);
    Shot("blackjack_last_seconds");
    // The server stands for the player; 16 loses to the dealer's 17.
    WaitFor("the stand", [] { return Table()->gameState() != eBlackJackState::PlayWait; }, 20);
    EXPECT_FALSE(IsShown("WINDOW_GAMEUI/Glow_P/Glow"));
    WaitForTheEnd();
    EXPECT_EQ(ShownBalance(), start - bet);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BlackjackSeatsTour, AFullSlideSurrendersForHalfTheStakeAndAShortOneSpringsBack) {
    BetAndDeal({Card(10), Card(6, 2)}, Card(10, 1), Card(7, 3));
    WaitForMyTurn();
    const int seat = Table()->myPlayerIndex + 1;
    const std::string slide = Format("WINDOW_GAMEUI/Player{0}_P/Player{0}/SurrenderTouch", seat);
    Shot("blackjack_surrender_offer");
    Slide(0.5);
    EXPECT_TRUE(IsShown(slide));
    EXPECT_EQ(FindShown(slide)->GetComponent<UxSlider>()->value(), 0);
    EXPECT_EQ(Table()->gameState(), eBlackJackState::PlayWait);
    Slide(0.95);
    WaitForState(eBlackJackState::Surrender, 10);
    EXPECT_FALSE(IsShown(slide));
    // The hand keeps its mark and loses its total, plate and all, also once it is put to rest for the dealer.
    WaitForState(eBlackJackState::DealerCardOpen, 60);
    const Handle<BlackJackCardScore> score =
        Table()->tableMgr->holeInfos.at(Table()->myPlayerIndex).gameSetInfos.at(0);
    EXPECT_TRUE(score->surrender->activeInHierarchy());
    EXPECT_FALSE(score->cardSum->node()->activeInHierarchy());
    EXPECT_FALSE(score->cardSumBg->node()->activeInHierarchy());
    Shot("blackjack_surrendered");
    WaitForTheEnd();
    EXPECT_EQ(ShownBalance(), start - bet / 2);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BlackjackSeatsTour, AFreeSeatIsTakenBesideTheOwnAndGivenBack) {
    EnterBlackjackTable();
    WaitForBetting();
    const Handle<BlackJackGameController> table = Table();
    const int64_t me = table->GetMyUSN();
    int free = -1;
    for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
        if (table->gameUI->playerInfos.at(hole).USN == 0) free = hole;
    }
    ASSERT_GE(free, 0);
    const std::string sit = Format("WINDOW_GAMEUI/InfoPlayer_P/InfoPlayer{0}/BtnSeat", free + 1);
    Tap(sit);
    WaitFor("the second seat", [&] { return table->gameUI->playerInfos[free].USN == me; }, 5);
    EXPECT_FALSE(IsShown(sit));
    EXPECT_EQ(TextOf(Seat(free, "Container_Cover/Label_ID")),
              TextOf(Seat(table->myPlayerIndex, "Container_Cover/Label_ID")));
    // The seat shows the player's chips in a label of its own, which stays with the seat.
    EXPECT_EQ(TextOf(Seat(free, "Container_Cover/Label")),
              TextOf(Seat(table->myPlayerIndex, "Container_Cover/Label")));
    EXPECT_NE(table->gameUI->playerInfos[free].playerMoney,
              table->gameUI->playerInfos[table->myPlayerIndex].playerMoney);
    // Both seats can be given up now, and the player's main one stays.
    EXPECT_TRUE(IsShown(Seat(free, "BtnX")));
    EXPECT_TRUE(IsShown(Seat(table->myPlayerIndex, "BtnX")));
    Shot("blackjack_second_seat");
    Tap(Seat(free, "BtnX"));
    WaitFor("the seat given back", [&] { return table->gameUI->playerInfos[free].USN == 0; }, 5);
    EXPECT_TRUE(IsShown(sit));
    EXPECT_FALSE(IsShown(Seat(table->myPlayerIndex, "BtnX")));
    EXPECT_EQ(RoomOfPlayer()->SeatOf(servers.casino().accounts.Find(me)), table->myPlayerIndex);
    // The player's own seat asks friends to the table.
    Tap(Format("WINDOW_GAMEUI/InfoPlayer_P/InfoPlayer{0}/BtnInvite", table->myPlayerIndex + 1));
    WaitUntilShown("WINDOW_InviteList");
}

TEST_F(BlackjackSeatsTour, APlayerWhoComesInMidRoundSeesTheCardsAndBetsAtOnceAndPlaysTheNextRound) {
    // The bot holds 10 and 6 and hits a 3; the dealer shows 9 over 8.
    NextDeal({Card(13), Card(10), Card(9, 1), Card(6, 2), Card(8, 3), Card(3, 1)});
    const auto [number, botHole, botUsn] = OpenATableWithItsBot();
    ASSERT_GE(botHole, 0);
    const auto dealer = [&] { return DealerOf(number); };
    WaitFor(
        "the bot's turn", [&] { return dealer() && dealer()->status == Common::DEF_ROOM_STATUS_PLAY_WAIT; },
        60);
    const BigInteger stake = dealer()->bets.at(botUsn).at(botHole);
    ASSERT_GT(stake.sign(), 0);

    EnterBlackjackTable();
    ASSERT_EQ(RoomOfPlayer()->number, number);
    const Handle<BlackJackGameController> table = Table();
    const Handle<BlackJackTableManager> cards = table->tableMgr;
    WaitFor("the round laid", [&] { return cards->GetCardCount(botHole, 0) >= 2; }, 10);
    // Laid at once, without a flight: the bot's hand, its stake and the dealer's up card, face down.
    EXPECT_EQ(cards->GetCardNumber(botHole, 0, 0), 10);
    EXPECT_EQ(cards->GetCardNumber(botHole, 0, 1), 6);
    EXPECT_EQ(cards->GetBettingSum(botHole, botHole, table->myPlayerIndex, 0, false), stake);
    ASSERT_EQ(cards->GetCardCount(BlackJackTableManager::kDealer, 0), 1);
    EXPECT_EQ(cards->GetCardNumber(BlackJackTableManager::kDealer, 0, 0), 9);
    EXPECT_TRUE(cards->holeInfos[BlackJackTableManager::kDealer].playCardInfos[0][0]->IsBack);
    // The cards on the table are out of the shoe already, and not counted twice; the hole card, not yet seen,
    // is still in the shown shoe.
    EXPECT_EQ(table->gameUI->CardRemain(), 312 - table->totalReceiveCardCount + 1);
    EXPECT_LE(table->gameUI->CardRemain(), 312 - 3);
    EXPECT_GE(table->gameUI->CardUse(), 0);
    Wait(0.5);
    Shot("blackjack_mid_round_entry");

    // The round plays out: the bot hits to 19, the up card turns and the dealer stands on 17.
    WaitFor("the bot's hit", [&] { return cards->GetCardCount(botHole, 0) == 3; }, 20);
    EXPECT_EQ(cards->GetCardSum(botHole, 0), 19);
    WaitForState(eBlackJackState::DealerCardPick, 60);
    EXPECT_EQ(cards->GetCardNumber(BlackJackTableManager::kDealer, 0, 0), 9);
    EXPECT_FALSE(cards->holeInfos[BlackJackTableManager::kDealer].playCardInfos[0][0]->IsBack);
    EXPECT_EQ(cards->GetCardSum(BlackJackTableManager::kDealer, 0), 17);

    // The next round is the player's too.
    WaitForBetting();
    EXPECT_EQ(cards->GetCardCount(botHole, 0), 0);
    // The entry's counts had the dealer's hole card out of the shoe already: it is not taken out again as it
    // turns, and the counters say what the shoe holds.
    std::array<int, 13> inShoe{};
    for (const int32_t card : dealer()->shoe) {
        if (const int rank = card >> 4; rank >= 2 && rank <= 14) ++inShoe.at(static_cast<size_t>(rank - 2));
    }
    EXPECT_EQ(table->receiveCardCounts, inShoe);
    EXPECT_EQ(table->totalReceiveCardCount, 312 - std::accumulate(inShoe.begin(), inShoe.end(), 0));
    start = ShownBalance();
    EXPECT_EQ(start, servers.Balance());
    bet = BetChip(2);
    TapSpot(table->myPlayerIndex);
    Wait(0.5);
    DealInOrder(Card(13), {Card(10), Card(12, 1)}, {Card(10, 2), Card(8, 3)}, Card(10, 1), Card(8), {});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitForMyTurn();
    Decide("Stand");
    WaitForTheEnd();
    EXPECT_EQ(ShownBalance(), start + bet);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// The moments of a round at which a player can come in, each with what it lays on the table.
enum class EntryMoment { Dealt, BotsTurn, AfterTheBotsHit, Settled };

struct EntryMomentCase {
    EntryMoment moment;
    const char* name;
    int botCards;  // laid on the bot's seat at entry
};

constexpr std::array kEntryMoments{
    EntryMomentCase{EntryMoment::Dealt, "Dealt", 2},
    EntryMomentCase{EntryMoment::BotsTurn, "BotsTurn", 2},
    EntryMomentCase{EntryMoment::AfterTheBotsHit, "AfterTheBotsHit", 3},
    EntryMomentCase{EntryMoment::Settled, "Settled", 0},
};

struct BlackjackEntryMomentTour : BlackjackSeatsTour, testing::WithParamInterface<EntryMomentCase> {
    static bool IsAt(const standin::BlackjackDealer& dealer, EntryMoment moment, int botHole) {
        const auto& hands = dealer.holes.at(botHole).hands;
        const size_t botCards = hands.empty() ? 0 : hands[0].cards.size();
        switch (moment) {
            case EntryMoment::Dealt:
                return dealer.status == Common::DEF_ROOM_STATUS_WAIT && dealer.dealerCards.size() == 2 &&
                       dealer.turnHand == -1;
            case EntryMoment::BotsTurn:
                return dealer.status == Common::DEF_ROOM_STATUS_PLAY_WAIT && botCards == 2;
            case EntryMoment::AfterTheBotsHit:
                return dealer.status == Common::DEF_ROOM_STATUS_PLAY_WAIT && botCards == 3;
            case EntryMoment::Settled: return dealer.status == Common::DEF_ROOM_STATUS_GAME_RESULT_WAIT;
        }
        return false;
    }
};

// Whenever in the round a player comes in, the shown cards left and used read as for a player seated from the
// start, and the counts that the advice weighs are the shoe's, once the round is over.
TEST_P(BlackjackEntryMomentTour, APlayerWhoComesInCountsTheShoeAsThoseSeatedBefore) {
    const EntryMomentCase entry = GetParam();
    // The bot holds 10 and 6 and hits a 3; the dealer shows 9 over 8.
    NextDeal({Card(13), Card(10), Card(9, 1), Card(6, 2), Card(8, 3), Card(3, 1)});
    const auto [number, botHole, botUsn] = OpenATableWithItsBot();
    ASSERT_GE(botHole, 0);
    const auto dealer = [&] { return DealerOf(number); };
    WaitFor(entry.name, [&] { return dealer() && IsAt(*dealer(), entry.moment, botHole); }, 60);

    EnterBlackjackTable();
    ASSERT_EQ(RoomOfPlayer()->number, number);
    const Handle<BlackJackGameController> table = Table();
    const Handle<BlackJackTableManager> cards = table->tableMgr;
    const Handle<WINDOW_BlackJackGameUI> hud = table->gameUI;
    constexpr int kDealer = BlackJackTableManager::kDealer;
    const int upCards = entry.botCards > 0 ? 1 : 0;
    WaitFor("the round laid", [&] { return cards->GetCardCount(botHole, 0) >= entry.botCards; }, 10);
    ASSERT_EQ(cards->GetCardCount(botHole, 0), entry.botCards) << "come in at another moment";
    ASSERT_EQ(cards->GetCardCount(kDealer, 0), upCards);
    // Until it turns, the hole card under the up card counts as in the shoe, as it does for the seated.
    const int shoe = static_cast<int>(dealer()->shoe.size());
    EXPECT_EQ(hud->CardRemain(), shoe + upCards);
    EXPECT_EQ(hud->CardUse(), 312 - shoe - entry.botCards - 2 * upCards);

    WaitForBetting();
    std::array<int, 13> inShoe{};
    for (const int32_t card : dealer()->shoe) {
        if (const int rank = card >> 4; rank >= 2 && rank <= 14) ++inShoe.at(static_cast<size_t>(rank - 2));
    }
    const int left = std::accumulate(inShoe.begin(), inShoe.end(), 0);
    EXPECT_EQ(table->receiveCardCounts, inShoe);
    EXPECT_EQ(table->totalReceiveCardCount, 312 - left);
    EXPECT_EQ(hud->CardRemain(), left);
    EXPECT_EQ(hud->CardUse(), 312 - left);
}

INSTANTIATE_TEST_SUITE_P(, BlackjackEntryMomentTour, testing::ValuesIn(kEntryMoments),
                         [](const testing::TestParamInfo<EntryMomentCase>& info) { return info.param.name; });

// Whoever comes in during the betting sees the table as those already there do: the bets laid so far, the
// rounds of the shoe before in the history, and the round played out to the dealer's last card.
TEST_F(BlackjackSeatsTour, APlayerWhoComesInWhileAnotherHasBetSeesTheStakeTheHistoryAndTheDealersWholeHand) {
    // A round before the player comes: the bot's 10 and 8 stand against the dealer's 9 and 7, who draws a
    // 5. Then the bot holds 10 and 6 and hits a 3; the dealer shows 9 over 8.
    NextDeal({Card(13), Card(10), Card(9, 1), Card(8, 2), Card(7, 3), Card(5, 1)});
    NextDeal({Card(13), Card(10), Card(9, 1), Card(6, 2), Card(8, 3), Card(3, 1)});
    const auto [number, botHole, botUsn] = OpenATableWithItsBot();
    ASSERT_GE(botHole, 0);
    const auto dealer = [&] { return DealerOf(number); };
    WaitFor(
        "the bot's bet on the second round",
        [&] {
            return dealer() && dealer()->status == Common::DEF_ROOM_STATUS_BETTING_WAIT &&
                   !dealer()->history.empty() && dealer()->bets.contains(botUsn);
        },
        120);
    const BigInteger stake = dealer()->bets.at(botUsn).at(botHole);
    ASSERT_GT(stake.sign(), 0);

    EnterBlackjackTable();
    ASSERT_EQ(RoomOfPlayer()->number, number);
    const Handle<BlackJackGameController> table = Table();
    const Handle<BlackJackTableManager> cards = table->tableMgr;
    ASSERT_EQ(table->gameState(), eBlackJackState::BettingWait);
    EXPECT_EQ(cards->GetBettingSum(botHole, botHole, table->myPlayerIndex, 0, false), stake);
    const Handle<WINDOW_BlackJackGameUI> hud = table->gameUI;
    ASSERT_TRUE(hud->historyLabelsD[0]);
    EXPECT_TRUE(hud->historyLabelsD[0]->node()->activeInHierarchy());
    EXPECT_EQ(hud->historyLabelsD[0]->text(), "21");
    const Handle<UxLabel> botsLast = hud->historyLevels[0].historyLabels.at(botHole)[0].label.at(0);
    EXPECT_EQ(botsLast->text(), "18");
    EXPECT_EQ(hud->historyLevels[0].historyLabels.at(table->myPlayerIndex)[0].label.at(0)->text(), "-");

    // The player sits the round out; the bot's hand is played and the dealer shows the whole of theirs.
    WaitForState(eBlackJackState::DealerCardPick, 90);
    ASSERT_EQ(cards->GetCardCount(BlackJackTableManager::kDealer, 0), 2);
    EXPECT_EQ(cards->GetCardSum(BlackJackTableManager::kDealer, 0), 17);
    EXPECT_EQ(hud->CardRemain(), std::ssize(dealer()->shoe));
}

}  // namespace

// A shoe's five last rounds, shown while betting, stand clear of the right-hand seat's own plate beside them,
// and of the player's bets on every spot with their cancel buttons.
TEST_F(BlackjackSeatsTour, FiveLastRoundsAtTheRightSeatStandClearOfItsPlate) {
    standin::Room& room =
        servers.casino().State<standin::Rooms>().Open({.game = GAME_TYPE::eGAME_TYPE_BLACKJACK, .grade = 1});
    const int number = room.number;
    room.seats.assign(room.seats.size(), nullptr);
    std::vector<standin::Account*> bots = standin::Bots(servers.casino());
    ASSERT_GE(bots.size(), 2u);
    room.seats[0] = bots[0];
    room.seats[1] = bots[1];
    standin::StartBlackjackDealer(room);
    standin::BlackjackDealer& dealer = room.State<standin::BlackjackDealer>();
    for (int round = 0; round < 5; ++round) {
        standin::BlackjackRoundRecord record;
        for (auto& sums : record.sums) sums[0] = static_cast<int16_t>(17 + round % 4);
        dealer.history.push_back(record);
    }
    EnterBlackjackTable();
    ASSERT_EQ(RoomOfPlayer()->number, number);
    WaitForBetting();
    ASSERT_EQ(Table()->myPlayerIndex, 2);
    ASSERT_TRUE(IsShown("WINDOW_GAMEUI/Player3_P/Player3/History/Slot5/BgValue5/Label"));
    ExpectTheHistoriesClearOfTheBets();
    Shot("blackjack_history_right_seat");
    // The player's own bets on every spot, each with its amount and its cancel button, leave every seat's
    // last rounds in sight.
    for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
        TapSpot(hole);
        Wait(0.5);
    }
    ExpectTheHistoriesClearOfTheBets();
    Shot("blackjack_history_every_spot_bet");
}
