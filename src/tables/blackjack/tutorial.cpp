/*
 * Runs a scripted blackjack lesson as a chain of steps. InitBJTutorial finds the table's parts and
 * puts the lesson's handlers in place of the table's own; Enter then sets up each step by showing
 * hints, queueing messages for the table or going straight on. A waiting step ends when the player
 * presses what the hint points at, answers a pop-up, or when OnFrame sees the table reach the
 * awaited state. NextState moves to the following enumerator, so the order of the State enum is
 * the order of the lesson. ChangeState blocks input at each step and ToolTipOpen lifts the block.
 */
#include "tables/blackjack/tutorial.h"

#include "flow/access/game_access_control.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/utils/bets.h"
#include "framework/utils/scene_tree.h"
#include "framework/utils/texts.h"
#include "model/channel_choice.h"
#include "model/db/account.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/define/localize.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/core/waits.h"
#include "platform/render/camera.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_button_color.h"
#include "platform/widgets/ux_button_message.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_widget.h"
#include "tables/blackjack/betting_4chips.h"
#include "tables/blackjack/betting_area.h"
#include "tables/blackjack/game_controller.h"
#include "tables/blackjack/states/state_base.h"
#include "tables/blackjack/window_game_ui.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"
#include "ui/windows/window_tooltip_controller.h"

REGISTER_COMPONENT(BlackJackTutorial2);

namespace {

using State = BlackJackTutorial2::State;
using enum TOOLTIPTYPE;

// An alpha of 150 on the 0 to 255 scale, about 0.59 as a fraction.
constexpr float kDimAlpha = 150.0f / 255;
constexpr Vector3 kAboveButton{0, 60, 0};
// The first chip's text, beside the player's seat, stands above its picture and plate; the spot's, reaching
// toward the right-hand seat, ends before its SIT HERE.
constexpr Vector3 kChipTextOverTheSeat{20, 65, 0};
constexpr Vector3 kSpotTextBeforeTheSeat{-46, 0, 0};
// Beside the buttons at the foot of the table lie the chat, the emoticons, the seat and the chips: while bets
// are laid, the texts of those buttons and of the three spots stand over the felt's printed rules, between
// the spots' last totals and the dealer's.
constexpr Vector3 kDealTextOverTheRules{473, 268, 0};
constexpr Vector3 kClearTextOverTheRules{360, 268, 0};
constexpr Vector3 kTwiceTextOverTheRules{188, 268, 0};
constexpr Vector3 kSpotsTextOverTheRules{-270, 399, 0};
// Once three hands are dealt, the felt is theirs: the texts stand in its far right corner, over the shoe.
constexpr Vector3 kStandTextOverTheShoe{644, 348, 0};
constexpr Vector3 kDoubleTextOverTheShoe{464, 298, 0};
constexpr Vector3 kBlackjackNoteOverTheShoe{60, 235, 0};
// The note on the results history stands right of the dealer's last totals and above the spots', clear of
// what the last round paid as it rises over the player's spot.
constexpr Vector3 kHistoryNoteBesideTheTotals{200, 140, 0};

// The button of a look that the table shows, else the given one.
Handle<Node> Shown(const std::array<Handle<Node>, WINDOW_BlackJackGameUI::kLevels>& looks, int fallback) {
    for (const Handle<Node>& look : looks) {
        if (look && look->activeInHierarchy()) return look;
    }
    // With no look active the caller's choice is used. at() checks the index, so the fallback must
    // stay below kLevels.
    return looks.at(fallback);
}

}  // namespace

void BlackJackTutorial2::Describe(Fields& fields) {
    Component::Describe(fields);
    // The chip buttons name the method to call as a string, so both handlers are registered under
    // the very names that InitBJTutorial compares with functionName. The names must change
    // together, or a press on the chip no longer moves the lesson on.
    fields.Method("DragStart1", this, &BlackJackTutorial2::DragStart1);
    fields.Method("DragStart2", this, &BlackJackTutorial2::DragStart2);
}

// The game UI window, the controller and the betting area must all be there before anything is
// hooked up; the last two are looked for on this same node. If one is missing, the method logs and
// stops, so no button is taken over and the first step is not started.
void BlackJackTutorial2::InitBJTutorial() {
    const auto gui = GUIController::instance();
    gui->RegistWindow<WINDOWBase>("resources/table/blackjack", "WINDOW_BACKGROUND",
                                  WINDOW_KEY::blackjack_backgorund);
    _tooltipController = WINDOW_ToolTipController::Register();
    if (_tooltipController) _tooltipController->SetBlackAlpha(kDimAlpha);
    _Window_GameUI = gui->GetWindow<WINDOW_BlackJackGameUI>(WINDOW_KEY::blackjackui);
    _BJController = node()->GetComponent<BlackJackGameController>();
    _BJBetArea = node()->GetComponent<BlackJackBettingArea>();
    if (!_Window_GameUI || !_BJController || !_BJBetArea)
        return Debug::LogError("Blackjack tutorial: no table");
    _BJSelectedChip = _Window_GameUI->betting4Chips;

    gui->OpenWindow(WINDOW_KEY::blackjack_backgorund);
    if (const auto background = gui->GetWindow<WINDOWBase>(WINDOW_KEY::blackjack_backgorund)) {
        background->isClose = false;
        for (int j = 0; j < 3; ++j) {
            // Node names count from 1 and holes from 0: TouchToBet1 bets on hole 0 and TouchToBet3
            // on hole 2. The lambda copies j because the loop variable is gone by the time the
            // button is pressed.
            _uiBtnTouchToBet[j] = background->node()->Get(Format("TouchToBet{0}", j + 1));
            UI::Button::Attach(_uiBtnTouchToBet[j], {this, [this, j] { BettingReq(j); }}, UI::kCommonButton);
        }
    }
    for (int j = 0; j < 3; ++j) {
        if (const Handle<Node> insurance = _Window_GameUI->playerInfos[j].butInsurance)
            UI::Button::Attach(insurance, {this, [this, j] { InsuranceClick(j); }}, UI::kCommonButton);
    }

    WINDOW_BlackJackGameUI& ui = *_Window_GameUI;
    BlackJackGameController* table = _BJController.get();
    // Takes one of the table's handlers off a button and adds the lesson's. The pair passed as
    // `theirs` must equal the one the table added, or both would run on one press. A missing
    // button, or one without a UI::Button, is passed over.
    const auto swap = [](const Handle<Node>& button, const Action<>& theirs, Action<> mine) {
        const auto handler = button ? button->GetComponent<UI::Button>() : nullptr;
        if (!handler) return;
        // The button stays as it is; only what its click does changes.
        handler->onClick->Remove(theirs);
        handler->AddCallback(std::move(mine));
    };
    swap(ui.butClearBet, {table, &BlackJackGameController::MyClearBet},
         {this, &BlackJackTutorial2::MyClearBet});
    swap(ui.butDeal, {table, &BlackJackGameController::StartGame}, {this, &BlackJackTutorial2::Deal});
    swap(ui.butRebetX2, {table, &BlackJackGameController::RebetX2}, {this, &BlackJackTutorial2::RebetX2});
    // Hit, stand and double down have one node for each look, and the table may show any of them,
    // so all the looks are switched over.
    for (int v = 0; v < WINDOW_BlackJackGameUI::kLevels; ++v) {
        swap(ui.butHits[v], {table, &BlackJackGameController::Hit}, {this, &BlackJackTutorial2::Hit});
        swap(ui.butStands[v], {table, &BlackJackGameController::Stand}, {this, &BlackJackTutorial2::Stand});
        swap(ui.butDoubles[v], {table, &BlackJackGameController::DoubleDown},
             {this, &BlackJackTutorial2::DoubleDown});
    }

    if (_BJSelectedChip) {
        // The two arrays filled here hold five entries and are written without a bounds check, so
        // kButtons must not exceed 5. A missing chip leaves its slot null, which EnableChip skips.
        for (int i = 0; i < Betting4Chips::kButtons; ++i) {
            const Handle<Node> chip = _BJSelectedChip->buts.at(i);
            if (!chip) continue;
            _uiBtnChip[i] = chip;
            _colBtnChip[i] = chip->GetComponent<BoxCollider>();
            for (const Handle<UxButtonMessage>& message : chip->GetComponents<UxButtonMessage>()) {
                // Messages with these two names now go to this node; a chip's other messages keep
                // the target they had.
                if (message->functionName == "DragStart1" || message->functionName == "DragStart2")
                    message->target = node();
            }
        }
    }
    for (int k = 0; k < 3; ++k) {
        for (int e = 0; e < 3; ++e) {
            // The effects come four to a hole, the side bets' from 0 and the main bets' from 12,
            // and the first of each four is left out. Hole 1 so gets 5, 6 and 7 for its side bet
            // and 17, 18 and 19 for its main bet; the highest index read is 23.
            _goSidebetEffect[k][e] = _BJBetArea->effects.at(4 * k + 1 + e);
            _goBetEffect[k][e] = _BJBetArea->effects.at(12 + 4 * k + 1 + e);
        }
    }
    StartRoutine(Begin());
}

// The first step's mascot waits for the table to be on screen: what opens while the scene loads goes with it.
Routine BlackJackTutorial2::Begin() {
    // Without a main scene there is no loading to wait for, and the lesson starts at once.
    co_yield WaitUntil([] { return !MainScene::instance() || !MainScene::instance()->IsLoading(); });
    ChangeState(State::EnterRoom);
}

// Shows the main spot at the player's own hole and the side bet spot at the other two, which with
// myPlayerIndex 1 are holes 0 and 2. It runs at each change of step, so it also brings back the
// spots that a betting step has hidden.
void BlackJackTutorial2::ShowSpots() {
    for (int k = 0; k < 3; ++k) {
        Utils::SetActiveIfAny(_BJBetArea->betArea[k], k == myPlayerIndex);
        Utils::SetActiveIfAny(_BJBetArea->sideBetArea[k], k != myPlayerIndex);
    }
}

void BlackJackTutorial2::ToolTipOpen(Handle<Node> go, Vector3 addpos, std::string_view strTooltip,
                                     Pivot pivot, TOOLTIPTYPE type, bool isBetting, Vector3 textShift) {
    // The block is lifted before the controller is checked, so that input comes back even when
    // there is no tooltip window.
    SystemUIManager::instance()->WindowBlock(false);
    if (!_tooltipController) return;
    GUIController::instance()->OpenWindow(WINDOW_KEY::tooltip);
    // A NEXT note points at no table control, so it carries its own way on: NextState is its
    // callback. isBetting and textShift have no effect on it.
    if (type == NEXT) {
        _tooltipController->NextToolTipOpen(go, addpos, strTooltip, pivot,
                                            {this, &BlackJackTutorial2::NextState});
        return;
    }
    // No callback is passed for the other hints. Their step goes on when the handler of the
    // control they point at calls NextState.
    RaiseOverMask(_tooltipController->TouchToolTipOpen(go, addpos, textShift, strTooltip, pivot, true,
                                                       isBetting, type));
}

void BlackJackTutorial2::ButtonHint(Handle<Node> button, std::string_view text, Vector3 textShift) {
    ToolTipOpen(button, kAboveButton, text, Pivot::BottomRight, CIRCLE_AND_ARROW, false, textShift);
    // Lifted with the text, the ring would cross the return printed at the foot of the button.
    const Handle<Node> ring = _tooltipController ? _tooltipController->GetCircleButton(1) : nullptr;
    if (ring && button) ring->set_position(button->position());
}

// A copy of a table control, a chip or a spot, keeps the depth it had on the table, which the overlay's dim
// may cover: it is lifted over the dim.
void BlackJackTutorial2::RaiseOverMask(Handle<Node> copy) {
    if (!copy || !_tooltipController) return;
    const auto dim = _tooltipController->node()->Get<UxWidget>("Black");
    if (!dim) return;
    // Adding each widget's own depth keeps the order inside the copy. With the dim at depth 50,
    // widgets at 0 and 3 go to 51 and 54; one fixed depth for all would let a label fall behind
    // its own background.
    for (const Handle<UxWidget>& widget : copy->GetComponentsInChildren<UxWidget>(Search::All))
        widget->set_depth(dim->depth() + 1 + widget->depth());
}

void BlackJackTutorial2::ToolTipButtonAdd(Handle<Node> go, Vector3 addpos, int index, bool isTouch,
                                          TOOLTIPTYPE type) {
    if (_tooltipController)
        RaiseOverMask(_tooltipController->CircleButtonAdd(go, addpos, index, true, isTouch, type));
}

void BlackJackTutorial2::EnableChip(int n, bool isTouchable) {
    // n counts from 1, so chip 2 is entry 1. at() throws for an n outside 1 to 5, while a chip
    // missing from the table is ignored.
    const Handle<Node> chip = _uiBtnChip.at(n - 1);
    if (!chip) return;
    if (const auto button = chip->GetComponent<UxButtonColor>()) {
        button->set_enabled(true);
        button->set_isEnabled(true);
    }
    if (const Handle<BoxCollider> collider = _colBtnChip.at(n - 1)) collider->set_enabled(isTouchable);
}

// Shows and enables a button whatever the table last did with it, because the script decides what
// can be pressed in a step. The node is activated first, then its colour component is switched on.
void BlackJackTutorial2::EnableButton(const Handle<Node>& button) {
    if (!button) return;
    button->SetActive(true);
    if (const auto color = button->GetComponent<UxButtonColor>()) {
        color->set_enabled(true);
        color->set_isEnabled(true);
    }
}

// Ends the running step and starts the one after it. The old hint is closed first, since Enter may
// open the next hint before this call returns.
void BlackJackTutorial2::NextState() {
    if (_tooltipController) _tooltipController->TooltipClose();
    GUIController::instance()->CloseWindow(WINDOW_KEY::tooltip);
    // The last step has no successor; one more would give a value outside the enum.
    if (_TutorialState == State::TutorialEnd) return;
    ChangeState(static_cast<State>(static_cast<int>(_TutorialState) + 1));
}

void BlackJackTutorial2::ChangeState(State state) {
    // The state is set first because Enter reads it. Enter stays last: a step that needs no input
    // calls NextState from inside it, so several steps may have passed by the time it returns, and
    // code placed after it would run for the wrong step.
    _TutorialState = state;
    SystemUIManager::instance()->WindowBlock(true);
    ShowSpots();
    Enter();
}

// Cases that call NextState themselves are over within this call. The others wait for a press, an
// answered pop-up or OnFrame.
void BlackJackTutorial2::Enter() {
    WINDOW_BlackJackGameUI& ui = *_Window_GameUI;
    const bool isFirst = curGameCount == 1;
    const auto touchToBet = [this](int hole) { return _uiBtnTouchToBet.at(hole); };
    switch (_TutorialState) {
        case State::EnterRoom:
            // The room's data goes straight to the controller, not through the queue, and does so
            // before the mascot's pop-up opens.
            EnterBJRoomAck();
            GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::BLACKJACK_TUTORIAL_GOODLUCK,
                                                        {this, &BlackJackTutorial2::NaliaNext});
            return;
        case State::GameCount1_SelectChipDesc:
            EnableChip(1);
            return ToolTipOpen(_uiBtnChip[0], {},
                               Utils::GetTableText(Localize::BLACKJACK_TUTORIAL_SelectChip),
                               Pivot::BottomRight, CIRCLE_AND_ARROW, false, kChipTextOverTheSeat);
        case State::GameCount1_BetDesc:
            EnableButton(touchToBet(1));
            EnableChip(1);
            for (const Handle<Node>& glow : _goBetEffect[1]) Utils::SetActiveIfAny(glow, true);
            ToolTipOpen(touchToBet(1), {}, Utils::GetTableText(Localize::BLACKJACK_TUTORIAL_Bet),
                        Pivot::BottomLeft, CIRCLE_AND_ARROW, true, kSpotTextBeforeTheSeat);
            // The table's own spot is hidden once the hint stands in for it. ShowSpots brings it
            // back as soon as the bet moves the lesson on.
            Utils::SetActiveIfAny(_BJBetArea->betArea[1], false);
            return;
        case State::GameCount1_DealClickDesc:
        case State::GameCount2_DealClickDesc:
            EnableButton(ui.butDeal);
            ToolTipOpen(ui.butDeal, {},
                        Utils::GetTableText(isFirst ? Localize::BLACKJACK_TUTORIAL_DealClick1
                                                    : Localize::BLACKJACK_TUTORIAL_DealClick2),
                        Pivot::BottomRight, CIRCLE_AND_ARROW, false, kDealTextOverTheRules);
            return EnableChip(isFirst ? 1 : 2, false);
        case State::GameCount1_DealClick:
        case State::GameCount2_DealClick:
            // The queue receives the bets, then the cards, then the turn, the order in which the
            // table has to learn of them. The turn goes to hole 1 in the first round, the only
            // hand there, and to hole 0 in the second. OnFrame leaves the step once the table is
            // in PlayWait.
            BettingBJRoomBr();
            StartCardBJRoomBr();
            return TurnInfoBJRoomBr(_TutorialState == State::GameCount1_DealClick ? 1 : 0, 0,
                                    static_cast<int>(eBlackJackState::PlayWait));
        case State::GameCount1_HitClickDesc: {
            // The hint has to stand at the look the table is showing; look 3 is used when none is
            // on.
            const Handle<Node> hit = Shown(ui.butHits, 3);
            EnableButton(hit);
            return ButtonHint(hit, Utils::GetTableText(Localize::BLACKJACK_TUTORIAL_HitClick));
        }
        // The card must be queued before NextState, which enters the result step at once and
        // queues the result behind it.
        case State::GameCount1_HitClick: AddCardBJRoomBr(1, 0, false); return NextState();
        case State::GameCount1_GameResult:
        case State::GameCount2_GameResult:
            // The result goes ahead of the change to BettingWait, because reaching BettingWait is
            // what makes OnFrame leave this step.
            ResultBJBr();
            TurnInfoBJRoomBr(1, 0, static_cast<int>(eBlackJackState::BettingWait));
            // The stage sent is one more than the round just played: 2 after the first, 3 after
            // the second.
            return ReportRound(_TutorialState == State::GameCount1_GameResult ? 2 : 3);
        // The hints, the chip to bet with, the cards, the result and the test for finished betting
        // all follow curGameCount, so it has to change before the later steps run.
        case State::GameCount2_DealerHistoryDesc:
            // The second round begins here, whether or not the first one's report has been answered.
            curGameCount = 2;
            ToolTipOpen(nullptr, kHistoryNoteBesideTheTotals,
                        Utils::GetTableText(Localize::BLACKJACK_TUTORIAL_DealerHistory), Pivot::Center, NEXT);
            return EnableChip(2, false);
        case State::GameCount2_ClearClickDesc:
            EnableButton(ui.butClearBet);
            ToolTipOpen(ui.butClearBet, {}, Utils::GetTableText(Localize::BLACKJACK_TUTORIAL_ClearClick),
                        Pivot::BottomRight, CIRCLE_AND_ARROW, false, kClearTextOverTheRules);
            return EnableChip(1, false);
        // These two steps only keep chip 1 lit without touch and pass on. The press that led here
        // has already done its work in MyClearBet or RebetX2.
        case State::GameCount2_ClearClick:
        case State::GameCount2_DoubleBattingClick: EnableChip(1, false); return NextState();
        case State::GameCount2_ChangeChipDesc:
            EnableChip(2);
            return ToolTipOpen(_uiBtnChip[1], {},
                               Utils::GetTableText(Localize::BLACKJACK_TUTORIAL_ChangeChip),
                               Pivot::BottomLeft, CIRCLE_AND_ARROW);
        case State::GameCount2_BetDesc:
            EnableChip(2);
            // The glows mark what can be bet on: the side bets of holes 0 and 2 and the main bet
            // of hole 1.
            for (int e = 0; e < 3; ++e) {
                Utils::SetActiveIfAny(_goSidebetEffect[0][e], true);
                Utils::SetActiveIfAny(_goSidebetEffect[2][e], true);
                Utils::SetActiveIfAny(_goBetEffect[1][e], true);
            }
            for (int hole = 0; hole < 3; ++hole) EnableButton(touchToBet(hole));
            ToolTipOpen(touchToBet(1), {}, Utils::GetTableText(Localize::BLACKJACK_TUTORIAL_BettingChip),
                        Pivot::TopLeft, CIRCLE_AND_ARROW, true, kSpotsTextOverTheRules);
            // Ring numbers are hole numbers. The hint opened above has ring 1, at the middle hole,
            // so the added rings take 0 and 2; BettingCheck relies on this when it removes the
            // ring of a hole that has its bet.
            ToolTipButtonAdd(touchToBet(0), {}, 0, true, CIRCLE_AND_ARROW);
            ToolTipButtonAdd(touchToBet(2), {}, 2, true, CIRCLE_AND_ARROW);
            // All three spots are hidden behind their hints. BettingCheck shows each one again as
            // its bet is laid.
            Utils::SetActiveIfAny(_BJBetArea->betArea[1], false);
            Utils::SetActiveIfAny(_BJBetArea->sideBetArea[0], false);
            Utils::SetActiveIfAny(_BJBetArea->sideBetArea[2], false);
            return;
        case State::GameCount2_BettingChipEnd: EnableChip(2, false); return NextState();
        case State::GameCount2_DoubleBattingClickDesc:
            EnableButton(ui.butRebetX2);
            ToolTipOpen(ui.butRebetX2, {},
                        Utils::GetTableText(Localize::BLACKJACK_TUTORIAL_DoubleBattingClick),
                        Pivot::BottomRight, CIRCLE_AND_ARROW, false, kTwiceTextOverTheRules);
            return EnableChip(1, false);
        case State::GameCount2_BlackJackDesc:
            return ToolTipOpen(nullptr, kBlackjackNoteOverTheShoe,
                               Utils::GetTableText(Localize::BLACKJACK_TUTORIAL_BlackJack), Pivot::Left,
                               NEXT);
        case State::GameCount2_StandClickDesc: {
            // The turn is queued for hole 0 again, so that the stand asked for here belongs to
            // that hand.
            TurnInfoBJRoomBr(0, 0, static_cast<int>(eBlackJackState::PlayWait));
            const Handle<Node> stand = ui.butStands[4];
            // The table rates no decision on a two-card 21, so the button the lesson shows for it gives no
            // return.
            if (ui.labelStands[4]) ui.labelStands[4]->set_text("");
            EnableButton(stand);
            return ButtonHint(stand, Utils::GetTableText(Localize::BLACKJACK_TUTORIAL_StandClick),
                              kStandTextOverTheShoe);
        }
        case State::GameCount2_StandClick:
            // The turn goes from hole 0 straight to hole 2, where the double down is shown; the
            // script gives hole 1 no turn.
            return TurnInfoBJRoomBr(2, 0, static_cast<int>(eBlackJackState::PlayWait));
        case State::GameCount2_DoubleDownClickDesc: {
            // The lesson shows the double down in its best look, with the return the table rated it at.
            std::string rated;
            // The return is read before its button is hidden, and all looks are hidden before look
            // 4 is shown, so only one double button remains. If several looks were on, the highest
            // level's text wins; if none was, the text stays empty.
            for (size_t level = 0; level < ui.butDoubles.size(); ++level) {
                if (ui.butDoubles[level] && ui.butDoubles[level]->activeSelf() && ui.labelDoubles[level])
                    rated = ui.labelDoubles[level]->text();
                Utils::SetActiveIfAny(ui.butDoubles[level], false);
            }
            if (ui.labelDoubles[4]) ui.labelDoubles[4]->set_text(rated);
            EnableButton(ui.butDoubles[4]);
            return ButtonHint(ui.butDoubles[4],
                              Utils::GetTableText(Localize::BLACKJACK_TUTORIAL_DoubleDownClick),
                              kDoubleTextOverTheShoe);
        }
        case State::GameCount2_DoubleDownClick:
            // The extra stake is queued first, then the table's change to LookerDoubleWait, then
            // the one card a double down draws. OnFrame goes on to the result when the table has
            // come to Wait.
            SelectDoubleDownBJRoomBr(2, 0);
            TurnInfoBJRoomBr(2, 0, static_cast<int>(eBlackJackState::LookerDoubleWait));
            return AddCardBJRoomBr(2, 0, true);
        case State::TutorialEndDesc:
            GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::BLACKJACK_TUTORIAL_COMPLETE,
                                                        {this, &BlackJackTutorial2::NaliaNext});
            return EnableChip(2, false);
        case State::TutorialEnd: return TutorialEnd();
        default: return;
    }
}

bool BlackJackTutorial2::IsTableIn(int state) const {
    return _BJController && _BJController->currGameState == state;
}

void BlackJackTutorial2::OnFrame() {
    // Init may have found no table, and frames still come, so nothing is done without the
    // controller and the betting area.
    if (!_BJController || !_BJBetArea) return;
    const Handle<Camera> main = _BJController->mainCamera;
    const Handle<Camera> ui = GUIController::instance()->camera;
    for (int h = 0; h < 3; ++h) {
        const Handle<Node> button = _uiBtnTouchToBet[h];
        const Handle<Node> spot = _BJBetArea->betArea[h];
        if (!button || !spot || !main) continue;
        // The spots are seen by the table's camera and the buttons by the GUI's, so a world
        // position cannot be copied across. The viewport is common to both: a spot halfway across
        // and a quarter up the screen puts its button at the same place under the GUI camera.
        // Doing this each frame keeps the button on its spot when the camera or the screen shape
        // changes.
        Vector3 viewport = main->WorldToViewportPoint(spot->position());
        viewport.z = 0;
        Vector3 at = ui ? ui->ViewportToWorldPoint(viewport) : viewport;
        // The depth is dropped on both sides of the conversion: the viewport's z is the distance
        // from the table's camera, which means nothing to the GUI, and the button has to lie in
        // the plane z = 0.
        at.z = 0;
        button->set_position(at);
    }
    using enum eBlackJackState;
    const auto is = [this](eBlackJackState state) { return IsTableIn(static_cast<int>(state)); };
    // These steps wait for the table to work through the queued messages, not for the player. The
    // switch looks at the step once a frame, so at most one of them is left in a frame.
    switch (_TutorialState) {
        case State::GameCount2_DoubleDownClick:
            if (is(Wait)) NextState();
            return;
        case State::GameCount1_GameResult:
        case State::GameCount2_GameResult:
            if (is(BettingWait)) NextState();
            return;
        case State::GameCount1_DealClick:
        case State::GameCount2_DealClick:
        case State::GameCount2_StandClick:
            if (is(PlayWait)) NextState();
            return;
        default: return;
    }
}

void BlackJackTutorial2::ReportRound(uint8_t stage) {
    // The local record takes the number of rounds finished, which is one less than the stage sent:
    // 1 against 2 after the first round. Without a login answer the record is skipped, but the
    // report is still sent.
    if (const auto login = DB::Packet().cllsLoginAck.value())
        login->m_byBlackjackTutorialCompletedStage = static_cast<uint8_t>(curGameCount);
    // The round goes on by the script; the answer changes nothing here.
    GameAccessControl::instance()->sendStartTutorial(
        Common::TUTORIAL_TYPE_BLACKJACK, {NoOwner, [](const Ref<CLLSTutorialCompleteAck>&) {}}, stage);
}

void BlackJackTutorial2::TutorialEnd() {
    // The record jumps to the highest stage here, past the 2 that the second round's report left
    // in it.
    if (const auto login = DB::Packet().cllsLoginAck.value())
        login->m_byBlackjackTutorialCompletedStage = Common::TUTORIAL_MAX_STAGE_BLACKJACK;
    DB::Game().isTutorialEnter.set_value(false);
    // The lesson's bets are taken off all three holes before the player moves on.
    for (int h = 0; h < 3; ++h) _BJController->ClearBet(h);
    // ChangeState has blocked input and this step opens no hint to lift the block, so it is lifted
    // here.
    SystemUIManager::instance()->WindowBlock(false);
    const auto access = GameAccessControl::instance();
    // The table that follows is a standard one, whichever card the lesson was started from or whichever
    // table came before: its limits, its chips and the check below are the standard channel's.
    constexpr int kStandardChannel = 1;
    ChannelChoice::ClickChannel = kStandardChannel;
    // A balance equal to the minimum bet is enough to go on to a table; only a smaller one leads
    // to the lobby.
    if (DB::Account().balance.value() < Utils::GetBlackJackSingleMinBet()) return access->GoToLobby();
    // The single-room choice made on entering the lesson is carried over, and has to be set before
    // QuickEnter is called.
    DB::Blackjack().quickEnterSingleRoom.set_value(DB::Blackjack().enterBJTutorialSingleRoom.value());
    access->QuickEnter(GameAccessControl::kBlackjack, 0, kStandardChannel, SLOT_ENTER_TYPE::NONE);
}
