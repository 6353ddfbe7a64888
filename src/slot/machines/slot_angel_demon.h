#pragma once

#include <array>
#include <map>
#include <vector>

#include "slot/engine/slot_base.h"
#include "slot/machines/angel_demon_rules.h"

class WINDOW_AngelDemon_bet30;
class WINDOW_AngelDemon_Effect;

// Demon mode is ordinary play and angel mode its free spins. The server's gauge says which, and which of the
// five wing balls are lit: a wing that lands on a reel whose ball is dark flies there and lights it.
class SlotAngelDemon final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::ANGEL_DEMON;
    static constexpr std::string_view kWindow = "WINDOW_AngelDemon";

    void Init() override;
    void InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) override;
    Routine InitAsync(Handle<Node> go) override;
    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override;
    bool SpinStart() override;
    Routine PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) override;
    bool CheckScatterAccumulate() override { return isModeChange; }
    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override;
    Routine FreeSpinEndAsync() override;
    void OnTeardown() override;

private:
    static constexpr int kReels = 5;

    void SetupReels() override;

    // No tension holds a reel back.
    bool IsStopTensed(int /*index*/) const override { return false; }
    void OnReelSpinCrash(uint8_t index) override;
    Routine SpinStopAnimation() override;
    Routine PlayNudgeWildEffect() override;
    Routine StartAnimationForAllMatchedSymbols_PayLine() override;
    Routine AnimateSymbolsMatchByMatchAsync_PayLine() override;

    // The cell that plays a win: of a big wild, its lowest, which carries the whole symbol's animations.
    Ref<SymbolBase> AnimatedCellOf(IntPosition cell) const;

    void SetBallGage(int gage, bool init);
    void SetGameType(int type);

    // The reels share the machine's symbol configuration.
    void SetSlotSymbolConfigExWild(uint8_t key) { _symbolConfig->EXWILD = key; }
    void ChangeGameTypeSymbol(int type);
    Routine ChangeModeEvent();
    Routine ShowWingBallEvent(std::vector<IntPosition> positions);
    void CheckReelEffect();
    Handle<Node> GetMoveBallTransform(int i, int list) { return GrownTo(dicObjBallMoveList.at(list), i); }
    Handle<Node> GetMoveBallFxTransform(int i, int list) { return GrownTo(dicObjBallMoveFx.at(list), i); }
    static Handle<Node> GrownTo(std::vector<Handle<Node>>& nodes, int i);
    Routine SetBigWildMask();
    const std::array<Handle<Node>, kReels>& LitSet() const { return dicObjTopBalls.at(1 - currentType); }
    const std::array<Handle<Node>, kReels>& DarkSet() const { return dicObjTopBalls.at(currentType); }

    static constexpr float kLineShown = 1.5f;
    static constexpr float kLineGap = 0.3f;

    int currentType = AngelDemonRules::TYPE_DEMON;
    bool isModeChange = false;
    std::array<bool, kReels> serverActiveBallReels{};
    std::array<bool, kReels> activeBallReels{};
    std::map<int, std::array<Handle<Node>, kReels>> dicObjTopBalls;
    std::map<int, std::vector<Handle<Node>>> dicObjBallMoveList;
    std::map<int, std::vector<Handle<Node>>> dicObjBallMoveFx;
    std::map<int, std::vector<Handle<Node>>> dicTypeObjects;
    std::array<Handle<Node>, 2> objReelEffect;
    Handle<Node> objBigWild;
    Handle<Node> objNormalBackGroundFx;
    Handle<Node> objFreeBackGroundFx;
    Handle<WINDOW_AngelDemon_bet30> _window_slot_bet30;
    std::array<Handle<WINDOW_AngelDemon_Effect>, 2> _window_slot_effect;
};
