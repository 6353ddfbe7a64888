/*
 * Treats the row as an order of tile numbers, idx_cur_batch, which rotates while the nodes slide,
 * so that four nodes serve as an endless strip. FreeBonusInit finds the nodes and has to run
 * first; SetFreeBonus then shows the row for one set of multipliers. SpinValue turns a multiplier
 * into a tile, and Spin works out the final order before anything moves. FreeBonusProcess advances
 * the roll by the frame's time, from spin through stop to idle, and then raises is_end_free_bonus.
 */
#include <algorithm>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/numbers.h"
#include "framework/utils/sorting.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"
#include "slot/machines/slot_lampof_ginie.h"
#include "ui/gui_controller.h"
#include "ui/window_base.h"

// The multiplier wheel of free spins: four tiles in a row, of which the one in the middle is lit. A roll
// turns the row whole turns and then on to the server's multiplier, and bounces where it stops.

namespace {

constexpr std::string_view kSpinSound = "E_Slot_Genie_Wheelspin";
constexpr std::string_view kStopSound = "E_Slot_Genie_Chestopen";
constexpr float kLitHalfWidth = 80;
constexpr int kAboveTopBar = 50;

// Whole turns change nothing: of 13 steps only 13 % 4 = 1 is made, and {0, 1, 2, 3} becomes {1, 2,
// 3, 0}. The count must not be negative.
void RotateLeft(std::array<int, SlotLampofGinie::kTiles>& order, int times) {
    std::ranges::rotate(order, order.begin() + times % SlotLampofGinie::kTiles);
}

std::string Order(const std::array<int, SlotLampofGinie::kTiles>& order) {
    return Format("{0}, {1}, {2}, {3}", order[0], order[1], order[2], order[3]);
}

}  // namespace

void SlotLampofGinie::FreeBonusInit() {
    is_end_free_bonus = false;
    // The current order is a copy, so idx_batch keeps the starting order for SetFreeBonus to go
    // back to.
    idx_cur_batch = idx_batch;
    idx_result_batch = {};
    tf_bonus = node()->Get("Anchor/Root/BonusPanel");
    if (!tf_bonus) return;
    pn_bonus = tf_bonus->GetComponent<UxPanel>();
    for (int tile = 0; tile < kTiles; ++tile) {
        tf_symbols[tile] = tf_bonus->Get(Format("Reel_box/Symbol_{0}", tile));
        uispr_defaults[tile] = tf_symbols[tile]->Get<Ux2DSprite>("bonus_number/default");
        uispr_selects[tile] = tf_symbols[tile]->Get<Ux2DSprite>("bonus_number/Select");
        go_defaults[tile] = uispr_defaults[tile]->node();
        go_selects[tile] = uispr_selects[tile]->node();
        go_select_fx[tile] = go_selects[tile]->Get("Select_fx");
    }
    go_effect = tf_bonus->Get("Select_fx");
    spr_scales = spr_bonus_scale;
    go_effect->SetActive(false);
    tf_bonus->SetActive(false);
    // SetOrder compares against this and does nothing while the panel's depth still equals it.
    depth_win = pn_bonus->depth();
    Utils::SetDepth(tf_bonus, depth_win, "UIEFFECT");
    // Found last: the room waits for it, and then finds the wheel whole.
    go_pn_bonus = tf_bonus;
}

void SlotLampofGinie::SetFreeBonus(int set) {
    if (!go_pn_bonus) return;
    is_end_free_bonus = false;
    idx_cur_batch = idx_batch;
    go_pn_bonus->SetActive(true);
    idx_set_scale = set;
    for (int tile = 0; tile < kTiles; ++tile) ShowTileSprites(tile);
    // The nodes have to be placed before ApplySelect, which reads their positions to choose the
    // lit tile.
    SetPosition(0);
    ApplySelect();
    FreeBonusSetMode(MODE_FREE_BONUS_IDLE);
}

void SlotLampofGinie::ShowTileSprites(int tile) {
    // The table holds four plain pictures for each set, with the lit ones eight entries further
    // on: set 1, tile 2 reads entries 6 and 14. Only sets 0 and 1 fit this layout, since a set 2
    // would begin at entry 8, among the lit pictures of set 0.
    const size_t first = static_cast<size_t>(4 * idx_set_scale + tile);
    const Ref<Sprite> plain = spr_scales.at(static_cast<size_t>(idx_bonus_tex_table.at(first)));
    const Ref<Sprite> lit = spr_scales.at(static_cast<size_t>(idx_bonus_tex_table.at(first + 8)));
    uispr_defaults[tile]->set_sprite2D(plain);
    uispr_defaults[tile]->MakePixelPerfect();
    uispr_selects[tile]->set_sprite2D(lit);
    uispr_selects[tile]->MakePixelPerfect();
    if (static_cast<size_t>(tile) < bonus_srenderer.size() && bonus_srenderer[tile])
        bonus_srenderer[tile]->sprite = lit;
}

void SlotLampofGinie::SpinValue(int value) {
    for (int tile = 0; tile < kTiles; ++tile) {
        // The first tile that carries the value is taken. A value the set lacks is logged and
        // rolls to tile 0, so the roll still runs to its end.
        if (real_scales.at(static_cast<size_t>(4 * idx_set_scale + tile)) == value) return Spin(tile);
    }
    Debug::Log("no value");
    Spin(0);
}

void SlotLampofGinie::Spin(int tile) {
    // A roll that is moving or bouncing is left alone; its order and remaining distance would
    // otherwise be overwritten halfway.
    if (mode_free_bonus != MODE_FREE_BONUS_IDLE) return;
    for (const Handle<Node>& effect : go_select_fx) {
        if (effect) effect->SetActive(false);
    }
    Debug::Log(Format("spin - {0}", tile));
    is_end_free_bonus = false;
    idx_result_batch = idx_cur_batch;
    const int position = static_cast<int>(std::ranges::find(idx_cur_batch, tile) - idx_cur_batch.begin());
    // The table gives the extra steps for the place where the tile stands now: from position 3,
    // for instance, two steps left lead to the middle, position 1. The whole turns only lengthen
    // the roll, as they bring the order back to itself.
    const int count = add_pos_batch.at(static_cast<size_t>(position)) + NUM_FREESPIN_BONUS * kTiles;
    Debug::Log(Order(idx_result_batch));
    RotateLeft(idx_result_batch, count);
    Debug::Log(Order(idx_result_batch));
    range_scroll = 0;
    // One step of the order is one tile width of travel, so the distance and the rotated result
    // describe the same roll.
    left_scroll = static_cast<float>(count * SIZE_BETWEEN_SCALES);
    FreeBonusSetMode(MODE_FREE_BONUS_SPIN);
    SoundController::instance()->PlaySFX(kSpinSound, true);
    Debug::Log(Format("Spin - {0}, {1}, {2}", tile, position,
                      real_scales.at(static_cast<size_t>(tile + 4 * idx_set_scale))));
}

void SlotLampofGinie::SetPosition(float x) {
    for (int position = 0; position < kTiles; ++position) {
        const Handle<Node>& tile = tf_symbols.at(static_cast<size_t>(idx_cur_batch[position]));
        // With x at zero the tiles stand at -1, 0, 1 and 2 widths, which makes position 1 the
        // middle one.
        tile->set_localPosition({x - SIZE_BETWEEN_SCALES + SIZE_BETWEEN_SCALES * position, 0, 0});
    }
}

void SlotLampofGinie::ApplySelect() {
    for (int tile = 0; tile < kTiles; ++tile) {
        const float x = tf_symbols[tile]->localPosition().x;
        // The choice rests on position alone, so the light passes from tile to tile during the
        // roll and the bounce without any extra state.
        const bool isLit = x >= -kLitHalfWidth && x <= kLitHalfWidth;
        go_selects[tile]->SetActive(isLit);
        go_defaults[tile]->SetActive(!isLit);
    }
}

void SlotLampofGinie::FreeBonusScroll(float step) {
    range_scroll += step;
    // After each full width the leftmost tile goes to the right end and the offset drops by that
    // width, so the other tiles don't jump. The loop lets one long frame pass several tiles.
    while (range_scroll >= SIZE_BETWEEN_SCALES) {
        range_scroll -= SIZE_BETWEEN_SCALES;
        RotateLeft(idx_cur_batch, 1);
    }
    SetPosition(-range_scroll);
}

void SlotLampofGinie::FreeBonusDisappear() {
    // In idle mode FreeBonusProcess no longer moves the tiles, so the roll doesn't go on behind
    // the hidden panel.
    FreeBonusSetMode(MODE_FREE_BONUS_IDLE);
    CloseFreeBonus();
}

void SlotLampofGinie::CloseFreeBonus() {
    if (go_pn_bonus) go_pn_bonus->SetActive(false);
}

void SlotLampofGinie::FreeBonusSetMode(int mode) {
    mode_free_bonus = mode;
    // Each mode times itself from zero; the bounce relies on this.
    time_free_bonus = 0;
}

void SlotLampofGinie::FreeBonusProcess() {
    time_free_bonus += Clock::deltaTime();
    if (mode_free_bonus == MODE_FREE_BONUS_SPIN) {
        // The last step is cut to what remains, so left_scroll ends at exactly zero and the row
        // never overshoots.
        const float step = std::min(Clock::deltaTime() * FREESPIN_BONUS_SPEED, left_scroll);
        left_scroll -= step;
        FreeBonusScroll(step);
        ApplySelect();
        if (left_scroll > 0) return;
        // The many small float steps may add up to slightly less than a full width, so the order
        // computed in Spin is put in place instead of trusting the scrolled one.
        idx_cur_batch = idx_result_batch;
        SetPosition(0);
        ApplySelect();
        FreeBonusSetMode(MODE_FREE_BONUS_STOP_SPIN);
        const Handle<SoundController> sound = SoundController::instance();
        sound->StopSFX(kSpinSound);
        sound->PlaySFX(kStopSound);
    } else if (mode_free_bonus == MODE_FREE_BONUS_STOP_SPIN) {
        if (time_free_bonus < TIME_STOP_SPIN) {
            // The bounce shifts the whole row around its resting place and leaves the order as it
            // is.
            SetPosition(Utils::Interpolation(add_position_stop_spin, time_free_bonus, TIME_STOP_SPIN));
            ApplySelect();
            return;
        }
        SetPosition(0);
        ApplySelect();
        for (int tile = 0; tile < kTiles; ++tile) {
            if (!go_selects[tile]->activeSelf()) continue;
            // Switching off and on again restarts an effect that is already active.
            go_select_fx[tile]->SetActive(false);
            go_select_fx[tile]->SetActive(true);
        }
        go_effect->SetActive(false);
        go_effect->SetActive(true);
        FreeBonusSetMode(MODE_FREE_BONUS_IDLE);
        // Raised only after the bounce; SetFreeBonus and Spin lower it again.
        is_end_free_bonus = true;
    }
}

// The wheel's panels, pictures and sparks are kept above the top bar, in that order.
void SlotLampofGinie::SetOrder() {
    if (!pn_bonus || pn_bonus->depth() == depth_win) return;
    const Handle<WINDOWBase> topBar = GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::topbar);
    if (!topBar) return;
    Debug::Log("SetOrder");
    // With the top bar at 100 and three panels, the panels get 150 to 152 and the first sprite
    // renderer 153. A missing entry still uses up its number, so the others keep theirs.
    const int base = topBar->currDepth() + kAboveTopBar;
    int order = base;
    for (const Handle<UxPanel>& panel : bonus_panels) {
        if (panel) {
            panel->set_depth(order);
            panel->set_sortingOrder(order);
        }
        ++order;
    }
    for (const Handle<SpriteRenderer>& renderer : bonus_srenderer) {
        if (renderer) renderer->sortingOrder = order;
        ++order;
    }
    for (const Handle<Renderer>& renderer : particles) {
        if (renderer) renderer->sortingOrder = order;
        ++order;
    }
    // Recorded only when the top bar was found; without it the next call tries again.
    depth_win = pn_bonus->depth();
}
