/*
 * Plays the pig's clips as a small state machine driven by OnFrame. PigSetMode starts a mode's
 * clip and zeroes time_pig; PigStep moves on when the clip has played out or, in the burst, when
 * enough time has passed. The coin bonus runs beside it: StartCoinBonus raises a flag,
 * CoinBonusStep waits for the flying gold and shows a popup, and PigUpMoney then brings up the
 * counter that AddScale feeds.
 */
#include "slot/bonus/dodar_izira/window_piggy_bank_pig.h"

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "platform/core/clock.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_label.h"

namespace {

// In seconds.
constexpr float kUntilBreak = 1.1f;
constexpr float kAfterBurst = 1.5f;

}  // namespace

void WINDOW_PiggyBank_Pig::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    go_coin_bonus = node()->Get("counbonus_pop");
    anim_coin_bonus = go_coin_bonus->GetComponent<Animator>();
    go_pig = node();
    anim_pig = node()->GetComponent<Animator>();
    go_money = node()->Get("Text_panel");
    ulg_money = node()->Get<UxLabel>("Text_panel/Text_Money");
    tf_pig_head = node()->Get("Npc_pig/Move_pig/pos_head");
}

void WINDOW_PiggyBank_Pig::OpenWindow() {
    WINDOWBase::OpenWindow();
    is_coin_bonus = false;
    anim_coin_bonus->Play("pigbig_Move_coinbonus_open");
    disp_scale = 0;
    ulg_money->set_text("0");
    PigSetMode(MODE_PIG_NORMAL);
    go_coin_bonus->SetActive(false);
    go_money->SetActive(false);
}

void WINDOW_PiggyBank_Pig::PigUp() {
    PigSetMode(MODE_PIG_EYE_UP);
}

void WINDOW_PiggyBank_Pig::PigUpHigh() {
    need_bomb_pig = false;
    PigSetMode(MODE_PIG_CENTER_UP);
    SoundController::instance()->PlaySFX("E_Slot_DodarIzira_Pigjump");
}

void WINDOW_PiggyBank_Pig::StartCoinBonus(Handle<Component> machine) {
    // Kept so that CoinBonusStep can ask each frame whether the gold has landed.
    piggy = MachineHook<PiggyBankStage>(std::move(machine));
    Debug::LogError("StartCoinBonus");
    is_coin_bonus = true;
    is_end_coin_fly = false;
}

void WINDOW_PiggyBank_Pig::Insert() {
    anim_coin_bonus->Play("pig_money_in");
    // Played directly, leaving mode_pig alone: in MODE_PIG_EYE_UP_WAIT the pig goes on waiting
    // after this clip ends.
    anim_pig->Play("pigbig_Move02_on_eye");
}

void WINDOW_PiggyBank_Pig::AddScale(int n) {
    // A running sum: 2 and then 5 shows 7. OpenWindow and PigUpMoney set it back to 0, so anything
    // added before the counter appears is dropped.
    disp_scale += n;
    ulg_money->set_text(Format("{0}", disp_scale));
}

void WINDOW_PiggyBank_Pig::HideScale() {
    go_money->SetActive(false);
}

void WINDOW_PiggyBank_Pig::PigBomb() {
    need_bomb_pig = true;
    PigSetMode(MODE_PIG_CENTER_BOMB);
}

void WINDOW_PiggyBank_Pig::PigUpMoney() {
    // Same clip as the small hop, but PigStep has no case for this mode, so the pig does not drop
    // back by itself.
    PigSetMode(MODE_PIG_EYE_UP_WAIT);
    go_money->SetActive(true);
    disp_scale = 0;
    ulg_money->set_text("0");
}

void WINDOW_PiggyBank_Pig::PigSetMode(int mode) {
    mode_pig = mode;
    time_pig = 0;
    switch (mode) {
        case MODE_PIG_NORMAL: return anim_pig->Play("pigbig_Move01_nomal");
        case MODE_PIG_EYE_UP:
        case MODE_PIG_EYE_UP_WAIT: return anim_pig->Play("pigbig_Move02_on");
        case MODE_PIG_EYE_DOWN: return anim_pig->Play("pigbig_Move02_off");
        case MODE_PIG_CENTER_UP: return anim_pig->Play("pigbig_Move03");
        case MODE_PIG_CENTER_DOWN: return anim_pig->Play("pigbig_Move03_off");
        case MODE_PIG_CENTER_BOMB:
            anim_pig->Play("pigbig_Move04");
            // Replaces the mode set above, so that PigStep first waits for the break sound before
            // it takes the clip's end as the end of the burst.
            mode_pig = MODE_PIG_CENTER_BOMB_WAIT_2;
            return;
        // MODE_PIG_CENTER_BOMB_WAIT ends up here: no new clip starts, only the mode and the clock
        // change.
        default: return;
    }
}

void WINDOW_PiggyBank_Pig::OnFrame() {
    UpdateMe();
    time_pig += Clock::deltaTime();
    PigStep();
    if (is_coin_bonus) CoinBonusStep();
}

bool WINDOW_PiggyBank_Pig::HasPlayedOut(const Animator& animator) {
    // The last hundredth of a clip is not waited for.
    return animator.normalizedTime() >= 0.99f;
}

void WINDOW_PiggyBank_Pig::PigStep() {
    if (HasPlayedOut(*anim_pig)) {
        // Modes without a case, such as MODE_PIG_NORMAL and the waiting ones, ignore the end of
        // their clip.
        switch (mode_pig) {
            case MODE_PIG_EYE_UP: PigSetMode(MODE_PIG_EYE_DOWN); break;
            case MODE_PIG_EYE_DOWN:
            case MODE_PIG_CENTER_DOWN: PigSetMode(MODE_PIG_NORMAL); break;
            case MODE_PIG_CENTER_UP:
                if (need_bomb_pig) {
                    PigSetMode(MODE_PIG_CENTER_BOMB);
                    HideScale();
                } else {
                    PigSetMode(MODE_PIG_CENTER_DOWN);
                }
                break;
            case MODE_PIG_CENTER_BOMB:
                anim_coin_bonus->Play("pig_money_out");
                PigSetMode(MODE_PIG_CENTER_BOMB_WAIT);
                break;
            default: break;
        }
    }
    // The burst's halves: its sound, and its end.
    if (mode_pig == MODE_PIG_CENTER_BOMB_WAIT_2 && time_pig >= kUntilBreak) {
        SoundController::instance()->PlaySFX("E_Slot_DodarIzira_Pigbreak");
        // Assigned directly, since PigSetMode would start the burst clip again. The whole path is
        // 9 for 1.1 seconds, 5 until the clip ends, 8 for 1.5 seconds, then 0.
        mode_pig = MODE_PIG_CENTER_BOMB;
        time_pig = 0;
    } else if (mode_pig == MODE_PIG_CENTER_BOMB_WAIT && time_pig >= kAfterBurst) {
        PigSetMode(MODE_PIG_NORMAL);
    }
}

void WINDOW_PiggyBank_Pig::CoinBonusStep() {
    if (!is_end_coin_fly) {
        // With no stage to ask, or with gold still in the air, the step simply tries again next
        // frame.
        if (!piggy || !piggy->GoldMoveComplete()) return;
        is_end_coin_fly = true;
        go_coin_bonus->SetActive(true);
        SoundController::instance()->PlaySFX("E_Slot_DodarIzira_Wheelshow");
        anim_coin_bonus->Play("pigbig_Move_coinbonus_open");
    } else if (HasPlayedOut(*anim_coin_bonus)) {
        // Ends the coin bonus steps; from here the counter stays until HideScale or the next
        // opening.
        is_coin_bonus = false;
        go_coin_bonus->SetActive(false);
        PigUpMoney();
    }
}
