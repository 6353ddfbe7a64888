/*
 * Runs the parts of the piggy bank machine that advance with frame time: coins in flight, a coin
 * bonus that stops the reels one after another, and a multiplication that bursts the pigs one by
 * one. Each keeps a mode and a clock, and a step ends when its clock passes a limit. Coins for the
 * bank and for the big pig come from one shared pool. StartSymbolMultiply must fill the pig lists
 * before UpdateSymbolMultiply steps through them, and that stepping shoots coins from the same
 * pool.
 */
#include <algorithm>
#include <array>

#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "model/db/packet.h"
#include "net/game/slot.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/render/sprite.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/dodar_izira/window_piggy_bank_pig.h"
#include "slot/bonus/shared/window_intro_animation.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_frames.h"
#include "slot/machines/dodar_izira_rules.h"
#include "slot/machines/machine_staging.h"
#include "slot/machines/slot_dodar_izira.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_background.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"
#include "ui/window_base.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;
using namespace DodarIziraRules;

constexpr float TIME_ROLL = 0.1f;
constexpr float TIME_REEL_STOP = 0.3f;
constexpr float TIME_REEL_TENSION = 1.0f;
constexpr float kBankCoinSeconds = 0.4f;
constexpr float kPigCoinSeconds = 0.3f;
constexpr Vector3 kBankEnd{321, 277, 0};
// The order must match name_scales, since the index found here picks the sprite in spr_scales: 50
// is at index 2, and so is PiggyBank_50multiple.
constexpr std::array<int, 5> kScales{10, 20, 50, 100, 200};
constexpr std::string_view kTensionSound = "E_Slot_Com_Bonustension";

}  // namespace

// The coins that fly to the bank or the big pig, the coin bonus's staged stop, and the pigs' multiplication.

Vector3 SlotDodarIzira::CoinStart(int reel, int row) {
    return {reel * kCoinPitch - kCoinLeft, kCoinTop - row * kCoinSpacing, 0};
}

SlotDodarIzira::obj_gold* SlotDodarIzira::IdleGold() {
    // A coin without a node is passed over, so a pool without nodes gives no shot. The coin found
    // stays idle until Launch sets its mode, so a second search before that would find the same
    // one.
    const auto idle =
        std::ranges::find_if(golds, [](const obj_gold& gold) { return gold.mode == 0 && gold.go; });
    return idle == golds.end() ? nullptr : &*idle;
}

bool SlotDodarIzira::GoldShoot(int reel, int row) {
    obj_gold* gold = IdleGold();
    if (!gold) return false;
    gold->v_end = kBankEnd;
    gold->is_bank = true;
    Launch(*gold, reel, row);
    return true;
}

void SlotDodarIzira::GoldShootBottom(int reel, int row) {
    obj_gold* gold = IdleGold();
    if (!gold) return;
    // Setting the world position from the pig window's head and reading the local one back gives
    // the target in local coordinates, which the flight uses. Without a head node the coin flies
    // to the origin.
    if (tf_pig_head && win_pig && win_pig->tf_pig_head)
        tf_pig_head->set_position(win_pig->tf_pig_head->position());
    const Vector3 end = tf_pig_head ? tf_pig_head->localPosition() : Vector3{};
    gold->v_end = {end.x, end.y, 0};
    gold->is_bank = false;
    Launch(*gold, reel, row);
}

// The caller sets v_end and is_bank as well, since GoldProcessOne reads the flight's target and
// length from them.
void SlotDodarIzira::Launch(obj_gold& gold, int reel, int row) {
    gold.v_start = CoinStart(reel, row);
    gold.go->set_localPosition(gold.v_start);
    gold.go->SetActive(true);
    gold.SetMode(1);
}

void SlotDodarIzira::GoldProcessOne(obj_gold& gold) {
    if (gold.mode == 0 || !gold.go) return;
    gold.time += Clock::deltaTime();
    // The same duration covers the flight and then the rest at the target: a bank coin is busy for
    // 0.4 + 0.4 = 0.8 seconds, a pig coin for 0.6. Until then it can't be shot again.
    const float duration = gold.is_bank ? kBankCoinSeconds : kPigCoinSeconds;
    if (gold.mode == 1) {
        if (gold.time >= duration) {
            gold.go->set_localPosition(gold.v_end);
            gold.SetMode(2);
            return;
        }
        gold.go->set_localPosition(gold.v_start + (gold.v_end - gold.v_start) * (gold.time / duration));
    } else if (gold.time >= duration) {
        gold.go->SetActive(false);
        gold.SetMode(0);
    }
}

void SlotDodarIzira::MultiplyBonusSetMode(int mode) {
    // The skip counts from the start of the roll.
    if (mode != MODE_MULTIBONUS_SKIP) reel_bonus_time = 0;
    reel_bonus_mode = mode;
    if (mode == MODE_MULTIBONUS_NONE) HideHighlights();
}

// The sound loops, so each call needs a later EndTension, or it would play on after the reel has
// stopped.
void SlotDodarIzira::Tension(int reel) {
    Play(kTensionSound, true);
    for (int i = 0; i < std::ssize(reel_bgs); ++i) SetActive(reel_bgs[i], i == reel);
}

void SlotDodarIzira::EndTension() {
    SoundController::instance()->Stop(kTensionSound);
    HideHighlights();
}

// Each step resets the clock, so one call takes at most one step. With line_coin_bonus 3 the reels
// stop after about 0.1, 0.4, 1.7, 3.0 and 3.3 seconds.
void SlotDodarIzira::MultiplyBonusProcess() {
    if (reel_bonus_mode == MODE_MULTIBONUS_NONE) return;
    reel_bonus_time += Clock::deltaTime();
    const auto after = [this](float seconds) { return reel_bonus_time >= seconds; };
    switch (reel_bonus_mode) {
        case MODE_MULTIBONUS_ROLL:
            // A press counts only within these first 0.1 seconds. If it comes at 0.04, the skip
            // keeps that time and stops the reels after the remaining 0.06.
            if (!after(TIME_ROLL)) {
                // The room may have taken the press already, as a skip.
                if (shouldSkip || SlotController::instance()->_spinClicked)
                    MultiplyBonusSetMode(MODE_MULTIBONUS_SKIP);
                return;
            }
            ReelStop(0, 0);
            return MultiplyBonusSetMode(MODE_MULTIBONUS_STOP_1);
        case MODE_MULTIBONUS_STOP_1:
            if (!after(TIME_REEL_STOP)) return;
            ReelStop(1, 0);
            return MultiplyBonusSetMode(MODE_MULTIBONUS_STOP_2);
        case MODE_MULTIBONUS_STOP_2:
            if (!after(TIME_REEL_STOP)) return;
            Tension(2);
            return MultiplyBonusSetMode(MODE_MULTIBONUS_TENSION_3);
        case MODE_MULTIBONUS_TENSION_3:
            if (!after(TIME_REEL_TENSION)) return;
            EndTension();
            ReelStop(2, 0);
            return MultiplyBonusSetMode(MODE_MULTIBONUS_STOP_3);
        case MODE_MULTIBONUS_STOP_3:
            if (!after(TIME_REEL_STOP)) return;
            if (line_coin_bonus == 2) {
                ReelStop(3, 0);
                return MultiplyBonusSetMode(MODE_MULTIBONUS_STOP_4);
            }
            Tension(3);
            return MultiplyBonusSetMode(MODE_MULTIBONUS_TENSION_4);
        case MODE_MULTIBONUS_TENSION_4:
            if (!after(TIME_REEL_TENSION)) return;
            EndTension();
            ReelStop(3, 0);
            return MultiplyBonusSetMode(MODE_MULTIBONUS_STOP_4);
        case MODE_MULTIBONUS_STOP_4:
            if (!after(TIME_REEL_STOP)) return;
            // The last reel gets tension only from 4 up, so a value of 3 holds back the third and
            // fourth reels but not the fifth.
            if (line_coin_bonus >= 4) {
                Tension(4);
                return MultiplyBonusSetMode(MODE_MULTIBONUS_TENSION_5);
            }
            ReelStop(4, 0);
            return MultiplyBonusSetMode(MODE_MULTIBONUS_STOP_5);
        case MODE_MULTIBONUS_TENSION_5:
            if (!after(TIME_REEL_TENSION)) return;
            EndTension();
            ReelStop(4, 0);
            return MultiplyBonusSetMode(MODE_MULTIBONUS_STOP_5);
        case MODE_MULTIBONUS_STOP_5:
            if (!after(TIME_REEL_STOP)) return;
            return MultiplyBonusSetMode(MODE_MULTIBONUS_NONE);
        case MODE_MULTIBONUS_SKIP:
            if (!after(TIME_ROLL)) return;
            for (int reel = 0; reel < std::ssize(reels); ++reel) ReelStop(reel, 0);
            return MultiplyBonusSetMode(MODE_MULTIBONUS_NONE);
        default: return;
    }
}

void SlotDodarIzira::SymbolMultiplyInit() {
    pig_idxs.fill(0);
    pig_scales.fill(0);
    const std::vector<Ref<Sprite>> sprites =
        ContentPackManager::LoadAllSpritesFromAtlas("slot/dodarizira/atlas", "PiggyBank_Slot");
    for (size_t i = 0; i < name_scales.size(); ++i) {
        const auto found = std::ranges::find_if(
            sprites, [&](const Ref<Sprite>& sprite) { return sprite->name == name_scales[i]; });
        // A sprite missing from the atlas stays null, and BombPigs then keeps the picture that the
        // symbol already has.
        spr_scales[i] = found == sprites.end() ? nullptr : *found;
    }
}

std::optional<IntPosition> SlotDodarIzira::PigCell(int k) const {
    if (k < 0 || k >= num_pig) return std::nullopt;
    const int index = pig_idxs.at(k);
    // The index counts the rows of one reel before it goes on to the next: 2 * kRows gives reel 2
    // and row kFirstRow.
    return IntPosition{index / kRows, index % kRows + kFirstRow};
}

void SlotDodarIzira::StartSymbolMultiply() {
    const Ref<RESULT_SLOT_REEL> result = CurrentResult();
    const std::vector<int> pigs =
        result ? PigsOfMultiply(result->m_SymbolList).value_or(std::vector<int>{}) : std::vector<int>{};
    const std::vector<int32_t> scales = result ? result->m_SymbolMultiplyList : std::vector<int32_t>{};
    if (scales.size() != pigs.size())
        Debug::LogError(Format("SymbolMultiply : {0} multipliers for {1} pigs", scales.size(), pigs.size()));
    // Multipliers and pigs are paired by position, and the shorter list decides: 4 multipliers for
    // 3 pigs give num_pig 3. The arrays hold 15 at most. Without a result num_pig is 0 and the
    // sequence runs on without pigs.
    num_pig = static_cast<int>(std::min({scales.size(), pigs.size(), pig_idxs.size()}));
    for (int k = 0; k < num_pig; ++k) {
        pig_idxs[k] = pigs[k];
        pig_scales[k] = scales[k];
    }
    SetModeMultiply(MODE_MULTIPLY_START_BONUS);
    if (win_pig) win_pig->StartCoinBonus(Handle<Component>(this));
    pig_phase = 0;
}

void SlotDodarIzira::SetModeMultiply(int mode) {
    mode_multiply = mode;
    time_multiply = 0;
}

bool SlotDodarIzira::UpdateSymbolMultiply() {
    time_multiply += Clock::deltaTime();
    float& t = time_multiply;
    switch (mode_multiply) {
        case MODE_MULTIPLY_START_BONUS:
            if (win_pig && win_pig->is_coin_bonus) return false;
            SetModeMultiply(MODE_MULTIPLY_BOMB_PIGS);
            cur_pig = 0;
            pig_phase = 5;
            BombPigs(0);
            return false;
        case MODE_MULTIPLY_BOMB_PIGS:
            if (cur_pig < num_pig) {
                StepPig(t);
                return false;
            }
            if (t < 1.0f) return false;
            if (win_pig) {
                win_pig->PigBomb();
                win_pig->HideScale();
            }
            SetModeMultiply(MODE_MULTIPLY_BOMB_BIG_PIG);
            return false;
        case MODE_MULTIPLY_BOMB_BIG_PIG: return t >= 2.0f;
        default: return false;
    }
}

// The phases run 5, 0, 1, 2 and take 0.8, 0.45, 0.2 and 0.1 seconds, 1.55 for a pig. t is
// time_multiply itself: taking off only the phase's length carries the surplus into the next
// phase, so long frames don't add up to a delay.
void SlotDodarIzira::StepPig(float& t) {
    switch (pig_phase) {
        case 0:
            if (t < 0.45f) return;
            t -= 0.45f;
            TakePigs(cur_pig);
            // PigCell adds kFirstRow for GetSymbol, while CoinStart counts rows from zero, so it
            // is taken off again.
            if (const auto cell = PigCell(cur_pig)) GoldShootBottom(cell->x, cell->y - kFirstRow);
            pig_phase = 1;
            return;
        case 1:
            if (t < 0.2f) return;
            t -= 0.2f;
            Play("E_Slot_DodarIzira_Coininsert");
            if (win_pig) {
                win_pig->Insert();
                win_pig->AddScale(pig_scales.at(cur_pig));
            }
            pig_phase = 2;
            return;
        case 2:
            if (t < 0.1f) return;
            t -= 0.1f;
            ++cur_pig;
            pig_phase = 5;
            // After the last pig no burst starts: cur_pig then equals num_pig, and
            // UpdateSymbolMultiply stops calling this method.
            if (cur_pig < num_pig) BombPigs(cur_pig);
            return;
        case 5:
            if (t < 0.8f) return;
            t -= 0.8f;
            pig_phase = 0;
            Play("E_Slot_DodarIzira_Bonusbreak");
            return;
        default: return;
    }
}

void SlotDodarIzira::BombPigs(int k) {
    Play("E_Slot_DodarIzira_Cry");
    const auto cell = PigCell(k);
    if (!cell) return;
    const Ref<SymbolBase> symbol = reels.at(cell->x)->GetSymbol(cell->y);
    symbol->StartAnimation(BOMB);
    const auto scale = std::ranges::find(kScales, pig_scales.at(k));
    // A multiplier outside kScales still gets its burst animation, only without a new picture.
    if (scale == kScales.end()) return;
    const Ref<Sprite> sprite = spr_scales.at(scale - kScales.begin());
    const Handle<SymbolView> view = symbol->currentView();
    if (!view || !sprite) return;
    // The burst and the take have separate objects, so both get the number now; TakePigs later
    // starts TAKE without setting it.
    for (const SymbolFrame::Index frame : {SymbolFrame::kBomb, SymbolFrame::kTake}) {
        const Handle<Node> object = SymbolFrame::At(view->aniObject, frame);
        if (!object) continue;
        const Handle<Node> money = object->Find("pb_piggy_box/Money");
        if (const Handle<Ux2DSprite> picture = money ? money->GetComponent<Ux2DSprite>() : nullptr)
            picture->set_sprite2D(sprite);
    }
}

void SlotDodarIzira::TakePigs(int k) {
    if (const auto cell = PigCell(k)) reels.at(cell->x)->StartSymbolAnimation(cell->y, TAKE);
}
