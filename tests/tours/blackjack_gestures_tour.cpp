/*
 * Tests what goes on beside the cards at a blackjack table: likes, drinks, emoticons, seat pop-ups
 * and chat. A bot seated with the player is the other party, and it has to be chosen before a like
 * or a drink can be made. Likes are pushed as server messages, and the offer to like back is then
 * measured in screen pixels against the table's buttons, cards and chips. The drink tests set the
 * shown balance and the laid bet against the server's balance, which does not count a bet as gone
 * until it has been dealt.
 */
#include "chat/bubbles/bubble_like.h"
#include "chat/drinks/window_drink.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/server.h"
#include "model/define/const_value.h"
#include "net/game/chat.h"
#include "net/lobby/account.h"
#include "net/records/common.h"
#include "net/records/player_records.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/io/stored_settings.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/physics.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/clan/talk.h"
#include "standin/rooms/room.h"
#include "support/blackjack_tour.h"
#include "tables/blackjack/betting_4chips.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"
#include "ui/gui_controller.h"

namespace {

// Doubles as the sign that the offer is up, since tests wait for this button before they look
// further.
constexpr std::string_view kBlackjackGesturesYes = "BubbleLike/BgMessage/Label/BtnYes";

class BlackjackGesturesTour : public BlackjackTour {
protected:
    // Returns with the bets open, the chips on screen and bot set, which the other helpers rely
    // on.
    void Enter(Player player) {
        LoginAs(std::move(player));
        EnterBlackjackTable();
        WaitForState(eBlackJackState::BettingWait);
        WaitFor("the chips", [] { return IsShown("WINDOW_GAMEUI/Betting4Chips/Bg/BtnChip1"); }, 10);
        Wait(1);
        // Empty seats are null. With several bots seated, the last one in seat order is kept.
        for (standin::Account* seated : RoomOfPlayer()->seats) {
            if (seated && seated->State<standin::Profile>().isBot) bot = seated;
        }
        ASSERT_NE(bot, nullptr);
    }

    void LikeFromBot() {
        // Sent as if the server passed on the bot's like, with the player's own account as the
        // receiver.
        CLGSPushLikeBJRoomBr like;
        like.m_usn_Sender = bot->usn;
        like.m_usn_receiver = DB::Account().usn.value();
        servers.Push(like);
    }

    // As the drink menu of the bot's profile would: it serves whoever's profile was fetched last.
    void OrderDrink(int drink, bool isRound) {
        // The number of the player is the one field filled in, so the drink goes to the bot
        // without its profile being fetched.
        USER_PROFILE_INFO profile;
        profile.m_usn = bot->usn;
        DB::Server().userProfileInfo.set_value(New<USER_PROFILE_INFO>(profile));
        WINDOW_Drink::Regist();
        GUIController::instance()->OpenWindow(WINDOW_KEY::drink);
        Tap(Format("WINDOW_Drink/.../{0}/{1}", drink, isRound ? "BtnRound" : "BtnOne"));
        Wait(1);
    }

    void LookAtLikeOffersAtSeat(int seat);

    // What the offer must leave in sight, in screen pixels.
    static void ExpectTheLikeOfferClear(std::string_view phase) {
        // Measured anew at each call. Callers run this once a frame, so the offer is also checked
        // while it moves.
        const Rect bubble = HudOnScreen("BubbleLike/BgMessage");
        std::vector<std::pair<std::string, Rect>> shown;
        // What is not on screen, or has no rectangle, is left out without a failure. The same list
        // can therefore serve every phase, though each shows different buttons and plates.
        const auto add = [&](std::string what) {
            const Handle<Node> node = IsShown(what) ? FindShown(what) : nullptr;
            if (node && node->GetComponent<UxRect>()) shown.emplace_back(what, HudOnScreen(what));
        };
        // Goes through the panel's children instead of fixed names, so whichever play buttons the
        // phase brings up are covered.
        for (const Handle<Node>& button : FindShown("WINDOW_GAMEUI/Btn_Play_P/Btn_Play")->children())
            if (button->activeInHierarchy())
                add(Format("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/{0}", button->name));
        add("WINDOW_Chat/.../Open/Face");
        add("WINDOW_GAMEUI/BtnEmoticon_P/BtnEmoticon");
        for (int slot = 1; slot <= 4; ++slot) add(Format("WINDOW_GAMEUI/Betting4Chips/Bg/BtnChip{0}", slot));
        // Node names count seats from 1, while the table's holes count from 0.
        for (int seat = 1; seat <= BlackJackGameController::kHoles; ++seat) {
            for (const std::string_view part :
                 {"BtnSeat", "InfoBgPlayer", "InfoBgPlayer/Container_Cover/Plate"})
                add(Format("WINDOW_GAMEUI/InfoPlayer_P/InfoPlayer{0}/{1}", seat, part));
            for (const std::string_view part : {"Btn_Insurance", "SurrenderTouch", "AmountBet/Plate"})
                add(Format("WINDOW_GAMEUI/Player{0}_P/Player{0}/{1}", seat, part));
        }
        // The dealer's hole comes after the players' and is included for its cards, while totals
        // are looked up for the players' holes alone.
        for (int hole = 0; hole <= BlackJackTableManager::kDealer; ++hole) {
            for (int hand = 0; hand < 4; ++hand) {
                // At rest: a card on its way to the tray passes under the offer.
                const auto& cards = Table()->tableMgr->holeInfos.at(hole).playCardInfos.at(hand);
                // One moving card leaves out the whole hand for this frame, as the hand's box
                // would stretch along with it.
                const bool isMoving = std::ranges::any_of(
                    cards, [](const Handle<BlackJackCard>& card) { return card && card->isPlay(); });
                // An empty box means that no such hand lies on the table.
                if (const Rect box = CardsOnScreen(hole, hand); !box.isEmpty() && !isMoving)
                    shown.emplace_back(Format("the cards of hole {0} hand {1}", hole, hand), box);
                if (hole < BlackJackTableManager::kDealer) {
                    if (const Rect total = TotalOnScreen(hole, hand); !total.isEmpty())
                        shown.emplace_back(Format("the total of hole {0} hand {1}", hole, hand), total);
                }
            }
        }
        shown.emplace_back("the shoe", ShoeOnScreen());
        shown.emplace_back("the tray", TrayOnScreen());
        // The stacks at rest: a chip on its way to a seat or to the dealer passes under the offer.
        for (const Handle<BlackJackChip>& chip : Table()->node()->GetComponentsInChildren<BlackJackChip>()) {
            if (chip->Delete || chip->isPlay() || !chip->node()->activeInHierarchy()) continue;
            for (const Handle<SpriteRenderer>& sprite :
                 chip->node()->GetComponentsInChildren<SpriteRenderer>()) {
                // A chip may be built of several sprites, and each visible one gets a box of its
                // own.
                if (!sprite->node()->activeInHierarchy()) continue;
                // A sprite without a size shrinks to a point at its centre.
                const Vector2 half = sprite->size.value_or(Vector2{}) / 2;
                std::optional<Rect> box;
                // The corners go through the node's transform and the camera one by one, so a
                // turned or scaled chip still gets an upright box in pixels. A size of 2 by 1
                // gives corners at 1 and 0.5 to either side of the centre.
                for (const Vector2 corner :
                     {-half, Vector2{-half.x, half.y}, half, Vector2{half.x, -half.y}}) {
                    const Vector2 seen =
                        Table()
                            ->mainCamera
                            ->WorldToScreenPoint(sprite->node()->TransformPoint({corner.x, corner.y, 0}))
                            .xy();
                    // The first corner starts the box as a single point and the others widen it,
                    // so it always has a value after the loop.
                    box = box ? box->Including(seen) : Rect{seen, seen};
                }
                shown.emplace_back(
                    Format("a chip of {0} at hole {1}", chip->ChipMoney.ToString(), chip->holeIndex), *box);
            }
        }
        // EXPECT rather than ASSERT, so one frame reports everything that the offer covers.
        for (const auto& [what, box] : shown) {
            EXPECT_TRUE(bubble.Intersection(box).isEmpty())
                << phase << ": the offer " << bubble.min.x << ".." << bubble.max.x << " x " << bubble.min.y
                << ".." << bubble.max.y << " covers " << what << " " << box.min.x << ".." << box.max.x
                << " x " << box.min.y << ".." << box.max.y;
        }
    }

    // Belongs to the casino, not to this class. It is null until Enter or LookAtLikeOffersAtSeat
    // sets it, and LikeFromBot and OrderDrink read it without a check.
    standin::Account* bot = nullptr;
};

TEST_F(BlackjackGesturesTour, ALikeIsOfferedBackOnceAnHourAtTheBottomWhileBetting) {
    Enter(Veteran());
    LikeFromBot();
    Wait(1);
    WaitUntilShown(kBlackjackGesturesYes, 10);
    EXPECT_NE(TextOf("BubbleLike/BgMessage/Label").find(bot->State<standin::Profile>().nickname),
              std::string::npos);
    // During betting it stands in the table's screen, not at a seat.
    EXPECT_EQ(FindShown("BubbleLike")->parent(), Table()->gameUI->node());
    Wait(1);
    Shot("blackjack_like_back");
    Tap(kBlackjackGesturesYes);
    WaitUntilGone("BubbleLike", 5);
    // Saying yes leaves a record under the bot's number: two parts split by a comma, the first
    // being the account that liked back. The size is asserted before that part is read.
    const std::vector<std::string> record =
        Split(StoredSettings::GetString(Format("LIKESEND_{0}", bot->usn)), ',');
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0], ToText(DB::Account().usn.value()));

    // Liked back a moment ago: the next like from that player asks nothing.
    LikeFromBot();
    // As long as the first offer was given to show up. The empty sender list then tells that the
    // like was dropped and is not waiting for its turn.
    Wait(10);
    EXPECT_FALSE(IsShown("BubbleLike"));
    EXPECT_TRUE(Table()->_likeSenderList.empty());
}

// Outside betting the offer stands beside the player's own seat, whole within the screen from the moment it
// pops up.
TEST_F(BlackjackGesturesTour, ALikeOfferedAtTheOwnSeatDuringTheRoundShowsWhole) {
    Enter(Veteran());
    PickChip(1);
    TapSpot(Table()->myPlayerIndex);
    Wait(0.5);
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitFor("the round", [] { return Table()->gameState() != eBlackJackState::BettingWait; }, 20);
    LikeFromBot();
    WaitUntilShown("BubbleLike/BgMessage", 10);
    // Checked again, since the offer may take seconds to appear and the round could have ended by
    // then.
    ASSERT_NE(Table()->gameState(), eBlackJackState::BettingWait);
    const Handle<Camera> camera = GUIController::instance()->camera;
    // Starts inside out, with the minimum at the far corner and the maximum at zero, so that the
    // first points replace both.
    Rect seen{{Screen::kSize.x, Screen::kSize.y}, {0, 0}};
    // The corners of sixty frames gather in one rectangle. A single frame in which the pop-up
    // reaches past an edge is enough to fail the check below.
    for (int frame = 0; frame < 60; ++frame) {
        for (const Vector3& corner :
             FindShown("BubbleLike/BgMessage")->GetComponent<UxRect>()->worldCorners())
            seen = seen.Including(camera->WorldToScreenPoint(corner).xy());
        RunFrames(1);
    }
    Shot("blackjack_like_at_the_seat");
    // With the lowest and the highest corner within the screen, everything between them is as
    // well.
    EXPECT_TRUE(Rect({0, 0}, Screen::kSize).Contains(seen.min) &&
                Rect({0, 0}, Screen::kSize).Contains(seen.max))
        << seen.min.x << ", " << seen.min.y << " to " << seen.max.x << ", " << seen.max.y;
}

// While the betting clock runs the offer leaves DEAL and CLEAR in sight, also as it pops up, and they take
// their taps.
TEST_F(BlackjackGesturesTour, ALikeOfferedWhileBettingLeavesDealAndClearToThePlayer) {
    constexpr std::string_view kDeal = "WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal";
    constexpr std::string_view kClear = "WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn4_ClearBet";
    Enter(Veteran());
    const BigInteger before = ShownBalance();
    PickChip(1);
    TapSpot(Table()->myPlayerIndex);
    LikeFromBot();
    WaitUntilShown("BubbleLike/BgMessage", 10);
    ASSERT_EQ(Table()->gameState(), eBlackJackState::BettingWait);
    // Begins at the frame in which the offer is first seen, so its pop-up movement is measured
    // too.
    for (int frame = 0; frame < 30; ++frame) {
        const Rect bubble = HudOnScreen("BubbleLike/BgMessage");
        for (const std::string_view button : {kDeal, kClear})
            EXPECT_TRUE(bubble.Intersection(HudOnScreen(button)).isEmpty())
                << button << " at frame " << frame;
        RunFrames(1);
    }
    Shot("blackjack_like_while_betting");
    Tap(kClear);
    Wait(0.2);
    // The cleared chip is back in the balance, which shows that the tap went to CLEAR and not to
    // the offer.
    EXPECT_EQ(ShownBalance(), before);
    // Relies on the chip picked earlier still being the chosen one.
    TapSpot(Table()->myPlayerIndex);
    Tap(kDeal);
    WaitFor("the round", [] { return Table()->gameState() != eBlackJackState::BettingWait; }, 20);
    // Neither tap answered the offer or closed it.
    EXPECT_TRUE(IsShown(kBlackjackGesturesYes));
}

// At each seat the offer leaves in sight and to the finger what the player needs then: the decision and
// insurance buttons, the chat button, every seat's picture and plate, and every hand's cards and total; while
// bets are open, the betting buttons and chips as well. Each phase of a round is met, and an offer made in
// one and shown in the next betting.
void BlackjackGesturesTour::LookAtLikeOffersAtSeat(int seat) {
    LoginAs(Veteran());
    // Opened before the player comes, so that the seats can be arranged first. The room number is
    // compared after entering, to be sure that the player landed in this room.
    standin::Room& room =
        servers.casino().State<standin::Rooms>().Open({.game = GAME_TYPE::eGAME_TYPE_BLACKJACK, .grade = 1});
    const int number = room.number;
    // Needs at least one taken seat, as the result of the search is used straight away.
    bot = *std::ranges::find_if(room.seats, [](standin::Account* seated) { return seated != nullptr; });
    // Empties the seats but keeps their number. The bot remains known through the pointer taken
    // above.
    room.seats.assign(room.seats.size(), nullptr);
    // A bot beside the player, and a second one on the left of a player on the right.
    standin::Account* other = nullptr;
    for (standin::Account* candidate : standin::Bots(servers.casino()))
        if (candidate != bot && !other) other = candidate;
    // The player is expected to get the first free seat. For seat 0 the bot sits at 1, for seat 1
    // it sits at 0, and for seat 2 the two bots fill 0 and 1. The seat is asserted after entering,
    // as everything below depends on it.
    room.seats[seat == 0 ? 1 : 0] = bot;
    if (seat == 2) room.seats[1] = other;
    EnterBlackjackTable();
    ASSERT_EQ(RoomOfPlayer()->number, number);
    WaitForBetting();
    ASSERT_EQ(Table()->myPlayerIndex, seat);

    // Sends a like, makes sure that the offer came up in the phase meant, and looks at 24 frames
    // in a row. It returns once the offer has gone unanswered, so that the next one is not
    // mistaken for it.
    const auto offerAndLook = [&](std::string_view phase, auto inPhase) {
        LikeFromBot();
        WaitUntilShown("BubbleLike/BgMessage", 10);
        // Asked when the offer shows and not when the like is sent, because the phase may change
        // in between.
        ASSERT_TRUE(inPhase()) << phase << " " << EnumName(Table()->gameState());
        for (int frame = 0; frame < 24; ++frame) {
            ExpectTheLikeOfferClear(phase);
            RunFrames(1);
        }
        Shot(Format("blackjack_like_seat{0}_{1}", seat, phase));
        WaitUntilGone("BubbleLike", 8);
    };
    offerAndLook("betting", [] { return Table()->gameState() == eBlackJackState::BettingWait; });
    PickChip(1);
    TapSpot(seat);
    Wait(0.5);
    // The dealer shows an ace: insurance first, then the player's turn.
    DealInOrder(Card(13), {Card(10), Card(6, 2)}, {Card(9, 1), Card(7, 3)}, Card(14, 1), Card(7, 2), {});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitForState(eBlackJackState::InsuranceOrEvenWait, 60);
    offerAndLook("insurance", [] { return Table()->gameState() == eBlackJackState::InsuranceOrEvenWait; });
    WaitForMyTurn();
    offerAndLook("play", [] { return Table()->currTurnIndex == Table()->myPlayerIndex; });
    Decide("Stand");
    // Any state before the next betting will do here, as the results pass through several.
    offerAndLook("results", [] { return Table()->gameState() != eBlackJackState::BettingWait; });
    // Offered as the round ends, it shows once the bets are open again, where betting brings the seat's
    // plates, the stake and its buttons.
    PickChip(1);
    TapSpot(seat);
    Wait(0.5);
    // A 10 in place of the ace, so this round goes to the player's turn without an insurance
    // phase.
    DealInOrder(Card(13), {Card(10), Card(6, 2)}, {Card(9, 1), Card(7, 3)}, Card(10, 1), Card(7, 2), {});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitForMyTurn();
    Decide("Stand");
    // The like has to arrive this late in the round: sent earlier, its offer would show before the
    // bets are open again.
    WaitForState(eBlackJackState::DealerCardPick, 60);
    offerAndLook("next_betting", [] { return Table()->gameState() == eBlackJackState::BettingWait; });
}

TEST_F(BlackjackGesturesTour, ALikeOfferedAtTheLeftSeatLeavesTheTableInSight) {
    LookAtLikeOffersAtSeat(0);
}

TEST_F(BlackjackGesturesTour, ALikeOfferedAtTheMiddleSeatLeavesTheTableInSight) {
    LookAtLikeOffersAtSeat(1);
}

TEST_F(BlackjackGesturesTour, ALikeOfferedAtTheRightSeatLeavesTheTableInSight) {
    LookAtLikeOffersAtSeat(2);
}

TEST_F(BlackjackGesturesTour, AnotherAccountsLikeRecordIsForgottenAndTheOfferUnansweredGoesAway) {
    Enter(Veteran());
    // A record for this bot, but written under an account number one higher than the player's.
    StoredSettings::SetString(Format("LIKESEND_{0}", bot->usn),
                              Format("{0},{1}", DB::Account().usn.value() + 1, 0));
    LikeFromBot();
    WaitUntilShown(kBlackjackGesturesYes, 10);
    // The foreign record neither holds back the offer nor outlives it.
    EXPECT_FALSE(StoredSettings::HasKey(Format("LIKESEND_{0}", bot->usn)));
    // Unanswered, it says no by itself.
    WaitUntilGone("BubbleLike", 8);
    // No answer leaves no record, unlike a yes, so a later like may be offered again.
    EXPECT_FALSE(StoredSettings::HasKey(Format("LIKESEND_{0}", bot->usn)));
    EXPECT_TRUE(Table()->_likeSenderList.empty());
}

TEST_F(BlackjackGesturesTour, ADrinkCostsWhatTheServerTookAndLeavesTheLaidBet) {
    Enter(Veteran());
    const BigInteger start = ShownBalance();
    PickChip(1);
    TapSpot(Table()->myPlayerIndex);
    Wait(1);
    const BigInteger bet = Table()->totalBetMoney;
    ASSERT_GT(bet, 0);
    OrderDrink(1, false);
    // Laying the bet has already lowered the shown balance to start less bet, so a further change
    // can be told apart as the drink's price.
    WaitFor("the drink's price", [&] { return ShownBalance() != start - bet; }, 5);
    EXPECT_EQ(Table()->totalBetMoney, bet);
    // The laid bet is missing from the shown balance but not yet from the server's. With 1,000 at
    // the start, a bet of 100 and a drink of 30, the screen shows 870 and the server holds 970.
    EXPECT_EQ(ShownBalance() + bet, servers.Balance());
    // The table's own total still counts the laid bet, so it must follow the price as well.
    EXPECT_EQ(Table()->totalMoney, servers.Balance());
    Shot("blackjack_drink");
    // A round for the table once the bet is taken.
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitFor("the deal", [] { return Table()->isBetSuccess; }, 10);
    OrderDrink(2, true);
    Wait(1);
    // Once dealt, the bet is gone from the server's balance too, and the two agree without adding
    // it.
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BlackjackGesturesTour, ADrinkDearerThanTheShownBalanceTakesBackTheBetFirst) {
    Enter(Veteran().WithChips(150'000));
    PickChip(1);
    TapSpot(Table()->myPlayerIndex);
    Wait(1);
    // The case needs a bet above 50,000: only then does less than the drink's 100,000 remain on
    // show.
    ASSERT_EQ(ShownBalance(), 150'000 - Table()->totalBetMoney);
    OrderDrink(5, false);  // 100,000
    // With the bet back the full 150,000 is there again, and the drink leaves 50,000.
    EXPECT_EQ(Table()->totalBetMoney, 0);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(ShownBalance(), 50'000);
}

}  // namespace

namespace {

TEST_F(BlackjackGesturesTour, AnEmoticonOfTheStripShowsOverTheOwnSeatAndFreesTheStripWhenItEnds) {
    Enter(Veteran());
    // With others at the table the strip is up until the player bets.
    const std::string strip = "WINDOW_GAMEUI/BottomRight/EmoticonBJ/Bg";
    WaitFor("the emoticon strip", [&] { return IsShown(strip + "/Emoticons/Slot_0"); }, 10);
    Wait(0.5);
    Shot("blackjack_emoticon_strip");
    ExpectTheEmoticonStripClear();
    // Its line shows the player's emoticon colour.
    StartRenderer();
    const Image picture = TakePicture();
    const Vector2 middle = HudOnScreen(strip + "/ColorLine").center();
    // The two count their heights from opposite edges, so y is turned over: on a screen 100 high,
    // 10 becomes row 89. The 1 keeps a y of 0 inside the picture.
    const Color drawn =
        picture.GetPixel(static_cast<int>(middle.x), static_cast<int>(Screen::kSize.y - 1 - middle.y));
    const Color wanted =
        Define::ConstValue::EmoticonColor.at(static_cast<size_t>(DB::Game().emoticonColor.value()));
    // A tenth either way allows for blending and rounding in the drawn picture.
    EXPECT_NEAR(drawn.r, wanted.r, 0.1f);
    EXPECT_NEAR(drawn.g, wanted.g, 0.1f);
    EXPECT_NEAR(drawn.b, wanted.b, 0.1f);
    Tap(strip + "/Emoticons/Slot_0");
    // The cover over the strip is up right after the tap, before the emoticon shows, and it stays
    // until the emoticon has ended.
    EXPECT_TRUE(IsShown(strip + "/Bg block"));
    WaitFor("the emoticon over the seat", [] { return IsShown("WINDOW_Dummy/.../Emo_hurry"); }, 5);
    Shot("blackjack_emoticon_sent");
    WaitUntilGone(strip + "/Bg block", 15);
    EXPECT_TRUE(IsShown(strip + "/Emoticons/Slot_0"));
    // The player's bet slides it away.
    PickChip(1);
    TapSpot(Table()->myPlayerIndex);
    WaitUntilGone(strip, 5);
}

}  // namespace

namespace {

TEST_F(BlackjackGesturesTour, ASeatOpensItsPlayersInteractionAndTheOwnSeatTheOwnProfile) {
    Enter(Veteran());
    // Asserted not to be negative, since the index goes into the seat's node name.
    const int theirs = Table()->GetPlayerIndex(bot->usn);
    ASSERT_GE(theirs, 0);
    Tap(Format("WINDOW_GAMEUI/InfoPlayer_P/InfoPlayer{0}/InfoBgPlayer", theirs + 1));
    WaitUntilShown("WINDOW_Interaction/Bg");
    Wait(0.5);
    Shot("blackjack_interaction");
    // The drink menu and others read this shared record, so it must hold the player whose seat was
    // tapped.
    EXPECT_EQ(DB::Server().userProfileInfo.value()->m_usn, bot->usn);
    // Closed first, so that the last check can tell whether the own seat opened this pop-up as
    // well.
    GUIController::instance()->CloseWindow(WINDOW_KEY::interaction);
    WaitUntilGone("WINDOW_Interaction/Bg");
    Tap(Format("WINDOW_GAMEUI/InfoPlayer_P/InfoPlayer{0}/InfoBgPlayer", Table()->myPlayerIndex + 1));
    WaitUntilShown("WINDOW_Profile");
    Wait(0.5);
    Shot("blackjack_own_profile");
    EXPECT_FALSE(IsShown("WINDOW_Interaction/Bg"));
}

}  // namespace

namespace {

// A seated player's pop-up stands over the bet spots below that seat: its buttons are for the pop-up only.
TEST_F(BlackjackGesturesTour, TheTapsOnASeatedPlayersPopUpLayNoBetOnTheSpotsBelowIt) {
    Enter(Veteran());
    const BigInteger balance = ShownBalance();
    // Counts the taps that had a bet spot beneath them. Without such taps the test would pass and
    // prove nothing.
    int overSpots = 0;
    for (standin::Account* seated : RoomOfPlayer()->seats) {
        if (!seated || !seated->State<standin::Profile>().isBot) continue;
        const int seat = Table()->GetPlayerIndex(seated->usn);
        ASSERT_GE(seat, 0);
        // Three buttons and the background itself, since a tap beside the buttons must not fall
        // through either.
        for (const std::string_view button :
             {"WINDOW_Interaction/Bg/Btn/BtnDrink", "WINDOW_Interaction/Bg/Btn/BtnLuck",
              "WINDOW_Interaction/Bg/Btn/Friend/BtnFriend", "WINDOW_Interaction/Bg"}) {
            // Opened afresh for each button, because all windows are closed after every tap.
            Tap(Format("WINDOW_GAMEUI/InfoPlayer_P/InfoPlayer{0}/InfoBgPlayer", seat + 1));
            WaitUntilShown("WINDOW_Interaction/Bg");
            Wait(0.5);
            const Vector2 point = PointOf(button);
            // The ray goes through the tapped point into the table's scene and finds what the tap
            // would hit if the pop-up let it pass. It is cast before the tap, while the pop-up
            // stands.
            const auto below = Physics::Raycast(Table()->mainCamera->ScreenPointToRay(point));
            if (below && below->node->name.starts_with("bet_frame")) ++overSpots;
            // Taps the very point that was tested and does not look the button up again.
            TapAt(point);
            Wait(0.5);
            GUIController::instance()->CloseWindowAll();
            WaitUntilGone("WINDOW_Interaction/Bg");
            EXPECT_TRUE(Table()->totalBetMoney.isZero())
                << button << " of seat " << seat + 1 << " laid a bet";
            EXPECT_EQ(ShownBalance(), balance) << button << " of seat " << seat + 1;
        }
    }
    // The check means something only where a button covers a spot.
    EXPECT_GT(overSpots, 0);
}

TEST_F(BlackjackGesturesTour, AProfileRefusedOrNeverSentOpensNothingAndFreesTheTouch) {
    Enter(Veteran());
    const std::string seat = Format("WINDOW_GAMEUI/InfoPlayer_P/InfoPlayer{0}/InfoBgPlayer",
                                    Table()->GetPlayerIndex(bot->usn) + 1);
    // The first request is refused: the loading circle must go and no pop-up may open.
    servers.Next<CLLSGetUserInfoReq>().Refuse<CLLSGetUserInfoAck>(
        CLLSGetUserInfoAck::ResultType::RET_GET_USER_INFO_ACK_ERR);
    Tap(seat);
    Wait(1);
    EXPECT_FALSE(IsShown("WINDOW_Interaction/Bg"));
    EXPECT_FALSE(IsShown("LoadingCircle"));
    // This request gets no answer at all. The circle shows at first and must give up by itself
    // within the wait below, or the screen would stay blocked.
    servers.Next<CLLSGetUserInfoReq>().Ignore();
    Tap(seat);
    Wait(1);
    EXPECT_TRUE(IsShown("LoadingCircle"));
    Wait(30);
    EXPECT_FALSE(IsShown("LoadingCircle"));
    EXPECT_FALSE(IsShown("WINDOW_Interaction/Bg"));
    // The next tap asks again and is answered.
    Tap(seat);
    WaitUntilShown("WINDOW_Interaction/Bg");
    EXPECT_EQ(DB::Server().userProfileInfo.value()->m_usn, bot->usn);
}

// The chat panel slides in over the table: its tabs and its write button are not under the seats' plates, the
// corner boxes or the own seat's buttons.
TEST_F(BlackjackGesturesTour, TheChatPanelLiesOverTheTable) {
    // The player is put into a clan, as the Clan tab is one of those tapped.
    Enter(Veteran().With<standin::ClanMembership>([](auto& membership) { membership.clan = 7; }));
    Tap("WINDOW_Chat/Chat/Open");
    Wait(0.5);
    Shot("blackjack_chat");
    Tap("WINDOW_ChatWindow/Title/BtnTab/Clan/Off");
    // Tapped after Clan, so that the message goes to the room. Each Off node is the face of a tab
    // that is not selected.
    Tap("WINDOW_ChatWindow/Title/BtnTab/Room/Off");
    Tap("WINDOW_ChatWindow/BtnInsert");
    Type("hello table");
    PressKey(Key::Return);
    Wait(0.5);
    // Exactly one message was sent, and the assertion also guards the call to back below.
    ASSERT_EQ(servers.Count<RoomChattingReq>(), 1);
    EXPECT_EQ(servers.Received<RoomChattingReq>().back().m_szChatMessage, "hello table");
}

TEST_F(BlackjackGesturesTour, ABlackjackAtASharedTableOffersARoundOfFreeDrinksAtTheNextBetting) {
    Enter(Veteran());
    // Ends with the offer on screen in the next betting, so the yes button can be tapped after a
    // short pause.
    DealABlackjackThatOffersFreeDrinks();
    Wait(0.5);
    Shot("blackjack_free_drinks");
    Tap("WINDOW_FreeSendDrink/Bg/Buttons/BtnYes");
    WaitUntilGone("WINDOW_FreeSendDrink/Bg/Buttons/BtnYes");
    Wait(2);
    // A free round costs nothing: the laid-out bet is all that the shown balance lacks.
    EXPECT_EQ(ShownBalance() + Table()->totalBetMoney, servers.Balance());
}

}  // namespace
