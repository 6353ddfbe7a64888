/*
 * Draws the enlarged board of the focus table: five roads, the result counts, the forecasts for
 * the next hand and the betting clock. Opening it resets the views and draws a full pass, while
 * later hands come through DrawNewMarking as incremental ones. The marker and big road are copied
 * from grids that the road boards have already filled; the three derived roads are computed here
 * through the shared helper, whose forecasts are shown once all draws have ended. The clock runs
 * in routines of its own, separate from the drawing, and closing shrinks the board before it hides
 * the node.
 */
#include "tables/baccarat/roads/zoom_table.h"

#include "flow/content/content_pack_manager.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/animation.h"
#include "platform/core/color.h"
#include "platform/core/waits.h"
#include "platform/render/screen.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "tables/baccarat/baccarat_tutorial.h"
#include "tables/baccarat/roads/road_boards.h"
#include "ui/button.h"
#include "ui/sprite_load_helper.h"

REGISTER_COMPONENT(Baccarat_ZoomTable);

namespace {

constexpr std::string_view kZoomTablePack = "patch/baccarat/window_baccarat";
using Grid = BaccaratRoadBoards;
constexpr float kCloseSeconds = 0.15f;

// What sets one road apart from another: its cell template in the pack, its node under the board
// and the local place of its first cell. The table below is indexed by Road, so its order has to
// follow that enum.
struct RoadLook {
    std::string_view templateName, path;
    Vector2 start;
};
constexpr std::array<RoadLook, 5> kRoadLooks{{
    {"MarkerMarking", "Content/MarkerRoadBg/Table", {-351, 98}},
    {"BigMarking", "Content/BigRoad/Table", {-608.5f, 73}},
    {"BigEyeMarking", "Content/BigEyeRoad/Table", {-1515, 80}},
    {"SmallMarking", "Content/SmallRoad/Table", {-1515, 80}},
    {"CockroachMarking", "Content/CockroachRoad/Table", {-1514, 79}},
}};
// Paired by index with the counts array in RefreshMarkCount, so both have to keep the same order.
constexpr std::array<std::string_view, 5> kZoomTableCounts{"Banker", "Player", "Tie", "BankerPair",
                                                           "PlayerPair"};
constexpr std::array<std::string_view, 3> kForecasts{"BigEye", "Small", "Cockroach"};
// The marks that each derived road forecasts: the Banker's, then the Player's.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kForecastMarks{
    {{"BankerCir", "PlayerCir"}, {"BankerDot", "PlayerDot"}, {"BankerLine", "PlayerLine"}}};
// A derived road shows this many columns before it scrolls, two to a big-road cell.
constexpr std::array<int, 3> kScrollFrom{84, 40, 40};

Ref<Sprite> UiSprite(std::string_view name) {
    return UI::SpriteLoadHelper::Get2DSpriteFromAtlas(UI::SpriteLoadHelper::SPRITE_ATLAS::BaccaratUI, name);
}

// Where the n-th derived-road column or row begins: steps of 13 and 16 in turn.
float DerivedOffset(int n) {
    // Two steps add up to 29, the width of one big-road cell: n = 0, 1, 2, 3, 4 gives 0, 13, 29,
    // 42, 58.
    return static_cast<float>(n / 2 * 29 + n % 2 * 13);
}

}  // namespace

void Baccarat_ZoomTable::OnCreated() {
    bgSprite = node()->Get<Ux2DSprite>("Bg");
    UI::Button::Attach(bgSprite->node(), {this, &Baccarat_ZoomTable::OnButtonDown_ZoomOut});
    for (int road = 0; road < kRoads; ++road) {
        RoadView& view = roads_[road];
        view.trans = node()->Get(kRoadLooks[road].path);
        // The place and clip offset before any scroll. ScrollRoad and ResetTable start from these
        // values, so they have to be read before the first draw.
        view.origin = view.trans->localPosition();
        view.clipOrigin = view.trans->GetComponent<UxPanel>()->clipOffset();
        view.start = kRoadLooks[road].start;
    }
    _markRoadTrans = roads_[Marker].trans;
    _bigRoadTrans = roads_[Big].trans;
    _bigEyeRoadTrans = roads_[BigEye].trans;
    _smallRoadTrans = roads_[Small].trans;
    _cockroachRoadTrans = roads_[Cockroach].trans;
    for (int i = 0; i < 3; ++i) {
        bankerRecommend_[i] = node()->Get<Ux2DSprite>(Format("BgForecast/IcoBanker/{0}", kForecasts[i]));
        playerRecommend_[i] = node()->Get<Ux2DSprite>(Format("BgForecast/IcoPlayer/{0}", kForecasts[i]));
        bankerRecommend_[i]->set_sprite2D(nullptr);
        playerRecommend_[i]->set_sprite2D(nullptr);
    }
    _table_name_label = node()->Get<UxLabel>("BgNumber/Label");
    for (size_t i = 0; i < kZoomTableCounts.size(); ++i)
        countLabels_[i] = node()->Get<UxLabel>(Format("BgNumber/{0}/Label_Num", kZoomTableCounts[i]));
    _tieObj = _bigRoadTrans->Get("Tie");
    _tableTime = node()->Get<UxLabel>("Time/Label");
    _timerSpriteObj = node()->Get("Time/TimeGraph");
    _timerSprite = _timerSpriteObj->Get<Ux2DSprite>("In");
    _timerSpriteBG = node()->Get("Time/GraphBg");
    bettingWait_ = node()->Get("Time/Label_Place Your Bet");
    play_ = node()->Get("Time/Label_No More Bet");
    isMade_ = true;
}

void Baccarat_ZoomTable::SetZoomTable(Handle<BaccaratRoadBoards> boards, Action<> callback) {
    _baccaratUI = boards;
    // The helper is shared with the boards, not a second one, so the boards must have created
    // theirs before this call.
    _baccaratMarkHelper = boards->markHelper();
    closeCallback = std::move(callback);
    _tScaleZoomOut = node()->GetOrAddComponent<UxTweenScale>();
    Utils::SetScaleTween(false, _tScaleZoomOut, node(), Vector3::All(1), Vector3::All(0), nullptr, nullptr,
                         kCloseSeconds);
    // The closing tween is set up here but held back until Close enables it. The zero scale below
    // keeps the board unseen until SetActive has drawn it.
    _tScaleZoomOut->set_enabled(false);
    node()->set_localScale(Vector3::All(0));

    const std::array<const ComponentType*, kRoads> cells{
        &ComponentType::Of<Item_BaccaratDot_MarkerRoad>(), &ComponentType::Of<Item_BaccaratDot_BigRoad>(),
        &ComponentType::Of<Item_BaccaratDot_BigEyeRoad>(), &ComponentType::Of<Item_BaccaratDot_SmallRoad>(),
        &ComponentType::Of<Item_BaccaratDot_CockroachRoad>()};
    for (int road = 0; road < kRoads; ++road) {
        const std::string_view name = kRoadLooks[road].templateName;
        const Handle<Node> made =
            ContentPackManager::LoadAsset<Blueprint>(kZoomTablePack, name)->Instantiate(node());
        made->name = std::string(name);
        made->set_localScale(Vector3::All(0));
        made->set_localPosition(Vector3::All(10000));
        made->AddComponent(*cells[road]);
        // Sizes are set on the template, before any clone is made, so that each cell of the road
        // takes them over.
        const auto mark = made->Get<Ux2DSprite>("WinType");
        if (road == Marker) mark->set_size({37, 37});
        if (road == Big) {
            mark->set_size({27, 27});
            made->Get<UxWidget>("Line")->set_width(26);
        }
        if (road >= BigEye) mark->set_size({12, 12});
        roads_[road].marking = made;
        // The same sizes as the boards' grids, because the marker and big road records come from
        // grids that the boards had allocated.
        roads_[road].cells.assign(road == Marker ? Grid::kMarkWidth : Grid::kBigWidth,
                                  std::vector<Handle<Item_BaccaratDot>>(Grid::kHeight));
    }
}

// Big road column 2, row 1 lies at x = -608.5 + 58 = -550.5 and y = 73 - 29 = 44. Column 3 of the
// big eye road lies at x = -1515 + 42 = -1473.
Vector2 Baccarat_ZoomTable::CellPosition(Road road, int i, int j) const {
    const Vector2 start = roads_[road].start;
    if (road == Marker) return {start.x + 39.0f * i, start.y - 39.0f * j};
    if (road == Big) return {start.x + 29.0f * i, start.y - 29.0f * j};
    return {start.x + DerivedOffset(i), start.y - DerivedOffset(j)};
}

// For the derived roads this is not a mere lookup: each call runs a pass that moves the road's end
// point on. With bMarkOnce it should therefore be called once per hand, as a second call would
// place the newest record again.
Ref<BaccaratRoadGrid> Baccarat_ZoomTable::SourceOf(Road road, bool bMarkOnce) {
    switch (road) {
        case Marker:
        case Big: {
            const Ref<BaccaratRoadGrid> shared = road == Marker ? _baccaratMarkHelper->markerRoadTable()
                                                                : _baccaratMarkHelper->bigMarkRoadTable();
            // The two shared roads are not computed again, since another pass would advance the
            // state that the boards' own roads rely on. The grid is null until the boards have run
            // their first pass.
            return shared ? New<BaccaratRoadGrid>(*shared) : nullptr;
        }
        case BigEye:
            return _baccaratMarkHelper->SetBigEyeMarkedTableHistory(temphistoryList, Grid::kBigWidth,
                                                                    Grid::kHeight, bMarkOnce);
        case Small:
            return _baccaratMarkHelper->SetSmallMarkedTableHistory(temphistoryList, Grid::kBigWidth,
                                                                   Grid::kHeight, bMarkOnce);
        default:
            return _baccaratMarkHelper->SetCockroachMarkedTableHistory(temphistoryList, Grid::kBigWidth,
                                                                       Grid::kHeight, bMarkOnce);
    }
}

Routine Baccarat_ZoomTable::DrawRoad(Road road, bool bMarkOnce) {
    // The list is a member used by all five draws, so each draw fills it from the main history
    // just before its own pass.
    temphistoryList = BaccaratHistoryInfo(_baccaratUI->GetMainHistory());
    const Ref<BaccaratRoadGrid> grid = SourceOf(road, bMarkOnce);
    if (!grid) co_return;
    RoadView& view = roads_[road];
    int lastNew = -1;
    // The bounds take the smaller of grid and view sizes, as the grid's size was fixed by
    // whichever call used it first.
    for (int i = 0; i < std::min(std::ssize(*grid), std::ssize(view.cells)); ++i) {
        for (int j = 0; j < std::min<int>(Grid::kHeight, std::ssize((*grid)[i])); ++j) {
            const Ref<BaccaratEachWinInfo>& record = (*grid)[i][j];
            if (!record) continue;
            Handle<Item_BaccaratDot>& cell = view.cells[i][j];
            if (cell) {
                // Derived and big road marks can change after they were drawn; a marker road cell
                // stays as it was first set.
                if (road != Marker && record->bDrawAgain) cell->SetDot(record, false, false);
                continue;
            }
            const Handle<Node> made = view.marking->Clone(view.trans);
            cell = made->GetComponent<Item_BaccaratDot>();
            cell->InitUI(made);
            made->set_localScale(Vector3::All(1));
            cell->SetDot(record, false, bMarkOnce);
            const Vector2 at = CellPosition(road, i, j);
            made->set_localPosition({at.x, at.y, 0});
            // In the tutorial, new marks on the derived roads blink: alpha goes from 1 to 0 in
            // half a second and back again.
            if (road >= BigEye && isTutorialDot) {
                const auto blink = made->GetOrAddComponent<UxTweenAlpha>();
                blink->from = 1;
                blink->to = 0;
                blink->duration = 0.5f;
                blink->style = UxTween::Style::PingPong;
                blink->Replay();
                const Handle<Node> blend = made->Get("WinType_Blend");
                for (const Handle<UxTween>& tween : blend->GetComponents<UxTween>())
                    tween->style = UxTween::Style::Loop;
            }
            // Columns are scanned in rising order, so this ends as the rightmost column with a new
            // cell. It stays -1 if the pass only redrew existing marks.
            lastNew = i;
        }
    }
    if (road == Big) _tieObj->SetActive((*grid)[0][0] && (*grid)[0][0]->bFirstTie());
    // A pass that adds no cell keeps its road where it was.
    if (lastNew >= 0 && road != BigEye) ScrollRoad(road, lastNew);
    co_yield NextFrame;
    // The big eye road scrolls one frame later than the others. Until then its routine still
    // counts as running for DrawNewMarking.
    if (lastNew >= 0 && road == BigEye) ScrollRoad(road, lastNew);
}

// The shift is counted from the road's origin, so it replaces the previous one. On the big road,
// column 45 gives (45 - 42) * 29 = 87. The marker road gets 0, its place at rest.
void Baccarat_ZoomTable::ScrollRoad(Road road, int last) {
    float x = 0;
    if (road == Big) {
        x = std::max(last - 42, 0) * 29.0f;
    } else if (road >= BigEye) {
        const int from = kScrollFrom[road - BigEye];
        // Two derived columns share one step of 29, so the road moves only at every second column.
        // For the small road, column 41 leaves it in place, 42 puts it at 29, 43 leaves it there
        // and 44 puts it at 58.
        if (last >= from && (last - from) % 2 == 1) return;
        x = last >= from ? (last - from) * 0.5f * 29 : 0;
    }
    RoadView& view = roads_[road];
    view.trans->set_localPosition({view.origin.x - x, view.origin.y, view.origin.z});
    view.trans->GetComponent<UxPanel>()->set_clipOffset({view.clipOrigin.x + x, view.clipOrigin.y});
}

Routine Baccarat_ZoomTable::DrawNewMarking(bool bMarkOnce) {
    // Every road draws in this frame; the forecasts follow once all have.
    std::vector<RoutineHandle> draws;
    for (int road = 0; road < kRoads; ++road) draws.push_back(StartRoutine(DrawRoad(Road(road), bMarkOnce)));
    // The condition holds its own copy of the handles. The wait matters because the forecasts are
    // read from fields that the derived passes write.
    co_yield WaitUntil([draws] {
        return std::ranges::none_of(draws, [](const RoutineHandle& draw) { return draw.isRunning(); });
    });
    ShowForecasts();
}

void Baccarat_ZoomTable::ShowForecasts() {
    const BaccaratMarkerHelper& helper = *_baccaratMarkHelper;
    const std::array enabled{helper._enableBigEyeRecommend, helper._enableSmallRecommend,
                             helper._enableCockroachRecommend};
    const std::array forecast{helper._bigEyeRecommendWinType, helper._smallRecommendWinType,
                              helper._cockroachRecommendWinType};
    for (int i = 0; i < 3; ++i) {
        bankerRecommend_[i]->node()->SetActive(enabled[i]);
        playerRecommend_[i]->node()->SetActive(enabled[i]);
        if (!enabled[i]) continue;
        // The mark each side would add: red where it continues or breaks the pattern as forecast.
        const auto& [red, blue] = kForecastMarks[i];
        // The forecast names the side whose next hand adds a red mark, so the other side gets the
        // blue one. With PLAYER_WIN on the small road, the player's icon takes "BankerDot" and the
        // banker's "PlayerDot". Any other value gives the banker red.
        const bool playerIsRed = forecast[i] == static_cast<int32_t>(BACCARAT_RESULT_TYPE::PLAYER_WIN);
        bankerRecommend_[i]->set_sprite2D(UiSprite(playerIsRed ? blue : red));
        playerRecommend_[i]->set_sprite2D(UiSprite(playerIsRed ? red : blue));
    }
}

Routine Baccarat_ZoomTable::SetActive(bool bEnable, int mainNum, std::string section) {
    if (!bEnable) {
        Close();
        co_return;
    }
    _tScaleZoomOut->set_enabled(false);
    static constexpr std::array<std::string_view, 3> kBackgrounds{"BgZoomG", "BgZoomR", "BgZoomB"};
    static constexpr std::array<Color, 3> kFills{Color::Bytes(166, 255, 0), Color::Bytes(255, 106, 106),
                                                 Color::Bytes(91, 255, 255)};
    // A number outside 1..3 keeps the previous background and clock colour.
    if (mainNum >= 1 && mainNum <= 3) {
        bgSprite->set_sprite2D(UiSprite(kBackgrounds[mainNum - 1]));
        _timerSprite->set_color(kFills[mainNum - 1]);
    }
    // Has to precede the full pass below, as the derived roads would otherwise go on from where
    // they stood when the board was last open.
    ResetTable();
    // Hands the stored timer over again, which restarts the clock display from its hidden state.
    SetGameTimer(maintimer);
    co_yield DrawNewMarking(false);
    _table_name_label->set_text(Format("{0}{1}", section, mainNum));
    RefreshMarkCount();
    // The board gets its size only after the roads and counts are in place, so it appears already
    // filled.
    node()->set_localScale(Vector3::All(1));

    // The letterbox keeps the design's shape, so only its last case is ever seen on the desktop.
    const float r = Screen::kAspect;
    const auto collider = bgSprite->node()->GetComponent<BoxCollider>();
    const float height = r > 1.2f && r < 1.55f ? 902 : r >= 1.55f && r < 1.7f ? 742 : 701;
    bgSprite->set_size({1280, height});
    if (collider) collider->set_size({2580, height, 1});
    co_yield NextFrame;
}

void Baccarat_ZoomTable::Close() {
    // Ends the loop in RunningTimer at its next check.
    _bTimerRunning = false;
    _tScaleZoomOut->set_enabled(true);
    _tScaleZoomOut->ResetToBeginning();
    _tScaleZoomOut->PlayForward();
    _tableTime->node()->SetActive(false);
    _timerSpriteObj->SetActive(false);
    _timerSpriteBG->SetActive(false);
    // The delay equals the length of the shrinking tween, so the node is hidden when the tween is
    // over. Only then does the callback let the boards open it again.
    CallAfter(kCloseSeconds, {this, [this] {
                                  node()->SetActive(false);
                                  closeCallback();
                              }});
}

void Baccarat_ZoomTable::OnButtonDown_ZoomOut() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // The table number has no effect when closing; it only fills the parameter.
    StartRoutine(SetActive(false, 1));
}

// The boards must have taken the hand back first, since the marker and big road are copied from
// their grids and the counts from their fields. The tutorial moves on only after every road has
// been drawn.
Routine Baccarat_ZoomTable::TutorialUndoResult() {
    ResetTable();
    co_yield DrawNewMarking(false);
    RefreshMarkCount();
    BaccaratTutorial::instance()->NextStep();
}

void Baccarat_ZoomTable::RefreshMarkCount() {
    const BaccaratRoadBoards& boards = *_baccaratUI;
    const std::array counts{boards.bankerCount, boards.playerCount, boards.tieCount, boards.bankerPairCount,
                            boards.playerPairCount};
    for (size_t i = 0; i < counts.size(); ++i) countLabels_[i]->set_text(std::to_string(counts[i]));
}

void Baccarat_ZoomTable::ResetTable() {
    for (RoadView& view : roads_) {
        for (auto& column : view.cells) {
            for (Handle<Item_BaccaratDot>& cell : column) {
                if (cell) cell->SetDot(nullptr, true, false);
                // DrawRoad takes a non-null handle as a drawn cell, so the handles have to be
                // cleared for the next pass to make new ones.
                cell = nullptr;
            }
        }
        view.trans->set_localPosition(view.origin);
        view.trans->GetComponent<UxPanel>()->set_clipOffset(view.clipOrigin);
    }
    for (int i = 0; i < 3; ++i) {
        bankerRecommend_[i]->set_sprite2D(nullptr);
        playerRecommend_[i]->set_sprite2D(nullptr);
    }
    _tieObj->SetActive(false);
    // The helper's state for this board is reset together with the views; if only one of them
    // were, the next pass would place marks that do not match the cells.
    _baccaratMarkHelper->InitZoomTable();
}

// Each panel takes the value as its sorting order too, so that the board covers the windows of the room
// that lie below its depth, the chat among them.
void Baccarat_ZoomTable::SetPanelDepth(int depth) {
    // With a depth of 50, the board and its "Content" panel get 49 and the road panels 50, which
    // keeps the marks above their background.
    const auto place = [](UxPanel& panel, int value) {
        panel.set_depth(value);
        panel.set_sortingOrder(value);
    };
    // The grids of the roads lie on their own panel, over the board's background.
    place(*node()->GetComponent<UxPanel>(), depth - 1);
    place(*node()->Get<UxPanel>("Content"), depth - 1);
    for (const RoadView& view : roads_) place(*view.trans->GetComponent<UxPanel>(), depth);
    place(*node()->Get<UxPanel>("Content/InActiveObjects"), depth);
}

void Baccarat_ZoomTable::SetGameTimer(Ref<BaccaratTimer> timer) {
    // The timer is kept even while the board is hidden, so that SetActive can hand it over again.
    // The display starts only on an active node.
    maintimer = std::move(timer);
    if (!node()->activeInHierarchy()) return;
    // Stopping the named routine first leaves one display sequence at a time; two would switch the
    // banners against each other.
    StopRoutines("SetActiveTimer");
    StartRoutine(SetActiveTimer(), "SetActiveTimer");
}

Routine Baccarat_ZoomTable::SetActiveTimer() {
    _tableTime->node()->SetActive(false);
    _timerSpriteObj->SetActive(false);
    _timerSpriteBG->SetActive(false);
    co_yield Seconds(0.5f);
    // Without a timer the betting banner is chosen.
    const bool isPlaying = maintimer && maintimer->isPlaying;
    const Handle<Node> banner = isPlaying ? play_ : bettingWait_;
    (isPlaying ? bettingWait_ : play_)->SetActive(false);
    for (const Handle<UxTween>& tween : banner->GetComponents<UxTween>()) {
        tween->ResetToBeginning();
        tween->set_enabled(true);
        tween->PlayForward();
    }
    // The banner is made transparent and shrunk to 0.6 before it is activated, so it does not show
    // up in the state its last run left behind.
    banner->GetComponent<UxWidget>()->set_alpha(0);
    banner->set_localScale(Vector3::All(0.6f));
    banner->SetActive(true);
    if (maintimer) {
        // The previous countdown is stopped before a new one starts, so that a single routine
        // writes the label.
        _bTimerRunning = false;
        StopRoutines("RunningTimer");
        StartRoutine(RunningTimer(), "RunningTimer");
    }
    co_yield Seconds(1.5f);
    // About two seconds after the start, the clock takes the banner's place. Without a timer or
    // with no time left, the banner stays and the clock remains hidden.
    if (!maintimer || maintimer->curTime <= 0) co_return;
    _tableTime->node()->SetActive(true);
    _timerSpriteObj->SetActive(true);
    _timerSpriteBG->SetActive(true);
    banner->SetActive(false);
}

Routine Baccarat_ZoomTable::RunningTimer() {
    co_yield NextFrame;
    _bTimerRunning = true;
    while (_bTimerRunning) {
        // The loop only reads the timer and does not count it down itself. The cast drops any
        // fraction, so 3.9 shows as 3 and 0.9 as 0. A missing timer counts as 0.
        const int left = maintimer ? static_cast<int>(maintimer->curTime) : 0;
        _tableTime->set_text(std::to_string(left));
        // Checked after the label is written, so the last number shown is the one that ended the
        // countdown.
        if (left < 1) _bTimerRunning = false;
        co_yield NextFrame;
    }
}
