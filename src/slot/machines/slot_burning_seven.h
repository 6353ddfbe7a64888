#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/core/big_integer.h"
#include "slot/bonus/shared/free_game_stage.h"
#include "slot/engine/slot_base.h"

class UxLabel;
class UxPanel;
class WINDOW_BurningSeven_Freespin;

// Symbols come in pairs, each with a burning partner. A result whose first two reels or more are wholly of
// burning symbols stops reel by reel, the filled reels set on fire and the next one under tension; the free
// game turns every symbol on the reels into its burning partner.
class SlotBurningSeven final : public SlotBase, public FreeGameStage {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::BURNING7;
    static constexpr std::string_view kWindow = "WINDOW_BurningSeven";

    static bool IsNormalSymbol(int key);
    static bool IsBurningSymbol(int key);
    static int GetSymbolBurning(int key);
    static int GetSymbolNormal(int key);

    void Describe(Fields& fields) override;
    void Init() override;

    bool isSpinningEffectSlot() const override { return true; }
    Routine InitAsync(Handle<Node> go) override;
    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTeardown() override;

    // The free game.
    bool is_free_game() const override { return is_free_game_; }
    void FreeGameStart() override;
    bool FreeGameEndEffect() const override { return mode_freegame == MODE_FREEGAME_NONE; }
    void FreeGameSwitch(bool isOn) override;
    void FreeGameCloseWindow() override;
    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override;
    Routine FreeSpinEndAsync() override;

protected:
    void SetupSymbols() override;
    Routine ResultPreWorkBeforeSpinStop(SymbolKeys keys) override;

    // While the reels burn, the machine stops them itself.
    Routine StateInSpinning() override;

    // A burning result whose win has no celebration ends as the next spin starts.
    void OnReelSpinStart(uint8_t index) override;

    // Burning symbols pay as their partners.
    void UpdateMatchedInfo(Ref<PayLineInfo> line) override;
    bool ShowAllMatchedPayRect() override;
    Routine AnimateSymbolsMatchByMatchAsync_PayLine() override;

private:
    static constexpr int MODE_BURNING_NONE = 0;
    static constexpr int MODE_BURNING_ROLL = 1;
    static constexpr int MODE_BURNING_STOP_1 = 2;
    static constexpr int MODE_BURNING_STOP_2 = 3;
    static constexpr int MODE_BURNING_BURN_2 = 4;
    static constexpr int MODE_BURNING_TENSION_3 = 5;
    static constexpr int MODE_BURNING_STOP_3 = 6;
    static constexpr int MODE_BURNING_BURN_3 = 7;
    static constexpr int MODE_BURNING_TENSION_4 = 8;
    static constexpr int MODE_BURNING_STOP_4 = 9;
    static constexpr int MODE_BURNING_BURN_4 = 10;
    static constexpr int MODE_BURNING_TENSION_5 = 11;
    static constexpr int MODE_BURNING_STOP_5 = 12;
    static constexpr int MODE_BURNING_BURN_5 = 13;
    static constexpr int MODE_BURNING_RESULT = 14;

    static constexpr int MODE_FREEGAME_NONE = 0;
    static constexpr int MODE_FREEGAME_BURN = 1;
    static constexpr int MODE_FREEGAME_CHANGE_SYMBOL = 2;
    static constexpr int MODE_FREEGAME_WAIT_FINISH = 3;

    static void SetActive(const Handle<Node>& node, bool isOn);
    Routine LightFireBox();

    // Jackpot amounts.
    int ScaleOf(int index) const;
    void ProcChangeBettingMoney();
    void SetJackpotMoney(float rate);

    // The burning of the reels.
    void BurningSetMode(int mode);
    void Burning(int count);
    void HideReelLine(int count);
    void ShowReelLine(int count);
    void Tension(int reel);
    void EndTension();
    void Flame();
    void FireBox(int index);
    void UpFire(int index);
    void Result();
    void BurningProcess();

    // Until the celebration of the win has been shown and closed.
    void WatchCelebration();
    void EndBurningResult();
    void ShowBox(const Handle<Node>& shown);
    void SetBoxCongratulation() { ShowBox(go_select_box_congratulation); }
    void SetBoxFreespin() { ShowBox(go_select_box_freespin); }
    void SetBoxBurning7() { ShowBox(go_select_box_burningseven); }

    // The start of the free game: the fires light in five steps, then the reels turn, one after another.
    void FreeGameSetMode(int mode);
    void FreeGameProcess();
    void FreeGameStep(int step);

    // Burning.
    int mode_burning = MODE_BURNING_NONE;
    float time_burning = 0;
    int phase = 0;
    int line_burning = 0;
    std::map<uint8_t, int> dic_normal_to_burning_symbol;

    // The free game.
    int mode_freegame = MODE_FREEGAME_NONE;
    float time_freegame = 0;
    int cnt_freegame = 0;
    bool is_free_game_ = false;

    // Jackpot amounts.
    BigInteger bet_money;
    BigInteger target_money;
    bool is_change_jackpot = false;
    float time_change_jackpot = 0;

    // From the blueprint.
    std::vector<Handle<Node>> go_burings;
    std::vector<Handle<Node>> go_fire_boxs;
    std::vector<Handle<Node>> go_upbox_fires;
    Handle<Node> go_tension;
    std::vector<Handle<Node>> go_fires;
    Handle<Node> go_fire_fx_back;
    Handle<Node> go_fire_fx;
    Handle<Node> go_back_normal;
    Handle<Node> go_back_free;
    Handle<Node> go_select_box_burningseven;
    Handle<Node> go_select_box_freespin;
    Handle<Node> go_select_box_congratulation;
    std::vector<Handle<UxLabel>> ul_price_jackpots;
    Handle<Node> go_background_normal;
    Handle<Node> go_background_freegame;
    Handle<UxPanel> pn_slot_ui;
    Handle<UxPanel> pn_msg_bubble;
    Handle<WINDOW_BurningSeven_Freespin> window_freespin;
    int idx_sort_start = 0;
};
