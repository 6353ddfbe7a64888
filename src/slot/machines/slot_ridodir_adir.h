#pragma once

#include <array>

#include "framework/jobs/job.h"
#include "slot/engine/slot_base.h"
#include "slot/machines/ridodir_adir_rules.h"

class RidodirAdir_HoldData;
class SymbolView;
class UxLabel;
class WINDOW_RidodirAdir_bet30;
class WINDOW_RidodirAdir_Freespin;

// Jewels carry a multiple of the bet. Six or more in one result are not shown at once: the machine holds a
// few, respins for the rest, and ends on the server's keys, or on a window full of jewels. The server has
// decided the outcome and the win; no message goes out for the respins.
class SlotRidodirAdir final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::CABARET_CASH;
    static constexpr std::string_view kWindow = "WINDOW_RidodirAdir";

    SlotRidodirAdir();

    void Init() override;
    Routine InitAsync(Handle<Node> go) override;
    Routine DelayInitAsync() override;
    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override;
    bool SpinStart() override;
    Routine PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) override;
    void EndSpin() override;
    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override;
    void HideAllMatchedPayRect() override;
    void StopAnimateSymbolsMatchByMatch() override;
    void OnChangeBettingMoney(BigInteger bet) override;
    JACKPOT_WIN_ANIMATION_TYPE GetJackpotWin() override;
    void OnTeardown() override;

    // The value of the jewel at a place of the current result; 0 where none is known. `row` counts from 0.
    int32_t GetMultiBucks(int reelIndex, int row) const;
    // The cell at a reel and a row as ReelBase::GetSymbol counts it, 1 being the first in view.
    uint8_t GetCurrentSymbolKey(IntPosition position) const;
    Handle<SymbolView> GetCurrentSymbolView(IntPosition position) const;
    // The jewels' money follows the bet only here.
    void InitBucks();

    bool CheckRespin(const SymbolKeys& keys) const {
        return RidodirAdirRules::CheckRespin(keys, isEnterRoom);
    }
    bool isSlotRespin() const { return isSlotRespin_; }
    bool isRespinEff() const { return isRespinEff_; }
    int respinsUsed() const { return isCurrentRespinCount; }
    int respinsAllowed() const { return isMaxRespinCount; }
    // FREE_TYPE_RESPIN or FREE_TYPE_ADD_WILD, once picked; 0 in a series taken up on entering.
    uint8_t freeGameType() const { return _changeSymbolNo; }
    Handle<RidodirAdir_HoldData> holdBoard() const { return holdData; }

    std::array<int32_t, 13> bucks_multi = RidodirAdirRules::bucks_multi;

protected:
    void InitReels(ReelConstructor reelConstructor, uint8_t ignoreSymbolWhenInit = 0) override;
    void SetupReels() override { InitReels(nullptr); }
    Routine ResultPreWorkBeforeSpinStop(SymbolKeys keys) override;
    Routine StateInSpinning() override;
    Routine StateSpinStop() override;
    void OnReelSpinCrash(uint8_t index) override;
    void OnReelSpinStopped(uint8_t index) override;
    Routine SpinStopAnimation() override;
    Routine StartAnimationForAllMatchedSymbols_PayLine() override;
    Routine AnimateSymbolsMatchByMatchAsync_PayLine() override;
    void ShowBoardWin(const PayLineInfo& line) override;
    bool IsDrawnByBoard(IntPosition cell) const override;

private:
    // The hold and respin of one result.
    SymbolKeys InitRespin(const SymbolKeys& keys);
    SymbolKeys SetRespinBucksSymbol(bool init);
    int GetBucksViewCount() const;
    void SetNumber(int count);
    void SetBlurColor(bool isRespin);
    Routine ShowRespinStartEff();
    Routine ShowFreeRespinStartEff();
    Routine Respin();
    void RespinStart();
    void EndRespin();
    void SetEndRespinBucksSymbol();
    bool FillsTheWindow() const;

    Routine ShowAddBonus();
    Routine ProcChangeBettingMoney(BigInteger from, BigInteger to);
    void SetJackpotMoney(const BigInteger& current, const BigInteger& target, float rate);
    Ref<RESULT_SLOT_REEL> LatestResult() const;
    int places() const { return static_cast<int>(copySymbolKeyList.size()); }

    Handle<WINDOW_RidodirAdir_bet30> _window_slot_bet30;
    Handle<WINDOW_RidodirAdir_Freespin> _window_slot_selectFreeSpin;
    Handle<RidodirAdir_HoldData> holdData;

    Handle<Node> objRespinStartEff;
    bool isSlotRespin_ = false;
    bool isRespinEff_ = false;
    bool isRespinCountEff = false;
    bool isEnterRoom = true;
    int isCurrentRespinCount = 0;
    int isMaxRespinCount = 0;
    std::vector<int> bucksIndexList;
    SymbolKeys copySymbolKeyList;
    SymbolKeys currentRespinSymbolKeyList;
    bool is_Delay_Spin = false;

    Handle<Node> go_Add_Bonus;
    Handle<Node> objRespinCount;
    Handle<Node> objRespinCountEff;
    std::array<Handle<Node>, 4> obj_Respin_Count_Objects;
    std::array<Handle<UxLabel>, 4> txt_Top_Jackpot_Money;
    std::array<Handle<Node>, 4> obj_Top_Jackpot_Fx;
    BigInteger bet_money;
    Ref<Job> co_Change_Jackpot_Money;
    int showBucksSymbolCount = 0;
};
