#pragma once

#include <array>
#include <string_view>

#include "model/define/guide_enums.h"
#include "platform/core/enum_names.h"
#include "platform/core/routine.h"
#include "platform/core/vector.h"
#include "platform/scene/component.h"
#include "platform/widgets/pivot.h"

class BlackJackBettingArea;
class BlackJackGameController;
class Betting4Chips;
class BoxCollider;
class WINDOW_BlackJackGameUI;
class WINDOW_ToolTipController;
struct CLLSTutorialCompleteAck;
namespace UI {
class Button;
}

// Two scripted rounds at a table of the player's own, without the game server: the script makes the server's
// messages with fixed cards and queues them for the table, takes over the table's buttons, and shows a hint
// a step. Only the rounds finished are told to the lobby server; then the player goes on to a real table.
class BlackJackTutorial2 final : public Component {
public:
    NAMED_MEMBER_ENUM(eBJTutorialState, int, EnterRoom, GameCount1_SelectChipDesc, GameCount1_BetDesc,
                      GameCount1_DealClickDesc, GameCount1_DealClick, GameCount1_HitClickDesc,
                      GameCount1_HitClick, GameCount1_GameResult, GameCount2_DealerHistoryDesc,
                      GameCount2_ClearClickDesc, GameCount2_ClearClick, GameCount2_ChangeChipDesc,
                      GameCount2_BetDesc, GameCount2_BettingChipEnd, GameCount2_DoubleBattingClickDesc,
                      GameCount2_DoubleBattingClick, GameCount2_DealClickDesc, GameCount2_DealClick,
                      GameCount2_BlackJackDesc, GameCount2_StandClickDesc, GameCount2_StandClick,
                      GameCount2_DoubleDownClickDesc, GameCount2_DoubleDownClick, GameCount2_GameResult,
                      TutorialEndDesc, TutorialEnd);
    using State = eBJTutorialState;

    void Describe(Fields& fields) override;
    void OnFrame() override;

    void InitBJTutorial();
    void ChangeState(State state);
    void NextState();
    void NaliaNext(bool) { NextState(); }

    // What the table's buttons do while the tutorial runs.
    void Deal();
    void Hit();
    void Stand();
    void DoubleDown();
    void RebetX2();
    void MyClearBet();
    void BettingReq(int index);
    void DragStart1();
    void DragStart2();
    void InsuranceClick(int index);
    void InsuranceOK(int playerIndex);
    bool BettingCheck();
    void BettingChipDisable();

    // The messages that the server would send, queued for the table.
    void EnterBJRoomAck();
    void BettingBJRoomBr();
    void StartCardBJRoomBr();
    void TurnInfoBJRoomBr(int currentTurn, int currentTurn_CardSet, int state);
    void AddCardBJRoomBr(int currentTurn, int currentTurn_CardSet, bool bDoubleDown);
    void ResultBJBr();
    void SelectDoubleDownBJRoomBr(int currentTurn, int currentTurn_CardSet);
    void PlaySelectBJRoomAck();

    State _TutorialState = State::EnterRoom;
    Handle<BlackJackGameController> _BJController;
    Handle<Betting4Chips> _BJSelectedChip;
    Handle<BlackJackBettingArea> _BJBetArea;
    Handle<WINDOW_BlackJackGameUI> _Window_GameUI;
    Handle<WINDOW_ToolTipController> _tooltipController;
    int myPlayerIndex = 1;
    int curGameCount = 1;
    std::array<Handle<Node>, 3> _uiBtnTouchToBet;
    std::array<Handle<BoxCollider>, 5> _colBtnChip;
    std::array<Handle<Node>, 5> _uiBtnChip;
    std::array<std::array<Handle<Node>, 3>, 3> _goSidebetEffect, _goBetEffect;

private:
    Routine Begin();
    void Enter();
    // `textShift` moves the text alone, its ring and arrow staying at the control.
    void ToolTipOpen(Handle<Node> go, Vector3 addpos, std::string_view strTooltip, Pivot pivot,
                     TOOLTIPTYPE type, bool isBetting = false, Vector3 textShift = {});
    void RaiseOverMask(Handle<Node> copy);
    // A hint at a decision button: its text lifted over the button, its ring round the button itself.
    void ButtonHint(Handle<Node> button, std::string_view text, Vector3 textShift = {});
    void ToolTipButtonAdd(Handle<Node> go, Vector3 addpos, int index, bool isTouch, TOOLTIPTYPE type);
    // Chip button n, 1 to 5; without the collider it shows enabled but takes no touch.
    void EnableChip(int n, bool isTouchable = true);
    void EnableButton(const Handle<Node>& button);
    void ReportRound(uint8_t stage);
    void Queue(Ref<class TempPacket> packet);
    int32_t Card(int rank) const;
    void ShowSpots();
    void TutorialEnd();
    bool IsTableIn(int state) const;
};
