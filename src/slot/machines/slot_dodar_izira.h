#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/vector.h"
#include "slot/bonus/dodar_izira/window_piggy_bank_pig.h"
#include "slot/engine/slot_base.h"

class Animator;
class Sprite;
class Ux2DSprite;
class UxPanel;
class WINDOWBase;
class WINDOW_PiggyBank_Freespin;

// The piggy bank: a gauge that the server fills, gold that flies from every landed pig to the bank, reels
// that stop one by one under tension while pigs lie on them from the left, and pigs on the first three reels
// that burst into the big pig beside the reels with their multipliers. Three banks open the pig wheel, and
// free spins turn the reels into pigs.
class SlotDodarIzira final : public SlotBase, public PiggyBankStage {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::PIGGY_MONEY;
    static constexpr std::string_view kWindow = "WINDOW_PiggyBank";

    void Init() override;
    void InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) override;

    // The set-up that every entry needs, whatever the room's state, is done here once.
    Routine InitAsync(Handle<Node> go) override;
    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override;
    void OnTeardown() override;

    // The pig window asks for this before it opens its coin bonus.
    bool GoldMoveComplete() const override;
    bool IsSymbolMultiply() const override;
    void OnFrame() override;

    // Offered to the room's staging; the machine itself never calls these.
    void MultiplyBonusInit() { MultiplyBonusSetMode(MODE_MULTIBONUS_NONE); }
    void MultiplyBonusStart() { MultiplyBonusSetMode(MODE_MULTIBONUS_ROLL); }
    void MultiplyBonusReelStop(int reel) { ReelStop(reel, 0); }
    void ChangePayline(int pig);
    Routine FadeinFreeSpinBGMVolume();

    // For a tour: what the bank shows.
    int pig_gage = 0;
    int pig_cur_pos = 0;
    int reel_bonus_mode = MODE_MULTIBONUS_NONE;
    int mode_multiply = MODE_MULTIPLY_END;

protected:
    Routine ResultPreWorkBeforeSpinStop(SymbolKeys keys) override;

    // While the coin bonus stops the reels itself, the staggered stop waits.
    Routine StateInSpinning() override;
    Routine StateSpinStart() override;
    void OnReelSpinStart(uint8_t index) override;
    void OnReelSpinCrash(uint8_t index) override;
    void OnReelSpinStopped(uint8_t index) override;
    Routine SpinStopAnimation() override;

    // From the room's result, which a resumed spin has too.
    void EndSpin() override;
    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override;
    Routine FreeSpinEndAsync() override;
    Routine OnBonusGameStartAsync() override;
    void OnBonusGameEnd() override;
    void ShowSlot() override;
    void HideSlot() override;

private:
    // Coin bonus: the machine stops the reels itself, one by one, with tension after the second.
    static constexpr int MODE_MULTIBONUS_NONE = 0;
    static constexpr int MODE_MULTIBONUS_ROLL = 1;
    static constexpr int MODE_MULTIBONUS_STOP_1 = 2;
    static constexpr int MODE_MULTIBONUS_STOP_2 = 3;
    static constexpr int MODE_MULTIBONUS_TENSION_3 = 5;
    static constexpr int MODE_MULTIBONUS_STOP_3 = 6;
    static constexpr int MODE_MULTIBONUS_TENSION_4 = 8;
    static constexpr int MODE_MULTIBONUS_STOP_4 = 9;
    static constexpr int MODE_MULTIBONUS_TENSION_5 = 11;
    static constexpr int MODE_MULTIBONUS_STOP_5 = 12;
    static constexpr int MODE_MULTIBONUS_SKIP = 14;

    // The pigs' multiplication.
    static constexpr int MODE_MULTIPLY_START_BONUS = 0;
    static constexpr int MODE_MULTIPLY_BOMB_PIGS = 1;
    static constexpr int MODE_MULTIPLY_BOMB_BIG_PIG = 3;
    static constexpr int MODE_MULTIPLY_END = 4;

    static constexpr int kGolds = 15;
    static constexpr int kLights = 10;

    // One flying coin, bound for the bank or for the big pig.
    struct obj_gold {
        int mode = 0;  // 0 idle, 1 flying, 2 arrived
        bool is_bank = false;
        float time = 0;
        Handle<Node> go;
        Vector3 v_start;
        Vector3 v_end;

        void Clear() { go = nullptr; }
        void SetMode(int m) {
            mode = m;
            time = 0;
        }
    };

    static void Play(std::string_view name, bool loop = false);

    static void SetActive(Handle<Node> node, bool active);
    Ref<RESULT_SLOT_REEL> CurrentResult() const;
    bool ShowsPig(int reel) const;
    void OnClickTip();
    void ShowTip(bool isShown);
    void HideHighlights();

    // The gauge and the bank.
    void GoldInit();
    void GoldClose();
    void BankSetGage(int gage, bool now);
    void BankReset();
    void PlacePig(float x);
    void ProcessPig();
    void BankOpen();
    void BankWin();
    void ProcessBank();

    // Coins.
    static Vector3 CoinStart(int reel, int row);
    obj_gold* IdleGold();

    // False when all coins are busy, and the shot is dropped.
    bool GoldShoot(int reel, int row);
    void GoldShootBottom(int reel, int row);
    static void Launch(obj_gold& gold, int reel, int row);
    static void GoldProcessOne(obj_gold& gold);

    // The coin bonus's staged stop.
    void MultiplyBonusSetMode(int mode);
    void Tension(int reel);
    void EndTension();
    void MultiplyBonusProcess();

    // The pigs' multiplication.
    void SymbolMultiplyInit();

    // The cell of the k-th pig of the multiplication.
    std::optional<IntPosition> PigCell(int k) const;
    void StartSymbolMultiply();
    void SetModeMultiply(int mode);

    // True once the big pig has burst.
    bool UpdateSymbolMultiply();
    void StepPig(float& t);
    void BombPigs(int k);
    void TakePigs(int k);

    // Bank and gauge.
    Handle<Animator> ani_bank;
    Handle<Node> tf_pig;
    Handle<Node> tf_pig_head;
    std::array<Handle<Node>, kLights> go_pig_light;
    Handle<Node> go_eff_gage;
    Handle<Ux2DSprite> spr_gage_bank;
    int pig_mode = 0;
    float pig_time = 0;
    int bank_mode = 0;
    bool isGoldReady = false;  // BankSetGage does nothing before the gauge is found
    std::array<obj_gold, kGolds> golds;

    // Windows and nodes.
    Handle<WINDOW_PiggyBank_Freespin> win_free_spin;
    Handle<WINDOW_PiggyBank_Pig> win_pig;
    Handle<WINDOWBase> window_slot_ui;
    Handle<Node> _goWindow;
    Handle<Node> go_tip;
    bool is_tip = false;
    std::array<Handle<Node>, 5> reel_bgs;
    Handle<UxPanel> pan;
    int idx_sort_start = 0;

    // Coin bonus.
    int line_coin_bonus = 0;
    float reel_bonus_time = 0;

    // Multiplication.
    float time_multiply = 0;
    int num_pig = 0;
    int cur_pig = 0;
    int pig_phase = 0;
    std::array<int, 15> pig_idxs{};
    std::array<int, 15> pig_scales{};
    static constexpr std::array<std::string_view, 5> name_scales{
        "PiggyBank_10multiple", "PiggyBank_20multiple", "PiggyBank_50multiple", "PiggyBank_100multiple",
        "PiggyBank_200multiple"};
    std::array<Ref<Sprite>, 5> spr_scales;
};
