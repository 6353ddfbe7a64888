#pragma once

#include <array>
#include <vector>

#include "net/records/fwd.h"
#include "platform/core/big_integer.h"
#include "ui/window_base.h"

class Animator;
class Blueprint;
class UxLabel;

// A three-reel mini slot. After one press of its spin button (or six seconds without one) it plays a spin for
// every entry of the server's result, each stopping on the symbols of the entry's kind and adding its win, so
// that the last ends exactly on the server's total.
class WINDOW_GoldenVagas_Bonus final : public WINDOWBase {
public:
    static constexpr int kReels = 3;
    static constexpr int kSymbols = 6;
    static constexpr int kKinds = 8;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void DestroyWindow() override;

    // Readies a run.
    void InitData(Ref<RESULT_SLOT_BONUS> result);
    void OnClickButtonSpin();
    // Until the last spin's win shows.
    Routine BonusGamePlaying();

    // The symbols that a spin of the kind stops on, reel by reel.
    static std::array<int, kReels> StopSymbols(int kind);

    Ref<RESULT_SLOT_BONUS> result_Packet;
    BigInteger total_WinMoney;
    BigInteger bet_Money;  // what one unit of an entry's value pays
    BigInteger current_Total_WinMoney;
    int current_Spin_Count = 0;
    bool is_Spin_Btn_Click = false;
    bool isPlaying = false;

    // By reel, the symbol that each cell shows, from the top.
    std::array<std::vector<int>, kReels> dicSymbolIndex;

private:
    struct Reel {
        Handle<Node> node;
        bool isReelStop = false;
    };

    Routine AutoSpin();
    Routine StartSpin();
    Routine Spin();
    Routine StopReel(int reel);
    Routine Bounce(int reel);
    Routine ShowResult();

    void ShowSymbol(int reel, Handle<Node> cell, int symbol, bool isSpinning);
    void RecordSymbols(int reel);
    // Moves the reel's cells down; those that pass the bottom go to the top, up to `mostWraps` of them.
    // Returns the cells that wrapped.
    std::vector<Handle<Node>> Move(int reel, float distance, int mostWraps);
    void HidePayTable();
    void ShowBet();

    std::array<Reel, kReels> reels;
    std::array<int, kReels> arr_Stop_Symbol_Index{};
    int stopIndex = -1;
    int speed = 1000;

    Handle<Animator> spinBox_;
    std::vector<Handle<Node>> payTable_;  // entry 0 is the last child
    Handle<UxLabel> winLabel_;
    Handle<UxLabel> betLabel_;
    Handle<UxLabel> spinsLabel_;
    Handle<Node> spinButton_;
    Handle<Node> spinPressed_;
    Handle<Node> bigWin_;
    Handle<Node> megaWin_;
    Handle<Node> backPanel_;
};
