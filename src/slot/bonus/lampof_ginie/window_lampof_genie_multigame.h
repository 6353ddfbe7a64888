#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "slot/bonus/lampof_ginie/lampof_ginie_board.h"
#include "slot/bonus/shared/machine_hook.h"
#include "ui/window_base.h"

class Animator;
class WINDOW_CountDown;

// The lamp machine's free-bonus choice: three closed boxes, of which the player picks one (or one is picked
// after 40 seconds). They open on small and big multipliers, and the machine is told which set to use. Which
// set that is, the server has decided: the pick only decides which box shows what.
class WINDOW_LampofGenie_multigame final : public WINDOWBase {
public:
    static constexpr int MODE_APPEAR = 0;
    static constexpr int MODE_CHOOSE_BOX = 1;
    static constexpr int MODE_EFF_CLICK = 2;
    static constexpr int MODE_OPEN_BOX = 3;
    static constexpr int MODE_SHOW_SCALES = 4;
    static constexpr int MODE_BOMB = 5;
    static constexpr int MODE_DISAPPEAR = 6;
    static constexpr int MODE_END = 7;
    static constexpr float TIME_CHOOSE_LIMIT = 30.0f;

    static constexpr std::array<std::string_view, 2> str_box_anim = {"LampofGenie_multibonus_nomal",
                                                                     "LampofGenie_multibonus_open"};

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void DestroyWindow() override;
    void SetDepth(int depth) override;
    void OnFrame() override;
    void Describe(Fields& fields) override;

    void OnClick1() { select = 0; }
    void OnClick2() { select = 1; }
    void OnClick3() { select = 2; }
    void SetMode(int mode);
    void OnCountDownStart();
    void OnCountDownEnd();

    // The machine, which hears the chosen set.
    MachineHook<LampofGinieBoard> ginie;

    int mode = MODE_APPEAR;
    int select = -1;
    float time = 0;
    float time_choose = 0;
    bool is_major = false;
    bool is_counter = false;

    // Bound in the window's blueprint, three of each but the captions and the four multiplier pictures: the
    // small and the big one, each as a picked and as an unpicked box shows it.
    std::vector<Handle<Node>> go_eff_click;
    std::vector<Handle<Node>> anim_open_box;
    std::vector<Handle<Node>> go_box;
    std::vector<Handle<Node>> go_box_ok;
    std::vector<Handle<Node>> go_box_off;
    std::vector<Handle<Node>> spr_box_ok;
    std::vector<Handle<Node>> spr_box_off;
    Handle<Node> go_str_choose;
    Handle<Node> go_str_7x;
    std::vector<Handle<Node>> spr_scales;

private:
    void StartRun();
    void Step();
    void OpenBoxes();
    void RestoreBoxes();
    static bool IsMajorSet();

    Handle<Animator> animator;
    Handle<WINDOW_CountDown> m_windowCountDown;
};
