#include "tables/baccarat/baccarat_tutorial.h"

#include "flow/access/game_access_control.h"
#include "flow/info/game_info_control.h"
#include "framework/utils/sorting.h"
#include "framework/utils/texts.h"
#include "lobby/window_baccarat.h"
#include "model/db/game.h"
#include "model/define/localize.h"
#include "net/records/common.h"
#include "platform/core/format.h"
#include "platform/render/camera.h"
#include "platform/scene/layers.h"
#include "platform/widgets/ux_drag_scroll_view.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "platform/widgets/ux_widget.h"
#include "tables/baccarat/baccarat_scene.h"
#include "tables/baccarat/table_manager.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"
#include "tables/baccarat/window_betting_5chips.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"
#include "ui/windows/window_tooltip_controller.h"

REGISTER_COMPONENT(BaccaratTutorial);

namespace {

using State = BaccaratTutorial::State;
using GameState = BaccaratGameController::GameState;
using TableNum = WINDOW_BaccaratUI::BACCARAT_TABLE_INFO_NUM;

constexpr float kAutoTapSeconds = 5;
constexpr float kStripDepthAbove = 1;
constexpr float kCircleDepthAbove = 10;
constexpr int kAboveSqueeze = 10001;
constexpr float kOutlineMargin = 24;
constexpr Vector3 kBetSpotScale{215, 205, 1};
constexpr Vector3 kBetSpotCollider{1.2f, 1.15f, 0};
// Where a step's text stands, moved from where its shape or arrow leaves it, so that it hides nothing the
// player reads. A room of the list is full from its letter down to its last road: the tap's text stands at
// the foot of the room, over the end of the last road, under every table's title.
constexpr Vector3 kTapTextAtTheRoomsFoot{0, -100, 0};
// While the table takes bets, its banner stands above the felt under the hostess, between the limits and the
// total bet: the text on the bar stands under the banner, over the felt's far end.
constexpr Vector3 kBarTextUnderTheBanner{220, -30, 0};
// The squeezed card fills the middle of the screen, the hand at its lower right: the text stands right of the
// card, beside the arrow, clear of the card's corners and of the totals.
constexpr Vector3 kCardTextBesideTheCard{150, 140, 0};
// The table's outline goes round its bets, from the pairs down: the text that opens the betting stands above
// it, where the text on the bets stood, and not across its edge.
constexpr Vector3 kBettingTextAboveTheBets{0, 150, 0};
// Above the felt the hostess stands right of its middle: the texts on the table and on its betting stand left
// of her, between the bet limits and the boards' counts and right of the boards' marks, so that they hide
// neither her face nor those.
constexpr Vector3 kTableTextLeftOfTheHostess{-361, -6, 0};
// The swipe's text stands just under the finger, above the last tables' titles of the rooms in sight.
constexpr Vector3 kSwipeTextUnderTheFinger{0, 16, 0};
// The strip and the board to tap stand in the column on the left, over the next strip and over the board's
// counts: the tap's text stands beside them on the right, narrow enough to stay above the felt's bets; beside
// the strip a little higher, over the felt's edge.
constexpr Vector3 kTapTextBesideTheStrip{79, 159, 0};
constexpr Vector3 kTapTextBesideTheBoard{81, 112, 0};
constexpr int kTapTextWidth = 200;
// The enlarged board is full from edge to edge; its big road's marks fill the left of its rows. The text on
// the roads that follow it stands over the big road's empty end, right above them, left of the countdown.
constexpr Vector3 kRoadsTextOverTheBigRoadsEnd{200, -4, 0};

// Sizes a shape's outline to go round a widget of the room screen as large as that is drawn, whatever the
// scale of either.
void FitOutline(Handle<Node> outline, Handle<UxWidget> around) {
    const Vector3 drawn = around->node()->worldScale();
    const Vector3 own = outline->parent()->worldScale();
    outline->GetComponent<UxWidget>()->set_size({around->size().x * drawn.x / own.x + kOutlineMargin,
                                                 around->size().y * drawn.y / own.y + kOutlineMargin});
}

Handle<WINDOW_BaccaratGameInfo> InfoWindow() {
    return GUIController::instance()->GetWindow<WINDOW_BaccaratGameInfo>(WINDOW_KEY::baccaratgameinfo);
}

}  // namespace

void BaccaratTutorial::Init() {
    const Handle<GUIController> gui = GUIController::instance();
    _tooltipController = WINDOW_ToolTipController::Register();
    _tooltipController->SetBlackAlpha(1);
    if (_curState == State::NONE) {
        _winBaccarat = WINDOW_Baccarat::Regist();
    } else {
        _winBaccaratUI = WINDOW_BaccaratUI::Regist();
    }
}

bool BaccaratTutorial::IsEnteringRoom() const {
    return DB::Game().isTutorialEnter.value() && _curState == State::SectionTap;
}

bool BaccaratTutorial::IsPlaying() const {
    // The manager is the room's, and goes with it.
    return DB::Game().isTutorialEnter.value() && _btManager && _curState > State::SectionTap &&
           _curState < State::Tutorial_End;
}

void BaccaratTutorial::NextStep() {
    if (_curState == State::NONE || _curState == State::SectionTap) Init();
    if (_curState == State::Tutorial_End) return;
    later_.Stop();
    tapped_ = nullptr;
    _tooltipController->SetBlackAlpha(1);
    _tooltipController->ChangeCircleShader(true);
    _tooltipController->TooltipClose();
    GUIController::instance()->CloseWindow(WINDOW_KEY::tooltip);
    ChangeState(static_cast<State>(static_cast<int>(_curState) + 1));
}

Handle<Node> BaccaratTutorial::ToolTipOpen(Handle<Node> target, Vector3 offset, std::string_view text,
                                           Pivot pivot, TOOLTIPTYPE type, bool isBetting, Vector3 textShift,
                                           int textWidth) {
    SystemUIManager::instance()->WindowBlock(false);
    GUIController::instance()->OpenWindow(WINDOW_KEY::tooltip);
    if (type == TOOLTIPTYPE::NEXT) {
        _tooltipController->NextToolTipOpen(target, offset, text, pivot, {this, &BaccaratTutorial::NextStep});
        return nullptr;
    }
    return _tooltipController->TouchToolTipOpen(target, offset, textShift, text, pivot, true, isBetting, type,
                                                textWidth);
}

void BaccaratTutorial::ToolTipButtonAdd(int index, TOOLTIPTYPE type) {
    _tooltipController->CircleButtonAdd(nullptr, {}, index, true, false, type);
}

Routine BaccaratTutorial::Later(float seconds, Action<> then) {
    co_yield Seconds(seconds);
    then();
}

void BaccaratTutorial::ChangeState(State state) {
    _curState = state;
    SystemUIManager::instance()->WindowBlock(true);
    const auto later = [this](float seconds, auto then) {
        later_ = StartRoutine(Later(seconds, {this, std::move(then)}));
    };
    const auto mascot = [this](NALIA_POPUP_TYPE type) {
        GameInfoControl::instance()->NaliaPopupOpen(type, {this, &BaccaratTutorial::NaliaNext});
    };
    const Handle<Node> noTarget;
    switch (state) {
        using enum State;
        case NONE: break;
        case SectionSelectMsg:
            ToolTipOpen(noTarget, {}, Utils::GetTableText(Localize::BACCARAT_TUTORIAL_SECTION_SELECT_MSG),
                        Pivot::Center, TOOLTIPTYPE::NEXT);
            break;
        case SectionScroll: {
            // A copy of the mask over the list takes the drags to the list.
            const Handle<Node> copy =
                ToolTipOpen(_tooltipController->node()->Get("Black"), {200, -150, 0},
                            Utils::GetTableText(Localize::BACCARAT_TUTORIAL_SECTION_SELECT_SCROLL),
                            Pivot::Center, TOOLTIPTYPE::SLIDE_ARROW_LEFT, false, kSwipeTextUnderTheFinger);
            if (!copy || !_winBaccarat) break;
            if (const auto button = copy->GetComponent<UI::Button>()) button->set_enabled(false);
            copy->GetOrAddComponent<UxDragScrollView>()->scrollView = _winBaccarat->scrollView();
            break;
        }
        case SectionTap: {
            const Handle<Node> row = _winBaccarat ? _winBaccarat->centerItem() : nullptr;
            const Handle<Node> copy =
                ToolTipOpen(row, {}, Utils::GetTableText(Localize::BACCARAT_TUTORIAL_SECTION_SELECT_TAP),
                            Pivot::Top, TOOLTIPTYPE::CIRCLE, false, kTapTextAtTheRoomsFoot);
            if (!copy) break;
            if (const auto drag = copy->GetComponent<UxDragScrollView>()) drag->set_enabled(false);
            if (const auto button = copy->GetComponent<UI::Button>()) {
                button->onClick = New<ActionList<>>();
                button->onClick->Add(this, &BaccaratTutorial::OnEnterBaccaratRoomAck);
            }
            break;
        }
        case Step1_Nalia_countMsg:
            _btManager->tables.at(0)->ChangedState(GameState::Wait, 1);
            mascot(NALIA_POPUP_TYPE::BACCARAT_TUTO_STEP1_COUNT_MSG1);
            break;
        case Step1_Spot_Msg:
            ToolTipOpen(noTarget, Vector3{200, 150, 0} + kTableTextLeftOfTheHostess,
                        Utils::GetTableText(Localize::BACCARAT_TUTORIAL_SPOT_MSG), Pivot::Center,
                        TOOLTIPTYPE::NEXT);
            ToolTipButtonAdd(2, TOOLTIPTYPE::TABLE_BIG);
            break;
        case Step1_Betting_Msg:
            _btManager->waitBetMoney.clear();
            ToolTipOpen(noTarget, Vector3{200, 0, 0} + kBettingTextAboveTheBets + kTableTextLeftOfTheHostess,
                        Utils::GetTableText(Localize::BACCARAT_TUTORIAL_START_BETTING_MSG), Pivot::Center,
                        TOOLTIPTYPE::NEXT);
            ToolTipButtonAdd(2, TOOLTIPTYPE::TABLE_BIG);
            break;
        case Step1_Betting_Banker: BankerBettingCircle(0); break;
        case Step1_Betting_CountDown:
            hasLeftBetting_ = false;
            StartRoutine(CountDown(3));
            break;
        case Step1_CardScroll:
        case Step2_CardScroll:
        case Step2_CardScroll2: later(1, [this] { ShowCardHint(); }); break;
        case Step1_CardScroll_End:
        case Step2_CardScroll_End:
        case Step2_CardScroll_Addcard:
        case Step2_CardScroll_End2: break;
        case Step1_Nalia_ScoreBoardMsg:
            later(1.5f, [this, mascot] {
                mascot(NALIA_POPUP_TYPE::BACCARAT_TUTO_STEP1_END);
                ReportStage(2);
            });
            break;
        case Step2_BarMsg:
            SendBaccaratTurnInfoRoomBr();
            _winBaccaratUI->SetGameTimer(80, 65, TableNum::TABLE_CENTER_INFO,
                                         WINDOW_BaccaratUI::BACCARAT_TABLE_GAME_STATE::BETTING);
            ToolTipOpen(noTarget, kBarTextUnderTheBanner,
                        Utils::GetTableText(Localize::BACCARAT_TUTORIAL_BETTING_BAR_MSG), Pivot::Center,
                        TOOLTIPTYPE::NEXT);
            ToolTipButtonAdd(2, TOOLTIPTYPE::TABLE_SMALL);
            // Round the time bar of the centre strip, which the text speaks of.
            if (const Handle<Node> shape = _tooltipController->GetCircleButton(2)) {
                const Handle<UxWidget> bar =
                    _winBaccaratUI->boards()->strip(2)->Get<UxWidget>("Situation/TimeBg");
                const Handle<Node> outline = shape->Get("TableGroup/Table_2");
                outline->set_position(bar->node()->position());
                FitOutline(outline, bar);
            }
            break;
        case Step2_Table2Tap:
        case Step2_Table2BoardTap: {
            // The ring round the strip and round the board is drawn in its own light, not added to what lies
            // under it, so that the marks it goes round stay legible.
            _tooltipController->ChangeCircleShader(false);
            const Handle<Node> target = state == Step2_Table2Tap ? _winBaccaratUI->boards()->strip(2)
                                                                 : _winBaccaratUI->mainTableObj();
            const Handle<Node> copy = ToolTipOpen(
                target, {}, Utils::GetTableText(Localize::BACCARAT_TUTORIAL_SECTION_SELECT_TAP),
                Pivot::TopLeft, TOOLTIPTYPE::CIRCLE, false,
                state == Step2_Table2Tap ? kTapTextBesideTheStrip : kTapTextBesideTheBoard, kTapTextWidth);
            if (!copy) break;
            LetTapGoOn(copy, target);
            const int depth = _tooltipController->node()->GetComponent<UxPanel>()->depth();
            Utils::SetDepth(copy, depth + static_cast<int>(kStripDepthAbove), "UI");
            if (const Handle<Node> circle = _tooltipController->GetCircleButton(1))
                Utils::SetDepth(circle, depth + static_cast<int>(kCircleDepthAbove), "UI");
            later_ = StartRoutine(AutoTap(state));
            break;
        }
        case Step2_Nalia_TableMsg:
            later(1, [mascot] { mascot(NALIA_POPUP_TYPE::BACCARAT_TUTO_STEP2); });
            break;
        case Step2_BoardPatternMsg: {
            ToolTipOpen(noTarget, {200, 0, 0},
                        Utils::GetTableText(Localize::BACCARAT_TUTORIAL_BOARD_PATTERN_MSG), Pivot::Center,
                        TOOLTIPTYPE::NEXT);
            ToolTipButtonAdd(2, TOOLTIPTYPE::TABLE_BIG);
            if (const Handle<Node> shape = _tooltipController->GetCircleButton(2)) {
                const Handle<Node> board = _winBaccaratUI->mainTableObj();
                const Handle<Node> outline = shape->Get("TableGroup/Table_1");
                outline->set_position(board->position());
                outline->set_localPosition(outline->localPosition() - Vector3{0, 20, 0});
                FitOutline(outline, board->Get<UxWidget>("Bg"));
            }
            break;
        }
        case Step2_BigBoardMsg:
            later(1.5f, [this] {
                ToolTipOpen(nullptr, kRoadsTextOverTheBigRoadsEnd,
                            Utils::GetTableText(Localize::BACCARAT_TUTORIAL_SCOREBOARD_MSG), Pivot::Center,
                            TOOLTIPTYPE::NEXT);
                const Handle<Baccarat_ZoomTable> zoom = _winBaccaratUI->zoomInTable();
                // Each road's note stands on the road it names, right of its marks.
                _tooltipController->ToolTouchAdd(zoom->bigEyeRoadTrans()->parent()->position(), {0, 20, 0}, 2,
                                                 "Big Eye Road");
                _tooltipController->ToolTouchAdd(zoom->smallRoadTrans()->parent()->position(), {100, 20, 0},
                                                 3, "Small Road");
                _tooltipController->ToolTouchAdd(zoom->cockroachRoadTrans()->parent()->position(), {0, 20, 0},
                                                 4, "Cockroach Road");
                ToolTipButtonAdd(5, TOOLTIPTYPE::ZOOM_All);
            });
            break;
        case Step2_BigBoardPlayerWin:
        case Step2_BigBoardBankerWin:
            DemonstrationMark(state == Step2_BigBoardPlayerWin ? Common::SBT_PLAYER_WIN
                                                               : Common::SBT_BANKERER_WIN);
            later(2.5f, [this] { NextStep(); });
            break;
        case Step2_BigBoardPlayerWinMsg:
            ToolTipOpen(noTarget, {250, -50, 0},
                        Utils::GetTableText(Localize::BACCARAT_TUTORIAL_SCOREBOARD_PLAYER_WIN_MSG),
                        Pivot::Center, TOOLTIPTYPE::NEXT);
            ToolTipButtonAdd(2, TOOLTIPTYPE::ZOOM_PLAYER);
            break;
        case Step2_BigBoardBankerWinMsg:
            ToolTipOpen(noTarget, {250, -70, 0},
                        Utils::GetTableText(Localize::BACCARAT_TUTORIAL_SCOREBOARD_BANKER_WIN_MSG),
                        Pivot::Center, TOOLTIPTYPE::NEXT);
            ToolTipButtonAdd(2, TOOLTIPTYPE::ZOOM_BANKER);
            break;
        case Step2_BigBoardPlayerWinMsgEnd:
        case Step2_BigBoardBankerWinMsgEnd: DotRemove(); break;
        case Step2_BigBoardPatternMsg:
            ToolTipOpen(noTarget, {250, -120, 0},
                        Utils::GetTableText(Localize::BACCARAT_TUTORIAL_BOARD_PATTERN_MSG2), Pivot::Center,
                        TOOLTIPTYPE::NEXT);
            break;
        case Step2_BigBoardBankerBettingMsg:
            ToolTipOpen(noTarget, {200, -120, 0},
                        Utils::GetTableText(Localize::BACCARAT_TUTORIAL_BANKER_BETTING_MSG), Pivot::Center,
                        TOOLTIPTYPE::NEXT);
            break;
        case Step2_BettingBanker:
            _winBaccaratUI->OnButtonDown_MainTableZoomOut();
            later(1, [this] { BankerBettingCircle(1); });
            break;
        case Step2_StartGame:
            hasLeftBetting_ = false;
            later(1, [this] {
                SendBaccaratGameInfoBr(1);
                SendBaccaratGameResultBr(1);
            });
            break;
        case Step2_Nalia_Result1:
            ReportStage(3);
            later(1.5f, [mascot] { mascot(NALIA_POPUP_TYPE::BACCARAT_TUTO_STEP2_END1); });
            break;
        case Tutorial_End:
            SystemUIManager::instance()->WindowBlock(false);
            DB::Game().isTutorialEnter.set_value(false);
            DB::Game().isBaccaratTutorialEndAutoEnterTable.set_value(true);
            _btManager = nullptr;
            GameAccessControl::instance()->GoToLobby();
            break;
    }
}

void BaccaratTutorial::ShowCardHint() {
    ToolTipOpen(nullptr, {}, Utils::GetTableText(Localize::BACCARAT_TUTORIAL_SECTION_SELECT_SCROLL),
                Pivot::TopLeft, TOOLTIPTYPE::SLIDE_ARROW_TOP, false, kCardTextBesideTheCard);
    // Above the squeeze view.
    for (const Handle<Node>& node :
         {_tooltipController->GetCircleButton(1), _tooltipController->node()->Find("Bg/Touch")}) {
        if (!node) continue;
        const auto panel = node->GetOrAddComponent<UxPanel>();
        panel->set_sortingLayerName("UI");
        panel->set_sortingOrder(kAboveSqueeze);
    }
}

// The copy of a board does what the board does, then the step ends.
void BaccaratTutorial::LetTapGoOn(Handle<Node> copy, Handle<Node> original) {
    const Handle<Node> copyBg = copy->Find("Bg");
    const Handle<Node> originalBg = original->Find("Bg");
    const auto button = copyBg ? copyBg->GetComponent<UI::Button>() : nullptr;
    const auto own = originalBg ? originalBg->GetComponent<UI::Button>() : nullptr;
    if (!button || !own) return;
    button->onClick = New<ActionList<>>(*own->onClick);
    button->onClick->Add(this, &BaccaratTutorial::NextStep);
    tapped_ = button;
}

Routine BaccaratTutorial::AutoTap(State step) {
    co_yield Seconds(kAutoTapSeconds);
    if (_curState != step || !tapped_) co_return;
    // The copy's own action, then the step's end, as a tap does.
    tapped_->onClick->Raise();
}

void BaccaratTutorial::BankerBettingCircle(int tableIndex) {
    const Handle<BaccaratGameController> table = _btManager->tables.at(static_cast<size_t>(tableIndex));
    table->isBettingWait = false;
    _tooltipController->SetBlackAlpha(1);
    const Handle<Node> target = table->node()->Get("Areas/BankerBet");
    Vector3 at = table->mainCamera->WorldToViewportPoint(target->position());
    if (const Handle<Camera> overlay = GUIController::instance()->camera) {
        at.z = 1;
        at = overlay->ViewportToWorldPoint(at);
        at.z = 0;
    }
    const Handle<Node> copy = ToolTipOpen(target, {}, {}, Pivot::Center, TOOLTIPTYPE::CIRCLE);
    const Handle<Node> circle = _tooltipController->GetCircleButton(1);
    if (!copy || !circle) return;
    copy->set_position(at);
    circle->set_position(at);

    // The bet spot as a flat, all but clear button over the mask.
    copy->set_localRotation({});
    copy->layer = Layers::kUI;
    const auto spot = copy->GetOrAddComponent<UxTexture>();
    spot->set_mainTexture(_tooltipController->node()->Get<UxTexture>("Black")->mainTexture());
    spot->set_width(1);
    spot->set_height(1);
    spot->set_alpha(0.01f);
    copy->set_localScale(kBetSpotScale);
    UI::Button::Attach(copy, {this, [this, tableIndex] { BankerBet(tableIndex); }},
                       {.addScaleAni = false, .colliderSize = kBetSpotCollider});
    const auto circlePanel = circle->GetComponent<UxPanel>();
    const auto panel = copy->GetOrAddComponent<UxPanel>();
    panel->set_depth(circlePanel->depth() + 1);
    panel->set_sortingOrder(circlePanel->sortingOrder() + 1);
    panel->set_sortingLayer(circlePanel->sortingLayer());
}

void BaccaratTutorial::BankerBet(int tableIndex) {
    const Handle<BaccaratGameController> table = _btManager->tables.at(static_cast<size_t>(tableIndex));
    if (table->GetBettingSum(BaccaratGameController::Player, 0).isZero()) {
        table->MyBetting(BaccaratGameController::Banker, _btManager->bet5Chips->SelectedMoney, true);
    } else if (const auto info = InfoWindow()) {
        info->NoBetMsg(true);
    }
    NextStep();
}

Routine BaccaratTutorial::CountDown(int seconds) {
    _btManager->tables.at(0)->Sound("TimeWarning");
    for (int left = seconds; left > 0; --left) {
        if (const auto info = InfoWindow()) info->SetTutorialCountDown(static_cast<float>(left));
        co_yield Seconds(1);
    }
    SendBaccaratGameInfoBr(0);
    SendBaccaratGameResultBr(0);
}

void BaccaratTutorial::DemonstrationMark(uint8_t scoreByte) {
    _winBaccaratUI->zoomInTable()->isTutorialDot = true;
    _winBaccaratUI->DrawNewMarker(scoreByte, 2);
}

void BaccaratTutorial::DotRemove() {
    const Handle<Baccarat_ZoomTable> zoom = _winBaccaratUI->zoomInTable();
    zoom->isTutorialDot = false;
    // The roads and counts are drawn again from the centre table's history without the mark, so that the
    // board's redraw and the table's next hand do not find it.
    _winBaccaratUI->boards()->TakeBackLast(2);
    zoom->StartRoutine(zoom->TutorialUndoResult());
}

void BaccaratTutorial::OnFrame() {
    if (!_btManager || _btManager->tables.size() < 2) return;
    const auto stateOf = [this](int table) { return _btManager->tables.at(table)->gameState(); };
    switch (_curState) {
        using enum State;
        case Step1_CardScroll:
            if (stateOf(0) == GameState::SqueezeEnd) NextStep();
            break;
        case Step1_CardScroll_End:
            if (stateOf(0) == GameState::Betting) NextStep();
            break;
        case Step2_CardScroll:
        case Step2_CardScroll2:
            if (stateOf(1) == GameState::SqueezeEnd) NextStep();
            break;
        case Step2_CardScroll_End:
        case Step2_CardScroll_End2:
            if (stateOf(1) == GameState::Betting) NextStep();
            break;
        case Step2_CardScroll_Addcard:
            if (stateOf(1) == GameState::SqueezeStart) NextStep();
            break;
        case Step1_Betting_CountDown:
        case Step2_StartGame: {
            // Without the bet nothing is squeezed: once the game is over the next lesson begins.
            const int table = _curState == Step1_Betting_CountDown ? 0 : 1;
            if (stateOf(table) != GameState::Betting) {
                hasLeftBetting_ = true;
            } else if (hasLeftBetting_) {
                _curState =
                    _curState == Step1_Betting_CountDown ? Step1_CardScroll_End : Step2_CardScroll_End2;
                NextStep();
            }
            break;
        }
        default: break;
    }
}
