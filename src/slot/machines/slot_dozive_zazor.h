#pragma once

#include <array>
#include <string_view>

#include "slot/engine/slot_base.h"

class Animator;
class UxLabel_gradient;
class UxPanel;
class WINDOW_DoziveZazor_Freespin;
class WINDOW_GoldenVagas_bet30;
class WINDOW_Slot_UI;

// Golden Vegas. Every bucks symbol that lands shoots a coin into the gold box, which fills as the server's
// gauge rises; five bucks or more pay a multiple of the bet that the guide lists and keeps in step with the
// bet. Free spins begin with the pick of a wheel, and three bonus symbols start the golden mini slot.
class SlotDoziveZazor final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::GOLDEN_VEGAS;
    static constexpr std::string_view kWindow = "WINDOW_GoldenVagas";
    static constexpr uint8_t ID_BUCKS = 12;
    static constexpr int kCoins = 15;
    static constexpr std::array<int, 6> scales{10, 25, 50, 100, 300, 1000};
    static constexpr std::array<std::string_view, 6> ul_names{"Label_05pay", "Label_06pay", "Label_07pay",
                                                              "Label_08pay", "Label_09pay", "Label_10pay"};
    static constexpr std::array<float, 5> pos_x{-310, -153, 0, 153, 310};
    static constexpr std::array<float, 3> pos_y{129, 0, -129};
    static constexpr Vector3 kBoxPosition{0, 196, 0};

    struct obj_gold {
        int mode = 0;  // idle, flying, landed
        float time = 0;
        Handle<Node> go;
        Vector3 v_start;
        Vector3 v_end;

        void SetMode(int m) {
            mode = m;
            time = 0;
        }
        void Clear() { go = nullptr; }
    };

    // The box's level for a gauge.
    static int GetGoldBoxValue(int gauge);

    void Init() override;
    Handle<WINDOWBase> RegistOwnBanner() override;
    void InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) override;
    Routine InitAsync(Handle<Node> go) override;
    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override;
    void OnFrame() override;
    void OnActivated() override;
    void OnTeardown() override;

    void OnClickButtonTip();
    void OnBonusGameEnd() override;
    void OnMatchedScatterBucksWinStart(int count) override;
    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override;
    Routine FreeSpinEndAsync() override;

    // No coin is flying or standing in the box.
    bool GoldMoveComplete() const;
    // Where the cells' draw orders begin, above the reels' panel.
    int sortStart() const { return idx_sort_start; }

    // The machine's own state.
    std::array<obj_gold, kCoins> golds;
    int current_Gold_Box_Index = -1;
    bool is_Show_Add_Bonus = false;
    BigInteger bet_money;
    BigInteger target_money;
    bool is_change_jackpot = false;
    float time_change_jackpot = 0;
    std::array<Handle<UxLabel_gradient>, 6> value_jackpots;
    std::array<Handle<Node>, 6> go_eff_bucks_win;

protected:
    void OnReelSpinStart(uint8_t index) override;
    void OnReelSpinCrash(uint8_t index) override;
    void OnReelSpinStopped(uint8_t index) override;
    // The room's result, which a resumed spin has too.
    void EndSpin() override;
    Routine StateSpinStart() override;
    // The reels stop only once the added-bonus banner has gone, and a second after it.
    Routine StateInSpinning() override;
    Routine PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) override;

private:
    void StartSymbolAnimationOnReel(int reel, uint8_t key, std::string_view type);
    void InitGoldBox();
    void GoldInit();
    // Whether a coin was free to fly.
    bool GoldShoot(int reel, int row);
    void GoldProcess();
    void SetGoldBox(int gauge, bool isFirst);
    static Routine PlayCoinMove();
    // The rewards follow the bet, counting to a new one over a second.
    void ProcChangeBettingMoney();
    void SetJackpotMoney(float progress);
    Routine ShowAddBonus();
    Routine FadeinFreeSpinBGMVolume();
    Routine ResumeBGM();
    // More than ten bucks show what ten do.
    Routine UpdateScatterBucksWin(int count);

    Handle<WINDOW_GoldenVagas_bet30> _window_slot_bet30;
    Handle<WINDOW_DoziveZazor_Freespin> _window_slot_selectFreeSpin;
    Handle<WINDOW_Slot_UI> window_slot_ui;
    Handle<Animator> ani_Gold_Box;
    Handle<Node> go_Add_Bonus;
    Handle<UxPanel> pan;
    Handle<Node> go_Tip;
    Handle<Node> go_Btn_Tip;
    Handle<Node> _goWindow;
    int idx_sort_start = 0;
};
