#include "support/blackjack_tour.h"

#include <algorithm>
#include <cfloat>
#include <optional>
#include <span>
#include <utility>

#include "flow/shell/main_scene.h"
#include "framework/utils/money.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "net/game/blackjack_play.h"
#include "net/game/rooms.h"
#include "net/game/session.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_button_color.h"
#include "platform/widgets/ux_label.h"
#include "standin/blackjack/dealer.h"
#include "standin/blackjack/round.h"
#include "standin/rooms/room.h"
#include "tables/blackjack/betting_4chips.h"
#include "tables/blackjack/blackjack_scene.h"
#include "tables/blackjack/table_manager.h"
#include "tables/blackjack/window_game_ui.h"
#include "ui/gui_controller.h"
#include "ui/window_base.h"

// The room is opened on the server before the player enters, and its bot is moved by swapping two
// seat entries. If the bot already sits at that hole the swap changes nothing; a hole outside the
// room's seats throws from at().
void BlackjackTour::OpenTheNextTableWithItsBotAt(int hole) {
    standin::Room& room =
        servers.casino().State<standin::Rooms>().Open({.game = GAME_TYPE::eGAME_TYPE_BLACKJACK, .grade = 1});
    // Finds the first occupied seat. The assertion comes before the swap because the end iterator
    // must not be dereferenced; when it fails it leaves only this method, not the calling test.
    const auto bot = std::ranges::find_if(room.seats, [](standin::Account* seated) { return seated; });
    ASSERT_NE(bot, room.seats.end()) << "the table seats a bot";
    std::swap(*bot, room.seats.at(hole));
}

Handle<BlackJackGameController> BlackjackTour::Table() {
    return BlackjackTable();
}

void BlackjackTour::WaitForState(eBlackJackState state, double limit) {
    // The table is tested for null first, so this wait may begin before the table exists.
    WaitFor(EnumName(state), [state] { return Table() && Table()->gameState() == state; }, limit);
}

Vector2 BlackjackTour::SpotPoint(int hole) {
    return BlackjackSpotPoint(hole);
}

void BlackjackTour::TapSpot(int hole) {
    TapAt(SpotPoint(hole));
}

// Slots count from 1, as the button names do, whereas holes count from 0.
void BlackjackTour::PickChip(int slot) {
    Tap(Format("WINDOW_GAMEUI/Betting4Chips/Bg/BtnChip{0}", slot));
}

// The button's name ends in one of five levels, so "Hit" may be on screen as Btn1_Hit_30. Each
// poll tries all five and keeps the path that shows; were several shown at once, the last in the
// list would be tapped.
void BlackjackTour::Decide(std::string_view decision) {
    // Declared outside the condition so that the path found by the last poll is still there for
    // the tap.
    std::string shown;
    WaitFor(decision, [&] {
        for (const int level : {10, 30, 50, 70, 100}) {
            const std::string path =
                Format("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_{0}_{1}", decision, level);
            if (IsShown(path)) shown = path;
        }
        return !shown.empty();
    });
    Tap(shown);
}

void BlackjackTour::DragChip(int slot, int hole) {
    // The drag starts at the chip's own position, which belongs to the GUI and so goes through the
    // GUI camera. It has to be shown first, or there would be no place to press.
    const Handle<Node> chip = WaitUntilShown(Format("WINDOW_GAMEUI/Betting4Chips/Bg/BtnChip{0}", slot));
    const Vector2 from = GUIController::instance()->camera->WorldToScreenPoint(chip->position()).xy();
    Touch(from, SpotPoint(hole), 0.8);
}

// Each call appends one whole deal to the server's list, so deals queued earlier stay ahead of it.
// This must run before Deal is tapped.
void BlackjackTour::NextDeal(std::vector<int32_t> cards) {
    servers.casino().State<standin::BlackjackCardWishes>().next.push_back(std::move(cards));
}

// The amount returned comes from the client's account model, not from the text. When a top bar
// exists, its text is checked against the same amount formatted the same way, so each reading of
// the balance also tests the display; without a bar that check is skipped.
BigInteger BlackjackTour::ShownBalance() {
    const BigInteger balance = DB::Account().balance.value();
    if (const Handle<TopBarBase> bar = TopBarBase::Find())
        EXPECT_EQ(bar->money->text(),
                  Utils::GetMoneyStringWithColor(bar->money, balance, INCREASETYPE::CHIP_TOPBAR));
    return balance;
}

void BlackjackTour::LeaveTable() {
    Tap("WINDOW_UI/.../Btn_Lobby");
}

// The betting state alone is not enough, since the chip buttons are waited for separately,
// followed by a pause before anything is tapped.
void BlackjackTour::WaitForBetting() {
    WaitForState(eBlackJackState::BettingWait);
    WaitFor("the chips", [] { return IsShown("WINDOW_GAMEUI/Betting4Chips/Bg/BtnChip1"); }, 10);
    Wait(1);
}

// PlayWait also covers the turns of other seats, so the turn index has to match the player's own
// as well. The table is used without a null test, so it must already be there.
void BlackjackTour::WaitForMyTurn() {
    WaitFor(
        "the player's turn",
        [] {
            const Handle<BlackJackGameController> table = Table();
            return table->gameState() == eBlackJackState::PlayWait &&
                   table->currTurnIndex == table->myPlayerIndex;
        },
        60);
    Wait(0.5);
}

// Builds the list from the seats as they are at the moment of the call, so everyone must be seated
// before it. With another player at hole 0, the player at hole 1 and hole 2 empty, the order is
// burnt, others[0], mine[0], up, others[1], mine[1], down, then the drawn cards. All other seats
// receive the same pair.
void BlackjackTour::DealInOrder(int32_t burnt, std::array<int32_t, 2> mine, std::array<int32_t, 2> others,
                                int32_t up, int32_t down, std::vector<int32_t> drawn) {
    const Handle<BlackJackGameController> table = Table();
    std::vector<int32_t> cards{burnt};
    for (int round = 0; round < 2; ++round) {
        for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole) {
            // A USN of 0 marks an empty seat. Giving it a card would shift every later card to the
            // wrong hand.
            if (table->gameUI->playerInfos.at(hole).USN == 0) continue;
            cards.push_back(hole == table->myPlayerIndex ? mine.at(round) : others.at(round));
        }
        cards.push_back(round == 0 ? up : down);
    }
    cards.insert(cards.end(), drawn.begin(), drawn.end());
    NextDeal(cards);
}

// Returns the amount the selector holds after the tap. Nothing lies on the table until a spot is
// tapped.
BigInteger BlackjackTour::BetChip(int slot) {
    PickChip(slot);
    return Table()->bet4Chips->SelectedMoney;
}

// Checks each enabled chip against both limits but lays only one. "Largest" means the highest
// enabled slot, which relies on the chips' values rising with their slots.
BigInteger BlackjackTour::DealTheLargestChipWithin(const BigInteger& least, const BigInteger& most) {
    const Handle<Betting4Chips> chips = Table()->bet4Chips;
    int largest = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        // The buttons are indexed from 0 and the amounts by the slot number itself, hence the
        // different indices for the same chip.
        if (!chips->buts.at(static_cast<size_t>(slot - 1))->GetComponent<UxButtonColor>()->isEnabled())
            continue;
        const BigInteger value = chips->selectedMoneys.at(static_cast<size_t>(slot));
        EXPECT_GE(value, least) << value.ToString();
        EXPECT_LE(value, most) << value.ToString();
        largest = slot;
    }
    // ADD_FAILURE does not leave the method, so it returns here rather than tapping a slot 0 that
    // the selector does not have.
    if (largest == 0) {
        ADD_FAILURE() << "the selector offers no chip";
        return {};
    }
    const BigInteger laid = BetChip(largest);
    TapSpot(Table()->myPlayerIndex);
    Wait(0.5);
    // The player gets 10 and 9 for 19, the dealer 10 and 7 for 17, and any other seat 10 and 9.
    // With 19 the player still has a decision to make, so the turn waited for below does come.
    DealInOrder(Card(13), {Card(10), Card(9, 2)}, {Card(10, 2), Card(9, 3)}, Card(10, 1), Card(7, 3), {});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitForMyTurn();
    EXPECT_EQ(Table()->betMoneys.at(Table()->myPlayerIndex), laid) << "the bet was taken";
    return laid;
}

// The player must already be at the table in its betting phase. The start and bet members are
// overwritten here, so values kept by an earlier EnterAndBet are lost.
void BlackjackTour::DealABlackjackThatOffersFreeDrinks() {
    start = ShownBalance();
    bet = BetChip(2);
    TapSpot(Table()->myPlayerIndex);
    Wait(0.5);
    // Rank 14 is the ace, and with the king it makes the blackjack; the dealer's 9 and 8 make 17.
    // There is no turn to wait for, so the method goes straight on to the end of the round.
    DealInOrder(Card(13), {Card(14), Card(13, 1)}, {Card(10, 2), Card(9, 3)}, Card(9, 1), Card(8, 3), {});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
    WaitForTheEnd();
    // The stake comes back with twice its amount on top, so a start of 1000 and a bet of 100 must
    // end at 1200. The next check compares the client's balance with the one the server holds.
    EXPECT_EQ(ShownBalance(), start + bet * 2);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    WaitUntilShown("WINDOW_FreeSendDrink/Bg/Buttons/BtnYes", 60);
}

// The balance is read before the chip is laid, so that start is the amount without this bet taken
// off.
void BlackjackTour::EnterAndBet(int slot) {
    EnterBlackjackTable();
    WaitForBetting();
    start = ShownBalance();
    bet = BetChip(slot);
    TapSpot(Table()->myPlayerIndex);
    Wait(0.5);
}

// Returns as soon as Deal is tapped. The caller waits for the turn or for the end, depending on
// whether the cards dealt leave the player a decision.
void BlackjackTour::BetAndDeal(std::array<int32_t, 2> mine, int32_t up, int32_t down) {
    EnterAndBet();
    DealInOrder(Card(13), mine, {Card(10, 2), Card(8, 3)}, up, down, {});
    Tap("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
}

// The steps depend on one another: the account must exist before the lobby login, and that login
// yields the USN and key that the game server's login needs. Both clients are kept in members, so
// they outlive this call and AnotherPlayerBetsTheLeast can go on using the game one.
int BlackjackTour::SeatAnotherPlayer() {
    servers.Enrol("mia", Veteran().Named("Mia"));
    anotherLobby.emplace(servers.casino(), standin::Server::Lobby);
    const CLLSLoginAck login = anotherLobby->LogIn("mia");
    anotherUsn = login.m_usn;
    anotherGame.emplace(servers.casino(), standin::Server::Game);
    anotherGame->Ask<CLGSLoginAck>(CLGSLoginReq(login.m_usn, login.m_szEncryptKey));
    constexpr uint8_t kBlackjackGame = 2, kStandard = 1;
    anotherGame->Ask<EnterBJRoomAck>(QuickEnterGameRoomReq(kBlackjackGame, 0, 0, kStandard));
    standin::Account* mia = servers.casino().accounts.Find(anotherUsn);
    // The server picks the room for a quick entry, so this confirms that it chose the player's own
    // table. Otherwise the wait for her seat below would have nothing to find.
    EXPECT_EQ(servers.casino().State<standin::Rooms>().RoomOf(*mia), RoomOfPlayer()) << "another table";
    WaitFor("her seat", [this] { return Table()->GetPlayerIndex(anotherUsn) >= 0; }, 10);
    return Table()->GetPlayerIndex(anotherUsn);
}

// Needs SeatAnotherPlayer first, which sets the USN and the game client used here. The minimum is
// taken from the server's own limits for her in this room.
BigInteger BlackjackTour::AnotherPlayerBetsTheLeast() {
    standin::Account& mia = *servers.casino().accounts.Find(anotherUsn);
    const BigInteger least = standin::blackjack::LimitsOf(*RoomOfPlayer(), mia)->min;
    // The request carries an amount for each of the three seats, and only hers is filled in. If
    // she sits at seat 2 and the least is 100, the amounts sent are 0, 0 and 100.
    std::vector<BIGINTEGER_INFO> bets{{0, "0"}, {1, "0"}, {2, "0"}};
    bets.at(RoomOfPlayer()->SeatOf(&mia)).m_szBigInteger = least.ToString();
    EXPECT_EQ(anotherGame->Ask<BettingBJRoomAck>(BettingBJRoomReq(bets, "0")).m_Result,
              BettingBJRoomAck::QZMMPacketResultType::SUCCESS);
    return least;
}

// The pause after the state change comes before callers read balances, as
// DealABlackjackThatOffersFreeDrinks does right after this returns.
void BlackjackTour::WaitForTheEnd() {
    WaitForState(eBlackJackState::DealerCardPick, 90);
    Wait(1);
}

namespace {

// Gives the upright box around the projected points, which can be larger than the shape itself
// when that is turned or seen at a tilt. At least one point is required, since the first is read
// unconditionally.
Rect BlackjackScreenBox(const Handle<Camera>& camera, std::span<const Vector3> corners) {
    const Vector2 first = camera->WorldToScreenPoint(corners.front()).xy();
    // Starting from the first point, not from an empty Rect, keeps the screen's origin out of the
    // box.
    Rect box{first, first};
    for (const Vector3& corner : corners) box = box.Including(camera->WorldToScreenPoint(corner).xy());
    return box;
}

// Something not shown arrives as an empty rectangle and overlaps nothing.
bool BlackjackOverlap(const Rect& a, const Rect& b) {
    return !a.isEmpty() && !b.isEmpty() && !a.Intersection(b).isEmpty();
}

// A rectangle against a turned one, by their separating axes.
bool BlackjackOverlap(const Rect& a, const std::array<Vector2, 4>& b) {
    // The corners go round the outline in order, because each edge below is taken between one
    // corner and the next. The turned shape must be given in the same manner.
    const std::array<Vector2, 4> box{a.min, Vector2{a.min.x, a.max.y}, a.max, Vector2{a.max.x, a.min.y}};
    // Two convex shapes are apart exactly when some edge's normal separates their projections, so
    // the edges of both must be tried. A box from 0 to 2 and a diamond centred at (3.5, 3.5)
    // reaching 2 each way overlap in x and in y, yet along the diagonal (1, 1) the box ends at 4
    // and the diamond starts at 5.
    const auto separated = [&](const std::array<Vector2, 4>& shape) {
        for (size_t i = 0; i < shape.size(); ++i) {
            const Vector2 edge = shape.at((i + 1) % shape.size()) - shape.at(i);
            // The normal is not scaled to unit length: both shapes are projected on the same axis,
            // so their ranges stretch alike and the comparison holds.
            const Vector2 axis{-edge.y, edge.x};
            const auto extent = [&](const std::array<Vector2, 4>& points) {
                std::pair<float, float> range{FLT_MAX, -FLT_MAX};
                for (const Vector2& p : points) {
                    const float along = p.x * axis.x + p.y * axis.y;
                    range = {std::min(range.first, along), std::max(range.second, along)};
                }
                return range;
            };
            const auto [minA, maxA] = extent(box);
            const auto [minB, maxB] = extent(b);
            // Shapes that only touch count as separate.
            if (maxA <= minB || maxB <= minA) return true;
        }
        return false;
    };
    return !a.isEmpty() && !separated(box) && !separated(b);
}

}  // namespace

// Merges the boxes of all active cards of the hand into one, so the gaps between fanned cards
// count as covered too.
Rect BlackjackTour::CardsOnScreen(int hole, int hand) {
    const Handle<BlackJackGameController> table = Table();
    std::optional<Rect> box;
    for (const Handle<BlackJackCard>& card : table->tableMgr->holeInfos.at(hole).playCardInfos.at(hand)) {
        // Entries can be null or inactive, and neither is on screen.
        if (!card || !card->node()->activeInHierarchy()) continue;
        const Handle<Node> face = card->node()->FindDescendant("Face");
        const SpriteRenderer& sprite = *face->GetComponent<SpriteRenderer>();
        const Vector2 half = sprite.size.value_or(Vector2{}) / 2;
        const std::array<Vector3, 4> corners{
            face->TransformPoint({-half.x, -half.y, 0}), face->TransformPoint({-half.x, half.y, 0}),
            face->TransformPoint({half.x, half.y, 0}), face->TransformPoint({half.x, -half.y, 0})};
        const Rect one = BlackjackScreenBox(table->mainCamera, corners);
        // Including both opposite corners of a card's box takes in the whole of it. The first
        // card's box is used as it is, so nothing but cards widens the result.
        box = box ? box->Including(one.min).Including(one.max) : one;
    }
    return box.value_or(Rect{});
}

namespace {

// The corners of each of a hand's cards where its rank and suit are printed: the top left-hand one, and with
// both the bottom right-hand one after it.
std::vector<Rect> BlackjackRankCorners(const Handle<BlackJackGameController>& table, int hole, int hand,
                                       bool both) {
    // The share of the face, across and down from its top left-hand corner, that the rank and suit take.
    constexpr float kAcross = 0.3f, kDown = 0.32f;
    std::vector<Rect> corners;
    for (const Handle<BlackJackCard>& card : table->tableMgr->holeInfos.at(hole).playCardInfos.at(hand)) {
        if (!card || !card->node()->activeInHierarchy()) continue;
        const Handle<Node> face = card->node()->FindDescendant("Face");
        const Vector2 size = face->GetComponent<SpriteRenderer>()->size.value_or(Vector2{});
        // A side of -1 mirrors the first corner through the middle of the face. On a face of 100
        // by 150, side 1 spans x from -50 to -20 and y from 75 down to 27; side -1 spans x from 50
        // to 20 and y from -75 up to -27.
        for (const float side : both ? std::vector<float>{1, -1} : std::vector<float>{1}) {
            const float left = -side * size.x / 2, top = side * size.y / 2;
            const float right = left + side * size.x * kAcross, bottom = top - side * size.y * kDown;
            const std::array<Vector3, 4> points{
                face->TransformPoint({left, bottom, 0}), face->TransformPoint({left, top, 0}),
                face->TransformPoint({right, top, 0}), face->TransformPoint({right, bottom, 0})};
            corners.push_back(BlackjackScreenBox(table->mainCamera, points));
        }
    }
    return corners;
}

}  // namespace

namespace {

// A chip may be built of several sprites, so the box goes round all of them. With none it returns
// an empty Rect, because BlackjackScreenBox needs at least one point.
Rect BlackjackChipOnScreen(const Handle<BlackJackGameController>& table, const Handle<BlackJackChip>& chip) {
    std::vector<Vector3> corners;
    for (const Handle<SpriteRenderer>& sprite : chip->node()->GetComponentsInChildren<SpriteRenderer>()) {
        const Vector2 half = sprite->size.value_or(Vector2{}) / 2;
        for (const Vector2 corner : {-half, Vector2{-half.x, half.y}, half, Vector2{half.x, -half.y}})
            corners.push_back(sprite->node()->TransformPoint({corner.x, corner.y, 0}));
    }
    return corners.empty() ? Rect{} : BlackjackScreenBox(table->mainCamera, corners);
}

// Stakes and wins of insurance carry different group numbers, and both count here;
// InsuranceWinsOnScreen looks for the win group alone.
bool BlackjackIsInsurance(const Handle<BlackJackChip>& chip) {
    return chip->GroupIndex == BlackJackTableManager::kInsuranceGroup ||
           chip->GroupIndex == BlackJackTableManager::kInsuranceWinGroup;
}

}  // namespace

std::vector<Rect> BlackjackTour::InsuranceChipsOnScreen() {
    const Handle<BlackJackGameController> table = Table();
    std::vector<Rect> chips;
    for (const Handle<BlackJackChip>& chip : table->node()->GetComponentsInChildren<BlackJackChip>()) {
        if (BlackjackIsInsurance(chip)) chips.push_back(BlackjackChipOnScreen(table, chip));
    }
    return chips;
}

int BlackjackTour::InsuranceWinsOnScreen() {
    int wins = 0;
    for (const Handle<BlackJackChip>& chip : Table()->node()->GetComponentsInChildren<BlackJackChip>())
        wins += chip->GroupIndex == BlackJackTableManager::kInsuranceWinGroup;
    return wins;
}

// First gathers everything the insurance chips must avoid, each with a name for the failure
// message, then tests every such chip against all of it.
void BlackjackTour::ExpectTheInsuranceChipsOffTheCards(std::string_view when) {
    const Handle<BlackJackGameController> table = Table();
    std::vector<std::pair<std::string, Rect>> around;
    // All sixteen hands are listed whether or not they hold cards; those that show none are empty
    // rectangles and can never fail the check.
    for (int hole = 0; hole < 4; ++hole) {
        for (int hand = 0; hand < 4; ++hand)
            around.emplace_back(Format("the cards of hand {0} at spot {1}", hand + 1, hole + 1),
                                CardsOnScreen(hole, hand));
    }
    for (const Handle<BlackJackChip>& chip : table->node()->GetComponentsInChildren<BlackJackChip>()) {
        // Bet chips already marked for deletion are no obstacle.
        if (!BlackjackIsInsurance(chip) && !chip->Delete)
            around.emplace_back(Format("a bet's chip at spot {0}", chip->holeIndex + 1),
                                BlackjackChipOnScreen(table, chip));
    }
    const std::vector<Rect> chips = InsuranceChipsOnScreen();
    // Without this the loop below would pass with no insurance chip on the table.
    EXPECT_FALSE(chips.empty()) << when;
    for (const Rect& chip : chips) {
        for (const auto& [what, box] : around)
            EXPECT_FALSE(BlackjackOverlap(chip, box))
                << when << ": an insurance chip at " << chip.min.x << ".." << chip.max.x << " x "
                << chip.min.y << ".." << chip.max.y << " lies on " << what << " " << box.min.x << ".."
                << box.max.x << " x " << box.min.y << ".." << box.max.y;
    }
}

std::vector<Rect> BlackjackTour::CardCornersOnScreen(int hole, int hand) {
    return BlackjackRankCorners(Table(), hole, hand, false);
}

std::vector<Rect> BlackjackTour::RankCornersOnScreen(int hole, int hand) {
    return BlackjackRankCorners(Table(), hole, hand, true);
}

// A plate still below full scale counts as not shown, so a total caught while it changes size is
// not measured. It hangs in the GUI, hence the GUI camera, while the cards go through the table's.
Rect BlackjackTour::TotalOnScreen(int hole, int hand) {
    const Handle<BlackJackCardScore> score = Table()->tableMgr->holeInfos.at(hole).gameSetInfos.at(hand);
    if (!score || !score->cardSumBg->node()->activeInHierarchy() || score->node()->localScale().x < 0.99f)
        return {};
    const std::array<Vector3, 4> corners = score->cardSumBg->worldCorners();
    return BlackjackScreenBox(GUIController::instance()->camera, corners);
}

void BlackjackTour::ExpectEachTotalOverItsHand() {
    // Screen pixels a total keeps from every other hand's cards.
    constexpr float kTotalsApart = 12;
    const Handle<BlackJackGameController> table = Table();
    const Handle<Node> shoeNode = table->node()->Get("Shoe");
    const Vector2 shoeHalf = shoeNode->GetComponent<SpriteRenderer>()->size.value_or(Vector2{}) / 2;
    // The shoe is kept as its four projected corners rather than as an upright box, which would
    // also cover empty cloth around a turned shoe. The index rule below walks them round the
    // outline, as the overlap test needs.
    std::array<Vector2, 4> shoe;
    for (size_t i = 0; i < shoe.size(); ++i) {
        const Vector3 corner{i < 2 ? -shoeHalf.x : shoeHalf.x, i == 0 || i == 3 ? -shoeHalf.y : shoeHalf.y,
                             0};
        shoe.at(i) = table->mainCamera->WorldToScreenPoint(shoeNode->TransformPoint(corner)).xy();
    }
    int seen = 0;
    // The bound is inclusive, so the dealer's total is checked along with the seats'.
    for (int hole = 0; hole <= BlackJackTableManager::kDealer; ++hole) {
        for (int hand = 0; hand < 4; ++hand) {
            const Rect total = TotalOnScreen(hole, hand);
            const Rect cards = CardsOnScreen(hole, hand);
            if (total.isEmpty() || cards.isEmpty()) continue;
            ++seen;
            const std::string which = Format("hole {0} hand {1}", hole, hand);
            // Screen points run upward: the plate's foot a little above the cards' top edge.
            EXPECT_GE(total.min.y, cards.max.y - 1) << which << " covers its own cards";
            // With the cards' top edge at 300, the plate's foot may lie anywhere from 299 to 318.
            EXPECT_LE(total.min.y, cards.max.y + 18) << which << " floats above its cards";
            EXPECT_TRUE(cards.min.x <= total.center().x && total.center().x <= cards.max.x)
                << which << " is not over its cards";
            EXPECT_FALSE(BlackjackOverlap(total, shoe)) << which << " covers the shoe";
            // Nor does it touch another hand's cards, where it would read as that hand's total.
            const Rect apart{total.min - Vector2{kTotalsApart, kTotalsApart},
                             total.max + Vector2{kTotalsApart, kTotalsApart}};
            for (int otherHole = 0; otherHole <= BlackJackTableManager::kDealer; ++otherHole) {
                for (int otherHand = 0; otherHand < 4; ++otherHand) {
                    if (otherHole == hole && otherHand == hand) continue;
                    EXPECT_FALSE(BlackjackOverlap(apart, CardsOnScreen(otherHole, otherHand)))
                        << which << " touches the cards of hole " << otherHole << " hand " << otherHand;
                }
            }
        }
    }
    // Hands without both a total and cards are skipped above, so this makes sure that at least one
    // was really checked.
    EXPECT_GT(seen, 0) << "no total shows";
}

// Takes the point of the box nearest the centre and divides its offsets by the radii, which turns
// the ellipse into a unit circle. For a centre of (100, 100), radii of 50 and 30 and a nearest
// point of (130, 110), the sum is 0.36 + 0.11, below 1, so they meet. A box that only touches the
// ring does not.
bool BlackjackTour::Ring::Meets(const Rect& box) const {
    const Vector2 nearest{std::clamp(center.x, box.min.x, box.max.x),
                          std::clamp(center.y, box.min.y, box.max.y)};
    const float dx = (nearest.x - center.x) / radii.x;
    const float dy = (nearest.y - center.y) / radii.y;
    return !box.isEmpty() && dx * dx + dy * dy < 1;
}

BlackjackTour::Ring BlackjackTour::SpotOnScreen(int hole) {
    const Handle<BlackJackGameController> table = Table();
    const Handle<Node> spot = table->node()->Get(Format("Spots/Spot{0}", hole + 1));
    const Vector2 half = spot->GetComponent<SpriteRenderer>()->size.value_or(Vector2{}) / 2;
    // The ring's four outermost points; under the tilted camera its outline stays near an ellipse.
    const std::array<Vector3, 4> edge{
        spot->TransformPoint({-half.x, 0, 0}), spot->TransformPoint({half.x, 0, 0}),
        spot->TransformPoint({0, -half.y, 0}), spot->TransformPoint({0, half.y, 0})};
    const Rect box = BlackjackScreenBox(table->mainCamera, edge);
    // Half the box's width and height are the ellipse's two radii.
    return {box.center(), box.size() / 2};
}

// The part must be on screen when this is called, as the node found is used without a null test.
// Callers test IsShown first where a part may be hidden.
Rect BlackjackTour::HudOnScreen(std::string_view path) {
    const std::array<Vector3, 4> corners = FindShown(path)->GetComponent<UxRect>()->worldCorners();
    return BlackjackScreenBox(GUIController::instance()->camera, corners);
}

Rect BlackjackTour::MarkOnScreen(const Handle<Node>& mark) {
    const std::array<Vector3, 4> corners = mark->Get("Plate")->GetComponent<UxRect>()->worldCorners();
    return BlackjackScreenBox(GUIController::instance()->camera, corners);
}

namespace {

// Measures only the named node's own sprite, unlike the chip's box, which takes in the sprites
// below it.
Rect BlackjackBoxOnScreen(const Handle<BlackJackGameController>& table, std::string_view name) {
    const Handle<Node> box = table->node()->Get(name);
    const Vector2 half = box->GetComponent<SpriteRenderer>()->size.value_or(Vector2{}) / 2;
    const std::array<Vector3, 4> corners{
        box->TransformPoint({-half.x, -half.y, 0}), box->TransformPoint({-half.x, half.y, 0}),
        box->TransformPoint({half.x, half.y, 0}), box->TransformPoint({half.x, -half.y, 0})};
    return BlackjackScreenBox(table->mainCamera, corners);
}

}  // namespace

Rect BlackjackTour::ShoeOnScreen() {
    return BlackjackBoxOnScreen(Table(), "Shoe");
}

Rect BlackjackTour::TrayOnScreen() {
    return BlackjackBoxOnScreen(Table(), "Tray");
}

// Collects the shown round pills by seat, everything that belongs to a bet, and the seats' plates,
// then compares them. Pills need a margin from bets and from other seats' pills, but only must not
// overlap a plate.
void BlackjackTour::ExpectTheHistoriesClearOfTheBets() {
    constexpr float kApart = 16;
    std::array<std::vector<std::pair<std::string, Rect>>, 3> rounds;
    std::vector<std::pair<std::string, Rect>> bets;
    // The seats' pictures and plates: a pill may stand close by, but not under one.
    std::vector<std::pair<std::string, Rect>> plates;
    for (int seat = 1; seat <= 3; ++seat) {
        const std::string history = Format("WINDOW_GAMEUI/.../Player{0}/History", seat);
        if (const Handle<Node> shown = FindShown(history)) {
            for (const Handle<Node>& slot : shown->children())
                for (const Handle<Node>& pill : slot->children())
                    if (pill->activeInHierarchy())
                        rounds.at(seat - 1).emplace_back(
                            history + "/" + slot->name + "/" + pill->name,
                            HudOnScreen(Format("{0}/{1}/{2}", history, slot->name, pill->name)));
        }
        for (const std::string_view part : {"InfoBgPlayer", "InfoBgPlayer/Container_Cover/Plate"}) {
            const std::string path = Format("WINDOW_GAMEUI/InfoPlayer_P/InfoPlayer{0}/{1}", seat, part);
            if (IsShown(path)) plates.emplace_back(path, HudOnScreen(path));
        }
        for (const std::string_view part :
             {"AmountBet/Plate", "AmountBet/BtnCancelBet", "AmountBetOthers/Plate"}) {
            const std::string path = Format("WINDOW_GAMEUI/.../Player{0}/{1}", seat, part);
            if (IsShown(path)) bets.emplace_back(path, HudOnScreen(path));
        }
    }
    const Handle<BlackJackGameController> table = Table();
    for (const Handle<BlackJackChip>& chip : table->node()->GetComponentsInChildren<BlackJackChip>()) {
        std::vector<Vector3> corners;
        for (const Handle<SpriteRenderer>& sprite : chip->node()->GetComponentsInChildren<SpriteRenderer>()) {
            const Vector2 half = sprite->size.value_or(Vector2{}) / 2;
            for (const Vector2 corner : {-half, Vector2{-half.x, half.y}, half, Vector2{half.x, -half.y}})
                corners.push_back(sprite->node()->TransformPoint({corner.x, corner.y, 0}));
        }
        if (!corners.empty())
            bets.emplace_back(Format("a chip on spot {0}", chip->holeIndex + 1),
                              BlackjackScreenBox(table->mainCamera, corners));
    }
    if (const Handle<WINDOWBase> stage =
            GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::dummy)) {
        // Won amounts rise as separate copies in this window, recognised by the start of their
        // names. Other children get a null label and are passed over.
        for (const Handle<Node>& copy : stage->node()->children()) {
            const Handle<UxLabel> label =
                copy->name.starts_with("WinAmount") ? copy->GetComponentInChildren<UxLabel>() : nullptr;
            if (label && label->node()->activeInHierarchy())
                bets.emplace_back("the amount won rising over a spot",
                                  BlackjackScreenBox(GUIController::instance()->camera,
                                                     label->node()->GetComponent<UxRect>()->worldCorners()));
        }
    }
    // Growing one box by the margin is enough to test the gap. A pill ending at x 200 is grown to
    // 216, so a bet beginning at 210 is near it and one beginning at 220 is not.
    const auto near = [](const Rect& a, const Rect& b) {
        const Rect around{a.min - Vector2{kApart, kApart}, a.max + Vector2{kApart, kApart}};
        return !around.Intersection(b).isEmpty();
    };
    size_t shown = 0;
    for (size_t seat = 0; seat < rounds.size(); ++seat) {
        shown += rounds[seat].size();
        for (const auto& [what, pill] : rounds[seat]) {
            for (const auto& [bet, box] : bets) EXPECT_FALSE(near(pill, box)) << what << " is by " << bet;
            for (const auto& [plate, box] : plates)
                EXPECT_TRUE(pill.Intersection(box).isEmpty()) << what << " runs under " << plate;
            // Starting at the next seat compares each pair of seats once, and pills of the same
            // seat are never held against each other.
            for (size_t other = seat + 1; other < rounds.size(); ++other)
                for (const auto& [otherWhat, otherPill] : rounds[other])
                    EXPECT_FALSE(near(pill, otherPill)) << what << " is by " << otherWhat;
        }
    }
    // With no pill shown, the loops above would have nothing to compare and would pass.
    EXPECT_GT(shown, 0u);
}

// The strip must be open already, because its plate is measured without first asking whether it
// shows.
void BlackjackTour::ExpectTheEmoticonStripClear() {
    const Rect strip = HudOnScreen("WINDOW_GAMEUI/BottomRight/EmoticonBJ/Bg/Plate");
    // The ring itself is tested, not its bounding box, so the strip may reach into a corner of
    // that box without failing.
    for (int hole = 0; hole < BlackJackGameController::kHoles; ++hole)
        EXPECT_FALSE(SpotOnScreen(hole).Meets(strip))
            << "the emoticon strip covers the spot of hole " << hole;
    // The chip selector is not always on screen, so it is compared only while it shows.
    if (IsShown("WINDOW_GAMEUI/Betting4Chips/Bg/Plate"))
        EXPECT_FALSE(BlackjackOverlap(strip, HudOnScreen("WINDOW_GAMEUI/Betting4Chips/Bg/Plate")))
            << "the emoticon strip covers the chip selector";
}
