#include <algorithm>
#include <cmath>
#include <set>

#include "chat/gestures/emoticon_chat_manager.h"
#include "flow/shell/main_scene.h"
#include "framework/utils/bets.h"
#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/game_config.h"
#include "model/tables/room_records.h"
#include "net/game/blackjack_play.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/core/format.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_button_color.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_rect.h"
#include "platform/widgets/ux_widget.h"
#include "standin/account/game_flags.h"
#include "standin/blackjack/dealer.h"
#include "support/blackjack_tour.h"
#include "support/incidents.h"
#include "support/offers.h"
#include "support/pictures.h"
#include "tables/blackjack/betting_4chips.h"
#include "tables/blackjack/card_score.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"
#include "ui/gui_controller.h"

namespace {

// Whether a point lies within an outline on the screen, and how far it is from the outline's edge.
bool BlackjackInsideOutline(const std::vector<Vector2>& outline, Vector2 p) {
    bool in = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[i], b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
    }
    return in;
}

float BlackjackFromOutline(const std::vector<Vector2>& outline, Vector2 p) {
    const auto toSegment = [](Vector2 at, Vector2 a, Vector2 b) {
        const Vector2 ab = b - a, ap = at - a;
        const float along = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
        const Vector2 off = ap - ab * along;
        return std::sqrt(off.x * off.x + off.y * off.y);
    };
    float least = FLT_MAX;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
        least = std::min(least, toSegment(p, outline[j], outline[i]));
    return least;
}

class BlackjackTableTour : public BlackjackTour {
protected:
    BlackjackTableTour() { LoginAs(Veteran()); }

    // The cloth the table is dressed in; its picture is kPicture pixels, its dealer's edge on top. The rows
    // of the inside of its gold edge: the dealer's edge, where its sides begin to curve, and the player's
    // edge.
    static constexpr Vector2 kPicture{1800, 1055};
    static constexpr float kDealersEdge = 40, kCurveFrom = 290, kPlayersEdge = 1010;
    static Handle<Node> ShownCloth() {
        for (const std::string_view name : {"BG_Green", "BG_Red", "BG_Blue"})
            if (const Handle<Node> each = Table()->node()->Get(name); each && each->activeInHierarchy())
                return each;
        ADD_FAILURE() << "no cloth";
        return nullptr;
    }

    // Half the width of the cloth within its gold edge at a row of its picture: straight down its sides, then
    // a quadratic curve (its control point at the side, on the player's edge) to the middle of the player's
    // edge.
    static float ClothHalfWidthAt(float row) {
        if (row <= kCurveFrom) return 860.f;
        const float t = 1 - std::sqrt(std::max(0.f, 1 - (row - kCurveFrom) / (kPlayersEdge - kCurveFrom)));
        return 860 * (1 - t * t);
    }

    // The inside of the cloth's gold edge as the table's camera shows it: down the left from the dealer's
    // side, round the player's and up the right.
    static std::vector<Vector2> ClothEdgeOnScreen() {
        const Handle<Node> felt = ShownCloth();
        if (!felt) return {};
        const Handle<Camera> camera = Table()->mainCamera;
        const Vector2 size = felt->GetComponent<SpriteRenderer>()->size.value_or(Vector2{});
        const auto onScreen = [&](Vector2 pixel) {
            return camera
                ->WorldToScreenPoint(felt->TransformPoint(
                    {(pixel.x / kPicture.x - 0.5f) * size.x, (0.5f - pixel.y / kPicture.y) * size.y, 0}))
                .xy();
        };
        std::vector<Vector2> edge;
        for (float row = kDealersEdge; row <= kPlayersEdge; row += 10)
            edge.push_back(onScreen({900 - ClothHalfWidthAt(row), row}));
        for (float row = kPlayersEdge; row >= kDealersEdge; row -= 10)
            edge.push_back(onScreen({900 + ClothHalfWidthAt(row), row}));
        return edge;
    }

    // The corners of the shoe or the tray, "Shoe" or "Tray", as the table's camera shows them.
    static std::vector<Vector2> BoxCornersOnScreen(std::string_view name) {
        const Handle<Node> box = Table()->node()->Get(name);
        const Vector2 half = box->GetComponent<SpriteRenderer>()->size.value_or(Vector2{}) / 2;
        std::vector<Vector2> corners;
        for (const Vector2 corner : {-half, Vector2{-half.x, half.y}, half, Vector2{half.x, -half.y}})
            corners.push_back(
                Table()->mainCamera->WorldToScreenPoint(box->TransformPoint({corner.x, corner.y, 0})).xy());
        return corners;
    }

    // How far in from the cloth's gold edge the nearest corner of the seat's chips lies on the screen, less
    // than 0 when one lies beyond it.
    static float ChipsInFromTheRim(int hole) {
        const std::vector<Vector2> edge = ClothEdgeOnScreen();
        float least = FLT_MAX;
        for (const Handle<BlackJackChip>& chip : Table()->node()->GetComponentsInChildren<BlackJackChip>()) {
            if (chip->holeIndex != hole || chip->Delete || !chip->node()->activeInHierarchy()) continue;
            for (const Handle<SpriteRenderer>& sprite :
                 chip->node()->GetComponentsInChildren<SpriteRenderer>()) {
                const Vector2 half = sprite->size.value_or(Vector2{}) / 2;
                for (const Vector2 corner :
                     {-half, Vector2{-half.x, half.y}, half, Vector2{half.x, -half.y}}) {
                    const Vector2 at =
                        Table()
                            ->mainCamera
                            ->WorldToScreenPoint(sprite->node()->TransformPoint({corner.x, corner.y, 0}))
                            .xy();
                    const float in = BlackjackFromOutline(edge, at);
                    least = std::min(least, BlackjackInsideOutline(edge, at) ? in : -in);
                }
            }
        }
        return least;
    }

    // The seat's chips, its doubles and wins beside its bets, keep well in from the cloth's gold edge, at the
    // left-hand seat as at the right-hand one.
    static void ExpectTheChipsWellOnTheCloth(int hole) {
        constexpr float kChipsIn = 20;
        EXPECT_GE(ChipsInFromTheRim(hole), kChipsIn)
            << "hole " << hole << "'s chips by the cloth's gold edge";
    }

    // The shoe and the tray lie whole on the cloth within its gold edge, below the top bar, and clear of the
    // table's panels and of the last rounds shown, so that the player sees all of each.
    static void ExpectTheBoxesInSight(std::string_view when) {
        constexpr float kMargin = 8;
        const std::vector<Vector2> edge = ClothEdgeOnScreen();
        ASSERT_FALSE(edge.empty());
        const Rect bar = HudOnScreen("WINDOW_UI/Strip");
        std::vector<std::pair<std::string, Rect>> panels;
        for (const std::string_view path :
             {"WINDOW_GAMEUI/Btn_Another_P/Btn_Another", "WINDOW_GAMEUI/Bet_Limit_P/Bet_Limit/Plate",
              "WINDOW_GAMEUI/Card-Count_P/Card-Count/Plate", "WINDOW_GAMEUI/LastCard_P/LastCard/Plate"})
            if (IsShown(path)) panels.emplace_back(path, HudOnScreen(path));
        for (int round = 1; round <= 5; ++round) {
            const std::string pill =
                Format("WINDOW_GAMEUI/History_Dealer_P/History_Dealer/BgValue{0}/Label/Pill", round);
            if (IsShown(pill)) panels.emplace_back(pill, HudOnScreen(pill));
            for (int seat = 1; seat <= 3; ++seat) {
                const std::string path =
                    Format("WINDOW_GAMEUI/.../Player{0}/History/Slot{1}/BgValue{1}", seat, round);
                if (IsShown(path)) panels.emplace_back(path, HudOnScreen(path));
            }
        }
        for (const std::string_view name : {"Shoe", "Tray"}) {
            const std::vector<Vector2> corners = BoxCornersOnScreen(name);
            Rect box{corners.front(), corners.front()};
            for (const Vector2 corner : corners) {
                box = box.Including(corner);
                EXPECT_TRUE(BlackjackInsideOutline(edge, corner) &&
                            BlackjackFromOutline(edge, corner) >= kMargin)
                    << when << ": the " << name << "'s corner at " << corner.x << ", " << corner.y
                    << " is not on the cloth within its gold edge";
                EXPECT_LE(corner.y, bar.min.y - kMargin)
                    << when << ": the " << name << "'s corner at " << corner.x << ", " << corner.y
                    << " is under the top bar";
            }
            const Rect around{box.min - Vector2{kMargin, kMargin}, box.max + Vector2{kMargin, kMargin}};
            for (const auto& [path, panel] : panels)
                EXPECT_TRUE(around.Intersection(panel).isEmpty())
                    << when << ": the " << name << " is under " << path;
        }
    }
};

TEST_F(BlackjackTableTour, ARoundIsBetDealtPlayedAndPaidAsTheLedgerHasIt) {
    EnterBlackjackTable();
    WaitForBetting();
    Shot("blackjack_betting");
    const BigInteger start = ShownBalance();
    const BigInteger chip = BetChip(2);
    TapSpot(Table()->myPlayerIndex);
    Wait(1);
    EXPECT_EQ(Table()->totalBetMoney, chip);
    EXPECT_EQ(ShownBalance(), start - chip);
    Shot("blackjack_bet");
    // The player 10 and 6, hit to 18; the bots' seats 10 and 9, which stand; the dealer 9 and 8.
    DealInOrder(Card(13), {Card(10), Card(6, 2)}, {Card(10, 2), Card(9, 3)}, Card(9, 1), Card(8, 3),
                {Card(2, 1)});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitForMyTurn();
    Shot("blackjack_turn");
    Decide("Hit");
    WaitForMyTurn();
    EXPECT_EQ(Table()->tableMgr->GetCardSum(Table()->myPlayerIndex, 0), 18);
    Shot("blackjack_hit");
    Decide("Stand");
    WaitForState(eBlackJackState::Calculate, 60);
    Shot("blackjack_dealer");
    WaitForState(eBlackJackState::DealerCardPick, 60);
    Shot("blackjack_paid");
    EXPECT_EQ(ShownBalance(), start + chip);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    // The next betting lays the same bet out again, not yet taken by the server.
    WaitForBetting();
    EXPECT_EQ(Table()->totalBetMoney, chip);
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
    // The round heads the history, which shows while betting: the player's 18 won, the dealer stood on 17.
    const int seat = Table()->myPlayerIndex + 1;
    EXPECT_EQ(TextOf(Format("WINDOW_GAMEUI/Player{0}_P/Player{0}/History/Slot1/BgValue1/Label", seat)), "18");
    EXPECT_EQ(TextOf("WINDOW_GAMEUI/History_Dealer_P/History_Dealer/BgValue1/Label"), "17");
    EXPECT_FALSE(IsShown(Format("WINDOW_GAMEUI/Player{0}_P/Player{0}/History/Slot2/BgValue2", seat)));
    ExpectTheHistoriesClearOfTheBets();
    Shot("blackjack_history");
}

// The bot beside the player bets on its spot: the amount shows beside the spot, clear of the player's name.
TEST_F(BlackjackTableTour, AnotherPlayersBetShowsClearOfTheSeatBelowIt) {
    OpenTheNextTableWithItsBotAt(0);
    EnterBlackjackTable();
    WaitForBetting();
    const Handle<Node> others = WaitUntilShown("WINDOW_GAMEUI/.../Player1/AmountBetOthers/Plate", 10);
    Wait(0.5);
    Shot("blackjack_others_bet");
    const auto box = [](const Handle<Node>& node) {
        return UxMath::Enclose(node->GetComponent<UxRect>()->localRect(), node->localToWorld());
    };
    const Handle<Node> name = WaitUntilShown("WINDOW_GAMEUI/.../InfoPlayer2/.../Container_Cover/Plate");
    EXPECT_TRUE(box(others).Intersection(box(name)).isEmpty());
}

// The marks shown over a hand leave the rank and suit in the corner of each of its cards in sight, and keep
// apart from each other: the note that a hand stood on 21 with the win that follows it, and a blackjack on
// the player's seat and on the seat beside it.
TEST_F(BlackjackTableTour, TheMarksOverAHandLeaveItsCardsCornersInSight) {
    const auto expectClear = [](int hole, std::initializer_list<Handle<Node>> marks) {
        const std::vector<Rect> corners = CardCornersOnScreen(hole, 0);
        ASSERT_FALSE(corners.empty());
        std::vector<std::pair<std::string, Rect>> shown;
        for (const Handle<Node>& mark : marks) {
            ASSERT_TRUE(mark->activeInHierarchy()) << mark->name;
            const Rect plate = MarkOnScreen(mark);
            for (size_t card = 0; card < corners.size(); ++card)
                EXPECT_TRUE(plate.Intersection(corners[card]).isEmpty())
                    << mark->name << " covers the corner of card " << card + 1 << " of hole " << hole;
            for (const auto& [other, box] : shown)
                EXPECT_TRUE(plate.Intersection(box).isEmpty()) << mark->name << " over " << other;
            shown.emplace_back(mark->name, plate);
        }
    };
    OpenTheNextTableWithItsBotAt(0);
    EnterAndBet();
    const int mine = Table()->myPlayerIndex;
    const int beside = mine == 0 ? 1 : 0;
    // The player 5 and 6, hit to 21 with a ten; the seat beside an ace and a king; the dealer 9 and 8.
    DealInOrder(Card(13), {Card(5), Card(6, 1)}, {Card(14, 2), Card(13, 3)}, Card(9, 1), Card(8, 3),
                {Card(10, 2)});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitForMyTurn();
    const Handle<BlackJackCardScore> other = Table()->tableMgr->holeInfos.at(beside).gameSetInfos.at(0);
    ASSERT_TRUE(other->blackJack->activeInHierarchy());
    expectClear(beside, {other->blackJack});
    Decide("Hit");
    const Handle<BlackJackCardScore> score = Table()->tableMgr->holeInfos.at(mine).gameSetInfos.at(0);
    WaitFor("the stand on 21", [&] { return score->autoStand->activeInHierarchy(); }, 30);
    Wait(1);
    Shot("blackjack_stood_on_21");
    expectClear(mine, {score->autoStand});
    WaitFor("the win", [&] { return score->win->activeInHierarchy(); }, 60);
    Wait(0.5);
    Shot("blackjack_stood_on_21_and_won");
    expectClear(mine, {score->autoStand, score->win});

    // The next round deals the player a blackjack.
    WaitForBetting();
    DealInOrder(Card(13), {Card(14), Card(13, 1)}, {Card(10, 2), Card(8, 3)}, Card(9, 1), Card(8, 3), {});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitFor("the blackjack", [&] { return score->blackJack->activeInHierarchy(); }, 30);
    Wait(1);
    Shot("blackjack_players_blackjack");
    expectClear(mine, {score->blackJack});
}

// A soft total shows both its numbers over the plate, not under it.
TEST_F(BlackjackTableTour, ASoftTotalShowsBothItsNumbersOverItsPlate) {
    BetAndDeal({Card(14), Card(3, 1)}, Card(9, 1), Card(8, 3));
    WaitForMyTurn();
    Wait(0.5);
    const Handle<BlackJackCardScore> score =
        Table()->tableMgr->holeInfos.at(Table()->myPlayerIndex).gameSetInfos.at(0);
    ASSERT_TRUE(score);
    EXPECT_TRUE(score->cardSumObj2->activeInHierarchy());
    EXPECT_FALSE(score->cardSumObj1->activeSelf());
    EXPECT_EQ(score->cardSumF->text(), "4");
    EXPECT_EQ(score->cardSumB->text(), "14");
    for (const Handle<UxLabel>& label : {score->cardSumF, score->cardSumS, score->cardSumB})
        EXPECT_GT(label->depth(), score->cardSumBg->depth()) << label->node()->name;
    // "4 / 14": as much room on each side of the slash, one digit before it and two after, all on the plate.
    const auto printed = [](const Handle<UxLabel>& label) {
        const Rect from = label->CaretAt(0);
        const Rect to = label->CaretAt(label->text().size());
        return UxMath::Enclose({from.min, {to.max.x, from.max.y}}, label->node()->localToWorld());
    };
    const Rect low = printed(score->cardSumF);
    const Rect slash = printed(score->cardSumS);
    const Rect high = printed(score->cardSumB);
    const float before = slash.min.x - low.max.x;
    const float after = high.min.x - slash.max.x;
    EXPECT_GT(before, 0);
    EXPECT_NEAR(before, after, slash.width() / 4);
    const Rect plate =
        UxMath::Enclose(score->cardSumBg->localRect(), score->cardSumBg->node()->localToWorld());
    EXPECT_GE(low.min.x, plate.min.x);
    EXPECT_LE(high.max.x, plate.max.x);
    Shot("blackjack_soft_total");
}

// Each total sits just above its own hand: the player's in play, and as it grows; the others' at rest; the
// dealer's once the dealer counts.
TEST_F(BlackjackTableTour, EachTotalSitsJustAboveItsOwnHand) {
    EnterAndBet();
    {
        // The invite on the player's seat, its caption and the total bet do not crowd the buttons of the bet:
        // between them and each, room to tell them apart.
        const std::string invite =
            Format("WINDOW_GAMEUI/InfoPlayer_P/InfoPlayer{0}/BtnInvite", Table()->myPlayerIndex + 1);
        ASSERT_TRUE(IsShown(invite));
        ASSERT_TRUE(IsShown("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal"));
        constexpr float kApart = 12;
        for (const std::string_view button : {"Btn1_Deal", "Btn4_ClearBet", "Btn2_Rebet/2", "Btn2_RebetX2"}) {
            const std::string path = Format("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/{0}", button);
            if (!IsShown(path)) continue;
            const Rect drawn = HudOnScreen(path);
            const Rect around{drawn.min - Vector2{kApart, kApart}, drawn.max + Vector2{kApart, kApart}};
            for (const std::string& part :
                 {invite, invite + "/Caption", std::string("WINDOW_GAMEUI/Total_P/Total/Plate")})
                EXPECT_TRUE(around.Intersection(HudOnScreen(part)).isEmpty()) << part << " crowds " << button;
        }
    }
    DealInOrder(Card(13), {Card(5), Card(4, 1)}, {Card(10, 2), Card(8, 3)}, Card(9, 1), Card(8, 3),
                {Card(2, 2), Card(3, 3)});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitForMyTurn();
    Wait(0.5);
    ExpectEachTotalOverItsHand();
    for (const int total : {11, 14}) {
        Decide("Hit");
        WaitForMyTurn();
        ASSERT_EQ(Table()->tableMgr->GetCardSum(Table()->myPlayerIndex, 0), total);
        Wait(0.5);
        ExpectEachTotalOverItsHand();
    }
    Decide("Stand");
    WaitForState(eBlackJackState::Calculate, 60);
    Wait(0.5);
    const Rect dealers = TotalOnScreen(BlackJackTableManager::kDealer, 0);
    ASSERT_FALSE(dealers.isEmpty());
    ExpectEachTotalOverItsHand();
    // The dealer's total, over the cards nearest the dealer's edge, lies whole on the cloth within its gold
    // edge, as the players' totals do.
    {
        constexpr float kOnTheCloth = 6;
        const std::vector<Vector2> edge = ClothEdgeOnScreen();
        for (const Vector2 corner : {dealers.min, dealers.max, Vector2{dealers.min.x, dealers.max.y},
                                     Vector2{dealers.max.x, dealers.min.y}})
            EXPECT_TRUE(BlackjackInsideOutline(edge, corner) &&
                        BlackjackFromOutline(edge, corner) >= kOnTheCloth)
                << "the dealer's total's corner at " << corner.x << ", " << corner.y
                << " is not on the cloth within its gold edge";
    }
    Shot("blackjack_totals");
}

// A drink on the player's own seat at either end of the table, which stays for many rounds, leaves the
// seat's invite and its caption in sight.
TEST_F(BlackjackTableTour, ADrinkOnASideSeatLeavesItsInviteInSight) {
    EnterBlackjackTable();
    WaitForBetting();
    const Handle<BlackJackGameController> table = Table();
    for (const int hole : {0, 2}) {
        // The invite stands on the seat the chip selector serves, as when the player sits there alone.
        table->gameUI->BettingChipsActive(hole, true);
        const int drink = hole + 1;
        table->emoticonChatMgr->SetDrink(hole, drink, 100);
        const std::string invite = Format("WINDOW_GAMEUI/InfoPlayer_P/InfoPlayer{0}/BtnInvite", hole + 1);
        ASSERT_TRUE(IsShown(invite));
        WaitUntilShown(Format("DrinkItem{0}", drink), 2);
        const Rect glass = HudOnScreen(Format("DrinkItem{0}/Glass", drink));
        ASSERT_FALSE(glass.isEmpty());
        for (const std::string& part : {invite, invite + "/Caption"}) {
            const Rect box = HudOnScreen(part);
            EXPECT_TRUE(glass.Intersection(box).isEmpty())
                << "the drink on seat " << hole + 1 << " covers " << part << ": " << glass.min.x << ".."
                << glass.max.x << " x " << glass.min.y << ".." << glass.max.y << ", that " << box.min.x
                << ".." << box.max.x << " x " << box.min.y << ".." << box.max.y;
        }
    }
    Shot("blackjack_side_seat_drink");
}

// The right-hand seat's hands lie clear of every seat's picture and of the invite: each card's rank and
// each total and mark over a hand stay readable, on a long hand that busts and on a split pair.
class BlackjackRightSeatTour : public BlackjackTableTour {
protected:
    static constexpr int kRight = 2;

    // Takes the free right-hand seat beside the player's own, in the middle, and lays a chip on each seat in
    // `seats`, on the right-hand one alone unless told.
    void SitOnTheRightAndBet(std::initializer_list<int> seats = {kRight}) {
        OpenTheNextTableWithItsBotAt(0);
        EnterBlackjackTable();
        WaitForBetting();
        const Handle<BlackJackGameController> table = Table();
        ASSERT_EQ(table->myPlayerIndex, 1) << "the player sits in the middle";
        ASSERT_EQ(table->gameUI->playerInfos.at(kRight).USN, 0) << "the right-hand seat is free";
        Tap(Format("WINDOW_GAMEUI/InfoPlayer_P/InfoPlayer{0}/BtnSeat", kRight + 1));
        WaitFor(
            "the right-hand seat",
            [&] { return table->gameUI->playerInfos[kRight].USN == table->GetMyUSN(); }, 5);
        PickChip(2);
        for (const int seat : seats) {
            TapSpot(seat);
            Wait(0.5);
            ASSERT_GT(table->betMoneys.at(seat).sign(), 0) << "the bet on seat " << seat;
        }
        Shot("blackjack_right_seat");
    }

    // The burnt card, then the others' seats (which bet), the right-hand seat and the dealer, twice; then
    // the cards drawn. The player's own seat did not bet and is dealt nothing.
    void DealToTheRight(std::array<int32_t, 2> right, std::vector<int32_t> drawn) {
        const Handle<BlackJackGameController> table = Table();
        std::vector<int32_t> cards{Card(13)};
        for (int round = 0; round < 2; ++round) {
            for (int hole = 0; hole < kRight; ++hole)
                if (hole != table->myPlayerIndex && table->gameUI->playerInfos.at(hole).USN != 0)
                    cards.push_back(round == 0 ? Card(10, 2) : Card(8, 3));
            cards.push_back(right.at(round));
            cards.push_back(round == 0 ? Card(10, 1) : Card(7, 3));
        }
        cards.insert(cards.end(), drawn.begin(), drawn.end());
        NextDeal(cards);
        Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    }

    void WaitForTurn(int hole, int hand, int cards) {
        WaitFor(
            Format("hole {0} hand {1} with {2} cards", hole, hand, cards),
            [&] {
                const Handle<BlackJackGameController> table = Table();
                return table->gameState() == eBlackJackState::PlayWait && table->currTurnIndex == hole &&
                       table->currCardSetIndex == hand && table->tableMgr->GetCardCount(hole, hand) == cards;
            },
            60);
        Wait(0.5);
    }

    // Every corner of every card of the seat lies on the cloth, within its gold edge.
    static void ExpectTheCardsOnTheCloth(int hole) {
        const Handle<Node> felt = ShownCloth();
        if (!felt) return;
        const Vector2 size = felt->GetComponent<SpriteRenderer>()->size.value_or(Vector2{});
        const auto halfWidthAt = ClothHalfWidthAt;
        for (int hand = 0; hand < 4; ++hand) {
            int card = 0;
            for (const Handle<BlackJackCard>& each :
                 Table()->tableMgr->holeInfos.at(hole).playCardInfos.at(hand)) {
                ++card;
                if (!each || !each->node()->activeInHierarchy()) continue;
                const Handle<Node> face = each->node()->FindDescendant("Face");
                const Vector2 half = face->GetComponent<SpriteRenderer>()->size.value_or(Vector2{}) / 2;
                for (const Vector2 corner :
                     {-half, Vector2{-half.x, half.y}, half, Vector2{half.x, -half.y}}) {
                    const Vector3 on =
                        felt->InverseTransformPoint(face->TransformPoint({corner.x, corner.y, 0}));
                    const float column = (on.x / size.x + 0.5f) * kPicture.x;
                    const float row = (0.5f - on.y / size.y) * kPicture.y;
                    EXPECT_TRUE(row >= kDealersEdge && row <= kPlayersEdge &&
                                std::abs(column - 900) <= halfWidthAt(row))
                        << "hole " << hole << " hand " << hand << "'s card " << card
                        << " runs off the cloth at " << column << ", " << row;
                }
            }
        }
    }

    // Every total the seat shows keeps some pixels from the shoe and the tray and stands within the cloth's
    // gold edge, as far in from it.
    static void ExpectTheTotalsClearOfTheBoxesAndTheRim(int hole) {
        constexpr float kMargin = 8;
        const std::vector<Vector2> edge = ClothEdgeOnScreen();
        if (edge.empty()) return;
        const std::vector<std::pair<std::string_view, std::vector<Vector2>>> boxes{
            {"shoe", BoxCornersOnScreen("Shoe")}, {"tray", BoxCornersOnScreen("Tray")}};
        const auto inside = BlackjackInsideOutline;
        const auto fromEdge = BlackjackFromOutline;
        int totals = 0;
        for (int hand = 0; hand < 4; ++hand) {
            const Rect total = TotalOnScreen(hole, hand);
            if (total.isEmpty()) continue;
            ++totals;
            const std::vector<Vector2> plate{
                total.min, {total.min.x, total.max.y}, total.max, {total.max.x, total.min.y}};
            for (const Vector2 corner : plate)
                EXPECT_TRUE(inside(edge, corner) && fromEdge(edge, corner) >= kMargin)
                    << "hole " << hole << " hand " << hand << "'s total reaches the cloth's rim at "
                    << corner.x << ", " << corner.y << " (" << fromEdge(edge, corner) << " px from it)";
            for (const auto& [name, box] : boxes) {
                float apart = FLT_MAX;
                for (const Vector2 corner : plate)
                    apart = std::min(apart, inside(box, corner) ? 0.f : fromEdge(box, corner));
                for (const Vector2 corner : box)
                    apart = std::min(apart, total.Contains(corner) ? 0.f : fromEdge(plate, corner));
                EXPECT_GE(apart, kMargin)
                    << "hole " << hole << " hand " << hand << "'s total by the " << name;
            }
        }
        EXPECT_GT(totals, 0);
    }

    // No card of one of the seat's hands lies over or under the rank of a card of another of its hands, and
    // no total's or mark's plate covers a rank that shows, of its own hand or another.
    static void ExpectTheSeatsHandsOffEachOthersRanks(int hole) {
        const Handle<Camera> camera = Table()->mainCamera;
        const auto faces = [&](int hand) {
            std::vector<std::array<Vector2, 4>> quads;
            for (const Handle<BlackJackCard>& card :
                 Table()->tableMgr->holeInfos.at(hole).playCardInfos.at(hand)) {
                if (!card || !card->node()->activeInHierarchy()) continue;
                const Handle<Node> face = card->node()->FindDescendant("Face");
                const Vector2 half = face->GetComponent<SpriteRenderer>()->size.value_or(Vector2{}) / 2;
                std::array<Vector2, 4> quad;
                const std::array<Vector2, 4> corners{-half, Vector2{-half.x, half.y}, half,
                                                     Vector2{half.x, -half.y}};
                for (size_t k = 0; k < corners.size(); ++k)
                    quad[k] =
                        camera->WorldToScreenPoint(face->TransformPoint({corners[k].x, corners[k].y, 0}))
                            .xy();
                quads.push_back(quad);
            }
            return quads;
        };
        const auto inside = [](const std::array<Vector2, 4>& quad, Vector2 point) {
            int turns = 0;
            for (size_t k = 0; k < quad.size(); ++k) {
                const Vector2 edge = quad[(k + 1) % quad.size()] - quad[k], to = point - quad[k];
                turns += edge.x * to.y - edge.y * to.x > 0 ? 1 : -1;
            }
            return std::abs(turns) == 4;
        };
        for (int hand = 0; hand < 4; ++hand) {
            const std::vector<Rect> ranks = CardCornersOnScreen(hole, hand);
            for (int other = 0; other < 4; ++other) {
                if (other == hand) continue;
                for (const std::array<Vector2, 4>& quad : faces(other))
                    for (size_t card = 0; card < ranks.size(); ++card)
                        EXPECT_FALSE(inside(quad, ranks[card].center()))
                            << "hole " << hole << " hand " << other << " lies over the rank of hand " << hand
                            << "'s card " << card + 1;
            }
        }
        std::vector<std::pair<std::string, Rect>> plates;
        for (int hand = 0; hand < 4; ++hand) {
            const Handle<BlackJackCardScore> score =
                Table()->tableMgr->holeInfos.at(hole).gameSetInfos.at(hand);
            if (!score || !score->node()->activeInHierarchy()) continue;
            plates.emplace_back(Format("hand {0}'s total", hand), TotalOnScreen(hole, hand));
            for (const Handle<Node>& mark :
                 {score->bust, score->win, score->lose, score->push, score->blackJack, score->autoStand})
                if (mark && mark->activeInHierarchy())
                    plates.emplace_back(Format("hand {0}'s {1}", hand, mark->name), MarkOnScreen(mark));
        }
        for (int hand = 0; hand < 4; ++hand) {
            const std::vector<std::array<Vector2, 4>> quads = faces(hand);
            const std::vector<Rect> ranks = RankCornersOnScreen(hole, hand);
            for (size_t k = 0; k < ranks.size(); ++k) {
                // Each card shows its rank at two opposite corners; one under a later card of its hand is
                // hidden.
                const size_t card = k / 2;
                bool hidden = false;
                for (size_t later = card + 1; later < quads.size(); ++later)
                    hidden = hidden || inside(quads[later], ranks[k].center());
                if (hidden) continue;
                const Vector2 quarter = (ranks[k].max - ranks[k].min) / 4;
                const Rect rank{ranks[k].min + quarter, ranks[k].max - quarter};
                for (const auto& [what, plate] : plates)
                    EXPECT_TRUE(plate.isEmpty() || plate.Intersection(rank).isEmpty())
                        << "hole " << hole << " " << what << " covers the rank of hand " << hand << "'s card "
                        << card + 1;
            }
        }
    }

    // Every hand of the right-hand seat, its cards, its total and its marks, keeps apart from each seat's
    // picture and from a shown invite.
    static void ExpectTheRightSeatsHandsClear() {
        constexpr float kApart = 8;
        std::vector<std::pair<std::string, Rect>> pictures;
        for (int seat = 1; seat <= 3; ++seat) {
            for (const std::string_view part : {"InfoBgPlayer", "BtnInvite"}) {
                const std::string path = Format("WINDOW_GAMEUI/InfoPlayer_P/InfoPlayer{0}/{1}", seat, part);
                if (IsShown(path)) pictures.emplace_back(path, HudOnScreen(path));
            }
        }
        ASSERT_FALSE(pictures.empty());
        int hands = 0;
        for (int hand = 0; hand < 4; ++hand) {
            const Rect cards = CardsOnScreen(kRight, hand);
            if (cards.isEmpty()) continue;
            ++hands;
            std::vector<std::pair<std::string, Rect>> drawn{{"cards", cards},
                                                            {"total", TotalOnScreen(kRight, hand)}};
            const Handle<BlackJackCardScore> score =
                Table()->tableMgr->holeInfos.at(kRight).gameSetInfos.at(hand);
            for (const Handle<Node>& mark :
                 {score->bust, score->win, score->lose, score->push, score->autoStand})
                if (mark && mark->activeInHierarchy()) drawn.emplace_back(mark->name, MarkOnScreen(mark));
            for (const auto& [what, box] : drawn) {
                if (box.isEmpty()) continue;
                const Rect around{box.min - Vector2{kApart, kApart}, box.max + Vector2{kApart, kApart}};
                for (const auto& [path, picture] : pictures)
                    EXPECT_TRUE(around.Intersection(picture).isEmpty())
                        << "hand " << hand << "'s " << what << " runs under " << path;
            }
        }
        EXPECT_GT(hands, 0);
        ExpectTheCardsOnTheCloth(kRight);
    }
};

TEST_F(BlackjackRightSeatTour, ALongHandThatBustsStaysClearOfTheSeatsPictures) {
    SitOnTheRightAndBet();
    // 2 and 3, then 2, 3, 4 (14 on five cards) and a king: bust on six.
    DealToTheRight({Card(2), Card(3, 1)}, {Card(2, 2), Card(3, 3), Card(4), Card(13, 1)});
    for (int cards = 2; cards <= 5; ++cards) {
        WaitForTurn(kRight, 0, cards);
        ExpectTheRightSeatsHandsClear();
        Decide("Hit");
    }
    const Handle<BlackJackCardScore> score = Table()->tableMgr->holeInfos.at(kRight).gameSetInfos.at(0);
    WaitFor("the bust", [&] { return score->bust->activeInHierarchy(); }, 30);
    Wait(1);
    ASSERT_EQ(Table()->tableMgr->GetCardCount(kRight, 0), 6);
    ExpectTheRightSeatsHandsClear();
    Shot("blackjack_right_bust");
    WaitForState(eBlackJackState::Calculate, 60);
    Wait(1);
    ExpectTheRightSeatsHandsClear();
    ExpectTheSeatsHandsOffEachOthersRanks(kRight);
    ExpectTheTotalsClearOfTheBoxesAndTheRim(kRight);
    Shot("blackjack_right_bust_at_rest");
}

// The amounts bet on each spot, the player's own with its cancel button and the others', keep apart from
// each other and from every seat's picture, name, balance and leave button, at the outer seats too.
TEST_F(BlackjackRightSeatTour, TheAmountsBetLeaveTheSeatsNamesAndBalancesInSight) {
    SitOnTheRightAndBet({0, kRight});
    const Handle<WINDOW_BlackJackGameUI> hud = Table()->gameUI;
    std::vector<std::pair<std::string, Rect>> seats, amounts;
    for (int seat = 1; seat <= 3; ++seat) {
        for (const std::string_view part :
             {"InfoBgPlayer", "InfoBgPlayer/Container_Cover", "InfoBgPlayer/BtnX"}) {
            const std::string path = Format("WINDOW_GAMEUI/InfoPlayer_P/InfoPlayer{0}/{1}", seat, part);
            if (IsShown(path)) seats.emplace_back(path, HudOnScreen(path));
        }
    }
    ASSERT_GE(seats.size(), 6u) << "two seats held at least";
    for (int hole = 0; hole < 3; ++hole) {
        // Both amounts of every spot at once, as when another player also bets on the player's spot.
        hud->AmountBetActive(hole, true);
        hud->AmountCancleButActive(hole, true);
        for (const std::string_view part :
             {"AmountBet/Plate", "AmountBet/BtnCancelBet", "AmountBetOthers/Plate"}) {
            const std::string path = Format("WINDOW_GAMEUI/Player{0}_P/Player{0}/{1}", hole + 1, part);
            amounts.emplace_back(path, HudOnScreen(path));
        }
    }
    Shot("blackjack_amounts_bet");
    // And each lies on the cloth, within its gold edge, at the outer seats too.
    const std::vector<Vector2> edge = ClothEdgeOnScreen();
    for (const auto& [path, box] : amounts) {
        for (const Vector2 corner :
             {box.min, Vector2{box.min.x, box.max.y}, box.max, Vector2{box.max.x, box.min.y}})
            EXPECT_TRUE(BlackjackInsideOutline(edge, corner))
                << path << "'s corner at " << corner.x << ", " << corner.y << " lies "
                << BlackjackFromOutline(edge, corner) << " px beyond the cloth's gold edge";
    }
    for (size_t n = 0; n < amounts.size(); ++n) {
        const auto& [path, box] = amounts[n];
        for (const auto& [seat, picture] : seats)
            EXPECT_TRUE(box.Intersection(picture).isEmpty())
                << path << " runs over " << seat << ": " << box.min.x << ".." << box.max.x << " x "
                << box.min.y << ".." << box.max.y << ", that " << picture.min.x << ".." << picture.max.x
                << " x " << picture.min.y << ".." << picture.max.y;
        // A label's own cancel button stands on its plate's end.
        const auto label = [](std::string_view part) { return part.substr(0, part.rfind('/')); };
        for (size_t m = n + 1; m < amounts.size(); ++m)
            if (label(path) != label(amounts[m].first))
                EXPECT_TRUE(box.Intersection(amounts[m].second).isEmpty())
                    << path << " meets " << amounts[m].first;
    }
}

TEST_F(BlackjackRightSeatTour, ASplitPairsHandsStayClearOfTheSeatsPictures) {
    SitOnTheRightAndBet();
    // Eights split: the first hand draws 2, 3, 2 and 3 (18 on five cards), the second 2, 2, 3 and 2 (17).
    DealToTheRight({Card(8), Card(8, 1)}, {Card(2, 1), Card(3, 2), Card(2, 3), Card(3), Card(2, 2), Card(2),
                                           Card(3, 1), Card(2, 1)});
    WaitForTurn(kRight, 0, 2);
    Decide("Split");
    for (int cards = 2; cards <= 4; ++cards) {
        WaitForTurn(kRight, 0, cards);
        ExpectTheRightSeatsHandsClear();
        Decide("Hit");
    }
    WaitForTurn(kRight, 0, 5);
    ExpectTheRightSeatsHandsClear();
    Decide("Stand");
    for (int cards = 2; cards <= 4; ++cards) {
        WaitForTurn(kRight, 1, cards);
        ExpectTheRightSeatsHandsClear();
        Decide("Hit");
    }
    WaitForTurn(kRight, 1, 5);
    ExpectTheRightSeatsHandsClear();
    Shot("blackjack_right_split");
    Decide("Stand");
    WaitForState(eBlackJackState::Calculate, 60);
    Wait(1);
    ExpectTheRightSeatsHandsClear();
}

// Split hands of different seats never lie on one another: two neighbouring seats that both split, and a seat
// split to its four hands, keep each seat's cards, totals and marks apart from every other seat's, from the
// seats' pictures, from the printed rules and from the shoe and the tray.
class BlackjackSplitSeatsTour : public BlackjackRightSeatTour {
protected:
    static constexpr int kLeft = 0;

    // The player enters a new table whose bot sits on the right-hand seat, is seated on the left-hand one and
    // lays a chip there.
    void SitOnTheLeftAndBet() {
        OpenTheNextTableWithItsBotAt(kRight);
        EnterBlackjackTable();
        WaitForBetting();
        const Handle<BlackJackGameController> table = Table();
        ASSERT_EQ(table->myPlayerIndex, kLeft) << "the player sits on the left";
        PickChip(2);
        TapSpot(kLeft);
        Wait(0.5);
        ASSERT_GT(table->betMoneys.at(kLeft).sign(), 0) << "the bet on the left-hand seat";
    }

    // The burnt card; a pair of eights to each seat that bet, 10 and 8 to the others' and the dealer's 10
    // and 7; then the cards drawn.
    void DealEights(std::vector<int32_t> drawn) {
        const Handle<BlackJackGameController> table = Table();
        std::vector<int32_t> cards{Card(13)};
        for (int round = 0; round < 2; ++round) {
            for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
                if (table->gameUI->playerInfos.at(hole).USN == 0) continue;
                if (table->gameUI->playerInfos.at(hole).USN == table->GetMyUSN()) {
                    if (table->betMoneys.at(hole).sign() > 0) cards.push_back(Card(8, round));
                } else {
                    cards.push_back(round == 0 ? Card(10, 2) : Card(8, 3));
                }
            }
            cards.push_back(round == 0 ? Card(10, 1) : Card(7, 3));
        }
        cards.insert(cards.end(), drawn.begin(), drawn.end());
        NextDeal(cards);
        Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    }

    // The seat splits its pair of eights and the first hand's next two eights too; then each hand draws a 2
    // or a 3 and stands.
    void SplitToFourHands(int seat) {
        SitOnTheRightAndBet({seat});
        DealEights({Card(8, 2), Card(8, 3), Card(2), Card(3), Card(2, 1), Card(3, 1)});
        for (int hands = 2; hands <= 4; ++hands) {
            WaitForTurn(seat, 0, 2);
            Decide("Split");
            WaitFor("the split", [&] { return Table()->tableMgr->GetGameCount(seat) == hands; }, 30);
        }
        for (int hand = 0; hand < 4; ++hand) {
            WaitForTurn(seat, hand, 2);
            ExpectTheSeatsApart({seat});
            if (hand == 3) Shot(Format("blackjack_four_hands_{0}", seat));
            Decide("Stand");
        }
        WaitForState(eBlackJackState::Calculate, 60);
        Wait(1);
        ExpectTheSeatsApart({seat});
    }

    // The seat's eights, dealt, split; each hand doubles, and both keep on the cloth as they are played and
    // off each other's ranks, the shoe, the tray and the rim at rest, their doubles' chips well in from it.
    void SplitEightsAndDoubleBoth(int seat, std::string_view side) {
        WaitForTurn(seat, 0, 2);
        Decide("Split");
        WaitForTurn(seat, 0, 2);
        ExpectTheSeatsApart({seat});
        Decide("Double");
        WaitForTurn(seat, 1, 2);
        ExpectTheSeatsApart({seat});
        Decide("Double");
        WaitFor("the second doubled card", [&] { return Table()->tableMgr->GetCardCount(seat, 1) == 3; }, 30);
        Wait(2);
        ExpectTheSeatsApart({seat});
        ExpectTheChipsWellOnTheCloth(seat);
        Shot(Format("blackjack_{0}_split_doubled", side));
        WaitForState(eBlackJackState::Calculate, 60);
        Wait(1);
        ExpectTheSeatsApart({seat});
        ExpectTheSeatsHandsOffEachOthersRanks(seat);
        ExpectTheTotalsClearOfTheBoxesAndTheRim(seat);
        ExpectTheChipsWellOnTheCloth(seat);
        Shot(Format("blackjack_{0}_split_doubled_at_rest", side));
    }

    // What a seat or the dealer shows of its hands in screen pixels: each hand's cards, its total and the
    // marks shown over it.
    static std::vector<std::pair<std::string, Rect>> ShownAt(int hole) {
        std::vector<std::pair<std::string, Rect>> shown;
        for (int hand = 0; hand < 4; ++hand) {
            const Rect cards = CardsOnScreen(hole, hand);
            if (cards.isEmpty()) continue;
            const std::string which = Format("hole {0} hand {1}'s ", hole, hand);
            shown.emplace_back(which + "cards", cards);
            if (const Rect total = TotalOnScreen(hole, hand); !total.isEmpty())
                shown.emplace_back(which + "total", total);
            const Handle<BlackJackCardScore> score =
                Table()->tableMgr->holeInfos.at(hole).gameSetInfos.at(hand);
            for (const Handle<Node>& mark :
                 {score->bust, score->win, score->lose, score->push, score->autoStand, score->autoSelectHit,
                  score->autoSelectStand, score->blackJack})
                if (mark && mark->activeInHierarchy())
                    shown.emplace_back(which + mark->name, MarkOnScreen(mark));
        }
        return shown;
    }

    // The two lines of rules printed on the cloth, in screen pixels.
    static Rect RulesOnScreen() {
        const Handle<BlackJackGameController> table = Table();
        const Handle<Node> felt = ShownCloth();
        if (!felt) return {};
        // The box of the cloth's two printed lines in its picture, its dealer's edge on top.
        constexpr Rect kLines{{625, 279}, {1175, 373}};
        const Vector2 size = felt->GetComponent<SpriteRenderer>()->size.value_or(Vector2{});
        const auto at = [&](Vector2 pixel) {
            return felt->TransformPoint(
                {(pixel.x / kPicture.x - 0.5f) * size.x, (0.5f - pixel.y / kPicture.y) * size.y, 0});
        };
        const std::array<Vector3, 4> corners{at(kLines.min), at({kLines.min.x, kLines.max.y}), at(kLines.max),
                                             at({kLines.max.x, kLines.min.y})};
        const Vector2 first = table->mainCamera->WorldToScreenPoint(corners[0]).xy();
        Rect box{first, first};
        for (const Vector3& corner : corners)
            box = box.Including(table->mainCamera->WorldToScreenPoint(corner).xy());
        return box;
    }

    // The hands of every seat keep apart from every other seat's and the dealer's; those of `seats` also from
    // each seat's picture, the printed rules, the shoe and the tray.
    static void ExpectTheSeatsApart(std::initializer_list<int> seats) {
        constexpr float kApart = 6;
        const auto meets = [](const Rect& a, const Rect& b) {
            const Rect around{a.min - Vector2{kApart, kApart}, a.max + Vector2{kApart, kApart}};
            return !a.isEmpty() && !b.isEmpty() && !around.Intersection(b).isEmpty();
        };
        std::array<std::vector<std::pair<std::string, Rect>>, 4> shown;
        for (int hole = 0; hole <= BlackJackTableManager::kDealer; ++hole) shown.at(hole) = ShownAt(hole);
        for (int hole = 0; hole <= BlackJackTableManager::kDealer; ++hole)
            for (int other = hole + 1; other <= BlackJackTableManager::kDealer; ++other)
                for (const auto& [what, box] : shown.at(hole))
                    for (const auto& [otherWhat, otherBox] : shown.at(other))
                        EXPECT_FALSE(meets(box, otherBox)) << what << " meets " << otherWhat;
        std::vector<std::pair<std::string, Rect>> fixed{{"the printed rules", RulesOnScreen()}};
        for (int seat = 1; seat <= 3; ++seat) {
            const std::string path = Format("WINDOW_GAMEUI/InfoPlayer_P/InfoPlayer{0}/InfoBgPlayer", seat);
            if (IsShown(path)) fixed.emplace_back(path, HudOnScreen(path));
        }
        fixed.emplace_back("the shoe", ShoeOnScreen());
        fixed.emplace_back("the tray", TrayOnScreen());
        for (const int seat : seats)
            for (const auto& [what, box] : shown.at(seat))
                for (const auto& [where, place] : fixed)
                    EXPECT_FALSE(meets(box, place)) << what << " meets " << where;
        for (const int seat : seats) ExpectTheCardsOnTheCloth(seat);
    }
};

TEST_F(BlackjackSplitSeatsTour, TwoNeighbouringSeatsThatBothSplitKeepTheirHandsApart) {
    SitOnTheRightAndBet({1, kRight});
    // Both seats split eights. The middle seat's first hand draws 2, 3 and 2, its second 3 and 2; the
    // right-hand seat's first hand 2 and 3, its second 3, 2 and 2, and then lets its time run out.
    DealEights({Card(2, 1), Card(3, 2), Card(2, 3), Card(3), Card(2, 2), Card(2), Card(3, 1), Card(3, 3),
                Card(2, 1), Card(2, 2)});
    WaitForTurn(1, 0, 2);
    ExpectTheSeatsApart({1});
    Decide("Split");
    WaitFor("the split", [] { return Table()->tableMgr->GetGameCount(1) == 2; }, 30);
    for (const int cards : {2, 3, 4}) {
        WaitForTurn(1, 0, cards);
        ExpectTheSeatsApart({1});
        Decide(cards == 4 ? "Stand" : "Hit");
    }
    for (const int cards : {2, 3}) {
        WaitForTurn(1, 1, cards);
        ExpectTheSeatsApart({1});
        Decide(cards == 3 ? "Stand" : "Hit");
    }
    WaitForTurn(kRight, 0, 2);
    Decide("Split");
    WaitFor("the split", [] { return Table()->tableMgr->GetGameCount(kRight) == 2; }, 30);
    for (const int cards : {2, 3}) {
        WaitForTurn(kRight, 0, cards);
        ExpectTheSeatsApart({1, kRight});
        Decide(cards == 3 ? "Stand" : "Hit");
    }
    for (const int cards : {2, 3}) {
        WaitForTurn(kRight, 1, cards);
        ExpectTheSeatsApart({1, kRight});
        Decide("Hit");
    }
    WaitForTurn(kRight, 1, 4);
    ExpectTheSeatsApart({1, kRight});
    Shot("blackjack_split_seats");
    const Handle<BlackJackCardScore> score = Table()->tableMgr->holeInfos.at(kRight).gameSetInfos.at(1);
    WaitFor("the time's stand", [&] { return score->autoSelectStand->activeInHierarchy(); }, 30);
    Wait(1);
    ExpectTheSeatsApart({1, kRight});
    Shot("blackjack_split_seats_time_up");
    WaitForState(eBlackJackState::Calculate, 60);
    Wait(1);
    ExpectTheSeatsApart({1, kRight});
    ExpectTheSeatsHandsOffEachOthersRanks(kRight);
    ExpectTheTotalsClearOfTheBoxesAndTheRim(kRight);
    Shot("blackjack_split_seats_at_rest");
}

TEST_F(BlackjackSplitSeatsTour, TheMiddleSeatSplitToFourHandsKeepsThemApartFromTheOthers) {
    SplitToFourHands(1);
}

TEST_F(BlackjackSplitSeatsTour, TheRightHandSeatSplitToFourHandsKeepsThemApartFromTheOthers) {
    SplitToFourHands(kRight);
}

// Split hands that double take a card across their others; at the right-hand seat, beside the cloth's edge,
// both hands keep on the cloth while they are played, and at rest neither lies over the other's ranks.
TEST_F(BlackjackSplitSeatsTour, TheRightHandSeatsSplitHandsThatDoubleStayOnTheCloth) {
    SitOnTheRightAndBet();
    // Eights split; the first hand draws a 3 (11) and doubles on a 10, the second a 2 (10) and doubles on
    // a 9.
    DealToTheRight({Card(8), Card(8, 1)}, {Card(3, 1), Card(10, 2), Card(2, 3), Card(9, 1)});
    SplitEightsAndDoubleBoth(kRight, "right");
}

// And at the left-hand seat, beside the cloth's other edge and the tray.
TEST_F(BlackjackSplitSeatsTour, TheLeftHandSeatsSplitHandsThatDoubleStayOnTheCloth) {
    SitOnTheLeftAndBet();
    // Eights split; the first hand draws a 3 (11) and doubles on a 10, the second a 2 (10) and doubles on
    // a 9.
    DealEights({Card(3, 1), Card(10, 2), Card(2, 3), Card(9, 1)});
    SplitEightsAndDoubleBoth(kLeft, "left");
    // The dealer pays the left-hand seat last, from its second hand to its first: each win shows a moment
    // below its hand.
    for (const int hand : {1, 0}) {
        const Handle<BlackJackCardScore> score = Table()->tableMgr->holeInfos.at(kLeft).gameSetInfos.at(hand);
        WaitFor(Format("hand {0}'s win", hand), [&] { return score->win->activeInHierarchy(); }, 30);
        Wait(0.3);
        ExpectTheSeatsApart({kLeft});
        ExpectTheSeatsHandsOffEachOthersRanks(kLeft);
        ExpectTheTotalsClearOfTheBoxesAndTheRim(kLeft);
        ExpectTheChipsWellOnTheCloth(kLeft);
        Shot(Format("blackjack_left_split_doubled_won_{0}", hand));
    }
}

// The dealer's total, whenever it shows, is the total of the cards the dealer shows.
TEST_F(BlackjackTableTour, TheDealersTotalNeverShowsAZero) {
    BetAndDeal({Card(10), Card(9, 1)}, Card(7, 2), Card(10, 3));
    WaitForMyTurn();
    Decide("Stand");
    const Handle<BlackJackCardScore> dealer =
        Table()->tableMgr->holeInfos.at(BlackJackTableManager::kDealer).gameSetInfos.at(0);
    ASSERT_TRUE(dealer);
    std::set<std::string> shown;
    WaitFor(
        "the round's end",
        [&] {
            if (dealer->node()->activeInHierarchy() && dealer->node()->localScale().x > 0.5f &&
                dealer->cardSumObj1->activeSelf())
                shown.insert(dealer->cardSum->text());
            return Table()->gameState() == eBlackJackState::DealerCardPick;
        },
        60);
    EXPECT_FALSE(shown.contains("0"));
    EXPECT_TRUE(shown.contains("17"));
}

// The shoe and the tray show whole while bets are laid, under the camera that looks straight down, as while
// the hands are played, and again at the next betting with the last rounds shown.
TEST_F(BlackjackTableTour, TheShoeAndTheTrayShowWholeWhileBettingAndPlaying) {
    EnterAndBet();
    ExpectTheBoxesInSight("while betting");
    DealInOrder(Card(13), {Card(10), Card(6, 2)}, {Card(10, 2), Card(9, 3)}, Card(9, 1), Card(8, 3), {});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitForMyTurn();
    ExpectTheBoxesInSight("while playing");
    Decide("Stand");
    WaitForBetting();
    ExpectTheBoxesInSight("at the next betting");
}

// Every seat's cards and the dealer's are dealt from the middle of the shoe, and the cards collected land on
// the middle of the tray, wherever the two boxes stand on the cloth.
TEST_F(BlackjackTableTour, CardsLeaveTheShoesMiddleAndLandOnTheTraysMiddle) {
    EnterBlackjackTable();
    WaitForBetting();
    const Handle<BlackJackGameController> table = Table();
    const auto expectOverTheMiddle = [&](std::string_view box, const Handle<Node>& point, std::string what) {
        const Handle<Node> drawn = table->node()->Get(box);
        ASSERT_TRUE(drawn && point) << what;
        const float length = drawn->GetComponent<SpriteRenderer>()->size.value_or(Vector2{}).y;
        // In the box's own plane: across it, along it, and up from its face.
        const Vector3 on = drawn->InverseTransformPoint(point->position());
        EXPECT_LE(std::hypot(on.x, on.y), length / 10)
            << what << " lies " << on.x << " across and " << on.y << " along from the middle of the " << box;
    };
    for (int hole = 0; hole <= BlackJackTableManager::kDealer; ++hole)
        expectOverTheMiddle("Shoe", table->tableMgr->holeInfos.at(hole).cardMoveOffPaths[0],
                            Format("the deal's start for hole {0}", hole));
    expectOverTheMiddle("Tray", table->tableMgr->cardBasketPath, "the discard point");
}

// Each table message that the room queues leaves its own line in the debug log.
TEST_F(BlackjackTableTour, EveryQueuedTableMessageWritesItsLineToTheDebugLog) {
    GameConfig::instance().useReporter = true;
    const LogCapture log;
    BetAndDeal({Card(10), Card(9, 1)}, Card(7, 2), Card(10, 3));
    WaitForMyTurn();
    Decide("Stand");
    WaitForTheEnd();
    const auto lines = [&log](std::string_view line) {
        return static_cast<int>(std::ranges::count(log.lines(), line));
    };
    EXPECT_EQ(lines("BettingBJRoomAck"), servers.Count<BettingBJRoomReq>());
    EXPECT_EQ(lines("PlaySelectBJRoomAck"), servers.Count<PlaySelectBJRoomReq>());
    for (const std::string_view each : {"BettingBJRoomAck", "TurnInfoBJRoomBr", "StartCardBJRoomBr",
                                        "PlaySelectBJRoomAck", "PlaySelectBJRoomBr", "ResultBJBr"})
        EXPECT_GE(lines(each), 1) << each;
}

TEST_F(BlackjackTableTour, ADoubledElevenTakesOneCardAndIsPaidOnBothStakes) {
    EnterAndBet();
    // The player 6 and 5, doubled to 21 with a 10; the dealer 10 and 7.
    DealInOrder(Card(13), {Card(6), Card(5, 1)}, {Card(10, 2), Card(9, 3)}, Card(10, 3), Card(7, 2),
                {Card(10, 1)});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitForMyTurn();
    Decide("Double");
    const int hole = Table()->myPlayerIndex;
    WaitFor("the doubled card", [hole] { return Table()->tableMgr->IsDoubleDown(hole, 0); }, 30);
    EXPECT_EQ(Table()->tableMgr->GetCardSum(hole, 0), 21);
    EXPECT_EQ(Table()->totalBetMoney, bet * 2);
    WaitForState(eBlackJackState::DealerCardPick, 60);
    EXPECT_EQ(ShownBalance(), start + bet * 2);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BlackjackTableTour, ADoubleTheBalanceCannotPaySaysSoOverTheTotalOfTheHandInPlay) {
    EnterAndBet();
    DealInOrder(Card(13), {Card(6), Card(5, 1)}, {Card(10, 2), Card(9, 3)}, Card(10, 3), Card(7, 2), {});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitForMyTurn();
    servers.Next<PlaySelectBJRoomReq>().Refuse<PlaySelectBJRoomAck>(
        PlaySelectBJRoomAck::QZMMPacketResultType::RET_PLAY_SELECT_BJ_ROOM_ACK_ERR_NOT_ENOUGH_MONEY);
    Decide("Double");
    constexpr std::string_view kNotice = "WINDOW_GAMEUI/Label_Charge_P";
    WaitFor("the notice", [&] { return IsShown(kNotice); }, 10);
    Shot("blackjack_not_enough_chips");
    // Its ribbon, and so its words, draw over every total that it meets, whichever layer carries them.
    const std::string ribbon = std::string(kNotice) + "/Ribbon";
    const Rect notice = HudOnScreen(ribbon);
    const DrawOrder noticeOrder = FindShown(ribbon)->GetComponent<UxWidget>()->drawOrder();
    int met = 0;
    for (int hole = 0; hole <= BlackJackTableManager::kDealer; ++hole) {
        for (int hand = 0; hand < 4; ++hand) {
            if (notice.Intersection(TotalOnScreen(hole, hand)).isEmpty()) continue;
            ++met;
            const Handle<BlackJackCardScore> score =
                Table()->tableMgr->holeInfos.at(hole).gameSetInfos.at(hand);
            EXPECT_GT(noticeOrder, score->cardSum->drawOrder()) << "hole " << hole << " hand " << hand;
            EXPECT_GT(noticeOrder, score->cardSumBg->drawOrder()) << "hole " << hole << " hand " << hand;
        }
    }
    EXPECT_GT(met, 0) << "the notice lies clear of the totals";
    // The refusal costs nothing: the hand stays as it was, and plays on.
    EXPECT_EQ(Table()->tableMgr->GetCardCount(Table()->myPlayerIndex, 0), 2);
    EXPECT_EQ(ShownBalance(), start - bet);
}

TEST_F(BlackjackTableTour, APairIsSplitIntoTwoHandsThatSettleLastToFirst) {
    EnterAndBet();
    // Eights split; the first hand draws a 10 (18), the second a 9 (17); the dealer stands on 17.
    DealInOrder(Card(13), {Card(8), Card(8, 1)}, {Card(10, 2), Card(9, 3)}, Card(10, 3), Card(7, 2),
                {Card(10, 1), Card(9, 2)});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitForMyTurn();
    Decide("Split");
    const int hole = Table()->myPlayerIndex;
    WaitFor(
        "the split hands",
        [hole] {
            const Handle<BlackJackGameController> table = Table();
            return table->gameState() == eBlackJackState::PlayWait &&
                   table->tableMgr->GetCardCount(hole, 0) == 2 && table->tableMgr->GetCardCount(hole, 1) == 1;
        },
        30);
    Wait(0.5);
    Shot("blackjack_split");
    EXPECT_EQ(ShownBalance(), start - bet * 2);
    Decide("Stand");
    WaitFor(
        "the second hand's turn",
        [hole] {
            const Handle<BlackJackGameController> table = Table();
            return table->gameState() == eBlackJackState::PlayWait && table->currCardSetIndex == 1 &&
                   table->tableMgr->GetCardCount(hole, 1) == 2;
        },
        30);
    Decide("Stand");
    WaitForState(eBlackJackState::DealerCardPick, 60);
    EXPECT_EQ(ShownBalance(), start + bet);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// Eights split three times make four hands a small step apart; all four win, each paid a little after the
// one before, and each amount won rises over its own hand while the others' still show: none runs into
// another.
TEST_F(BlackjackTableTour, TheAmountsWonByFourSplitHandsStayApart) {
    EnterAndBet();
    // Each eight is dealt another eight twice, then every hand a 10 (18); the dealer's 16 draws a 10.
    DealInOrder(Card(13), {Card(8), Card(8, 1)}, {Card(10, 2), Card(9, 3)}, Card(6, 3), Card(10, 2),
                {Card(8, 2), Card(8, 3), Card(10), Card(10, 1), Card(10, 2), Card(10, 3), Card(10)});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    const int hole = Table()->myPlayerIndex;
    const auto turnOf = [hole](int hand, int hands) {
        return [hole, hand, hands] {
            const Handle<BlackJackGameController> table = Table();
            return table->gameState() == eBlackJackState::PlayWait && table->currTurnIndex == hole &&
                   table->currCardSetIndex == hand && table->tableMgr->GetGameCount(hole) == hands &&
                   table->tableMgr->GetCardCount(hole, hand) == 2;
        };
    };
    for (int hands = 1; hands <= 3; ++hands) {
        WaitFor("a pair of eights to split", turnOf(0, hands), 60);
        Wait(0.5);
        Decide("Split");
    }
    for (int hand = 0; hand < 4; ++hand) {
        WaitFor("the next split hand's turn", turnOf(hand, 4), 60);
        Wait(0.5);
        Decide("Stand");
    }
    const Handle<Node> stage = GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::dummy)->node();
    const auto printed = [](const Handle<Node>& amount) {
        const Handle<UxLabel> label = amount->GetComponentInChildren<UxLabel>();
        const Rect from = label->CaretAt(0);
        const Rect to = label->CaretAt(label->text().size());
        return UxMath::Enclose({from.min, {to.max.x, from.max.y}}, label->node()->localToWorld());
    };
    size_t most = 0;
    int meetings = 0;
    WaitFor(
        "the round's end",
        [&] {
            std::vector<Rect> shown;
            for (const Handle<Node>& child : stage->children())
                if (child->name == "WinAmount(Clone)" && child->activeInHierarchy())
                    shown.push_back(printed(child));
            if (shown.size() > most && shown.size() >= 2) Shot("blackjack_four_split_wins");
            most = std::max(most, shown.size());
            for (size_t a = 0; a < shown.size(); ++a)
                for (size_t b = a + 1; b < shown.size(); ++b)
                    if (!shown[a].Intersection(shown[b]).isEmpty()) ++meetings;
            return Table()->gameState() == eBlackJackState::BettingWait;
        },
        90);
    EXPECT_GE(most, 2u) << "the amounts of hands paid one after the other show together";
    EXPECT_EQ(meetings, 0) << "frames in which two amounts won run into each other";
    // The next betting lays the last bet again, shown as taken though not yet sent.
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
}

TEST_F(BlackjackTableTour, LeavingInTheMiddleOfARoundWaitsForItsEndAndTheLedgerAgrees) {
    EnterBlackjackTable();
    WaitForBetting();
    const BigInteger start = ShownBalance();
    PickChip(1);
    const BigInteger chip = Table()->bet4Chips->SelectedMoney;
    DragChip(1, Table()->myPlayerIndex);
    Wait(1);
    EXPECT_EQ(Table()->totalBetMoney, chip);
    // The player 10 and 7, the dealer 10 and 7: a push.
    DealInOrder(Card(4), {Card(10), Card(7, 1)}, {Card(10, 2), Card(9, 3)}, Card(10, 3), Card(7, 2), {});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitForMyTurn();
    LeaveTable();
    EXPECT_TRUE(Table()->topBar->IsLeaveRoomReserve());
    EXPECT_EQ(Scenes::active(), "BlackjackScene");
    Decide("Stand");
    WaitFor("the lobby", [] { return Scenes::active() == "LobbyScene"; }, 120);
    WaitForReturn();
    EXPECT_EQ(ShownBalance(), start);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(RoomOfPlayer(), nullptr);
}

TEST_F(BlackjackTableTour, TheCutCardEndsTheShoeAndTheTableShufflesBeforeItsNextBetting) {
    EnterBlackjackTable();
    WaitForBetting();
    RoomOfPlayer()->State<standin::BlackjackDealer>().shoe.resize(60);
    DealInOrder(Card(4), {Card(10), Card(7, 1)}, {Card(10, 2), Card(9, 3)}, Card(10, 3), Card(8, 2), {});
    PickChip(1);
    TapSpot(Table()->myPlayerIndex);
    Wait(0.5);
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitFor("the last-round mark", [] { return IsShown("WINDOW_GAMEUI/LastCard_P/LastCard"); }, 30);
    Shot("blackjack_cut_card");
    WaitForMyTurn();
    Decide("Stand");
    WaitForState(eBlackJackState::Shuffle, 90);
    Shot("blackjack_shuffle");
    WaitForBetting();
    EXPECT_EQ(Table()->remainCardCount, 312);
    EXPECT_FALSE(IsShown("WINDOW_GAMEUI/LastCard_P/LastCard"));
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
}

TEST_F(BlackjackTableTour, LeavingWhileBettingGivesTheUnplacedBetBack) {
    EnterBlackjackTable();
    WaitForBetting();
    const BigInteger start = ShownBalance();
    PickChip(1);
    TapSpot(Table()->myPlayerIndex);
    Wait(0.5);
    LeaveTable();
    Wait(0.5);
    Shot("blackjack_leave_asks");
    Tap("MessageBox/.../ButtonRight");
    WaitFor("the lobby", [] { return Scenes::active() == "LobbyScene"; }, 60);
    WaitForReturn();
    EXPECT_EQ(ShownBalance(), start);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// The question to leave speaks of bets not yet placed: once the round is dealt without them, they are back
// and it goes, and the leave stays reserved as the top bar says, as after a leave asked during a round,
// whether it was asked with the top bar's button or the back key (a Yes tapped just as the question goes is
// not lost). The top bar's button still keeps the player seated; left alone, the leave goes ahead at the next
// betting, without the question over the loading screen or the lobby.
TEST_F(BlackjackTableTour, TheLeaveQuestionGoesWhenTheRoundIsDealtWithoutTheBet) {
    for (const bool byKey : {false, true}) {
        for (const bool stays : {true, false}) {
            SCOPED_TRACE(
                Format("{0}, {1}", byKey ? "the back key" : "the top bar", stays ? "stays" : "leaves"));
            EnterAndBet();
            byKey ? PressBack() : LeaveTable();
            ASSERT_EQ(BoxText(), Utils::GetTableText("BLACKJACK_CANCEL_BET_LEAVE"));
            EXPECT_EQ(IsShown("WINDOW_UI/Btn_Waiting"), !byKey);
            WaitFor(
                "the round dealt without the bet",
                [] { return Table()->gameState() != eBlackJackState::BettingWait; }, 30);
            Wait(1);
            if (stays && !byKey) Shot("blackjack_leave_question_gone_at_the_deal");
            EXPECT_FALSE(IsShown(kBox));
            EXPECT_TRUE(Table()->topBar->IsLeaveRoomReserve());
            EXPECT_TRUE(IsShown("WINDOW_UI/Btn_Waiting"));
            EXPECT_EQ(ShownBalance(), start);
            EXPECT_EQ(ShownBalance(), servers.Balance());
            if (stays) {
                Tap("WINDOW_UI/Btn_Waiting");
                EXPECT_FALSE(Table()->topBar->IsLeaveRoomReserve());
                WaitForBetting();
                EXPECT_EQ(Scenes::active(), "BlackjackScene");
                EXPECT_EQ(ShownBalance(), servers.Balance());
                LeaveBlackjack();
                continue;
            }
            WaitFor("the loading screen", [] { return MainScene::instance()->IsLoading(); }, 90);
            EXPECT_FALSE(IsShown(kBox)) << "over the loading screen";
            WaitForReturn();
            EXPECT_FALSE(IsShown(kBox)) << "over the lobby";
            EXPECT_EQ(ShownBalance(), start);
            EXPECT_EQ(ShownBalance(), servers.Balance());
            EXPECT_EQ(RoomOfPlayer(), nullptr);
        }
    }
}

// A bet sent by the deal button and not yet answered is played like an answered one: the exit waits for its
// round, which pays what the ledger pays.
TEST_F(BlackjackTableTour, LeavingWhileTheDealtBetAwaitsItsAnswerWaitsForTheRound) {
    EnterAndBet();
    servers.Next<BettingBJRoomReq>().Delay(3);
    // The player's 10 and 9 stand against the dealer's 10 and 7.
    DealInOrder(Card(13), {Card(10), Card(9, 2)}, {Card(10, 2), Card(9, 3)}, Card(10, 1), Card(7, 3), {});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    LeaveTable();
    ASSERT_EQ(Scenes::active(), "BlackjackScene");
    EXPECT_TRUE(Table()->topBar->IsLeaveRoomReserve());
    WaitFor("the bet's answer", [] { return Table()->isBetSuccess; }, 10);
    EXPECT_EQ(ShownBalance(), start - bet);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    WaitForMyTurn();
    Decide("Stand");
    WaitForTheEnd();
    EXPECT_EQ(ShownBalance(), start + bet);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    WaitFor("the lobby", [] { return Scenes::active() == "LobbyScene"; }, 60);
    WaitForReturn();
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(RoomOfPlayer(), nullptr);
}

// Without a bet the back key leaves at once; a tap that lands on the table as the loading screen comes up
// is no bet, which would have gone with the room unsent.
TEST_F(BlackjackTableTour, ATapOnTheTableAsItIsLeftPlacesNoBet) {
    EnterBlackjackTable();
    WaitForBetting();
    const BigInteger start = ShownBalance();
    const Vector2 spot = SpotPoint(Table()->myPlayerIndex);
    PressBack();
    ASSERT_TRUE(MainScene::instance()->IsLoading());
    TapAt(spot);
    WaitForReturn();
    EXPECT_EQ(ShownBalance(), start);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

}  // namespace

namespace {

// Below level 10 the standard table's limits, 100,000 to 2,000,000, span three chips; the fourth chip shown
// lies above the maximum and takes no bet.
class BlackjackNarrowLimitsTour : public BlackjackTour {
protected:
    BlackjackNarrowLimitsTour() { LoginAs(Veteran().AtLevel(8)); }
};

TEST_F(BlackjackNarrowLimitsTour, NoChipAboveTheTablesMaximumIsOffered) {
    EnterBlackjackTable();
    WaitForBetting();
    const BigInteger most = Utils::GetBlackJackMaxBet();
    ASSERT_EQ(most, BigInteger(2'000'000));
    const Handle<Betting4Chips> chips = Table()->bet4Chips;
    int offered = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        const BigInteger value = chips->selectedMoneys.at(static_cast<size_t>(slot));
        const bool enabled =
            chips->buts.at(static_cast<size_t>(slot - 1))->GetComponent<UxButtonColor>()->isEnabled();
        EXPECT_EQ(enabled, value <= most) << value.ToString();
        offered += enabled ? 1 : 0;
    }
    EXPECT_EQ(offered, 3);
    // The chip beyond the maximum leaves the selected chip's highlight alone.
    chips->SetSelectedMoney(chips->selectedMoneys.at(1), false);
    chips->ApplyBtns();
    ASSERT_GE(chips->idx_select_money, 0);
    EXPECT_TRUE(chips->effects.at(static_cast<size_t>(chips->idx_select_money))->activeSelf());
    Shot("blackjack_narrow_limits");
}

// A player whom a lost bet leaves short of the room's minimum stays seated and is helped at the next betting:
// by the all-in reward the first time, and by the special offer once that is taken.
class BlackjackLowBalanceTour : public BlackjackTour {
protected:
    explicit BlackjackLowBalanceTour(int takenFlags = 0) {
        LoginAs(Veteran().WithChips(150'000).With<standin::GameFlags>(
            [=](standin::GameFlags& flags) { flags.taken = takenFlags; }));
    }

    // Loses a chip: the player's 10 and 6 stand against the dealer's 10 and 9.
    void LoseAChip() {
        if (Scenes::active() != "BlackjackScene") EnterBlackjackTable();
        WaitForBetting();
        chip = BetChip(1);
        TapSpot(Table()->myPlayerIndex);
        Wait(0.5);
        DealInOrder(Card(13), {Card(10), Card(6, 2)}, {Card(10, 2), Card(9, 3)}, Card(10, 1), Card(9, 3), {});
        Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
        WaitForMyTurn();
        Decide("Stand");
        WaitForState(eBlackJackState::DealerCardPick, 60);
        ASSERT_EQ(ShownBalance(), BigInteger(150'000) - chip);
        ASSERT_LT(ShownBalance(), DB::Game().enterGameLockTableInfo.value()->minBet);
    }

    // The store over the table, closed by the player, leaves the table as it was.
    void CloseTheStore() {
        WaitUntilShown("WINDOW_Buy/.../BtnClose", 120);
        Tap("WINDOW_Buy/.../BtnClose");
        WaitUntilGone("WINDOW_Buy");
        EXPECT_EQ(Scenes::active(), "BlackjackScene");
    }

    // The lobby sends an offer at the table, which the player closes, and the store behind it.
    void KeepAnOffer() {
        EnterBlackjackTable();
        servers.Push(OfferOf<CLLSOfferSpecialNt>("viduvedizu_special_item", "400000000", "1500000000"));
        WaitUntilShown("WINDOW_SpecialOffer/.../BtnClose");
        Tap("WINDOW_SpecialOffer/.../BtnClose");
        CloseTheStore();
    }

    BigInteger chip;
};

class BlackjackLowBalanceAfterTheRewardTour : public BlackjackLowBalanceTour {
protected:
    BlackjackLowBalanceAfterTheRewardTour() : BlackjackLowBalanceTour(Common::GF_ALL_IN_REWARD) {}
};

TEST_F(BlackjackLowBalanceTour, APlayerLeftShortOfTheMinimumIsGivenTheAllInRewardAtTheNextBetting) {
    LoseAChip();
    WaitUntilShown("WINDOW_Nalia2/.../BtnBlue", 60);
    Wait(1);
    Shot("blackjack_all_in");
    ASSERT_GT(servers.Balance(), BigInteger(150'000) - chip);
    GUIController::instance()->CloseWindowAll();
    WaitUntilGone("WINDOW_Nalia2");
    Wait(3);
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
}

// The other players' rounds go on while she tells of the reward. The player, whose balance holds it once she
// has told, is neither asked for it again nor sent to the store at the next betting.
TEST_F(BlackjackLowBalanceTour, ARoundThatEndsWhileSheTellsOfTheRewardLeavesHerBe) {
    LoseAChip();
    WaitUntilShown("WINDOW_Nalia2/.../BtnBlue", 60);
    WaitFor("the next round", [] { return Table()->gameState() != eBlackJackState::BettingWait; }, 120);
    WaitForState(eBlackJackState::BettingWait);
    Wait(1);
    EXPECT_FALSE(IsShown("WINDOW_Buy"));
    EXPECT_FALSE(IsShown("WINDOW_SpecialOffer"));
    EXPECT_EQ(servers.Count<CLLSAllinRewardReq>(), 1);
    Tap("WINDOW_Nalia2/.../BtnBlue");
    WaitFor("the reward", [] { return CanTap("WINDOW_Nalia2/.../BtnPink"); });
    Tap("WINDOW_Nalia2/.../BtnPink");
    WaitUntilGone("WINDOW_Nalia2");
    Wait(3);
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
}

TEST_F(BlackjackLowBalanceTour, TheMascotPaysTheAllInRewardOnce) {
    LoseAChip();
    WaitFor("the mascot", [] { return CanTap("WINDOW_Nalia2/.../BtnBlue"); }, 60);
    Wait(1);
    Shot("blackjack_all_in_told");
    Tap("WINDOW_Nalia2/.../BtnBlue");
    WaitFor("the reward", [] { return CanTap("WINDOW_Nalia2/.../BtnPink"); });
    Shot("blackjack_all_in_reward");
    Tap("WINDOW_Nalia2/.../BtnPink");
    WaitUntilGone("WINDOW_Nalia2");
    Wait(3);
    const BigInteger rewarded = BigInteger(150'000) - chip + BigInteger(10'000'000);
    EXPECT_EQ(servers.Balance(), rewarded);
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, rewarded);
    EXPECT_TRUE(DB::Packet().cllsLoginAck.value()->m_wGameFlag & Common::GF_ALL_IN_REWARD);
    EXPECT_FALSE(IsShown("WINDOW_SpecialOffer"));
    EXPECT_FALSE(IsShown("WINDOW_Buy"));
}

// A slow lobby pays the reward after the game gave up asking and offered the store: the balance shows it, and
// it is not asked for again.
TEST_F(BlackjackLowBalanceTour, AnAllInRewardAnsweredAfterTheGameGaveUpReachesTheBalance) {
    servers.Next<CLLSAllinRewardReq>().Lag(32);
    LoseAChip();
    CloseTheStore();
    const BigInteger rewarded = BigInteger(150'000) - chip + BigInteger(10'000'000);
    WaitFor("the late reward", [this, rewarded] { return servers.Balance() == rewarded; }, 30);
    Wait(3);
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, rewarded);
    EXPECT_TRUE(DB::Packet().cllsLoginAck.value()->m_wGameFlag & Common::GF_ALL_IN_REWARD);
    EXPECT_FALSE(IsShown("WINDOW_Nalia2"));
    EXPECT_EQ(servers.Count<CLLSAllinRewardReq>(), 1);

    // The chips that the reward affords take bets.
    WaitForBetting();
    const BigInteger laid = BetChip(3);
    TapSpot(Table()->myPlayerIndex);
    Wait(1);
    EXPECT_EQ(Table()->totalBetMoney, laid);
}

// The lobby pays the first ask so late that the table has asked again meanwhile: the payment and the refusal
// of the second ask come together, and the mascot tells of the reward once.
TEST_F(BlackjackLowBalanceTour, AnAllInRewardAnsweredAsTheTableAsksAgainIsPaidOnce) {
    servers.Next<CLLSAllinRewardReq>().Lag(50);
    LoseAChip();
    CloseTheStore();
    WaitFor("the next betting", [] { return Table()->gameState() != eBlackJackState::BettingWait; }, 120);
    WaitForState(eBlackJackState::BettingWait);
    WaitFor("the mascot", [] { return CanTap("WINDOW_Nalia2/.../BtnBlue"); }, 30);
    Tap("WINDOW_Nalia2/.../BtnBlue");
    WaitFor("the reward", [] { return CanTap("WINDOW_Nalia2/.../BtnPink"); });
    Tap("WINDOW_Nalia2/.../BtnPink");
    WaitUntilGone("WINDOW_Nalia2");
    Wait(3);
    EXPECT_EQ(servers.Count<CLLSAllinRewardReq>(), 2);
    EXPECT_EQ(servers.Balance(), BigInteger(150'000) - chip + BigInteger(10'000'000));
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
}

// The player leaves the table while a slow lobby is still answering the ask: the reward it pays reaches the
// balance in the lobby.
TEST_F(BlackjackLowBalanceTour, AnAllInRewardAnsweredAfterThePlayerLeftTheTableReachesTheBalance) {
    servers.Next<CLLSAllinRewardReq>().Lag(10);
    LoseAChip();
    WaitForState(eBlackJackState::BettingWait);
    Wait(1);
    LeaveTable();
    WaitFor("the lobby", [] { return Scenes::active() == "LobbyScene"; }, 60);
    const BigInteger rewarded = BigInteger(150'000) - chip + BigInteger(10'000'000);
    WaitFor("the reward", [this, rewarded] { return servers.Balance() == rewarded; }, 20);
    WaitForReturn();
    Wait(3);
    EXPECT_EQ(ShownBalance(), rewarded);
    EXPECT_TRUE(DB::Packet().cllsLoginAck.value()->m_wGameFlag & Common::GF_ALL_IN_REWARD);
}

// With no offer to show, the player is taken to the store rather than shown an empty offer.
TEST_F(BlackjackLowBalanceAfterTheRewardTour, WithoutAnOfferTheStoreOpensAtTheNextBetting) {
    LoseAChip();
    WaitUntilShown("WINDOW_Buy/.../BtnClose", 120);
    Wait(1);
    Shot("blackjack_low_balance_store");
    EXPECT_FALSE(IsShown("WINDOW_SpecialOffer"));
    EXPECT_FALSE(IsShown("WINDOW_Nalia2"));
    CloseTheStore();
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
    EXPECT_EQ(servers.Balance(), BigInteger(150'000) - chip);
}

// The reward taken elsewhere since the login is refused: the player is helped as after it.
TEST_F(BlackjackLowBalanceTour, AnAllInRewardRefusedAsTakenLeadsToTheStore) {
    EnterBlackjackTable();
    servers.player().State<standin::GameFlags>().taken = Common::GF_ALL_IN_REWARD;
    LoseAChip();
    CloseTheStore();
    EXPECT_FALSE(IsShown("WINDOW_Nalia2"));
    EXPECT_EQ(servers.Balance(), BigInteger(150'000) - chip);
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
}

// The offer that the lobby sent at the table comes again, with its chips, and closed it leads to the store.
TEST_F(BlackjackLowBalanceAfterTheRewardTour, TheLastOfferComesAgainAtTheNextBettingAndLeadsToTheStore) {
    KeepAnOffer();
    LoseAChip();
    WaitUntilShown("WINDOW_SpecialOffer/.../BtnClose", 120);
    Wait(1);
    Shot("blackjack_low_balance_offer");
    EXPECT_EQ(TextOf("WINDOW_SpecialOffer/.../Right/Label_Chip"), "1,500,000,000");
    Tap("WINDOW_SpecialOffer/.../BtnClose");
    WaitUntilGone("WINDOW_SpecialOffer");
    CloseTheStore();
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
}

// Bought, the offer's chips come once, and the player stays at the table to bet them, with no store after it.
TEST_F(BlackjackLowBalanceAfterTheRewardTour, TheOfferBoughtAtTheNextBettingPaysItsChipsOnce) {
    KeepAnOffer();
    LoseAChip();
    WaitUntilShown("WINDOW_SpecialOffer/.../Right/BtnBuy", 120);
    Tap("WINDOW_SpecialOffer/.../Right/BtnBuy");
    WaitUntilShown("Store Sheet/Sheet/Buy");
    Tap("Store Sheet/Sheet/Buy");
    WaitUntilShown("WINDOW_SuccessBuy/.../BtnOK");
    Tap("WINDOW_SuccessBuy/.../BtnOK");
    WaitUntilGone("WINDOW_SuccessBuy", 3);
    Wait(3);
    EXPECT_FALSE(IsShown("WINDOW_SpecialOffer"));
    EXPECT_FALSE(IsShown("WINDOW_Buy"));
    EXPECT_EQ(servers.Balance(), BigInteger(150'000) - chip + BigInteger(1'500'000'000));
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
    EXPECT_EQ(Table()->totalMoney, DB::Account().balance.value());
    EXPECT_EQ(Scenes::active(), "BlackjackScene");
}

}  // namespace

namespace {

// The badges of a spot and of the history read as what they are: in their own colours, their words on top.
TEST_F(BlackjackTableTour, TheBetBadgesAndTheBlackjackMarkShowTheirWords) {
    constexpr std::string_view kLimit = "WINDOW_GAMEUI/.../BetLimit";
    constexpr std::string_view kMax = "WINDOW_GAMEUI/.../Max";
    constexpr std::string_view kMark = "WINDOW_GAMEUI/History_Dealer_P/History_Dealer/BgValue1/MarkBlackjack";
    // The screen pixels of a shown widget, at fractions of its size from its lower left corner.
    const auto pixelsOf = [](const Image& picture, std::string_view path, const std::vector<Vector2>& at) {
        const Handle<Node> node = FindShown(path);
        const Rect local = node->GetComponent<UxWidget>()->localRect();
        std::vector<Color> pixels;
        for (const Vector2 fraction : at) {
            const Vector3 world = node->TransformPoint(Vector3::From(local.min + local.size() * fraction));
            const Vector2 point = GUIController::instance()->camera->WorldToScreenPoint(world).xy();
            pixels.push_back(
                picture.GetPixel(static_cast<int>(point.x), static_cast<int>(Screen::kSize.y - 1 - point.y)));
        }
        return pixels;
    };
    std::vector<Vector2> grid;
    for (float x = 0.1f; x < 0.95f; x += 0.1f)
        for (float y = 0.2f; y < 0.85f; y += 0.15f) grid.push_back({x, y});
    // How many points of `path` change when `part` is not drawn.
    const auto changedWithout = [&](std::string_view path, std::string_view part) {
        const Handle<Node> hidden = FindShown(part);
        const std::vector<Color> with = pixelsOf(TakePicture(), path, grid);
        hidden->SetActive(false);
        const std::vector<Color> without = pixelsOf(TakePicture(), path, grid);
        hidden->SetActive(true);
        int changed = 0;
        for (size_t i = 0; i < with.size(); ++i) changed += with[i] != without[i];
        return changed;
    };
    const auto isBright = [](Color colour, bool isRed) {
        return colour.r > 0.6f && (isRed ? colour.g < colour.r * 0.7f : colour.g > 0.45f);
    };
    EnterBlackjackTable();
    WaitForBetting();
    PickChip(3);
    StartRenderer();
    // Up to the table's maximum and one tap beyond it: the limit's badge stands over the maximum's, whole.
    while (!IsShown(kMax)) TapSpot(Table()->myPlayerIndex);
    TapSpot(Table()->myPlayerIndex);
    WaitUntilShown(kLimit);
    Wait(0.5);
    EXPECT_EQ(changedWithout(kLimit, kMax), 0) << "the maximum's badge shows through the limit's";
    EXPECT_TRUE(isBright(pixelsOf(TakePicture(), kLimit, {{0.05f, 0.5f}}).front(), true));
    Shot("blackjack_bet_limit");

    // The dealer's blackjack heads the history with its gold mark and its word.
    DealInOrder(Card(2), {Card(10), Card(6, 2)}, {Card(10, 2), Card(9, 3)}, Card(13, 1), Card(14, 2), {});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitForTheEnd();
    WaitForBetting();
    WaitUntilShown(kMark);
    Wait(1);
    EXPECT_GT(changedWithout(kMark, Format("{0}/Caption", kMark)), 0) << "the mark's word does not show";
    EXPECT_TRUE(isBright(pixelsOf(TakePicture(), kMark, {{0.9f, 0.5f}}).front(), false));
    Shot("blackjack_history_blackjack");
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
}

}  // namespace
