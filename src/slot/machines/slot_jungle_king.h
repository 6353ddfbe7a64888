#pragma once

#include <vector>

#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"

class JungleKing_HoldData;
class Sprite;
class Ux2DSprite;
class UxPanel;
class WINDOW_JungKing_Respin;

// A first reel all of Tarzans starts a series of respins, staged by the machine from that one result: the
// first reel becomes one whole Tarzan, the Tarzans of the other reels come a few at a time and are held on
// the board, each reveal adds a respin, and the last stop shows the server's keys. No message goes out for
// the respins; for the room the series is one spin.
class SlotJungleKing final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::JUNGLE_KING;
    static constexpr std::string_view kWindow = "WINDOW_JungKing";
    static constexpr uint8_t TarzanSymbol = 1;
    static constexpr uint8_t WildSymbol = 11;
    // The keys that the reels show in the place of the wild and what comes after it during a series.
    static constexpr uint8_t kFirstPlainKey = 2;
    static constexpr uint8_t kLastPlainKey = 10;

    void Init() override;
    Routine InitAsync(Handle<Node> go) override;
    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override;
    bool SpinStart() override;
    Routine PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) override;
    bool ShowAllMatchedPayRect() override;
    void EndSpin() override;
    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override;
    void OnFrame() override;
    void OnTeardown() override;

    // The first reel of the keys is all Tarzans, and the room was not entered with them.
    bool CheckRespin(const SymbolKeys& symbolList) const;
    // The key that a cell shows now.
    uint8_t GetCurrentSymbolKey(IntPosition position) const;
    bool isSlotRespin() const { return isSlotRespin_; }
    int respinCount() const { return isCurrentRespinCount; }
    int respinMaximum() const { return isMaxRespinCount; }
    int sortStart() const { return idx_sort_start; }
    Handle<JungleKing_HoldData> holdBoard() const { return holdData; }
    // The digit sprites of the counter, current and maximum: the first shows tens, the second units.
    const std::vector<Handle<Ux2DSprite>>& currentDigits() const { return currentNumSprites; }
    const std::vector<Handle<Ux2DSprite>>& maximumDigits() const { return maxNumSprites; }

    void SetNumber(const std::vector<Handle<Ux2DSprite>>& sprites, int count) const;
    Ref<Sprite> GetNumberSprite(std::string_view name) const;

protected:
    void InitReels(ReelConstructor reelConstructor, uint8_t ignoreSymbolWhenInit = 0) override;
    void SetupReels() override { InitReels(nullptr); }
    Routine ResultPreWorkBeforeSpinStop(SymbolKeys keys) override;
    Routine StateSpinStop() override;
    void OnReelSpinCrash(uint8_t index) override;
    Routine StartAnimationForAllMatchedSymbols_PayLine() override;
    Routine AnimateSymbolsMatchByMatchAsync_PayLine() override;
    void ShowBoardWin(const PayLineInfo& line) override;
    bool IsDrawnByBoard(IntPosition cell) const override;

private:
    SymbolKeys InitRespin(const SymbolKeys& symbolKeys);
    SymbolKeys SetRespinTarzanSymbol(bool init);
    int GetTarzanViewCount() const;
    void SetRespinOrderLayer();
    void SetDisplayRespinCount();
    Routine ShowRespinStartEff();
    Routine Respin();
    void RespinStart();
    void SetBlurColor(bool isRespin);
    bool WildWinCheck(const std::set<IntPosition>& positions) const;
    uint8_t RandomPlainKey() const;

    Handle<JungleKing_HoldData> holdData;
    Handle<WINDOW_JungKing_Respin> _window_slot_respin;
    int idx_sort_start = 0;

    Handle<Node> objRespinStartEff;
    Handle<Node> objRespinEff;
    Handle<Node> objRespinReel;
    Handle<UxPanel> panelRespin;
    Handle<Node> objRespinCount;
    Handle<Node> objRespinAddCountEff;
    std::vector<Handle<Ux2DSprite>> currentNumSprites;
    std::vector<Handle<Ux2DSprite>> maxNumSprites;
    std::vector<Ref<Sprite>> respinCountSprites;

    bool isSlotRespin_ = false;
    bool isRespinEff = false;
    bool isRespinCountEff = false;
    bool isEnterRoom = true;
    int isCurrentRespinCount = 0;
    int isMaxRespinCount = 0;
    std::vector<int> tarzanIndexList;
    SymbolKeys copySymbolKeyList;
    SymbolKeys currentRespinSymbolKeyList;
};

// During a series the reels show dim symbols under bright Tarzans, and never a wild or what comes after it.
class ReelJungleKing final : public ReelBase {
public:
    void Init(int index, const SlotReelConfig& reelConfig, const SymbolInfos& symbolInfos, Handle<Node> node,
              Ref<SlotSymbolConfig> symbolConfig) override;
    void SetSymbolKey(Ref<SymbolBase> cell, uint8_t key, std::string_view animationType = {}) override;
    void StartAnimationAllSymbols(std::string_view type) override;

    Handle<SlotJungleKing> slot;

protected:
    Routine CoSpinRevealResult() override;
};
