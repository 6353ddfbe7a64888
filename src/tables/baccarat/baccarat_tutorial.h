#pragma once

#include <cstdint>
#include <string_view>

#include "framework/singleton.h"
#include "model/define/guide_enums.h"
#include "platform/core/enum_names.h"
#include "platform/core/routine.h"
#include "platform/core/vector.h"
#include "platform/widgets/pivot.h"

class BaccaratTableManager;
class WINDOW_Baccarat;
class WINDOW_BaccaratUI;
class WINDOW_ToolTipController;
struct BACCARAT_SCORE_BOARD_INFO;
namespace UI {
class Button;
}

// Walks a new player through the baccarat lobby and one room in scripted steps: picking a room, a Banker
// bet, squeezing the cards, the boards and roads, and a second game with third cards. It plays without the
// game server: the room list, the room entry, the betting turn, the cards and the results are made here and
// queued in the room as the server's messages would be. Only the stage reached is told to the lobby server.
class BaccaratTutorial final : public ComponentSingleton<BaccaratTutorial> {
public:
    NAMED_MEMBER_ENUM(BACCARAT_TUTO_STATE, uint8_t, NONE, SectionSelectMsg, SectionScroll, SectionTap,
                      Step1_Nalia_countMsg, Step1_Spot_Msg, Step1_Betting_Msg, Step1_Betting_Banker,
                      Step1_Betting_CountDown, Step1_CardScroll, Step1_CardScroll_End,
                      Step1_Nalia_ScoreBoardMsg, Step2_BarMsg, Step2_Table2Tap, Step2_Nalia_TableMsg,
                      Step2_BoardPatternMsg, Step2_Table2BoardTap, Step2_BigBoardMsg, Step2_BigBoardPlayerWin,
                      Step2_BigBoardPlayerWinMsg, Step2_BigBoardPlayerWinMsgEnd, Step2_BigBoardBankerWin,
                      Step2_BigBoardBankerWinMsg, Step2_BigBoardBankerWinMsgEnd, Step2_BigBoardPatternMsg,
                      Step2_BigBoardBankerBettingMsg, Step2_BettingBanker, Step2_StartGame, Step2_CardScroll,
                      Step2_CardScroll_End, Step2_CardScroll_Addcard, Step2_CardScroll2,
                      Step2_CardScroll_End2, Step2_Nalia_Result1, Tutorial_End);
    using State = BACCARAT_TUTO_STATE;

    // The canned board of a table of the tutorial's rooms, 0 to 2.
    static BACCARAT_SCORE_BOARD_INFO GetTable1ScoreBoardInfo(int tableIndex);

    State curState() const { return _curState; }
    void set_curState(State state) { _curState = state; }
    // The tier lesson also marks the game as in a tutorial, and it can begin at a baccarat table and be left
    // there: the room asks these, not the mark, whether this tutorial is what it plays.
    // Whether a room that starts now is the tutorial's own, entered by the tap on its room.
    bool IsEnteringRoom() const;
    // Whether the tutorial plays in the present room.
    bool IsPlaying() const;

    // Leaves the present step for the next.
    void NextStep();
    void NaliaNext(bool) { NextStep(); }
    void SetBaccaratTableManager(Handle<BaccaratTableManager> manager) { _btManager = manager; }
    // The tap on the tutorial's room.
    void OnEnterBaccaratRoomAck();
    // Takes back the demonstration mark from the centre table and its boards.
    void DotRemove();

    void OnFrame() override;

private:
    void Init();
    void ChangeState(State state);
    Handle<Node> ToolTipOpen(Handle<Node> target, Vector3 offset, std::string_view text, Pivot pivot,
                             TOOLTIPTYPE type, bool isBetting = false, Vector3 textShift = {},
                             int textWidth = 0);
    void ToolTipButtonAdd(int index, TOOLTIPTYPE type);
    void ShowCardHint();
    void LetTapGoOn(Handle<Node> copy, Handle<Node> original);
    Routine AutoTap(State step);
    void BankerBettingCircle(int tableIndex);
    void BankerBet(int tableIndex);
    Routine CountDown(int seconds);
    Routine Later(float seconds, Action<> then);
    void ReportStage(uint8_t stage);
    void DemonstrationMark(uint8_t scoreByte);

    void SendBaccaratTurnInfoRoomBr();
    void SendBaccaratGameInfoBr(int tableIndex);
    void SendBaccaratGameResultBr(int tableIndex);

    State _curState = State::NONE;
    Handle<WINDOW_ToolTipController> _tooltipController;
    Handle<WINDOW_Baccarat> _winBaccarat;
    Handle<WINDOW_BaccaratUI> _winBaccaratUI;
    Handle<BaccaratTableManager> _btManager;
    // The copy that a tap step waits on, and whether the watched table has left betting in a bet step.
    Handle<UI::Button> tapped_;
    bool hasLeftBetting_ = false;
    RoutineHandle later_;
};
