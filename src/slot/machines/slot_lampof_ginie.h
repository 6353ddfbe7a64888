#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "slot/bonus/lampof_ginie/lampof_ginie_board.h"
#include "slot/engine/slot_base.h"

class Animator;
class Renderer;
class Sprite;
class SpriteRenderer;
class Ux2DSprite;
class UxLabel_gradient;
class WINDOW_LampofGenie_bet50;
class WINDOW_LampofGenie_multigame;
class WINDOW_Slot_UI;

// The genie's machine. A win of thirty bets is announced over the turning reels; free spins begin with the
// pick of a magic box, and a row of four multipliers over the reels rolls, in each winning free spin, to the
// one that the server applied. Three lamps drop the lamp board over the reels: a scroll of prizes that stops
// on the server's, or on a lamp that multiplies a second scroll's prize by three or five.
//
// Both the wheel and the board step frame by frame; each keeps a mode and the time spent in it.
class SlotLampofGinie final : public SlotBase, public LampofGinieBoard {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::LAMP_OF_GINIE;
    static constexpr std::string_view kWindow = "WINDOW_LampofGenie";

    // The multiplier wheel.
    static constexpr int SIZE_BETWEEN_SCALES = 160;
    static constexpr int MODE_FREE_BONUS_NONE = 0;
    static constexpr int MODE_FREE_BONUS_IDLE = 1;
    static constexpr int MODE_FREE_BONUS_SPIN = 2;
    static constexpr int MODE_FREE_BONUS_STOP_SPIN = 3;
    static constexpr int kTiles = 4;
    static inline const std::vector<float> add_position_stop_spin{0, -10, 0, 10, 0};
    // Set 0 is the first four, set 1 the last four.
    static constexpr std::array<int, 8> real_scales{2, 3, 5, 15, 10, 20, 50, 100};
    // The sprites of a tile of a set, by 4 × set + tile; the selected ones from 8 on.
    static constexpr std::array<int, 16> idx_bonus_tex_table{0, 1, 2,  4,  3,  5,  6,  7,
                                                             8, 9, 10, 12, 11, 13, 14, 15};
    static constexpr std::array<int, kTiles> idx_batch{1, 2, 3, 0};
    // The steps that bring a position to the middle one.
    static constexpr std::array<int, kTiles> add_pos_batch{3, 0, 1, 2};

    // The lamp board.
    static inline const std::vector<int> table_scroll_item_bonus_game_1{30, 10, 100, 15, 25, 5, 200, 20};
    static inline const std::vector<int> table_scroll_item_bonus_game_2{30, 10, 15, 25, 5, 20};
    static constexpr int kMinorTile = 100;
    static constexpr int kMajorTile = 200;
    static inline const std::vector<float> pos_y_appear{720, 360, 180, 0, -10, 0, 10, 0};
    static inline const std::vector<float> pos_y_stop{-10, 0, 10, 0};
    static constexpr std::array<std::string_view, 3> anim_bonus_1{
        "LampofGenie_bigbonus_nomal", "LampofGenie_bigbonus_x3", "LampofGenie_bigbonus_x5"};
    static constexpr std::array<std::string_view, 4> anim_bonus_2{
        "LampofGenie_bigbonus_x3_text", "LampofGenie_bigbonus_x3_bomb", "LampofGenie_bigbonus_x5_text",
        "LampofGenie_bigbonus_x5_bomb"};
    static constexpr float SIZE_SCROLL_ITEM_BONUS_GAME = 489.0f;
    static constexpr float SPEED_SCROLL_ITEM_BONUS_GAME = 1000.0f;
    static constexpr float TIME_BONUS_GAME_APPEAR = 0.8f;
    static constexpr float TIME_BONUS_GAME_DISAPPEAR = 0.2f;
    static constexpr float TIME_BONUS_GAME_STOP = 0.4f;
    static constexpr float TIME_BONUS_GAME_INCREASE_MONEY = 1.0f;
    static constexpr float TIME_BONUS_GAME_WAIT_NEXT = 2.0f;
    static constexpr float TIME_BONUS_GAME_WAIT_SCORE = 2.0f;
    static constexpr int DEFAULT_SCROLL_CYCLE = 1;
    static constexpr int MODE_BONUS_SIDE_IDLE = 0;
    static constexpr int MODE_BONUS_SIDE_OPEN = 1;
    static constexpr int MODE_BONUS_SIDE_LOOP = 2;
    static constexpr int MODE_BONUS_GAME_APPEAR = 0;
    static constexpr int MODE_BONUS_GAME_1_SCROLL = 1;
    static constexpr int MODE_BONUS_GAME_1_STOP = 2;
    static constexpr int MODE_BONUS_GAME_1_BOMB = 3;
    static constexpr int MODE_BONUS_GAME_1_WAIT = 5;
    static constexpr int MODE_BONUS_GAME_2_SCROLL = 6;
    static constexpr int MODE_BONUS_GAME_2_STOP = 7;
    static constexpr int MODE_BONUS_GAME_2_BOMB = 8;
    static constexpr int MODE_BONUS_GAME_2_BUMP = 9;
    static constexpr int MODE_BONUS_GAME_2_INC_MONEY = 10;
    static constexpr int MODE_BONUS_GAME_NONE = 50;
    static constexpr int MODE_BONUS_GAME_WAIT = 99;
    static constexpr int MODE_BONUS_GAME_DISAPPEAR = 100;

    void Describe(Fields& fields) override;
    void Init() override;
    bool isSpinningEffectSlot() const override { return true; }
    Routine InitAsync(Handle<Node> go) override;
    Routine PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) override;
    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override;
    Routine FreeSpinEndAsync() override;
    void OnBonusGameStart() override;
    void OnBonusGameEnd() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTeardown() override;

    void StartBonusGame() override;
    void BonusGameSpinFirst() override;
    bool IsBonusGameEnd() const override { return mode_bonus_game == MODE_BONUS_GAME_NONE; }
    void SetFreeBonus(int set) override;
    void SpinValue(int value) override;
    Handle<Node> FreeBonusPanel() const override { return go_pn_bonus; }

    // The wheel.
    void FreeBonusInit();
    void Spin(int tile);
    void SetPosition(float x);
    void ApplySelect();
    void FreeBonusScroll(float step);
    void FreeBonusDisappear();
    void CloseFreeBonus();
    void FreeBonusSetMode(int mode);
    void FreeBonusProcess();
    void SetOrder();

    // The board.
    void BonusGameInit();
    void BonusGameSetMode(int mode);
    void BonusGameProcess();
    void BonusGameSetScroll(int n);
    void SetPositionGameItems(float y);
    void BonusGameSideInit();
    void BonusGameSideOpen();
    void BonusGameProcessSide();
    // The first index of the value, or -1; `start` plays no part.
    static int num_after_value(const std::vector<int>& table, int start, int value);

    // Blueprint settings. At the code's speed a roll would take minutes: the blueprint gives its own.
    int NUM_FREESPIN_BONUS = 10;
    float FREESPIN_BONUS_SPEED = 10;
    float TIME_STOP_SPIN = 0.5f;
    std::vector<Ref<Sprite>> spr_bonus_scale;
    std::vector<Handle<UxPanel>> bonus_panels;
    std::vector<Handle<SpriteRenderer>> bonus_srenderer;
    std::vector<Handle<Renderer>> particles;

    // The wheel's state: the tiles by their position from the left.
    std::array<int, kTiles> idx_cur_batch{};
    std::array<int, kTiles> idx_result_batch{};
    int mode_free_bonus = MODE_FREE_BONUS_NONE;
    float time_free_bonus = 0;
    int idx_set_scale = 0;
    float left_scroll = 0;
    float range_scroll = 0;
    int depth_win = 0;
    Handle<Node> go_pn_bonus;
    std::array<Handle<Node>, kTiles> tf_symbols;

    // The board's state.
    int mode_bonus_game = MODE_BONUS_GAME_NONE;
    float time_bonus_game = 0;
    int mode_bonus_side = MODE_BONUS_SIDE_IDLE;
    float time_bonus_side = 0;
    float left_scroll_bonus_game = 0;
    float value_scroll_bonus_game = 0;
    bool is_first_scroll = true;
    int idx_scroll_item = 0;
    int idx_target_item = 0;
    bool is_eff_open = false;
    Handle<Node> go_bonus;

    struct item_bonus_game {
        Handle<Node> go;
        Handle<Node> go_x3;
        Handle<Node> go_x5;
        Handle<Node> go_moneybox;
        Handle<UxLabel_gradient> ul_money;
    };
    struct big_bonus_game {
        Handle<Node> go;
        Handle<Node> go_x3;
        Handle<Node> go_x5;
        Handle<Node> go_moneybox;
        Handle<Node> go_paybox;
        Handle<UxLabel_gradient> ul_money;
        Handle<Animator> anim;
    };
    std::vector<item_bonus_game> item_all;
    std::array<item_bonus_game, 3> item_scroll;  // the middle one, the one above and the one below
    std::array<big_bonus_game, 2> big_bonus;

private:
    // The wheel.
    void ShowTileSprites(int tile);
    // The board.
    const std::vector<int>& CurrentTable() const;
    item_bonus_game LinkBonusGameItem(Handle<Node> tile);
    big_bonus_game LinkBigBonus(Handle<Node> panel);
    void SetBonusGameItems(const std::vector<int>& table, bool isFirst);
    void SetBonusGameItem_1(item_bonus_game& item, int value);
    void SetBonusGameItem_2(item_bonus_game& item, int value);
    void SetBonusGameItemMoney(item_bonus_game& item, const BigInteger& value, bool isMinor, bool isMajor);
    void BonusGameScrollStep(int stopMode);
    void ShowFirstResult();
    void ShowSecondResult();
    void CountUp();

    Handle<WINDOW_LampofGenie_bet50> window_lgb50;
    Handle<WINDOW_LampofGenie_multigame> window_multigame;
    Handle<WINDOW_Slot_UI> window_slot_ui;
    Handle<UxPanel> pn_slot_ui;
    int idx_sort_start = 0;

    Handle<Node> tf_bonus;
    Handle<UxPanel> pn_bonus;
    std::array<Handle<Ux2DSprite>, kTiles> uispr_defaults;
    std::array<Handle<Ux2DSprite>, kTiles> uispr_selects;
    std::array<Handle<Node>, kTiles> go_defaults;
    std::array<Handle<Node>, kTiles> go_selects;
    std::array<Handle<Node>, kTiles> go_select_fx;
    Handle<Node> go_effect;
    std::vector<Ref<Sprite>> spr_scales;

    Handle<Node> go_center_scroll;
    Handle<Node> go_center_1;
    Handle<Node> go_center_2;
    Handle<Node> go_eff_bonus_open;
    Handle<Node> go_eff_bonus_stop;
    Handle<Node> go_reels;
    std::array<Handle<Node>, 2> go_side_bonus;
    std::array<Handle<Node>, 2> go_side_payout;
    std::array<Handle<Animator>, 2> anim_side;
};
