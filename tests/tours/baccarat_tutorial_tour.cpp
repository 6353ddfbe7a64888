#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "flow/shell/main_scene.h"
#include "framework/utc_timer.h"
#include "framework/utils/bets.h"
#include "framework/utils/money.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/slot_tournament_info.h"
#include "net/game/baccarat.h"
#include "net/game/rooms.h"
#include "net/lobby/account.h"
#include "net/lobby/session.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_widget.h"
#include "standin/account/tutorials.h"
#include "standin/core/account.h"
#include "support/baccarat_tour.h"
#include "tables/baccarat/baccarat_tutorial.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"
#include "tables/baccarat/window_betting_5chips.h"
#include "ui/gui_controller.h"

namespace {

using GameState = BaccaratGameController::GameState;
using BaccaratStep = BaccaratTutorial::State;

constexpr std::string_view kBaccaratTutorialNext = "WINDOW_ToolTip/Bg/Next/Label/Next";
constexpr std::string_view kBaccaratTutorialCopy = "WINDOW_ToolTip/.../1_CopyBtn";

class BaccaratTutorialTour : public BaccaratTour {
protected:
    static BaccaratStep Now() { return BaccaratTutorial::instance()->curState(); }
    void WaitForStep(BaccaratStep step, double limit = 30) {
        WaitFor(EnumName(step), [step] { return Now() == step; }, limit);
        Wait(0.6);
    }
    uint8_t StoredStage() { return DB::Packet().cllsLoginAck.value()->m_byBaccaratTutorialCompletedStage; }
    int ServerStage() { return servers.player().State<standin::Tutorials>().baccarat; }

    void Continue(BaccaratStep step, std::string_view shot = {}) {
        WaitForStep(step);
        WaitUntilShown(kBaccaratTutorialNext);
        Wait(0.5);
        if (!shot.empty()) Shot(std::string(shot));
        ExpectNoOutlineAcrossTheText(step);
        ExpectTheTextClearOfTheHostess(step);
        Tap(kBaccaratTutorialNext);
    }
    // At the table, a step's text leaves the hostess in sight, and the bet limits and the focus board's marks
    // and counts beside her.
    static void ExpectTheTextClearOfTheHostess(BaccaratStep step) {
        if (Scenes::active() != "BaccaratScene" || !Manager() || FindShown("WINDOW_BaccaratUI/.../Zoom/Bg"))
            return;
        const Handle<BaccaratGameController> table = Manager()->FocusTable();
        const Handle<Node> hostess = table->node()->Get("Hostess");
        if (!hostess->activeInHierarchy()) return;
        const Vector2 half = hostess->GetComponent<SpriteRenderer>()->size.value_or(Vector2{}) / 2;
        std::optional<Rect> figure;
        for (const Vector2 corner : {-half, half, Vector2{-half.x, half.y}, Vector2{half.x, -half.y}}) {
            const Vector2 seen =
                table->mainCamera->WorldToScreenPoint(hostess->TransformPoint({corner.x, corner.y, 0})).xy();
            figure = figure ? figure->Including(seen) : Rect{seen, seen};
        }
        Seen beside{{"the hostess", *figure},
                    {"the bet limits", OnScreen(FindShown("WINDOW_BaccaratGameInfo/.../BetLimit"))}};
        const Handle<Node> board = FindShown("WINDOW_BaccaratUI/.../Table_Main");
        for (const std::string_view road : {"MarkerRoad/Table", "BigRoad/Table"}) {
            const Handle<Node> cells = board->Get(road);
            const Rect window = OnScreen(cells);
            for (const Handle<Node>& cell : cells->children()) {
                const Rect mark = window.Intersection(OnScreen(cell->Find("WinType")));
                if (!mark.isEmpty()) beside.emplace_back(Format("the board's mark {0}", cell->name), mark);
            }
        }
        for (const Handle<Node>& count : board->Get("Count")->children())
            beside.emplace_back(Format("the board's count {0}", count->name), OnScreen(count->Get("Icon")));
        const Rect tip = OnScreen(FindShown("WINDOW_ToolTip/Bg/Next/Label/Tip"));
        for (const auto& [name, box] : beside)
            EXPECT_TRUE(tip.Intersection(box).isEmpty())
                << EnumName(step) << ": the text " << tip.min.x << ".." << tip.max.x << " x " << tip.min.y
                << ".." << tip.max.y << " lies over " << name << " " << box.min.x << ".." << box.max.x
                << " x " << box.min.y << ".." << box.max.y;
    }
    // An outline the step draws round a part of the table goes round its text or passes it by, and never
    // runs across it.
    static void ExpectNoOutlineAcrossTheText(BaccaratStep step) {
        const Rect tip = OnScreen(FindShown("WINDOW_ToolTip/Bg/Next/Label/Tip"));
        for (const std::string_view outline : {"Table_1", "Table_2"}) {
            const Rect drawn = OnScreen(FindShown(Format("WINDOW_ToolTip/.../TableGroup/{0}", outline)));
            if (drawn.isEmpty() || tip.isEmpty()) continue;
            EXPECT_TRUE(tip.Intersection(drawn).isEmpty() ||
                        (drawn.Contains(tip.min) && drawn.Contains(tip.max)))
                << EnumName(step) << ": the outline " << outline << " runs across the text, which spans "
                << tip.min.x << ".." << tip.max.x << " x " << tip.min.y << ".." << tip.max.y << ", it "
                << drawn.min.x << ".." << drawn.max.x << " x " << drawn.min.y << ".." << drawn.max.y;
        }
    }
    // The player bends the card open by dragging upward.
    void Squeeze(int table, std::string_view shot = {}) {
        WaitForState(table, GameState::CardSqueeze, 30);
        Wait(1.5);
        if (!shot.empty()) Shot(std::string(shot));
        ExpectTheCardHintClear(table);
        Touch({760, 200}, {760, 640}, 0.6);
    }

    // The squeezed card's corner marks, rank over suit, in pixels of its picture (120 by 168, top left
    // first).
    static constexpr std::array<Rect, 2> kCardCorners{Rect{{6, 8}, {38, 64}}, Rect{{82, 104}, {114, 160}}};
    // While the player bends the card, the hint leaves its corners in sight, and the totals over the table.
    static void ExpectTheCardHintClear(int number) {
        const Handle<BaccaratGameController> table = Table(number);
        const Handle<Node> face = table->squeezeObjGroup->Get("CardB")->FindDescendant("Face");
        Seen shown;
        for (const Rect& pixels : kCardCorners) {
            std::optional<Rect> box;
            for (const Vector2 pixel : {pixels.min, pixels.max, Vector2{pixels.min.x, pixels.max.y},
                                        Vector2{pixels.max.x, pixels.min.y}}) {
                const Vector3 local{(pixel.x / 120 - 0.5f) * 0.16f, (0.5f - pixel.y / 168) * 0.224f, 0};
                const Vector2 seen = table->cardCamera->WorldToScreenPoint(face->TransformPoint(local)).xy();
                box = box ? box->Including(seen) : Rect{seen, seen};
            }
            shown.emplace_back(Format("the card's corner at {0}", pixels.min.x), *box);
        }
        for (const std::string_view part : {"PlayerCardScore/BgCount", "PlayerCardScore/BgCount/Side",
                                            "BankerCardScore/BgCount", "BankerCardScore/BgCount/Side"})
            shown.emplace_back(part, OnScreen(FindShown(Format("WINDOW_BaccaratGameInfo/{0}", part))));
        ExpectTheHintClearOf(Now(), shown);
    }

    void StartTutorial(uint8_t stage) {
        LoginAs(Veteran().With<standin::Tutorials>([stage](auto& stages) { stages.baccarat = stage; }));
        PickBaccaratChannel();
        if (stage == 0) AnswerMascot();
        WaitForTheBaccaratLobby();
    }
    void WaitForTheBaccaratLobby() {
        WaitFor(
            "the baccarat lobby",
            [] { return Scenes::active() == "GameLobbyScene" && !MainScene::instance()->IsLoading(); },
            kLoadingLimit);
    }

    // Where a widget is drawn, in the world; empty when it does not show.
    static Rect Drawn(std::string_view path) {
        const Handle<Node> node = FindShown(path);
        const auto widget = node ? node->GetComponent<UxWidget>() : nullptr;
        return widget ? UxMath::Enclose(widget->localRect(), node->localToWorld()) : Rect{};
    }
    // The copy of a board that the step lights over the mask stands where the board is drawn, as large,
    // whole within the screen.
    static void ExpectTheCopyOver(Rect board) {
        const std::string path = Format("{0}/Bg", kBaccaratTutorialCopy);
        const Rect copy = Drawn(path);
        EXPECT_NEAR(copy.width(), board.width(), 0.001f);
        EXPECT_NEAR(copy.height(), board.height(), 0.001f);
        EXPECT_NEAR(copy.min.x, board.min.x, 0.001f);
        EXPECT_NEAR(copy.min.y, board.min.y, 0.001f);
        const Handle<Camera> camera = GUIController::instance()->camera;
        for (const Vector3& corner : FindShown(path)->GetComponent<UxWidget>()->worldCorners()) {
            const Vector3 at = camera->WorldToViewportPoint(corner);
            EXPECT_TRUE(at.x >= -0.001f && at.x <= 1.001f && at.y >= -0.001f && at.y <= 1.001f)
                << at.x << " " << at.y;
        }
    }
    // Every amount won that rises now stands nearer the stack of the area that won it than any other area's:
    // a bonus paid on the Banker is not read as a Banker pair's. Says how many show.
    static size_t CheckWinAmountsOverTheirStack(const Handle<BaccaratGameController>& table, uint8_t area) {
        const Handle<Camera> ui = GUIController::instance()->camera;
        const Handle<WINDOWBase> stage = GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::dummy);
        if (!stage || !table->mainCamera) return 0;
        const auto onScreen = [&](int spot) {
            Vector3 viewport =
                table->mainCamera->WorldToViewportPoint(table->betChipPoints.at(spot).at(0)->position());
            viewport.z = 1;
            return ui->ViewportToWorldPoint(viewport).xy();
        };
        size_t shown = 0;
        for (const Handle<Node>& copy : stage->node()->children()) {
            if (!copy->activeInHierarchy() || !copy->name.starts_with("WinAmount")) continue;
            const Handle<UxLabel> label = copy->GetComponentInChildren<UxLabel>();
            if (!label) continue;
            ++shown;
            const Vector2 at = UxMath::Enclose(label->localRect(), label->node()->localToWorld()).center();
            const float own = (onScreen(area) - at).length();
            for (int other = BaccaratGameController::Player; other <= BaccaratGameController::BankerPair;
                 ++other) {
                if (other == area) continue;
                EXPECT_LT(own, (onScreen(other) - at).length())
                    << label->text() << " stands nearer area " << other << " than " << int{area};
            }
        }
        return shown;
    }
    // Where a widget shows, in screen pixels; empty when it does not.
    static Rect OnScreen(const Handle<Node>& node) {
        const auto widget = node && node->activeInHierarchy() ? node->GetComponent<UxWidget>() : nullptr;
        if (!widget) return {};
        const Handle<Camera> camera = GUIController::instance()->camera;
        std::optional<Rect> box;
        for (const Vector3& corner : widget->worldCorners()) {
            const Vector2 seen = camera->WorldToScreenPoint(corner).xy();
            box = box ? box->Including(seen) : Rect{seen, seen};
        }
        return box.value_or(Rect{});
    }
    // Where a label's letters are drawn, in screen pixels; empty when it does not show.
    static Rect LettersOnScreen(std::string_view path) { return LettersOnScreen(FindShown(path)); }
    static Rect LettersOnScreen(const Handle<Node>& node) {
        const auto label = node ? node->GetComponent<UxLabel>() : nullptr;
        const Rect box = OnScreen(node);
        if (!label || box.isEmpty()) return {};
        const Vector2 scale{box.width() / label->size().x, box.height() / label->size().y};
        const Vector2 half{label->printedSize().x * scale.x / 2, label->printedSize().y * scale.y / 2};
        return {box.center() - half, box.center() + half};
    }
    static Rect LettersOrDrawn(std::string_view path) {
        const Handle<Node> node = FindShown(path);
        return node && node->GetComponent<UxLabel>() ? LettersOnScreen(path) : OnScreen(node);
    }
    using Seen = std::vector<std::pair<std::string, Rect>>;
    // The names printed on the felt's bets.
    static void AddTheBetsNames(Seen& table);
    // The enlarged board: where each road's marks are drawn, the forecast, the title with the counts and
    // the countdown.
    static Rect ZoomedRoadsMarks(std::string_view road);
    static Seen TheZoomedBoard();
    // A page's text on the enlarged board leaves it all in sight and stands by what it speaks of.
    static void ExpectTheBigBoardsTextClear(BaccaratStep step);
    // An outline the step draws over the enlarged board goes round what it points out, wherever the board
    // lays that out.
    static void ExpectTheBigBoardsOutlinesRoundWhatTheyMark(BaccaratStep step);
    static void ExpectTheRoadsNotesClear();
    static Seen Shown(std::initializer_list<std::string> paths) {
        Seen shown;
        for (const std::string& path : paths) shown.emplace_back(path, OnScreen(FindShown(path)));
        return shown;
    }
    // The step's text, whole on the screen, leaves in sight what the player is shown at that step.
    static void ExpectTheHintClearOf(BaccaratStep step, const Seen& shown) {
        Rect tip = OnScreen(FindShown("WINDOW_ToolTip/Bg/Touch/Label/Tip"));
        if (tip.isEmpty()) tip = OnScreen(FindShown("WINDOW_ToolTip/Bg/Next/Label/Tip"));
        ASSERT_FALSE(tip.isEmpty()) << EnumName(step);
        EXPECT_TRUE(Rect({0, 0}, Screen::kSize).Contains(tip.min) &&
                    Rect({0, 0}, Screen::kSize).Contains(tip.max))
            << EnumName(step) << " runs off the screen";
        for (const auto& [what, box] : shown) {
            EXPECT_FALSE(box.isEmpty()) << EnumName(step) << ": " << what << " shows";
            EXPECT_TRUE(tip.Intersection(box).isEmpty())
                << EnumName(step) << " covers " << what << ": the text spans " << tip.min.x << ".."
                << tip.max.x << " x " << tip.min.y << ".." << tip.max.y << ", it " << box.min.x << ".."
                << box.max.x << " x " << box.min.y << ".." << box.max.y;
        }
    }
    static std::string Text(std::string_view path) {
        const Handle<Node> node = FindShown(path);
        return node ? node->GetComponent<UxLabel>()->text() : "";
    }

    // A slot tournament about to start is announced on the bar; during the lesson it only joins the queue.
    void ExpectATournamentAnnouncementToWait() {
        DB::Packet().slotTournamentInfo.set_value(New<SLOT_TOURNAMENT_INFO>(
            SLOT_TOURNAMENT_INFO{.m_tStartTime = UTCTimer::instance().tournamentServerTime() + 60}));
        Wait(1.5);
        EXPECT_TRUE(std::ranges::count(*DB::Game().topbarPopMessage.list(), 40001)) << "it was announced";
        EXPECT_FALSE(IsShown("WINDOW_UI/PopOpen/TopCenterAnchor"));
    }

    // After the lesson, the scene of the first real room entered, loaded.
    void WaitForTheFirstRealRoom() {
        WaitFor(
            "a real room",
            [this] {
                return Scenes::active() == "BaccaratScene" && !MainScene::instance()->IsLoading() &&
                       Manager() && servers.Count<CLGSEnterRoombyRoomNoReq>() == 1;
            },
            kLoadingLimit);
    }

    // The first game's steps as the lesson leads them, up to the tap that lays its Banker bet.
    void BetOnTheBankerInTheFirstGame() {
        WaitForStep(BaccaratStep::Step1_Nalia_countMsg);
        AnswerMascot();
        Continue(BaccaratStep::Step1_Spot_Msg);
        Continue(BaccaratStep::Step1_Betting_Msg);
        WaitForStep(BaccaratStep::Step1_Betting_Banker);
        Tap(kBaccaratTutorialCopy);
    }

    // From the second game's betting turn through the boards and roads, to its Banker bet.
    void PlayTheBoards() {
        Continue(BaccaratStep::Step2_BarMsg);
        WaitForStep(BaccaratStep::Step2_Table2Tap);
        Tap(Format("{0}/Bg", kBaccaratTutorialCopy));
        WaitForStep(BaccaratStep::Step2_Nalia_TableMsg);
        AnswerMascot();
        Continue(BaccaratStep::Step2_BoardPatternMsg);
        WaitForStep(BaccaratStep::Step2_BigBoardMsg, 10);
        for (const BaccaratStep step :
             {BaccaratStep::Step2_BigBoardMsg, BaccaratStep::Step2_BigBoardPlayerWinMsg,
              BaccaratStep::Step2_BigBoardBankerWinMsg, BaccaratStep::Step2_BigBoardPatternMsg,
              BaccaratStep::Step2_BigBoardBankerBettingMsg})
            Continue(step);
    }

    // From the room list to the tutorial's room; says the letter of the room tapped.
    std::string PickTheRoom() {
        Continue(BaccaratStep::SectionSelectMsg, "baccarat_tutorial_rooms");
        WaitForStep(BaccaratStep::SectionScroll);
        Wait(0.5);
        Shot("baccarat_tutorial_swipe");
        {
            // Under the finger that shows the swipe, clear of the rooms' titles, letters and players.
            Seen rooms;
            for (const Handle<Node>& room : FindShown("WINDOW_Baccarat/.../Sections")->children()) {
                if (!room->activeInHierarchy()) continue;
                for (const std::string_view part :
                     {"LabelBg/Label", "Player", "Table_A1/Label", "Table_A2/Label", "Table_A3/Label"}) {
                    const Handle<Node> node = room->Get(part);
                    const Rect letters =
                        node->GetComponent<UxLabel>() ? LettersOnScreen(node) : OnScreen(node);
                    if (Rect({0, 0}, Screen::kSize).Intersection(letters).isEmpty()) continue;
                    rooms.emplace_back(Format("{0}/{1}", room->name, part), letters);
                }
            }
            EXPECT_GE(rooms.size(), 10u);
            // The text shows over the mask's copy that takes the swipe, not dimmed by it.
            EXPECT_LT(FindShown(kBaccaratTutorialCopy)->GetComponent<UxWidget>()->drawOrder(),
                      FindShown("WINDOW_ToolTip/Bg/Touch/Label/Tip")->GetComponent<UxWidget>()->drawOrder());
            ExpectTheHintClearOf(BaccaratStep::SectionScroll, rooms);
        }
        Drag(kBaccaratTutorialCopy, {-420, 0}, 0.6);
        WaitForStep(BaccaratStep::SectionTap);
        Shot("baccarat_tutorial_tap_room");
        {
            Seen row;
            for (const std::string_view part :
                 {"Table_A1/Label", "Table_A2/Label", "Table_A3/Label", "LabelBg/Label", "Player"})
                row.emplace_back(part, OnScreen(FindShown(Format("{0}/{1}", kBaccaratTutorialCopy, part))));
            ExpectTheHintClearOf(BaccaratStep::SectionTap, row);
            // The room holds its ring and its text within it: both show over it.
            const auto ring =
                FindShown("WINDOW_ToolTip/.../1_Circle/CircleGroup/Circle")->GetComponent<ParticleSystem>();
            const DrawOrder glow{ring->sortingLayer, ring->sortingOrder};
            const DrawOrder text =
                FindShown("WINDOW_ToolTip/Bg/Touch/Label/Tip")->GetComponent<UxWidget>()->drawOrder();
            for (const Handle<UxWidget>& part :
                 FindShown(kBaccaratTutorialCopy)->GetComponentsInChildren<UxWidget>()) {
                EXPECT_LT(part->drawOrder(), glow) << part->node()->name;
                EXPECT_LT(part->drawOrder(), text) << part->node()->name;
            }
        }
        const std::string letter = Text(Format("{0}/LabelBg/Label", kBaccaratTutorialCopy));
        Tap(kBaccaratTutorialCopy);
        WaitFor(
            "the tutorial's room",
            [] {
                return Scenes::active() == "BaccaratScene" && !MainScene::instance()->IsLoading() &&
                       Manager();
            },
            kLoadingLimit);
        return letter;
    }
};

void BaccaratTutorialTour::AddTheBetsNames(Seen& table) {
    const Handle<BaccaratGameController> controller = Table(1);
    const Handle<Camera> camera = controller->mainCamera;
    for (const Handle<Node>& area :
         {controller->winEffectPlayer, controller->winEffectBanker, controller->winEffectTie,
          controller->winEffectPPair, controller->winEffectBPair}) {
        const Vector2 half = area->GetComponent<SpriteRenderer>()->size.value_or(Vector2{}) / 2;
        std::optional<Rect> box;
        for (const Vector2 corner : {Vector2{-half.x, -half.y}, Vector2{half.x, half.y},
                                     Vector2{-half.x, half.y}, Vector2{half.x, -half.y}}) {
            const Vector2 seen =
                camera->WorldToScreenPoint(area->TransformPoint({corner.x, corner.y, 0})).xy();
            box = box ? box->Including(seen) : Rect{seen, seen};
        }
        table.emplace_back(Format("the bet {0}", area->name), *box);
    }
}

Rect BaccaratTutorialTour::ZoomedRoadsMarks(std::string_view road) {
    const Handle<Node> table = FindShown(Format("WINDOW_BaccaratUI/.../Zoom/Content/{0}/Table", road));
    const Rect frame = OnScreen(FindShown(Format("WINDOW_BaccaratUI/.../Zoom/Content/{0}", road)));
    std::optional<Rect> marks;
    for (const Handle<Node>& cell : table ? table->children() : std::vector<Handle<Node>>{}) {
        const Handle<Node> mark = cell->activeInHierarchy() ? cell->Get("WinType") : nullptr;
        const Rect seen = frame.Intersection(OnScreen(mark));
        if (!seen.isEmpty()) marks = marks ? marks->Including(seen.min).Including(seen.max) : seen;
    }
    return marks.value_or(Rect{});
}

BaccaratTutorialTour::Seen BaccaratTutorialTour::TheZoomedBoard() {
    Seen board;
    for (const std::string_view road :
         {"MarkerRoadBg", "BigRoad", "BigEyeRoad", "SmallRoad", "CockroachRoad"})
        board.emplace_back(Format("the marks of {0}", road), ZoomedRoadsMarks(road));
    for (const std::string_view part : {"BgForecast", "BgNumber"})
        board.emplace_back(part, OnScreen(FindShown(Format("WINDOW_BaccaratUI/.../Zoom/{0}", part))));
    // The countdown shows once the board has its table's time.
    if (const Rect time = OnScreen(FindShown("WINDOW_BaccaratUI/.../Zoom/Time/GraphBg")); !time.isEmpty())
        board.emplace_back("the countdown", time);
    return board;
}

void BaccaratTutorialTour::ExpectTheBigBoardsTextClear(BaccaratStep step) {
    Seen board = TheZoomedBoard();
    if (step == BaccaratStep::Step2_BigBoardMsg)
        for (const int note : {2, 3, 4})
            board.emplace_back(Format("the note {0}", note),
                               OnScreen(FindShown(Format("WINDOW_ToolTip/.../{0}_Circle/Label/Tip", note))));
    ExpectTheHintClearOf(step, board);
    ExpectTheBigBoardsOutlinesRoundWhatTheyMark(step);
    // The text on the roads stands by them, right above the first of the three.
    if (step != BaccaratStep::Step2_BigBoardMsg) return;
    const Rect near = OnScreen(FindShown("WINDOW_BaccaratUI/.../Zoom/Content/BigEyeRoad"));
    const Rect tip = OnScreen(FindShown("WINDOW_ToolTip/Bg/Next/Label/Tip"));
    EXPECT_LT(std::max(near.min.x, tip.min.x), std::min(near.max.x, tip.max.x)) << EnumName(step);
    EXPECT_LT(std::min(std::abs(near.min.y - tip.max.y), std::abs(tip.min.y - near.max.y)), 40)
        << EnumName(step) << " stands far from what it speaks of";
}

void BaccaratTutorialTour::ExpectTheBigBoardsOutlinesRoundWhatTheyMark(BaccaratStep step) {
    constexpr std::string_view kZoom = "WINDOW_BaccaratUI/.../Zoom";
    // An outline's glowing line runs this far inside its box.
    constexpr Vector2 kLineInset{12, 12};
    const std::array<std::pair<std::string_view, std::vector<std::string_view>>, 4> kMarked{{
        {"Forecast_1",
         {"BgForecast/IcoBanker", "BgForecast/IcoBanker/Cockroach", "BgForecast/IcoPlayer",
          "BgForecast/IcoPlayer/Cockroach"}},
        {"Forecast_2", {"BgForecast/IcoBanker", "BgForecast/IcoBanker/Cockroach"}},
        {"Forecast_3", {"BgForecast/IcoPlayer", "BgForecast/IcoPlayer/Cockroach"}},
        {"Table", {"Content/BigEyeRoad", "Content/SmallRoad", "Content/CockroachRoad"}},
    }};
    int outlines = 0;
    for (const auto& [outline, marked] : kMarked) {
        const Rect box = OnScreen(FindShown(Format("WINDOW_ToolTip/.../ZoomGroup/{0}", outline)));
        if (box.isEmpty()) continue;
        ++outlines;
        const Rect line{box.min + kLineInset, box.max - kLineInset};
        for (const std::string_view what : marked) {
            const Rect seen = OnScreen(FindShown(Format("{0}/{1}", kZoom, what)));
            EXPECT_TRUE(!seen.isEmpty() && line.Contains(seen.min) && line.Contains(seen.max))
                << EnumName(step) << ": the outline " << outline << " " << line.min.x << ".." << line.max.x
                << " x " << line.min.y << ".." << line.max.y << " runs across " << what << " " << seen.min.x
                << ".." << seen.max.x << " x " << seen.min.y << ".." << seen.max.y;
        }
    }
    using enum BaccaratStep;
    if (step == Step2_BigBoardMsg || step == Step2_BigBoardPlayerWinMsg || step == Step2_BigBoardBankerWinMsg)
        EXPECT_GT(outlines, 0) << EnumName(step) << " outlines nothing";
}

void BaccaratTutorialTour::ExpectTheRoadsNotesClear() {
    const Seen board = TheZoomedBoard();
    for (const auto& [index, road] :
         {std::pair{2, "BigEyeRoad"}, std::pair{3, "SmallRoad"}, std::pair{4, "CockroachRoad"}}) {
        const Rect note = OnScreen(FindShown(Format("WINDOW_ToolTip/.../{0}_Circle/Label/Tip", index)));
        ASSERT_FALSE(note.isEmpty()) << road;
        EXPECT_TRUE(Rect({0, 0}, Screen::kSize).Contains(note.min) &&
                    Rect({0, 0}, Screen::kSize).Contains(note.max))
            << "the note of " << road << " runs off the screen";
        // On its own road.
        const Rect frame = OnScreen(FindShown(Format("WINDOW_BaccaratUI/.../Zoom/Content/{0}", road)));
        EXPECT_TRUE(frame.Contains(note.center())) << "the note of " << road << " stands off its road";
        for (const auto& [what, box] : board)
            EXPECT_TRUE(note.Intersection(box).isEmpty())
                << "the note of " << road << " covers " << what << ": the note spans " << note.min.x << ".."
                << note.max.x << " x " << note.min.y << ".." << note.max.y << ", it " << box.min.x << ".."
                << box.max.x << " x " << box.min.y << ".." << box.max.y;
    }
}

TEST_F(BaccaratTutorialTour, ANewPlayerIsLedThroughTwoGamesAndEndsInTheLobby) {
    StartTutorial(0);
    // Every room of the list shows the tutorial's three boards.
    const auto rooms = DB::Packet().baccaratRoomList.value()->m_RoomList;
    ASSERT_EQ(rooms.size(), 3u);
    for (const auto& room : rooms) {
        ASSERT_EQ(room.m_ScoreBoardList.size(), 3u);
        EXPECT_EQ(room.m_ScoreBoardList[0].m_ScoreInfo.size(), 29u);
        EXPECT_EQ(room.m_ScoreBoardList[2].m_ScoreInfo.size(), 25u);
    }
    EXPECT_EQ(servers.Count<GetBaccaratRoomListReq>(), 0) << "the tutorial's list is made here";
    const BigInteger before = servers.Balance();
    const std::string room = PickTheRoom();
    EXPECT_FALSE(room.empty());
    WaitFor("the first stage", [this] { return StoredStage() == 1; });
    EXPECT_EQ(ServerStage(), 1);
    EXPECT_EQ(servers.Balance(), before) << "the lesson pays at its end";
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(FindShown("WINDOW_BaccaratUI/.../InfoPlayer/PlayerLabel")->GetComponent<UxLabel>()->text(),
              "0");
    // The room tapped is the room the player sits in.
    EXPECT_EQ(Text("WINDOW_BaccaratUI/.../Table_Main/Label_Table"), room + "1");

    // The first game: a Banker bet, counted down, squeezed and won without a third card.
    WaitForStep(BaccaratStep::Step1_Nalia_countMsg);
    AnswerMascot();
    WaitForStep(BaccaratStep::Step1_Spot_Msg);
    ExpectATournamentAnnouncementToWait();
    Continue(BaccaratStep::Step1_Spot_Msg, "baccarat_tutorial_spot");
    Continue(BaccaratStep::Step1_Betting_Msg, "baccarat_tutorial_betting");
    WaitForStep(BaccaratStep::Step1_Betting_Banker);
    Shot("baccarat_tutorial_banker");
    // The ring on the Banker's spot says it all: no box stands beside it, empty or not.
    EXPECT_FALSE(IsShown("WINDOW_ToolTip/Bg/Touch"));
    Tap(kBaccaratTutorialCopy);
    WaitForStep(BaccaratStep::Step1_Betting_CountDown, 5);
    EXPECT_FALSE(Table(1)->GetBettingSum(BaccaratGameController::Banker, 0).isZero());
    EXPECT_EQ(ShownBalance(), servers.Balance()) << "the lesson's bet is not taken";
    std::vector<std::string> counted;
    WaitFor(
        "the count-down",
        [&] {
            const Handle<Node> shown = FindShown("WINDOW_BaccaratGameInfo/.../Count/Label");
            const std::string text = shown ? shown->GetComponent<UxLabel>()->text() : "";
            if (!text.empty() && (counted.empty() || counted.back() != text)) counted.push_back(text);
            return Now() != BaccaratStep::Step1_Betting_CountDown;
        },
        20);
    EXPECT_EQ(counted, (std::vector<std::string>{"3", "2", "1"}));
    WaitForStep(BaccaratStep::Step1_CardScroll, 20);
    Squeeze(1, "baccarat_tutorial_squeeze");
    WaitForStep(BaccaratStep::Step1_CardScroll_End, 20);
    // The Banker's payment and, 1.3 s later, its bonus, both over the Banker's stack.
    size_t amounts = 0;
    WaitFor(
        "the first game's payout",
        [&] {
            amounts =
                std::max(amounts, CheckWinAmountsOverTheirStack(Table(1), BaccaratGameController::Banker));
            return Now() == BaccaratStep::Step1_Nalia_ScoreBoardMsg;
        },
        60);
    EXPECT_EQ(amounts, 2u);
    EXPECT_EQ(ShownBalance(), before) << "nor is its win paid";
    // Her next page says what comes: the boards, and a bet that only the Banker takes.
    WaitUntilShown("WINDOW_Nalia2/.../BtnBlue", 20);
    Wait(0.5);
    Tap("WINDOW_Nalia2/.../BtnBlue");
    Wait(0.8);
    Shot("baccarat_tutorial_next_step");
    EXPECT_THAT(TextOf("WINDOW_Nalia2/.../Alpha/Label"),
                testing::AllOf(testing::HasSubstr("boards"), testing::HasSubstr("Banker")));
    AnswerMascot();
    EXPECT_EQ(StoredStage(), 2);

    // The boards: the centre table, its board, the zoomed board with the demonstration marks taken back.
    WaitForStep(BaccaratStep::Step2_BarMsg);
    WaitUntilShown(kBaccaratTutorialNext);
    ExpectDimmedBy("WINDOW_ToolTip/Black",
                   {"WINDOW_Chat/.../Open/Face", "WINDOW_BaccaratUI/.../BACCARAT_BATTING/Slot_0/Emo_hi",
                    "WINDOW_BaccaratUI/Bg/MyInfoPlayer", "WINDOW_BaccaratUI/Bg/Btn_Rebet"});
    // The bar that the text speaks of is the one outlined, not the strip round it.
    const Rect bar = Drawn("WINDOW_BaccaratUI/.../Table_2/Situation/TimeBg");
    const Rect barOutline = Drawn("WINDOW_ToolTip/.../TableGroup/Table_2");
    EXPECT_TRUE(barOutline.Contains(bar.min) && barOutline.Contains(bar.max));
    const Rect strip = Drawn("WINDOW_BaccaratUI/.../Table_2/Bg");
    EXPECT_LT(barOutline.width(), strip.width() / 2);
    Wait(0.5);
    {
        // Clear of the limits, the total bet and the table's banner above it.
        Seen table = Shown({"WINDOW_BaccaratGameInfo/BetLimit_P/BetLimit", "WINDOW_BaccaratGameInfo/DrawRule",
                            "WINDOW_ToolTip/.../TableGroup/Table_2"});
        for (const std::string_view label : {"Total/Label_Totalbet", "Total/BgValue/Label"})
            table.emplace_back(label, LettersOnScreen(Format("WINDOW_BaccaratGameInfo/{0}", label)));
        table.emplace_back("the banner",
                           LettersOnScreen("WINDOW_BaccaratGameInfo/PlayMessage/Place Your Bet"));
        for (const std::string_view strip : {"Main", "2", "3"})
            table.emplace_back(Format("strip {0}", strip),
                               OnScreen(FindShown(Format("WINDOW_BaccaratUI/.../Table_{0}/Bg", strip))));
        table.emplace_back("invite", OnScreen(FindShown("WINDOW_BaccaratGameInfo/Invite/BtnInvite")));
        ExpectTheHintClearOf(BaccaratStep::Step2_BarMsg, table);
    }
    Continue(BaccaratStep::Step2_BarMsg, "baccarat_tutorial_bar");
    WaitForStep(BaccaratStep::Step2_Table2Tap);
    ExpectTheCopyOver(strip);
    Wait(0.5);
    Shot("baccarat_tutorial_strip_tap");
    {
        // The copy shows its roads over its background.
        const auto background = FindShown(Format("{0}/Bg", kBaccaratTutorialCopy))->GetComponent<UxWidget>();
        const auto roads = FindShown(Format("{0}/BigRoad/Table", kBaccaratTutorialCopy))
                               ->GetComponentsInChildren<UxWidget>();
        ASSERT_FALSE(roads.empty());
        EXPECT_LT(background->drawOrder(), roads.front()->drawOrder());
    }
    {
        // Beside the strip it points at, clear of the other strips' titles and lines and of the bets' names.
        Seen table;
        for (const auto& [strip, bar] :
             {std::pair{"Main", "TimePanel/TimeBg"}, std::pair{"3", "Situation/TimeBg"}})
            for (const std::string_view part : {"Label_Table", "Label_Situation", bar})
                table.emplace_back(
                    Format("strip {0} {1}", strip, part),
                    LettersOrDrawn(Format("WINDOW_BaccaratUI/.../Table_{0}/{1}", strip, part)));
        table.emplace_back("the strip", OnScreen(FindShown(Format("{0}/Bg", kBaccaratTutorialCopy))));
        AddTheBetsNames(table);
        ExpectTheHintClearOf(BaccaratStep::Step2_Table2Tap, table);
    }
    Tap(Format("{0}/Bg", kBaccaratTutorialCopy));
    WaitForStep(BaccaratStep::Step2_Nalia_TableMsg);
    EXPECT_EQ(Manager()->baccaratUI->mainTableNumber(), 2);
    AnswerMascot();
    const size_t hands = Manager()->baccaratUI->boards()->tableHistory(2).size();
    const auto counts = [] {
        const auto boards = Manager()->baccaratUI->boards();
        return std::array{boards->bankerCount, boards->playerCount, boards->tieCount};
    };
    const auto countsBefore = counts();
    WaitForStep(BaccaratStep::Step2_BoardPatternMsg);
    WaitUntilShown(kBaccaratTutorialNext);
    // The text speaks of the board in focus, which the outline goes round.
    const Rect board = Drawn("WINDOW_BaccaratUI/.../Table_Main/Bg");
    const Rect boardOutline = Drawn("WINDOW_ToolTip/.../TableGroup/Table_1");
    EXPECT_GE(boardOutline.width(), board.width());
    EXPECT_GE(boardOutline.height(), board.height());
    EXPECT_TRUE(board.Contains((boardOutline.min + boardOutline.max) * 0.5f));
    Continue(BaccaratStep::Step2_BoardPatternMsg, "baccarat_tutorial_pattern");
    WaitForStep(BaccaratStep::Step2_Table2BoardTap);
    Wait(0.5);
    Shot("baccarat_tutorial_board_tap");
    ExpectTheCopyOver(board);
    {
        // The ring goes round the board as round the strip, without washing the marks inside it out to white.
        const Handle<Node> ring = FindShown("WINDOW_ToolTip/.../1_Circle");
        const Rect copy = OnScreen(FindShown(Format("{0}/Bg", kBaccaratTutorialCopy)));
        const Image withTheRing = TakePicture();
        ring->SetActive(false);
        const Image withoutIt = TakePicture();
        ring->SetActive(true);
        int marks = 0, washedOut = 0;
        for (int y = static_cast<int>(copy.min.y); y < static_cast<int>(copy.max.y); ++y) {
            for (int x = static_cast<int>(copy.min.x); x < static_cast<int>(copy.max.x); ++x) {
                const int row = static_cast<int>(Screen::kSize.y) - 1 - y;
                const Color mark = withoutIt.GetPixel(x, row);
                if (std::abs(mark.r - mark.b) < 0.3f) continue;
                ++marks;
                const Color seen = withTheRing.GetPixel(x, row);
                if (std::min({seen.r, seen.g, seen.b}) > 0.85f) ++washedOut;
            }
        }
        EXPECT_GT(marks, 1000);
        EXPECT_LT(washedOut, marks / 100) << "of the board's marks washed out by the ring";
    }
    {
        // Beside the board, clear of its counts and of the other strips and the bets' names.
        Seen table;
        table.emplace_back("the board", OnScreen(FindShown(Format("{0}/Bg", kBaccaratTutorialCopy))));
        for (const std::string_view strip : {"1", "3"})
            table.emplace_back(Format("strip {0}", strip),
                               OnScreen(FindShown(Format("WINDOW_BaccaratUI/.../Table_{0}/Bg", strip))));
        AddTheBetsNames(table);
        ExpectTheHintClearOf(BaccaratStep::Step2_Table2BoardTap, table);
    }
    // Left alone, the step taps for the player.
    WaitForStep(BaccaratStep::Step2_BigBoardMsg, 10);
    EXPECT_TRUE(Manager()->baccaratUI->bTableZoomIn());
    WaitUntilShown(kBaccaratTutorialNext);
    ExpectTheRoadsNotesClear();
    ExpectTheBigBoardsTextClear(BaccaratStep::Step2_BigBoardMsg);
    Continue(BaccaratStep::Step2_BigBoardMsg, "baccarat_tutorial_roads");
    // Each page of the enlarged board leaves its roads' marks, its counts and its title in sight.
    for (const auto& [step, shot] :
         {std::pair{BaccaratStep::Step2_BigBoardPlayerWinMsg, "baccarat_tutorial_player_mark"},
          std::pair{BaccaratStep::Step2_BigBoardBankerWinMsg, "baccarat_tutorial_banker_mark"},
          std::pair{BaccaratStep::Step2_BigBoardPatternMsg, "baccarat_tutorial_streaks"}}) {
        WaitForStep(step);
        WaitUntilShown(kBaccaratTutorialNext);
        Wait(0.5);
        ExpectTheBigBoardsTextClear(step);
        Continue(step, shot);
    }
    EXPECT_EQ(Manager()->baccaratUI->boards()->tableHistory(2).size(), hands) << "both marks were taken back";
    EXPECT_EQ(Manager()->baccaratUI->boards()->GetMainHistory().size(), hands);
    EXPECT_EQ(counts(), countsBefore) << "the counters forget the marks too";
    WaitForStep(BaccaratStep::Step2_BigBoardBankerBettingMsg);
    WaitUntilShown(kBaccaratTutorialNext);
    Wait(0.5);
    ExpectTheBigBoardsTextClear(BaccaratStep::Step2_BigBoardBankerBettingMsg);
    Continue(BaccaratStep::Step2_BigBoardBankerBettingMsg, "baccarat_tutorial_banker_run");

    // The second game: two third cards, the second squeezed as well.
    WaitForStep(BaccaratStep::Step2_BettingBanker);
    WaitUntilShown(kBaccaratTutorialCopy);
    Wait(0.5);
    Tap(kBaccaratTutorialCopy);
    WaitForStep(BaccaratStep::Step2_CardScroll, 30);
    Squeeze(2);
    WaitForStep(BaccaratStep::Step2_CardScroll_Addcard, 60);
    WaitForStep(BaccaratStep::Step2_CardScroll2, 30);
    Squeeze(2);
    WaitForStep(BaccaratStep::Step2_Nalia_Result1, 60);
    WaitFor("the last stage", [this] { return StoredStage() == 3; });
    EXPECT_EQ(ServerStage(), 3);
    EXPECT_EQ(ShownBalance(), before);
    EXPECT_EQ(servers.Balance(), before + 100'000) << "the last stage pays the lesson's reward";
    // Well done, then the reward, which Collect shows at once.
    AnswerMascot(8);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(std::ranges::count(servers.player().Ledger(),
                                 standin::LedgerEntry{standin::Currency::Chips, 100'000, "tutorial"}),
              1);
    // Through the lobby, the channel picked at the start leads on to the first room of the real list.
    WaitForTheFirstRealRoom();
    EXPECT_FALSE(DB::Game().isTutorialEnter.value());
    EXPECT_FALSE(DB::Game().isBaccaratTutorialEndAutoEnterTable.value());
    EXPECT_EQ(servers.Received<CLGSEnterRoombyRoomNoReq>().at(0).m_sRoomNo,
              DB::Packet().baccaratRoomList.value()->m_RoomList.front().m_sRoomNo);
    EXPECT_EQ(servers.Count<BettingBaccaratRoomReq>(), 0) << "the tutorial's bets stay here";
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// A bet the balance cannot carry is dropped: nothing is squeezed, and the lesson goes on once the game is
// over.
TEST_F(BaccaratTutorialTour, AFirstGameWithoutTheBetStillLeadsToTheBoards) {
    // A player who has entered the tutorial's room before is taken back to it at login.
    Enrol(Veteran().WithChips(10).With<standin::Tutorials>([](auto& stages) { stages.baccarat = 1; }));
    Launch();
    WaitForLoginButtons();
    Tap(kGuestButton);
    WaitForTheBaccaratLobby();
    PickTheRoom();
    BetOnTheBankerInTheFirstGame();
    WaitForStep(BaccaratStep::Step1_Betting_CountDown, 5);
    EXPECT_TRUE(Table(1)->GetBettingSum(BaccaratGameController::Banker, 0).isZero());
    WaitForStep(BaccaratStep::Step1_Nalia_ScoreBoardMsg, 60);
    AnswerMascot();
    Continue(BaccaratStep::Step2_BarMsg);
}

// The lesson answers its own bets, also one on the Tie cut to the table's maximum in its second game and one
// laid for the table's next turn as that game ends, none of them taken from the balance. Once it has ended,
// the bar shows the stand-in's balance, and each answer the real table gives belongs to the bet it was given
// for: the bar stays the stand-in's after each, accepted, refused or cut to the maximum.
TEST_F(BaccaratTutorialTour, ARealTablesAnswersAfterTheLessonKeepTheBarWithTheLedger) {
    StartTutorial(0);
    const auto ledger = [this] {
        BigInteger sum;
        for (const standin::LedgerEntry& entry : servers.player().Ledger())
            if (entry.currency == standin::Currency::Chips) sum += entry.amount;
        return sum;
    };
    const auto expectTheBarOnTheLedger = [&](std::string_view after) {
        EXPECT_EQ(ShownBalance(), servers.Balance()) << after;
        EXPECT_EQ(servers.Balance(), ledger()) << after;
    };
    PickTheRoom();
    BetOnTheBankerInTheFirstGame();
    WaitForStep(BaccaratStep::Step1_CardScroll, 20);
    Squeeze(1);
    WaitForStep(BaccaratStep::Step1_Nalia_ScoreBoardMsg, 60);
    AnswerMascot();
    PlayTheBoards();
    WaitForStep(BaccaratStep::Step2_BettingBanker);
    WaitUntilShown(kBaccaratTutorialCopy);
    Wait(0.5);
    {
        // Laid as a tap on the Tie lays it.
        const Handle<BaccaratGameController> table = Table(2);
        const BigInteger maximum = table->AreaMaximum(BaccaratGameController::Tie);
        table->MyBetting(BaccaratGameController::Tie, maximum * 2, true);
        Wait(0.5);
        EXPECT_EQ(table->GetBettingSum(BaccaratGameController::Tie, 0), maximum);
        EXPECT_TRUE(IsShown("WINDOW_BaccaratGameInfo/BetMessage/TIE/Max"));
    }
    Tap(kBaccaratTutorialCopy);
    WaitForStep(BaccaratStep::Step2_CardScroll, 30);
    Squeeze(2);
    WaitForStep(BaccaratStep::Step2_CardScroll2, 60);
    Squeeze(2);
    WaitForStep(BaccaratStep::Step2_Nalia_Result1, 60);
    {
        // As the second game's table takes bets again, for its next turn, the Tie once more.
        const Handle<BaccaratGameController> table = Table(2);
        ASSERT_TRUE(table->isBettingWait);
        table->MyBetting(BaccaratGameController::Tie, table->AreaMaximum(BaccaratGameController::Tie) * 2,
                         true);
        EXPECT_FALSE(table->waitBetChips.empty());
    }
    AnswerMascot(8);
    expectTheBarOnTheLedger("the lesson's end");
    WaitForTheFirstRealRoom();
    EXPECT_EQ(servers.Count<BettingBaccaratRoomReq>(), 0) << "the lesson's bets stay in the lesson";
    expectTheBarOnTheLedger("the real table");

    WaitForBetting();
    const auto answered = [this](int bets) {
        WaitFor("the answer", [this, bets] {
            return servers.Count<BettingBaccaratRoomReq>() == bets && Manager()->waitBetMoney.empty();
        });
        Wait(1);
    };
    PickChip(1);
    const BigInteger chip = Manager()->bet5Chips->SelectedMoney;
    TapArea("BankerBet");
    answered(1);
    EXPECT_EQ(Table(1)->GetBettingSum(BaccaratGameController::Banker, 0), chip);
    expectTheBarOnTheLedger("an accepted bet");

    servers.Next<BettingBaccaratRoomReq>().Refuse<BettingBaccaratRoomAck>(
        BettingBaccaratRoomAck::QZMMPacketResultType::RET_BETTING_BACCARAT_ROOM_ERR_NOT_BETTING_TIME);
    TapArea("BankerBet");
    answered(2);
    EXPECT_EQ(Table(1)->GetBettingSum(BaccaratGameController::Banker, 0), chip)
        << "the refused chip went back";
    expectTheBarOnTheLedger("a refused bet");

    // The Tie up to its maximum, the last chip cut to it.
    const BigInteger maximum = Table(1)->AreaMaximum(BaccaratGameController::Tie);
    PickChip(5);
    for (int bets = 3; Table(1)->GetBettingSum(BaccaratGameController::Tie, 0) < maximum && bets < 20;
         ++bets) {
        const int before = servers.Count<BettingBaccaratRoomReq>();
        TapArea("TieBet");
        WaitFor("the Tie's requests", [&] { return servers.Count<BettingBaccaratRoomReq>() > before; });
        answered(servers.Count<BettingBaccaratRoomReq>());
    }
    EXPECT_EQ(Table(1)->GetBettingSum(BaccaratGameController::Tie, 0), maximum);
    EXPECT_TRUE(IsShown("WINDOW_BaccaratGameInfo/BetMessage/TIE/Max"));
    expectTheBarOnTheLedger("a bet cut to the maximum");
}

struct PickedChannel {
    std::string_view card;
    int channel;
};

class BaccaratTutorialChannelTour : public BaccaratTutorialTour,
                                    public testing::WithParamInterface<PickedChannel> {
protected:
    using Limits = std::pair<std::string, std::string>;

    Limits CardLimits(std::string_view card) {
        const std::string path = Format("WINDOW_Channel/.../{0}/MinMax", card);
        return {TextOf(path + "/Min"), TextOf(path + "/Max")};
    }
    Limits TableLimits() {
        return {TextOf("WINDOW_BaccaratGameInfo/.../Label_BP/Label_MIN"),
                TextOf("WINDOW_BaccaratGameInfo/.../Label_BP/Label_MAX")};
    }
    // The chips the table offers begin within the limits of that channel, and the one picked lies within
    // them.
    static void ExpectChipsOf(int channel) {
        const BigInteger min = Utils::GetBaccaratMinBet(channel), max = Utils::GetBaccaratMaxBet(channel);
        const Handle<WINDOW_Betting5Chips> chips = Manager()->bet5Chips;
        ASSERT_FALSE(chips->selectedMoneys.empty());
        for (const BigInteger& chip : {chips->selectedMoneys.front(), chips->SelectedMoney}) {
            EXPECT_GE(chip, min) << "channel " << channel;
            EXPECT_LE(chip, max) << "channel " << channel;
        }
    }
    static std::string ShortMoney(const BigInteger& amount) {
        return UxText::StripMarkup(Utils::GetMoneyStringWithColor(nullptr, amount, INCREASETYPE::CHIP_SHORT));
    }
};

// Whichever channel card a new player taps, the lesson is played at the standard table as its script has
// it, and the table of the card tapped follows it.
TEST_P(BaccaratTutorialChannelTour, TheLessonKeepsTheStandardTableAndLeadsToTheChannelPicked) {
    const auto [card, channel] = GetParam();
    LoginAs(Veteran().With<standin::Tutorials>([](auto& stages) { stages.baccarat = 0; }));
    OpenBaccaratChannels();
    const Limits standard = CardLimits("Standard"), picked = CardLimits(card);
    ASSERT_NE(standard, picked);
    Tap(Format("WINDOW_Channel/.../{0}", card));
    AnswerMascot();
    WaitForTheBaccaratLobby();
    const BigInteger before = servers.Balance();
    EXPECT_TRUE(IsShown("WINDOW_Baccarat/Bg/Title/Label_Standard"));
    EXPECT_FALSE(IsShown(Format("WINDOW_Baccarat/Bg/Title/Label_{0}", card)));
    EXPECT_EQ(Limits(TextOf("WINDOW_Baccarat/Bg/MinMax/Label_Min/Label"),
                     TextOf("WINDOW_Baccarat/Bg/MinMax/Label_Max/Label")),
              standard);

    PickTheRoom();
    WaitForStep(BaccaratStep::Step1_Nalia_countMsg);
    AnswerMascot();
    Continue(BaccaratStep::Step1_Spot_Msg);
    Continue(BaccaratStep::Step1_Betting_Msg);
    WaitForStep(BaccaratStep::Step1_Betting_Banker);
    EXPECT_EQ(TableLimits(), standard);
    ExpectChipsOf(1);
    const BigInteger chip = Manager()->bet5Chips->SelectedMoney;
    Tap(kBaccaratTutorialCopy);
    WaitForStep(BaccaratStep::Step1_Betting_CountDown, 5);
    EXPECT_EQ(Table(1)->GetBettingSum(BaccaratGameController::Banker, 0), chip) << "the chip lands whole";
    EXPECT_FALSE(IsShown("WINDOW_BaccaratGameInfo/BetMessage/Banker/Max"));
    EXPECT_EQ(ShownBalance(), servers.Balance());
    WaitForStep(BaccaratStep::Step1_CardScroll, 20);
    Squeeze(1);
    WaitForState(1, GameState::Result, 30);
    Wait(0.5);
    Shot(Format("baccarat_tutorial_from_{0}_win", card));
    EXPECT_TRUE(IsShown("WINDOW_BaccaratGameInfo/Total/Label_Win"));
    EXPECT_EQ(TextOf("WINDOW_BaccaratGameInfo/Total/BgValue/Label"), ShortMoney(chip * 2))
        << "a Banker win pays the bet once over";
    WaitForStep(BaccaratStep::Step1_Nalia_ScoreBoardMsg, 60);
    EXPECT_EQ(ShownBalance(), before);
    AnswerMascot();

    PlayTheBoards();
    WaitForStep(BaccaratStep::Step2_BettingBanker);
    WaitUntilShown(kBaccaratTutorialCopy);
    Wait(0.5);
    Tap(kBaccaratTutorialCopy);
    WaitForStep(BaccaratStep::Step2_CardScroll, 30);
    Squeeze(2);
    WaitForStep(BaccaratStep::Step2_CardScroll2, 60);
    Squeeze(2);
    WaitForStep(BaccaratStep::Step2_Nalia_Result1, 60);
    AnswerMascot(8);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(servers.Balance(), before + 100'000);

    WaitForTheFirstRealRoom();
    EXPECT_EQ(servers.Received<GetBaccaratRoomListReq>().at(0).m_byGameGrade, channel);
    ASSERT_NE(RoomOfPlayer(), nullptr);
    EXPECT_EQ(RoomOfPlayer()->kind.grade, channel);
    Shot(Format("baccarat_tutorial_from_{0}_table", card));
    EXPECT_EQ(TableLimits(), picked);
    ExpectChipsOf(channel);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

INSTANTIATE_TEST_SUITE_P(Cards, BaccaratTutorialChannelTour,
                         testing::Values(PickedChannel{"VIP", 3}, PickedChannel{"HighLimit", 2}),
                         [](const auto& info) { return std::string(info.param.card); });

}  // namespace

namespace {

// The lesson's pages turn by themselves after a while. A finger already down on Next as its page goes was
// meant for that page: lifted, it turns neither the page that comes under it nor lays a bet on the felt.
TEST_F(BaccaratTutorialTour, ANextHeldAsItsPageTurnsItselfTurnsNoMore) {
    StartTutorial(0);
    PickTheRoom();
    WaitForStep(BaccaratStep::Step1_Nalia_countMsg);
    AnswerMascot();
    const auto bets = [] {
        BigInteger sum;
        for (uint8_t area = 0; area < BaccaratGameController::kAreas; ++area)
            sum += Table(1)->GetBettingSum(area, 0);
        return sum;
    };
    for (const auto& [held, then] :
         {std::pair{BaccaratStep::Step1_Spot_Msg, BaccaratStep::Step1_Betting_Msg},
          std::pair{BaccaratStep::Step1_Betting_Msg, BaccaratStep::Step1_Betting_Banker}}) {
        WaitForStep(held);
        const Vector2 next = PointOf(kBaccaratTutorialNext);
        PressAt(next);
        WaitFor("the page to turn", [held] { return Now() != held; }, 6);
        Wait(0.5);
        ReleaseAt(next);
        Wait(0.5);
        EXPECT_EQ(Now(), then) << EnumName(held);
        EXPECT_TRUE(bets().isZero()) << EnumName(held);
    }
    Tap(kBaccaratTutorialCopy);
    WaitForStep(BaccaratStep::Step1_Betting_CountDown, 5);
    EXPECT_FALSE(Table(1)->GetBettingSum(BaccaratGameController::Banker, 0).isZero());
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

}  // namespace
