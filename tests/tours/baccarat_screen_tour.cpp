#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include <gmock/gmock.h>

#include "framework/utils/bets.h"
#include "framework/utils/money.h"
#include "model/db/game.h"
#include "platform/core/format.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/layers.h"
#include "platform/scene/physics.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_widget.h"
#include "standin/baccarat/dealer.h"
#include "support/baccarat_tour.h"
#include "support/offers.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"
#include "tables/baccarat/window_betting_5chips.h"
#include "tables/common/go_animation.h"
#include "ui/gui_controller.h"

namespace {

using GameState = BaccaratGameController::GameState;

constexpr int32_t ScreenCard(int rank, int suit = 0) {
    return rank << 4 | suit;
}

class BaccaratScreenTour : public BaccaratTour {
protected:
    BaccaratScreenTour() { LoginAs(Veteran()); }

    static Handle<WINDOW_BaccaratUI> Hud() { return Manager()->baccaratUI; }
    std::string Label(std::string_view path) { return FindShown(path)->GetComponent<UxLabel>()->text(); }
    // Whether the player sees the note: it stands and has not faded out.
    static bool NoteShows(std::string_view path) {
        const Handle<Node> note = FindShown(path);
        return note && note->GetComponent<UxWidget>()->finalAlpha() >= UxRect::kLeastAlpha;
    }
    // Where a label's letters are drawn on the screen.
    static Rect LettersOnTheScreen(const Handle<UxLabel>& label) {
        return OnTheScreen(Rect::Around(label->localRect().center(), label->printedSize()), label->node());
    }
    // Where a rectangle of a widget's own space is drawn on the screen.
    static Rect OnTheScreen(const Rect& local, const Handle<Node>& node) {
        const Rect world = UxMath::Enclose(local, node->localToWorld());
        const Handle<Camera> camera = GUIController::instance()->camera;
        const Vector2 a = camera->WorldToScreenPoint({world.min.x, world.min.y, 0}).xy();
        const Vector2 b = camera->WorldToScreenPoint({world.max.x, world.max.y, 0}).xy();
        return Rect{a, a}.Including(b);
    }

    // Where a part of a sprite of the table is drawn on the screen: `center` and `half` in the pixels of its
    // picture, `pixels` the picture's size.
    static Rect PictureOnTheScreen(const Handle<BaccaratGameController>& table, const Handle<Node>& sprite,
                                   Vector2 pixels, Vector2 center, Vector2 half) {
        const Vector2 size = sprite->GetComponent<SpriteRenderer>()->size.value_or(Vector2{});
        std::optional<Rect> box;
        for (const Vector2 corner :
             {center - half, center + half, Vector2{center.x - half.x, center.y + half.y},
              Vector2{center.x + half.x, center.y - half.y}}) {
            const Vector3 local{(corner.x / pixels.x - 0.5f) * size.x, (0.5f - corner.y / pixels.y) * size.y,
                                0};
            const Vector2 seen = table->mainCamera->WorldToScreenPoint(sprite->TransformPoint(local)).xy();
            box = box ? box->Including(seen) : Rect{seen, seen};
        }
        return *box;
    }
};

TEST_F(BaccaratScreenTour, ABetOnATableOutOfFocusIsSummedUpWhenThePlayerComesBack) {
    EnterBaccaratRoom();
    WaitForBetting(1);
    EXPECT_EQ(Hud()->mainTableNumber(), 1);
    EXPECT_EQ(Label("WINDOW_BaccaratUI/.../Table_Main/Label_Table"), "A1");
    EXPECT_EQ(Label("WINDOW_BaccaratUI/.../Table_Main/Label_Situation"),
              Hud()->GetGameStateString(WINDOW_BaccaratUI::BACCARAT_TABLE_GAME_STATE::BETTING));
    const BigInteger start = ShownBalance();
    PickChip(1);
    const BigInteger chip = Manager()->bet5Chips->SelectedMoney;
    TapArea("BankerBet");
    Wait(1);
    servers.casino().State<standin::BaccaratCardWishes>().next.push_back(
        {ScreenCard(10), ScreenCard(9), ScreenCard(10), ScreenCard(9)});

    Tap("WINDOW_BaccaratUI/.../Table_2/Bg");
    WaitFor("the swap", [] { return Hud()->mainTableNumber() == 2 && !Hud()->bDrawing; });
    EXPECT_TRUE(Table(2)->isFocus && !Table(1)->isFocus);
    WaitForState(1, GameState::DealCamera, 60);
    Wait(1);
    EXPECT_TRUE(IsShown("WINDOW_BaccaratUI/.../Table_1/Situation/BettingChip"));
    Shot("baccarat_swapped");
    WaitForState(1, GameState::BettingCamera, 90);

    Tap("WINDOW_BaccaratUI/.../Table_1/Bg");
    WaitUntilShown("WINDOW_OverallResult");
    Wait(0.5);
    Shot("baccarat_summary");
    const Handle<WINDOW_BaccaratResult> result =
        GUIController::instance()->GetWindow<WINDOW_BaccaratResult>(WINDOW_KEY::baccarat_result);
    EXPECT_THAT(result->bankerResult->text(), testing::HasSubstr(Utils::GetShortMoneyString(chip * 2)));
    // The column holds what came back, the stake with it, as it does for a stake given back on a tie.
    EXPECT_EQ(TextOf("WINDOW_OverallResult/.../Label_WON"), "PAID");
    EXPECT_THAT(result->playerBet->text(), testing::EndsWith("-"));
    Tap("WINDOW_OverallResult/.../Btn");
    WaitUntilGone("WINDOW_OverallResult");
    EXPECT_EQ(ShownBalance(), start + chip);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BaccaratScreenTour, TheZoomedBoardOpensOnTheFocusTableAndTheBackKeyClosesIt) {
    EnterBaccaratRoom();
    WaitForBetting(1);
    Tap("WINDOW_BaccaratUI/.../Table_Main/Bg");
    WaitUntilShown("WINDOW_BaccaratUI/Zoom/Bg");
    Wait(1);
    EXPECT_TRUE(Hud()->bTableZoomIn());
    EXPECT_EQ(Label("WINDOW_BaccaratUI/Zoom/BgNumber/Label"), "A1");
    // It covers the room's chat.
    const auto orderOf = [](std::string_view path) {
        return FindShown(path)->GetComponent<UxWidget>()->drawOrder();
    };
    EXPECT_GT(orderOf("WINDOW_BaccaratUI/Zoom/Bg"), orderOf("WINDOW_Chat/.../Open/Face"));
    EXPECT_GT(orderOf("WINDOW_BaccaratUI/Zoom/Bg"), orderOf("WINDOW_Chat/.../ChatLine_Baccarat/Label"));
    Shot("baccarat_zoom");
    PressBack();
    WaitUntilGone("WINDOW_BaccaratUI/Zoom/Bg");
    EXPECT_FALSE(Hud()->bTableZoomIn());
    // Nothing over the table: the back key is the exit.
    PressBack();
    WaitFor("the baccarat lobby", [] { return Scenes::active() == "GameLobbyScene"; }, 60);
}

// The hint beside the chat button reads as the place to chat, and opens the panel as the button does.
TEST_F(BaccaratScreenTour, TheChatHintOpensTheChatPanel) {
    EnterBaccaratRoom();
    WaitForBetting(1);
    Tap("WINDOW_Chat/Chat/ChatLine_Baccarat");
    WaitUntilShown("WINDOW_ChatWindow/Btn/Close");
    Wait(0.5);
    Shot("baccarat_chat_from_its_hint");
    Tap("WINDOW_ChatWindow/Btn/Close");
    WaitUntilGone("WINDOW_ChatWindow/Btn/Close");
}

// The first tap of a double tap on another table's strip brings that table's board under the finger: the
// second was meant for the strip too, not for the board, which would open in full.
TEST_F(BaccaratScreenTour, ADoubleTapOnAnotherTablesStripSwapsTheTablesAndOpensNoBoard) {
    EnterBaccaratRoom();
    WaitForBetting(1);
    const Vector2 strip = PointOf("WINDOW_BaccaratUI/.../Table_2/Bg");
    TapAt(strip);
    Wait(0.1);
    TapAt(strip);
    WaitFor("the swap", [] { return Hud()->mainTableNumber() == 2 && !Hud()->bDrawing; });
    Wait(1);
    EXPECT_FALSE(Hud()->bTableZoomIn());
    EXPECT_FALSE(IsShown("WINDOW_BaccaratUI/Zoom/Bg"));
    // A tap there of its own opens the board of the table in focus.
    TapAt(strip);
    WaitUntilShown("WINDOW_BaccaratUI/Zoom/Bg");
    Wait(1);
    EXPECT_EQ(Label("WINDOW_BaccaratUI/Zoom/BgNumber/Label"), "A2");
}

// A chip that reaches the Tie's limit is cut to it and the area says that its maximum is reached; a chip
// beyond says that it is over the limit and is not bet. The ledger has only what lies on the table.
TEST_F(BaccaratScreenTour, ABetUpToTheTiesLimitIsCutAndOneBeyondIsRefused) {
    EnterBaccaratRoom();
    WaitForBetting(1);
    const BigInteger start = ShownBalance();
    const BigInteger limit = Utils::GetBaccaratTieMaxBet();
    // The limits shown are those that the table keeps.
    const WINDOW_BaccaratGameInfo& info = *Manager()->baccaratGameInfo;
    const auto shows = [](Handle<UxLabel> label, const BigInteger& money) {
        EXPECT_EQ(label->text(), Utils::GetMoneyStringWithColor(label, money, INCREASETYPE::CHIP_SHORT));
    };
    shows(info.BP_Max, Table(1)->AreaMaximum(BaccaratGameController::Player));
    shows(info.TIE_Max, Table(1)->AreaMaximum(BaccaratGameController::Tie));
    shows(info.PAIR_Max, Table(1)->AreaMaximum(BaccaratGameController::PlayerPair));
    EXPECT_EQ(limit, Table(1)->AreaMaximum(BaccaratGameController::Tie));
    PickChip(5);
    ASSERT_GT(Manager()->bet5Chips->SelectedMoney, limit);
    TapArea("TieBet");
    WaitUntilShown("WINDOW_BaccaratGameInfo/BetMessage/TIE/Max", 5);
    TapArea("TieBet");
    WaitUntilShown("WINDOW_BaccaratGameInfo/BetMessage/TIE/BetLimit", 5);
    Wait(0.3);
    Shot("baccarat_tie_limit");
    EXPECT_EQ(Table(1)->GetBettingSum(BaccaratGameController::Tie, 0), limit);
    EXPECT_EQ(ShownBalance(), start - limit);
    servers.casino().State<standin::BaccaratCardWishes>().next.push_back(
        {ScreenCard(10), ScreenCard(9), ScreenCard(10), ScreenCard(9)});  // the Banker wins with 9
    WaitForState(1, GameState::ClearTable, 90);
    WaitForBetting(1);
    EXPECT_EQ(ShownBalance(), start - limit);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

constexpr std::string_view kNote = "WINDOW_BaccaratGameInfo/BetMessage/TIE/BetLimit";

// The over-the-limit note answers the tap that it refuses and then fades, so that the next betting opens on
// clear areas: on the table in focus, and on the one taken after a swap.
TEST_F(BaccaratScreenTour, TheOverTheLimitNoteFadesBeforeTheNextBetting) {
    const auto betBeyondTheTiesLimit = [this] {
        PickChip(5);
        TapArea("TieBet");
        TapArea("TieBet");
        WaitFor("the over-the-limit note", [] { return NoteShows(kNote); }, 5);
        Wait(1);
        EXPECT_TRUE(NoteShows(kNote)) << "it stands long enough to be read";
    };
    EnterBaccaratRoom();
    WaitForBetting(1);
    betBeyondTheTiesLimit();
    WaitForState(1, GameState::ClearTable, 90);
    WaitForBetting(1);
    EXPECT_FALSE(NoteShows(kNote));
    Shot("baccarat_limit_note_gone");

    SwapTo(2);
    WaitForBetting(2);
    betBeyondTheTiesLimit();
    WaitForState(2, GameState::ClearTable, 120);
    WaitForBetting(2);
    EXPECT_FALSE(NoteShows(kNote));
    SwapTo(1);
    EXPECT_FALSE(NoteShows(kNote));
}

// The invite button beside the bet limits asks friends to the room; the list's close button leaves the player
// at the table.
TEST_F(BaccaratScreenTour, TheInviteButtonOpensTheListOfFriendsToAsk) {
    EnterBaccaratRoom();
    WaitForBetting(1);
    Tap("WINDOW_BaccaratGameInfo/Invite/BtnInvite");
    WaitUntilShown("WINDOW_InviteList");
    Wait(0.5);
    Shot("baccarat_invite");
    Tap("WINDOW_InviteList/Bg/BtnClose");
    WaitUntilGone("WINDOW_InviteList");
    EXPECT_EQ(Scenes::active(), "BaccaratScene");
    EXPECT_TRUE(IsShown("WINDOW_BaccaratGameInfo/BetLimit_P/BetLimit"));
}

// As a strip's table opens its bets, the strip's banner stands over its road for a moment: it reads on a
// plate of its own, drawn over the marks, and keeps clear of the strip's name and state.
TEST_F(BaccaratScreenTour, AStripsBannerReadsOverTheMarksOfItsRoad) {
    EnterBaccaratRoom();
    std::string strip;
    Handle<Node> banner;
    WaitFor(
        "a strip's betting banner",
        [&] {
            for (int k = 1; k <= 3; ++k) {
                if (k == Hud()->mainTableNumber()) continue;
                strip = Format("WINDOW_BaccaratUI/.../Table_Parent/Table_{0}", k);
                banner = FindShown(strip + "/Situation/Place Your Bet");
                if (banner && banner->GetComponent<UxWidget>()->finalAlpha() >= 0.95f) return true;
            }
            return false;
        },
        120);
    Shot("baccarat_strip_banner");
    const auto printed = [](const Handle<UxLabel>& label) {
        return UxMath::Enclose(Rect::Around(label->localRect().center(), label->printedSize()),
                               label->node()->localToWorld());
    };
    const auto area = [](const Handle<Ux2DSprite>& sprite) {
        return UxMath::Enclose(sprite->localRect(), sprite->node()->localToWorld());
    };
    const Rect text = printed(banner->GetComponentsInChildren<UxLabel>().at(0));
    for (const std::string_view own : {"Label_Table", "Label_Situation"}) {
        const Rect label = printed(FindShown(strip + "/" + std::string(own))->GetComponent<UxLabel>());
        EXPECT_TRUE(text.Intersection(label).isEmpty()) << "the banner overlaps the strip's " << own;
    }
    int covered = 0;
    for (const Handle<Ux2DSprite>& mark :
         FindShown(strip + "/BigRoad/Table")->GetComponentsInChildren<Ux2DSprite>()) {
        if (!mark->isVisible() || area(mark).Intersection(text).isEmpty()) continue;
        ++covered;
        bool hidden = false;
        for (const Handle<Ux2DSprite>& plate : banner->GetComponentsInChildren<Ux2DSprite>()) {
            const Rect under = area(plate);
            hidden |= plate->isVisible() && plate->finalAlpha() >= 0.9f && under.Contains(text.min) &&
                      under.Contains(text.max) && mark->drawOrder() < plate->drawOrder();
        }
        EXPECT_TRUE(hidden) << "a mark of the road shows through the banner's text";
        if (!hidden) break;
    }
    EXPECT_GT(covered, 0) << "the road has no marks under the banner";
}

TEST_F(BaccaratScreenTour, TheTablesBannersLeaveTheFeltsPrintedWordsInSight) {
    // After a round, the next betting turn shows the last result's mark on the felt.
    EnterBaccaratRoom();
    const Handle<BaccaratGameController> table = Table(1);
    const Handle<Node> felt = table->node()->Get("Felt");
    // The felt's picture (1120 by 600) prints its title and its line of payouts across its top.
    const Vector2 feltPixels{1120, 600};
    const std::vector<std::pair<std::string, Rect>> printed{
        {"the felt's title", PictureOnTheScreen(table, felt, feltPixels, {560, 74}, {100, 26})},
        {"the felt's payouts", PictureOnTheScreen(table, felt, feltPixels, {560, 116}, {270, 10})},
    };
    // The banner's letters leave in sight the felt's, the window's other labels and the last result's mark.
    const auto expectClear = [&](std::string_view path, bool withMark) {
        WaitFor(
            std::string(path),
            [&] {
                const Handle<Node> banner = FindShown(path);
                return banner && banner->GetComponentsInChildren<UxLabel>().at(0)->finalAlpha() >= 0.95f;
            },
            150);
        Wait(0.5);
        Shot(Format("baccarat_banner_{0}", FindShown(path)->name));
        const Handle<UxLabel> label = FindShown(path)->GetComponentsInChildren<UxLabel>().at(0);
        const Rect text = LettersOnTheScreen(label);
        auto covered = printed;
        for (const Handle<UxLabel>& other :
             FindShown("WINDOW_BaccaratGameInfo")->GetComponentsInChildren<UxLabel>()) {
            if (other == label || !other->node()->activeInHierarchy() || other->text().empty() ||
                other->finalAlpha() < UxRect::kLeastAlpha)
                continue;
            covered.emplace_back(Format("the label {0} \"{1}\"", other->node()->name, other->text()),
                                 LettersOnTheScreen(other));
        }
        if (withMark) {
            Handle<Node> mark;
            for (const Handle<GOAnimation>& each : {table->playerMark, table->bankerMark})
                if (each->node()->activeInHierarchy()) mark = each->node();
            ASSERT_TRUE(mark) << "the last result's mark lies on the felt";
            const Handle<Node> face = mark->FindDescendant("Face");
            covered.emplace_back("the last result's mark",
                                 PictureOnTheScreen(table, face, {200, 80}, {100, 40}, {96, 36}));
        }
        for (const auto& [what, box] : covered)
            EXPECT_TRUE(text.Intersection(box).isEmpty())
                << path << " covers " << what << ": its letters span " << text.min.x << ".." << text.max.x
                << " x " << text.min.y << ".." << text.max.y << ", it " << box.min.x << ".." << box.max.x
                << " x " << box.min.y << ".." << box.max.y;
    };
    std::string winner;
    WaitFor(
        "the winner's banner",
        [&] {
            for (const std::string_view name : {"PlayerWIN", "BankerWIN", "TIE"})
                if (IsShown(Format("WINDOW_BaccaratGameInfo/PlayMessage/{0}", name)))
                    winner = Format("WINDOW_BaccaratGameInfo/PlayMessage/{0}", name);
            return !winner.empty();
        },
        150);
    expectClear(winner, false);
    expectClear("WINDOW_BaccaratGameInfo/PlayMessage/Place Your Bet", true);
}

// While a new shoe opens, its two notices stand whole above the felt: neither hides the felt's title or
// payouts, nor the other.
TEST_F(BaccaratScreenTour, TheNewShoesNoticesLeaveTheFeltsPrintedWordsInSight) {
    EnterBaccaratRoom();
    WaitForBetting();
    RoomOfPlayer()->State<standin::BaccaratDealer>().tables[0].shoe.resize(40);
    PickChip(1);
    TapArea("BankerBet");
    WaitForState(1, GameState::Shuffle, 150);
    const std::array<std::string_view, 2> notices{"WINDOW_BaccaratGameInfo/Shuffling_P",
                                                  "WINDOW_BaccaratGameInfo/FreeHand_P"};
    WaitFor(
        "both notices",
        [&] {
            return std::ranges::all_of(notices, [](std::string_view path) {
                const Handle<Node> notice = FindShown(path);
                return notice && notice->GetComponent<UxWidget>()->finalAlpha() >= 0.95f;
            });
        },
        90);
    const Handle<BaccaratGameController> table = Table(1);
    const Handle<Node> felt = table->node()->Get("Felt");
    const Vector2 feltPixels{1120, 600};
    std::vector<std::pair<std::string, Rect>> seen{
        {"the felt's title", PictureOnTheScreen(table, felt, feltPixels, {560, 74}, {100, 26})},
        {"the felt's payouts", PictureOnTheScreen(table, felt, feltPixels, {560, 116}, {270, 10})},
    };
    for (const std::string_view path : notices) {
        const Handle<UxWidget> plate = FindShown(path)->GetComponent<UxWidget>();
        const Rect plateOnTheScreen = OnTheScreen(plate->localRect(), plate->node());
        for (const auto& [what, box] : seen)
            EXPECT_TRUE(plateOnTheScreen.Intersection(box).isEmpty())
                << path << " covers " << what << ": it spans " << plateOnTheScreen.min.x << ".."
                << plateOnTheScreen.max.x << " x " << plateOnTheScreen.min.y << ".." << plateOnTheScreen.max.y
                << ", it " << box.min.x << ".." << box.max.x << " x " << box.min.y << ".." << box.max.y;
        seen.emplace_back(std::string(path), plateOnTheScreen);
    }
}

// The spots printed on the felt (1120 by 600 pixels), and the words printed on them, by area.
struct PrintedSpot {
    uint8_t area;
    std::string_view collider, note;
    Rect spot;
    Vector2 word, wordHalf;
};
const std::array<PrintedSpot, 5> kPrintedSpots{{
    {BaccaratGameController::Player, "PlayerBet", "Player", {{150, 392}, {550, 536}}, {350, 464}, {96, 20}},
    {BaccaratGameController::Banker, "BankerBet", "Banker", {{570, 392}, {970, 536}}, {770, 464}, {100, 20}},
    {BaccaratGameController::Tie, "TieBet", "TIE", {{440, 232}, {680, 352}}, {560, 292}, {32, 15}},
    {BaccaratGameController::PlayerPair,
     "PlayerPairBet",
     "PPair",
     {{150, 232}, {390, 352}},
     {270, 292},
     {54, 13}},
    {BaccaratGameController::BankerPair,
     "BankerPairBet",
     "BPair",
     {{730, 232}, {970, 352}},
     {850, 292},
     {54, 13}},
}};
constexpr Vector2 kFeltPixels{1120, 600};

// A tap anywhere on a spot printed on the felt bets on that spot and on no other: the Player's and the
// Banker's side by side do not share their middle.
TEST_F(BaccaratScreenTour, ATapOnAPrintedSpotFindsThatSpotAlone) {
    EnterBaccaratRoom();
    WaitForBetting(1);
    const Handle<BaccaratGameController> table = Table(1);
    const Handle<Node> felt = table->node()->Get("Felt");
    for (const PrintedSpot& printed : kPrintedSpots) {
        const Vector2 inset{14, 14};
        const Vector2 lo = printed.spot.min + inset, hi = printed.spot.max - inset;
        for (const Vector2 pixel :
             {lo, hi, Vector2{lo.x, hi.y}, Vector2{hi.x, lo.y}, printed.spot.center()}) {
            const Vector2 seen = PictureOnTheScreen(table, felt, kFeltPixels, pixel, {0, 0}).center();
            std::vector<std::string> found;
            for (const auto& hit : Physics::RaycastAll(table->mainCamera->ScreenPointToRay(seen),
                                                       Layers::MaskOf(Layers::kDefault)))
                if (hit.node->parent() && hit.node->parent()->name == "Areas")
                    found.push_back(hit.node->name);
            EXPECT_THAT(found, testing::ElementsAre(std::string(printed.collider)))
                << "at the felt's pixel " << pixel.x << ", " << pixel.y;
        }
    }
    // The Banker's spot where it meets the Player's takes a Banker bet.
    PickChip(1);
    TapAt(PictureOnTheScreen(table, felt, kFeltPixels, {600, 500}, {0, 0}).center());
    WaitFor(
        "the Banker's bet",
        [&] { return table->GetBettingSum(BaccaratGameController::Banker, 0).sign() > 0; }, 5);
    EXPECT_EQ(table->GetBettingSum(BaccaratGameController::Player, 0).sign(), 0);
}

// An area's notes, that its maximum is reached and that a bet is over the limit, say so beside what they are
// about: they leave every spot's printed word, the felt's payouts, the shoe and the player's chips in sight,
// and keep apart from each other.
TEST_F(BaccaratScreenTour, AnAreasNotesLeaveTheFeltsWordsAndThePlayersChipsInSight) {
    EnterBaccaratRoom();
    WaitForBetting(1);
    const Handle<BaccaratGameController> table = Table(1);
    const Handle<Node> felt = table->node()->Get("Felt");
    const Handle<Camera> ui = GUIController::instance()->camera;
    const auto noteOnTheScreen = [&](const Handle<Node>& note) {
        std::optional<Rect> drawn;
        for (const Vector3& point : note->GetComponent<UxWidget>()->worldCorners()) {
            const Vector2 seen = ui->WorldToScreenPoint(point).xy();
            drawn = drawn ? drawn->Including(seen) : Rect{seen, seen};
        }
        return *drawn;
    };
    const auto expectClear = [&](std::string_view shot) {
        std::vector<std::pair<std::string, Rect>> notes,
            kept{{"the felt's payouts", PictureOnTheScreen(table, felt, kFeltPixels, {560, 116}, {270, 10})},
                 {"the shoe",
                  PictureOnTheScreen(table, table->node()->Get("Shoe"), {1, 1}, {0.5f, 0.5f}, {0.5f, 0.5f})}};
        for (const PrintedSpot& printed : kPrintedSpots) {
            kept.emplace_back(Format("the word of {0}", printed.note),
                              PictureOnTheScreen(table, felt, kFeltPixels, printed.word, printed.wordHalf));
            for (const auto& [stack, chips] : table->bettingChips[printed.area])
                for (const Handle<BaccaratChip>& chip : chips)
                    if (stack == 0 && chip && chip->node()->activeInHierarchy())
                        kept.emplace_back(Format("the player's chip on {0}", printed.note),
                                          PictureOnTheScreen(table, chip->node()->FindDescendant("Face"),
                                                             {1, 1}, {0.5f, 0.5f}, {0.5f, 0.5f}));
            for (const std::string_view kind : {"Max", "BetLimit"}) {
                const std::string path =
                    Format("WINDOW_BaccaratGameInfo/BetMessage/{0}/{1}", printed.note, kind);
                if (NoteShows(path)) notes.emplace_back(path, noteOnTheScreen(FindShown(path)));
            }
        }
        Shot(shot);
        for (size_t n = 0; n < notes.size(); ++n) {
            const auto& [path, note] = notes[n];
            for (const auto& [what, box] : kept)
                EXPECT_TRUE(note.Intersection(box).isEmpty())
                    << path << " covers " << what << ": it spans " << note.min.x << ".." << note.max.x
                    << " x " << note.min.y << ".." << note.max.y << ", that " << box.min.x << ".."
                    << box.max.x << " x " << box.min.y << ".." << box.max.y;
            for (size_t m = n + 1; m < notes.size(); ++m)
                EXPECT_TRUE(note.Intersection(notes[m].second).isEmpty())
                    << path << " meets " << notes[m].first;
        }
        return notes.size();
    };
    // A chip beyond each area's limit, twice: the first is cut to the limit, the second refused.
    PickChip(5);
    for (const std::string_view area : {"PlayerBet", "TieBet", "PlayerPairBet", "BankerPairBet"}) {
        const PrintedSpot& printed =
            *std::ranges::find(kPrintedSpots, area, [](const PrintedSpot& each) { return each.collider; });
        TapArea(area);
        WaitUntilShown(Format("WINDOW_BaccaratGameInfo/BetMessage/{0}/Max", printed.note), 5);
        Wait(1);
        TapArea(area);
        WaitFor(
            "the over-the-limit note",
            [&] {
                return NoteShows(Format("WINDOW_BaccaratGameInfo/BetMessage/{0}/BetLimit", printed.note));
            },
            5);
        Wait(0.3);
        EXPECT_GE(expectClear(Format("baccarat_notes_{0}", printed.note)), 2u) << area;
    }
    WaitForState(1, GameState::ClearTable, 90);
    WaitForBetting(1);
    TapArea("BankerBet");
    WaitUntilShown("WINDOW_BaccaratGameInfo/BetMessage/Banker/Max", 5);
    Wait(1);
    TapArea("BankerBet");
    WaitFor(
        "the over-the-limit note",
        [] { return NoteShows("WINDOW_BaccaratGameInfo/BetMessage/Banker/BetLimit"); }, 5);
    Wait(0.3);
    EXPECT_EQ(expectClear("baccarat_notes_Banker"), 2u);
}

// Whatever of the windows below `top` the player would see drawn over it, by path: their widgets and their
// effects' renderers.
std::vector<std::string> DrawnOverTheWindow(const Handle<WINDOWBase>& top) {
    std::optional<DrawOrder> lowest;
    for (const Handle<UxWidget>& widget : top->node()->GetComponentsInChildren<UxWidget>())
        if (widget->isVisible() && (!lowest || widget->drawOrder() < *lowest)) lowest = widget->drawOrder();
    std::vector<std::string> over;
    if (!lowest) return over;
    const DrawOrder lowestGroup{lowest->layer, lowest->order};
    for (const Handle<WINDOWBase>& window : GUIController::instance()->openWindows()) {
        if (window == top || window->currDepth() >= top->currDepth()) continue;
        const auto note = [&](const Handle<Node>& node) {
            std::string path = node->name;
            for (Handle<Node> at = node->parent(); at && at != window->node()->parent(); at = at->parent())
                path = at->name + "/" + path;
            over.push_back(std::move(path));
        };
        for (const Handle<UxWidget>& widget : window->node()->GetComponentsInChildren<UxWidget>())
            if (widget->isVisible() && widget->drawOrder() >= *lowest) note(widget->node());
        for (const Handle<Renderer>& renderer : window->node()->GetComponentsInChildren<Renderer>())
            if (renderer->isActiveAndEnabled() &&
                DrawOrder{renderer->sortingLayer, renderer->sortingOrder} >= lowestGroup)
                note(renderer->node());
    }
    return over;
}

// A window opened over the table covers the table beneath it. An offer that the lobby pushes in the middle of
// the player's squeeze lies over the squeeze's hint and arrow; the store, opened once the offer is closed and
// left open until the next betting, lies over the hand totals, the winner's banner and the countdown.
TEST_F(BaccaratScreenTour, WindowsOpenedDuringASqueezeCoverTheTableBeneathThem) {
    EnterBaccaratRoom();
    WaitForBetting(1);
    PickChip(1);
    TapArea("PlayerBet");
    Wait(1);
    // Player 9 against Banker 4, no third card.
    servers.casino().State<standin::BaccaratCardWishes>().next.push_back(
        {ScreenCard(4), ScreenCard(2), ScreenCard(5), ScreenCard(2, 1)});
    WaitForState(1, GameState::CardSqueeze, 60);
    WaitUntilShown("WINDOW_BaccaratGameInfo/SqueezeScene/SlideArrow/Label");
    servers.Push(OfferOf<CLLSOfferSpecialNt>("viduvedizu_special_item", "400000000", "1500000000"));
    WaitUntilShown("WINDOW_SpecialOffer/.../BtnClose");
    Wait(0.5);
    ASSERT_TRUE(IsShown("WINDOW_BaccaratGameInfo/SqueezeScene/SlideArrow/Label"));
    Shot("baccarat_offer_over_the_squeeze");
    std::set<std::string> seen;
    const auto expectCovered = [&](WINDOW_KEY key, std::string_view moment) {
        const Handle<WINDOWBase> top = GUIController::instance()->GetWindow(key);
        if (!top) return;
        for (const std::string& path : DrawnOverTheWindow(top))
            if (seen.insert(path).second)
                ADD_FAILURE() << path << " shows over " << EnumName(key) << " " << moment;
    };
    expectCovered(WINDOW_KEY::special_offer, "during the squeeze");

    Tap("WINDOW_SpecialOffer/.../BtnClose");
    WaitUntilGone("WINDOW_SpecialOffer");
    if (!IsShown("WINDOW_Buy")) Tap("WINDOW_UI/Chip/Btn");
    WaitUntilShown("WINDOW_Buy/.../BtnClose");
    bool countdown = false;
    WaitFor(
        "the next betting's countdown",
        [&] {
            if (!IsShown("WINDOW_Buy")) return true;
            expectCovered(WINDOW_KEY::buy, EnumName(Table(1)->gameState()));
            countdown =
                IsShown("WINDOW_BaccaratGameInfo/Count") && Table(1)->gameState() == GameState::Betting;
            return countdown;
        },
        120);
    EXPECT_TRUE(IsShown("WINDOW_Buy")) << "the store closed by itself";
    EXPECT_TRUE(countdown);
    Tap("WINDOW_Buy/.../BtnClose");
    WaitUntilGone("WINDOW_Buy");
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BaccaratScreenTour, TheRuleButtonOpensAndClosesTheDrawingRules) {
    EnterBaccaratRoom();
    WaitForBetting(1);
    Shot("baccarat_info");
    Tap("WINDOW_BaccaratGameInfo/.../DrawRule/Ico");
    WaitUntilShown("WINDOW_DrawRule/.../BankerRule");
    Wait(0.5);
    Shot("baccarat_rules");
    Tap("WINDOW_DrawRule/.../BtnClose");
    WaitUntilGone("WINDOW_DrawRule/.../BankerRule");
    EXPECT_EQ(Scenes::active(), "BaccaratScene");
}

}  // namespace
