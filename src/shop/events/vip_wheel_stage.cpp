/*
 * Plays a wheel spin whose result is known beforehand. Bind finds the parts, Reset prepares the
 * wheel and enters the first mode, and Step then goes from appearing through spinning, stopping
 * and a short wait to the result panel, where Collect starts the last wait. SetResult has to come
 * after Reset, which clears reward_chip, and before the spin time is over, when Step reads
 * idx_select. Collect and CreditUncollected share is_collect, so the total is handed out by one of
 * them at most.
 */
#include "shop/events/vip_wheel_stage.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/animation.h"
#include "framework/utils/chip_effects.h"
#include "framework/utils/money.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "hud/prizes/proc_wheel.h"
#include "model/db/account.h"
#include "model/tables/progress_records.h"
#include "platform/core/clock.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "ui/top_bar_base.h"
#include "ui/widgets/tier_widgets.h"

namespace {

constexpr float kHighSpeed = 360;
constexpr float kLowSpeed = 100;
constexpr float kSpeedChange = 200;
constexpr float kSpinSeconds = 4;
constexpr float kBeforeResult = 2;
constexpr float kAfterCollect = 2;
constexpr float kFirstAngle = 3;
constexpr float kPrizeAngle = 17.5f;  // in the scene: the highlight over the segment under the stopper

}  // namespace

void VipWheelStage::Bind(Handle<Node> root, Component& owner) {
    anim = root->GetComponent<Animator>();
    tf_wheel = root->Get("WHEEL/Wheel");
    go_prize = tf_wheel->Get("PRIZE_Big");
    tr_stopper = root->Get("WHEEL/Stopper_fake")->GetComponent<UxTweenRotation>();
    go_result = root->Get("RESULT/TotalAni");
    anim_total = go_result->GetComponent<Animator>();
    tf_btn_collect = go_result->Get("Total/BtnCollect");
    ul_win = go_result->Get<UxLabel>("Total/Top/Label_Wheel");
    ul_tier = go_result->Get<UxLabel>("Total/Top/Label_Tier");
    ul_total = go_result->Get<UxLabel>("Total/Bottom/Label_Total");
    Utils::SetCardblueprint(go_result->Get("Total/Top/Tier/TierCard_Top/TierCard"),
                            {&owner, [this](Handle<TierCardInfo> card) {
                                 // The card is kept when the callback delivers it and filled at
                                 // once, as a Reset that ran before had no card to fill.
                                 _tierCardInfo = card;
                                 card->SetData(Utils::getMyTierIndex(), false);
                             }});
}

void VipWheelStage::Reset(int first) {
    is_collect = false;
    reward_chip = 0;
    // Twelve segments of 30 degrees, each 3 degrees in: segment 0 stops at 3, segment 1 at 33 and
    // segment 11 at 333. The first equals kFirstAngle, where the wheel is placed below.
    for (int i = 0; i < kSegments; ++i) wheel_degree[i] = 3 + 30 * i;
    tf_wheel->set_localEulerAngles({0, 0, kFirstAngle});
    anim->set_enabled(true);
    anim->Play("WheelNew");
    SetMode(first);
    ProcWheel::Init();
    // The one wheel of this spinner; Step addresses it as 0.
    ProcWheel::InsertWheel(false, kHighSpeed, kSpeedChange, kLowSpeed, kSpeedChange, tf_wheel);
    // The stopper's tween is put back to its beginning and left disabled until the spin enables
    // it.
    tr_stopper->set_enabled(true);
    tr_stopper->ResetToBeginning();
    tr_stopper->set_enabled(false);
    go_prize->SetActive(false);
    go_result->SetActive(false);
    if (_tierCardInfo) _tierCardInfo->SetData(Utils::getMyTierIndex(), false);
}

void VipWheelStage::SetResult(int idx, const BigInteger& win, const BigInteger& total) {
    idx_select = idx >= 0 && idx < kSegments ? idx : 0;
    reward_chip = total;
    ul_win->set_text("[b]" + Utils::GetMoneyCommaString(win));
    const Ref<TierTable> tier = Utils::getTierTable(DB::Account().tierlevel.value());
    // Without a tier row the label falls back to "100%".
    ul_tier->set_text("[b]" + (tier ? tier->dailyBonus() : std::string("100%")));
    ul_total->set_text(Utils::GetMoneyCommaString(total));
}

void VipWheelStage::SetMode(int m) {
    mode = m;
    // The waits in Step are measured from the entry into their mode.
    time = 0;
}

bool VipWheelStage::Step() {
    // In MODE_NONE neither the time nor the spinner advances.
    if (mode == MODE_NONE) return false;
    time += Clock::deltaTime();
    ProcWheel::Process();
    const auto sound = SoundController::instance();
    switch (mode) {
        case MODE_APPEAR:
            if (!Utils::IsEndAnimation(anim)) return false;
            ProcWheel::Spin(0);
            tr_stopper->set_enabled(true);
            sound->PlaySFX("V_Lobby_Com_Goodluck");
            sound->PlaySFX("E_Lobby_Com_Dailywheelspinning_01");
            SetMode(MODE_SPIN);
            return false;
        case MODE_SPIN:
            if (time < kSpinSeconds) return false;
            // The segment is read only now, after four seconds of spinning, so a later SetResult
            // no longer changes where the wheel stops.
            ProcWheel::Stop(0, static_cast<float>(wheel_degree[idx_select]));
            SetMode(MODE_STOP);
            return false;
        case MODE_STOP:
            if (!ProcWheel::IsStopNow(0)) return false;
            // The highlight is a child of the wheel and has turned with it. Setting its world
            // angle, not the local one, puts it at the same place whichever segment won.
            go_prize->set_eulerAngles({0, 0, kPrizeAngle});
            go_prize->SetActive(true);
            tr_stopper->set_enabled(false);
            sound->PlaySFX("V_Lobby_Com_Dailywheelcheer");
            SetMode(MODE_STOP_WAIT);
            return false;
        case MODE_STOP_WAIT:
            if (time < kBeforeResult) return false;
            go_result->SetActive(true);
            if (anim_total) anim_total->Play("Total");
            SetMode(MODE_RESULT);
            return false;
        // Collect sets the time back to 0, so the two seconds count from the press. The result
        // stays true on later frames until the mode changes.
        case MODE_RESULT: return is_collect && time >= kAfterCollect;
        default: return false;
    }
}

void VipWheelStage::Collect() {
    if (std::exchange(is_collect, true)) return;
    time = 0;
    const Handle<TopBarBase> bar = TopBarBase::Find();
    // Without a top bar the effect is still started, with null targets.
    Utils::ChipEffect(tf_btn_collect, bar ? bar->chips_trans : nullptr, bar ? bar->money : nullptr,
                      reward_chip);
}

void VipWheelStage::CreditUncollected() {
    // The zero test comes first, so a wheel without a result does not use up is_collect.
    if (reward_chip.isZero() || std::exchange(is_collect, true)) return;
    auto& balance = DB::Account().balance;
    balance.set_value(balance.value() + reward_chip);
    Utils::SetBalaceText();
}
