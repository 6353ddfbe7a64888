#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/format.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/layers.h"
#include "platform/scene/physics.h"
#include "platform/widgets/ux_widget.h"
#include "standin/baccarat/dealer.h"
#include "support/baccarat_tour.h"
#include "support/pictures.h"
#include "ui/gui_controller.h"

namespace {

using GameState = BaccaratGameController::GameState;
using Hand = BaccaratGameController;

constexpr int32_t CardsTourCard(int rank, int suit = 0) {
    return rank << 4 | suit;
}

// How the cards lie on the felt, as the player sees them.
class BaccaratCardsTour : public BaccaratTour {
protected:
    BaccaratCardsTour() { LoginAs(Veteran()); }

    void NextDeal(std::vector<int32_t> cards) {
        servers.casino().State<standin::BaccaratCardWishes>().next.push_back(std::move(cards));
    }

    void Bet(std::string_view area) {
        EnterBaccaratRoom();
        WaitForBetting();
        PickChip(1);
        TapArea(area);
        Wait(1);
    }

    // A card's face as the player sees it: from its left to its right edge across its middle, and from its
    // near to its far edge, on the screen of the table's camera.
    static Rect OnScreen(const Handle<BaccaratCard>& card) {
        std::optional<Rect> world;
        for (const float x : {-0.08f, 0.08f})
            for (const float z : {-0.112f, 0.112f}) {
                const Vector3 corner = card->node()->TransformPoint({x, 0, z});
                world = world ? world->Including({corner.x, corner.z})
                              : Rect{{corner.x, corner.z}, {corner.x, corner.z}};
            }
        const Handle<Camera> camera = Table(1)->mainCamera;
        const float y = card->node()->position().y;
        const auto seen = [&](float x, float z) { return camera->WorldToScreenPoint({x, y, z}).xy(); };
        const Vector2 middle = world->center();
        const Vector2 left = seen(world->min.x, middle.y), right = seen(world->max.x, middle.y);
        const Vector2 near = seen(middle.x, world->min.y), far = seen(middle.x, world->max.y);
        return {{left.x, near.y}, {right.x, far.y}};
    }

    // Some window of the room lies over the point.
    static bool UnderAWindow(Vector2 point) {
        const Handle<Camera> camera = GUIController::instance()->camera;
        return !Physics::RaycastAll(camera->ScreenPointToRay(point), ~Layers::MaskOf(Layers::kDefault))
                    .empty();
    }

    // True while the card shows its back to the player.
    static bool FaceDown(const Handle<BaccaratCard>& card) {
        return (card->node()->rotation() * Vector3{0, 1, 0}).y < 0;
    }
};

// The card that the player is to squeeze comes to the squeeze face down: its face is not given away on the
// way.
TEST_F(BaccaratCardsTour, ACardCarriedToTheSqueezeShowsItsBack) {
    Bet("PlayerBet");
    // Player 4 and 5 against Banker 2 and 3.
    NextDeal({CardsTourCard(4), CardsTourCard(2), CardsTourCard(5), CardsTourCard(3)});
    WaitForState(1, GameState::SqueezeStart, 60);
    int seen = 0, faceUp = 0;
    while (Table(1)->gameState() == GameState::SqueezeStart) {
        const Handle<BaccaratCard> card = Table(1)->playCards.at(Hand::Player).at(0);
        if (card->node()->activeInHierarchy()) {
            ++seen;
            if (!FaceDown(card)) ++faceUp;
        }
        RunFrames(1);
    }
    EXPECT_GT(seen, 30);
    EXPECT_EQ(faceUp, 0) << "frames in which the card showed its face on its way";
}

// The back's mark reads upright to the player, as the face does once turned: on a card lying face down on the
// felt, seen by the table's camera, and on the card under the squeezing hand, seen close up.
TEST_F(BaccaratCardsTour, TheBackOfACardReadsUpright) {
    // Where the picture's right and up point on the camera's screen.
    const auto expectUpright = [](const Handle<Camera>& camera, const Handle<Node>& back,
                                  std::string_view what) {
        const Vector3 centre = back->TransformPoint({0, 0, 0});
        const Vector2 seen = camera->WorldToScreenPoint(centre).xy();
        const Vector2 right = camera->WorldToScreenPoint(back->TransformPoint({0.05f, 0, 0})).xy() - seen;
        const Vector2 up = camera->WorldToScreenPoint(back->TransformPoint({0, 0.05f, 0})).xy() - seen;
        EXPECT_GT(right.x, std::abs(right.y)) << what << ": its right runs " << right.x << ", " << right.y;
        EXPECT_GT(up.y, std::abs(up.x)) << what << ": its top runs " << up.x << ", " << up.y;
    };
    Bet("PlayerBet");
    // Player 4 and 5 against Banker 2 and 3: the Player's first card is squeezed; the Banker's second lies
    // face down meanwhile.
    NextDeal({CardsTourCard(4), CardsTourCard(2), CardsTourCard(5), CardsTourCard(3)});
    const Handle<BaccaratGameController> table = Table(1);
    WaitFor(
        "the Banker's second card on the felt",
        [&] {
            const auto& cards = table->playCards.at(Hand::Banker);
            return cards.size() == 2 && cards[1]->node()->activeInHierarchy() && !cards[1]->isPlay() &&
                   FaceDown(cards[1]);
        },
        90);
    Shot("baccarat_card_back_on_the_felt");
    expectUpright(table->mainCamera, table->playCards.at(Hand::Banker).at(1)->node()->Get("Back"),
                  "a card on the felt");
    WaitForState(1, GameState::CardSqueeze, 30);
    Wait(0.5);
    expectUpright(table->cardCamera, table->squeezeObjGroup->Get("CardB")->FindDescendant("Back"),
                  "the squeezed card");
    Shot("baccarat_card_backs");
}

// Bent open by the player, the squeezed card shows its face as it bends: just short of the bend at which it
// counts as revealed, most of the face is in sight of the card camera, from the side the hand lifts.
TEST_F(BaccaratCardsTour, ASqueezedCardShowsItsFaceAsItBends) {
    struct Case {
        const char* hand;
        float touchX;    // where the drag begins, left or right of two fifths of the screen
        float revealAt;  // the bend at which the card counts as revealed
    };
    for (const Case& squeeze : {Case{"A", 300, 0.6633f}, Case{"B", 760, 0.5833f}}) {
        SCOPED_TRACE(squeeze.hand);
        if (std::string_view(squeeze.hand) == "A") Bet("PlayerBet");
        // Player 4 and 5 against Banker 2 and 3.
        NextDeal({CardsTourCard(4), CardsTourCard(2), CardsTourCard(5), CardsTourCard(3)});
        WaitForState(1, GameState::CardSqueeze, 90);
        Wait(0.5);
        StartRenderer();
        const Handle<BaccaratGameController> table = Table(1);
        const Handle<Node> face =
            table->squeezeObjGroup->Get(std::string("Card") + squeeze.hand)->FindDescendant("Face");
        // Up to a little short of the reveal, and held there.
        const Vector2 from{squeeze.touchX, 150};
        const float pixels = (squeeze.revealAt - 0.03f - 0.18125f) * 800;
        Input::Feed::MouseDown(from);
        RunFrames(2);
        for (int step = 1; step <= 30; ++step) {
            Input::Feed::MouseMove(from + Vector2{0, pixels * step / 30});
            RunFrames(1);
        }
        RunFrames(2);
        ASSERT_EQ(table->gameState(), GameState::CardSqueeze);
        const Image picture = TakePicture();
        Shot(std::string("baccarat_squeeze_bent_") + squeeze.hand);
        // Points of the face's white on the side the hand lifts, in pixels of the card's own picture (120 by
        // 168, its top left corner first): beside its corners' ranks and pips.
        const bool fromLeft = std::string_view(squeeze.hand) == "A";
        const std::vector<Vector2> points = fromLeft ? std::vector<Vector2>{{22, 80}, {22, 100}, {20, 140}}
                                                     : std::vector<Vector2>{{60, 148}, {20, 140}, {22, 100}};
        int light = 0, looked = 0;
        for (const Vector2 pixel : points) {
            const Vector3 local{(pixel.x / 120 - 0.5f) * 0.16f, (0.5f - pixel.y / 168) * 0.224f, 0};
            const Vector2 seen = table->cardCamera->WorldToScreenPoint(face->TransformPoint(local)).xy();
            const Color drawn =
                picture.GetPixel(static_cast<int>(seen.x), static_cast<int>(Screen::kSize.y - 1 - seen.y));
            ++looked;
            if (drawn.r > 0.8f && drawn.g > 0.8f && drawn.b > 0.8f) ++light;
        }
        EXPECT_EQ(light, looked) << "points of the face in sight";
        // On up: the card counts as revealed and is thrown onto the table.
        for (int step = 1; step <= 10; ++step) {
            Input::Feed::MouseMove(from + Vector2{0, pixels + 10.0f * step});
            RunFrames(1);
        }
        Input::Feed::MouseUp(from + Vector2{0, pixels + 100});
        WaitForState(1, GameState::SqueezeEnd, 5);
        WaitForBetting();
        if (std::string_view(squeeze.hand) == "A") {
            PickChip(1);
            TapArea("BankerBet");
            Wait(1);
        }
    }
}

// Where a dealt card is swapped for the card that is squeezed or turned over in its place, the player sees
// the same card: its back lies as it lay, and the face it opens to reads as the dealt card's face does.
TEST_F(BaccaratCardsTour, ACardSwappedForTheSqueezeOrTheTurnLiesAsItLay) {
    // The image axes of a side of a card, in the world.
    using Axes = std::pair<Vector3, Vector3>;
    const auto axesOf = [](const Handle<Node>& side) {
        return Axes{side->rotation() * Vector3{1, 0, 0}, side->rotation() * Vector3{0, 1, 0}};
    };
    const auto expectAlike = [](const Axes& dealt, const Axes& shown, std::string_view what) {
        EXPECT_GT(Dot(dealt.first, shown.first), 0.99f) << what << " turned or mirrored across";
        EXPECT_GT(Dot(dealt.second, shown.second), 0.99f) << what << " upside down";
    };
    for (const bool squeezed : {true, false}) {
        SCOPED_TRACE(squeezed ? "squeezed" : "turned over");
        if (squeezed) {
            Bet("PlayerBet");
        } else {
            PickChip(1);
            TapArea("BankerBet");
            Wait(1);
        }
        // Player 4 and 5 against Banker 2 and 3.
        NextDeal({CardsTourCard(4), CardsTourCard(2), CardsTourCard(5), CardsTourCard(3)});
        const Handle<BaccaratGameController> table = Table(1);
        WaitForState(1, squeezed ? GameState::SqueezeStart : GameState::AutoCardOpen, 90);
        const Handle<BaccaratCard> card = table->playCards.at(Hand::Player).at(0);
        if (squeezed) {
            Axes dealt = axesOf(card->node()->Get("Back"));
            while (card->node()->activeSelf()) {
                dealt = axesOf(card->node()->Get("Back"));
                RunFrames(1);
            }
            expectAlike(dealt, axesOf(table->squeezeCardAnimB->node()->FindDescendant("Back")), "the back");
            WaitForState(1, GameState::Betting, 90);
            continue;
        }
        expectAlike(axesOf(card->node()->Get("Back")),
                    axesOf(table->openCardAnim->node()->FindDescendant("Back")), "the back");
        Axes opened;
        while (table->gameState() == GameState::AutoCardOpen) {
            opened = axesOf(table->openCardAnim->node()->FindDescendant("Face"));
            RunFrames(1);
        }
        ASSERT_EQ(table->gameState(), GameState::CardOpen);
        expectAlike(axesOf(card->node()->Get("Face")), opened, "the face");
    }
}

// A third card lies in its hand's row, beside the other two, as near as they are and under no window: a
// Player card that opens by itself before the Banker's is squeezed is there to be read.
TEST_F(BaccaratCardsTour, AThirdCardLiesBesideItsHandsCards) {
    Bet("BankerBet");
    // Player 2 and 2, Banker 10 and king: both draw, the Player a 6 and the Banker a 7.
    NextDeal({CardsTourCard(2), CardsTourCard(10), CardsTourCard(2, 1), CardsTourCard(13), CardsTourCard(6),
              CardsTourCard(7)});
    for (const uint8_t hand : {Hand::Player, Hand::Banker}) {
        WaitFor(
            "the third card open",
            [hand] {
                const Handle<BaccaratGameController> table = Table(1);
                const auto& cards = table->playCards.at(hand);
                return cards.size() == 3 && cards[2]->isOpen && cards[2]->node()->activeInHierarchy() &&
                       !cards[2]->isPlay() && table->gameState() != GameState::CardSqueeze;
            },
            120);
        const auto& cards = Table(1)->playCards.at(hand);
        const std::array<Rect, 3> boxes{OnScreen(cards[0]), OnScreen(cards[1]), OnScreen(cards[2])};
        const Rect& third = boxes[2];
        for (const Rect& other : {boxes[0], boxes[1]}) {
            EXPECT_TRUE(third.Intersection(other).isEmpty()) << "hand " << int(hand);
            EXPECT_GT(third.center().y, other.min.y)
                << "hand " << int(hand) << ": away from its hand's cards";
            EXPECT_LT(third.center().y, other.max.y)
                << "hand " << int(hand) << ": away from its hand's cards";
        }
        EXPECT_FALSE(UnderAWindow(third.center())) << "hand " << int(hand);
        Shot(hand == Hand::Player ? "baccarat_third_card_player" : "baccarat_third_card_banker");
    }
}

// A card that opens by itself turns over where it lies, as it lies, and lands showing its face.
TEST_F(BaccaratCardsTour, ACardThatOpensByItselfTurnsOverInPlace) {
    Bet("BankerBet");
    // Player 4 and 5 against Banker 2 and 3: the Player's first card opens by itself.
    NextDeal({CardsTourCard(4), CardsTourCard(2), CardsTourCard(5), CardsTourCard(3)});
    WaitForState(1, GameState::AutoCardOpen, 60);
    StartRenderer();
    const Handle<BaccaratGameController> table = Table(1);
    const Handle<BaccaratCard> card = table->playCards.at(Hand::Player).at(0);
    const Handle<Node> face = table->openCardAnim->node()->Get("Lift/Face");
    const auto corners = [](const Handle<Node>& node, float halfX, float halfY) {
        std::vector<Vector3> points;
        for (const float x : {-halfX, halfX})
            for (const float y : {-halfY, halfY}) points.push_back(node->TransformPoint({x, y, 0}));
        return points;
    };
    const auto extent = [](const std::vector<Vector3>& points) {
        Rect box{{points[0].x, points[0].z}, {points[0].x, points[0].z}};
        for (const Vector3& p : points) box = box.Including({p.x, p.z});
        return box;
    };
    // The card's own face lies in its local ground plane.
    const Rect lying = [&] {
        std::vector<Vector3> points;
        for (const float x : {-0.08f, 0.08f})
            for (const float z : {-0.112f, 0.112f}) points.push_back(card->node()->TransformPoint({x, 0, z}));
        return extent(points);
    }();
    Rect landed = lying;
    std::optional<Image> picture;
    std::vector<Vector2> inside;
    while (Table(1)->gameState() == GameState::AutoCardOpen) {
        landed = extent(corners(face, 0.08f, 0.112f));
        inside.clear();
        // Beside the suit in its middle and beside its corners' ranks: white on every face.
        for (const Vector2 local :
             {Vector2{-0.058f, 0}, Vector2{0.058f, 0}, Vector2{0, -0.09f}, Vector2{0, 0.09f}})
            inside.push_back(
                table->mainCamera->WorldToScreenPoint(face->TransformPoint({local.x, local.y, 0})).xy());
        picture = TakePicture();
        RunFrames(1);
    }
    EXPECT_NEAR(landed.center().x, lying.center().x, 0.02f);
    EXPECT_NEAR(landed.center().y, lying.center().y, 0.03f);
    EXPECT_NEAR(landed.width(), lying.width(), 0.02f) << "turned across the card it opens";
    // The last frame of the turn, drawn: the white of the face shows, not the violet back.
    ASSERT_TRUE(picture);
    int light = 0;
    for (const Vector2 point : inside) {
        const Color drawn =
            picture->GetPixel(static_cast<int>(point.x), static_cast<int>(Screen::kSize.y - 1 - point.y));
        if (drawn.r > 0.8f && drawn.g > 0.8f && drawn.b > 0.8f) ++light;
    }
    EXPECT_GE(light, 3) << "of four points inside the card's face";
}

}  // namespace

namespace {

// The squeezed card's corner marks, rank over suit, in pixels of its picture (120 by 168, top left first).
constexpr std::array<Rect, 2> kSqueezedCardCorners{Rect{{6, 8}, {38, 64}}, Rect{{82, 104}, {114, 160}}};

// The totals over the table leave both corners of the card being squeezed in sight, so that its rank reads
// while the hand bends it, whichever hand it belongs to.
TEST_F(BaccaratCardsTour, TheTotalsLeaveTheSqueezedCardsCornersInSight) {
    for (const std::string_view area : {"PlayerBet", "BankerBet"}) {
        SCOPED_TRACE(area);
        if (area == "PlayerBet") {
            Bet(area);
        } else {
            PickChip(1);
            TapArea(area);
            Wait(1);
        }
        // Player 4 and 5 against Banker 2 and 3: the Player's first card, then the Banker's second.
        NextDeal({CardsTourCard(4), CardsTourCard(2), CardsTourCard(5), CardsTourCard(3)});
        const Handle<BaccaratGameController> table = Table(1);
        WaitFor(
            "the squeeze of the hand bet on",
            [&] {
                return table->gameState() == GameState::CardSqueeze &&
                       table->playerIndex == (area == "PlayerBet" ? Hand::Player : Hand::Banker);
            },
            90);
        Wait(0.5);
        const Handle<Node> face = table->squeezeObjGroup->Get("CardB")->FindDescendant("Face");
        const auto corner = [&](const Rect& pixels) {
            std::optional<Rect> box;
            for (const Vector2 pixel : {pixels.min, pixels.max, Vector2{pixels.min.x, pixels.max.y},
                                        Vector2{pixels.max.x, pixels.min.y}}) {
                const Vector3 local{(pixel.x / 120 - 0.5f) * 0.16f, (0.5f - pixel.y / 168) * 0.224f, 0};
                const Vector2 seen = table->cardCamera->WorldToScreenPoint(face->TransformPoint(local)).xy();
                box = box ? box->Including(seen) : Rect{seen, seen};
            }
            return *box;
        };
        const Handle<Camera> ui = GUIController::instance()->camera;
        int looked = 0;
        for (const std::string_view part :
             {"PlayerCardScore/BgCount", "PlayerCardScore/BgCount/Side", "BankerCardScore/BgCount",
              "BankerCardScore/BgCount/Side", "Total"}) {
            const Handle<Node> shown = FindShown(Format("WINDOW_BaccaratGameInfo/{0}", part));
            if (!shown) continue;
            ++looked;
            std::optional<Rect> drawn;
            for (const Vector3& point : shown->GetComponent<UxWidget>()->worldCorners()) {
                const Vector2 seen = ui->WorldToScreenPoint(point).xy();
                drawn = drawn ? drawn->Including(seen) : Rect{seen, seen};
            }
            for (const Rect& pixels : kSqueezedCardCorners) {
                const Rect mark = corner(pixels);
                EXPECT_TRUE(mark.Intersection(*drawn).isEmpty())
                    << part << " covers the corner at " << mark.min.x << ".." << mark.max.x << " x "
                    << mark.min.y << ".." << mark.max.y << ": it spans " << drawn->min.x << ".."
                    << drawn->max.x << " x " << drawn->min.y << ".." << drawn->max.y;
            }
        }
        EXPECT_EQ(looked, 5) << "both totals with their names, and the total bet";
        Shot(area == "PlayerBet" ? "baccarat_squeeze_player" : "baccarat_squeeze_banker");
        WaitForBetting();
    }
}

// The card camera's close-up of a squeeze shows the card and the hand over the felt: the chips lying about
// the squeeze point, a tie's just beyond the card, are the table camera's alone, and do not sweep huge
// through the close-up as it flies in nor stand over the card.
TEST_F(BaccaratCardsTour, TheSqueezesCloseUpLeavesTheChipsOnTheFeltOut) {
    Bet("PlayerBet");
    PickChip(1);
    TapArea("TieBet");
    Wait(1);
    // Player 4 and 5 against Banker 2 and 3.
    NextDeal({CardsTourCard(4), CardsTourCard(2), CardsTourCard(5), CardsTourCard(3)});
    const Handle<BaccaratGameController> table = Table(1);
    WaitForState(1, GameState::SqueezeStart, 60);
    int inView = 0, drawn = 0;
    while (table->gameState() == GameState::SqueezeStart || table->gameState() == GameState::CardSqueeze) {
        if (table->cardCamera->node()->activeInHierarchy()) {
            for (const Handle<BaccaratChip>& chip : table->node()->GetComponentsInChildren<BaccaratChip>()) {
                const Vector3 at = table->cardCamera->WorldToViewportPoint(chip->node()->position());
                if (!chip->node()->activeInHierarchy() || at.z <= 0 || at.x < 0 || at.x > 1 || at.y < 0 ||
                    at.y > 1)
                    continue;
                ++inView;
                EXPECT_TRUE(table->mainCamera->Sees(chip->node()->layer)) << "the table shows its chips";
                chip->node()->Visit(Search::All, [&](Node& part) {
                    if (table->cardCamera->Sees(part.layer)) ++drawn;
                });
                if (chip->MyChipEffect && table->cardCamera->Sees(chip->MyChipEffect->layer)) ++drawn;
            }
        }
        RunFrames(1);
    }
    EXPECT_GT(inView, 0) << "no chip lay in the close-up's view";
    EXPECT_EQ(drawn, 0) << "frames and parts of chips drawn in the close-up";
}

}  // namespace
