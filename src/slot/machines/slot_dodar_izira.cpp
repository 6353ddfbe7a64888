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
#include "slot/bonus/window_intro_animation.h"
#include "slot/bonus/window_piggy_bank_pig.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_frames.h"
#include "slot/machines/dodar_izira_rules.h"
#include "slot/machines/machine_staging.h"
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

// Coin bonus: the machine stops the reels itself, one by one, with tension after the second.
constexpr int MODE_MULTIBONUS_NONE = 0;
constexpr int MODE_MULTIBONUS_ROLL = 1;
constexpr int MODE_MULTIBONUS_STOP_1 = 2;
constexpr int MODE_MULTIBONUS_STOP_2 = 3;
constexpr int MODE_MULTIBONUS_TENSION_3 = 5;
constexpr int MODE_MULTIBONUS_STOP_3 = 6;
constexpr int MODE_MULTIBONUS_TENSION_4 = 8;
constexpr int MODE_MULTIBONUS_STOP_4 = 9;
constexpr int MODE_MULTIBONUS_TENSION_5 = 11;
constexpr int MODE_MULTIBONUS_STOP_5 = 12;
constexpr int MODE_MULTIBONUS_SKIP = 14;

constexpr float TIME_ROLL = 0.1f;
constexpr float TIME_REEL_STOP = 0.3f;
constexpr float TIME_REEL_TENSION = 1.0f;

// The pigs' multiplication.
constexpr int MODE_MULTIPLY_START_BONUS = 0;
constexpr int MODE_MULTIPLY_BOMB_PIGS = 1;
constexpr int MODE_MULTIPLY_BOMB_BIG_PIG = 3;
constexpr int MODE_MULTIPLY_END = 4;

constexpr int kGolds = 15;
constexpr int kLights = 10;
constexpr int kGaugeSteps = 10;
constexpr float kPigStepSeconds = 1;
constexpr float kBankCoinSeconds = 0.4f;
constexpr float kPigCoinSeconds = 0.3f;
constexpr float kPlayedOut = 0.99f;
constexpr int kPanelDepth = 800;
constexpr int kCoinSortingOrder = 600;
constexpr Vector3 kBankEnd{321, 277, 0};
constexpr std::array<float, 11> pos_pig{-332, -225.5f, -170, -114.5f, -59, -3.5f,
                                        52,   107.5f,  163,  218.5f,  274};
constexpr std::array<int, 5> kScales{10, 20, 50, 100, 200};

constexpr std::string_view kTensionSound = "E_Slot_Com_Bonustension";
constexpr std::string_view kPanelPath = "Anchor/Root/GuidePanel2/panel_box";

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

void Play(std::string_view name, bool loop = false) {
    SoundController::instance()->PlaySFX(name, loop);
}

}  // namespace

// The piggy bank: a gauge that the server fills, gold that flies from every landed pig to the bank, reels
// that stop one by one under tension while pigs lie on them from the left, and pigs on the first three reels
// that burst into the big pig beside the reels with their multipliers. Three banks open the pig wheel, and
// free spins turn the reels into pigs.
class SlotDodarIzira final : public SlotBase, public PiggyBankStage {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::PIGGY_MONEY;
    static constexpr std::string_view kWindow = "WINDOW_PiggyBank";

    void Init() override {
        InitInternal(kGame, "DodarIzira");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_PiggyBank_Background";
        slotBgm._freeSpin = "B_Slot_DodarIzira_Freespin";
        slotBgm._main = "B_Slot_DodarIzira_Main";
        for (int i = 0; i < std::ssize(reel_bgs); ++i) {
            reel_bgs[i] = node()->Get(Format("Anchor/Root/Back_Exp/{0}", i + 1));
            if (reel_bgs[i]) reel_bgs[i]->SetActive(false);
        }
        _symbolSize = {130, 110};
        _symbolSpacing = 120;
        MultiplyBonusSetMode(MODE_MULTIBONUS_NONE);
    }

    void InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) override {
        SlotBase::InitSlotBackgroundWindow(window);
        _goWindow = window->node()->FindChild("Background_Free");
        if (_goWindow) _goWindow->SetActive(false);
    }

    // The set-up that every entry needs, whatever the room's state, is done here once.
    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        go_tip = go->Get("Anchor/Root/GuidePanel4/pan");
        if (go_tip) go_tip->SetActive(false);
        if (const Handle<Node> touch = go->Get("Anchor/Root/touch"))
            UI::Button::Attach(touch, {this, &SlotDodarIzira::OnClickTip});
        GoldInit();
        for (const Ref<ReelBase>& reel : reels)
            reel->SetStopAlignmentType(REEL_STOP_ALIGNMENT_TYPE::CENTER, 0);
        const auto gui = GUIController::instance();
        const std::string pack = ContentPackNames::Blueprint(kGame);
        win_free_spin = gui->RegistWindow<WINDOW_PiggyBank_Freespin>(pack, "WINDOW_PiggyBank_Freespin",
                                                                     WINDOW_KEY::slot_dodarizira_freespin);
        win_pig = gui->RegistWindow<WINDOW_PiggyBank_Pig>(pack, "WINDOW_PiggyBank_Pig",
                                                          WINDOW_KEY::slot_dodarizira_pig);
        SymbolMultiplyInit();
        for (const Handle<Node>& highlight : reel_bgs) SetActive(highlight, false);

        window_slot_ui = gui->GetWindow<WINDOWBase>(WINDOW_KEY::slot_game_ui);
        if (window_slot_ui) {
            if (const Handle<Node> touchSpin = window_slot_ui->node()->Find("Slot_UI/TouchSpin")) {
                touchSpin->set_localPosition(kTouchSpinAt);
                if (const Handle<BoxCollider> box = touchSpin->GetComponent<BoxCollider>())
                    box->set_size(kTouchSpinSize);
            }
        }
        idx_sort_start = reels.front()->uiPanel->sortingOrder() / 100 * 100 + 100;
        SortSymbol(idx_sort_start);
        pan = go->Get<UxPanel>("Anchor/Root/GuidePanel4");
        gui->OpenWindow(WINDOW_KEY::slot_dodarizira_pig);
    }

    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        co_yield SlotBase::StartAsync(slotState, isFreeSpin);
        Debug::Log(Format("IEnumerator StartAsync : {0}", static_cast<int>(slotState)));
    }

    void OnTeardown() override {
        window_slot_ui = nullptr;
        win_free_spin = nullptr;
        win_pig = nullptr;
        GoldClose();
        for (Handle<Node>& highlight : reel_bgs) highlight = nullptr;
        for (Handle<Node>& light : go_pig_light) light = nullptr;
        _goWindow = nullptr;
        go_tip = nullptr;
        pan = nullptr;
        SlotBase::OnTeardown();
    }

    // The pig window asks for this before it opens its coin bonus.
    bool GoldMoveComplete() const override {
        return std::ranges::all_of(golds, [](const obj_gold& gold) { return gold.mode == 0; });
    }

    bool IsSymbolMultiply() const override {
        const Handle<SlotController> room = SlotController::instance();
        if (!room || !room->_resultSlotReel) return false;
        return PigsOfMultiply(room->_resultSlotReel->m_SymbolList).has_value();
    }

    void OnFrame() override {
        SlotBase::OnFrame();
        if (!reels.empty()) SortSymbol(idx_sort_start);
        if (pan) {
            pan->set_sortingOrder(kPanelDepth);
            pan->set_depth(kPanelDepth);
        }
        ProcessBank();
        ProcessPig();
        for (obj_gold& gold : golds) GoldProcessOne(gold);
        MultiplyBonusProcess();
    }

    // Offered to the room's staging; the machine itself never calls these.
    void MultiplyBonusInit() { MultiplyBonusSetMode(MODE_MULTIBONUS_NONE); }
    void MultiplyBonusStart() { MultiplyBonusSetMode(MODE_MULTIBONUS_ROLL); }
    void MultiplyBonusReelStop(int reel) { ReelStop(reel, 0); }
    void ChangePayline(int pig) {
        if (const auto cell = PigCell(pig)) reels.at(cell->x)->StartSymbolAnimation(cell->y, ONLY_PAYLINE);
    }
    Routine FadeinFreeSpinBGMVolume() {
        const auto sound = SoundController::instance();
        for (float t = 0; t < kBgmFadeSeconds; t += Clock::deltaTime()) {
            sound->SetCurrentBGMVolume(t / kBgmFadeSeconds);
            co_yield NextFrame;
        }
        sound->SetCurrentBGMVolume(1);
        sound->PlayBGM(slotBgm._freeSpin, true, 1);
    }

    // For a tour: what the bank shows.
    int pig_gage = 0;
    int pig_cur_pos = 0;
    int reel_bonus_mode = MODE_MULTIBONUS_NONE;
    int mode_multiply = MODE_MULTIPLY_END;

protected:
    Routine ResultPreWorkBeforeSpinStop(SymbolKeys keys) override {
        const int pigs = static_cast<int>(std::ranges::count(keys, ID_PIG));
        if (win_pig) {
            if (pigs > kPigsThatJumpHigh) {
                win_pig->PigUpHigh();
            } else if (Random::Range(0, 9) == 0) {
                win_pig->PigUp();
            }
        }
        if (fsm->currentState() != STATE::IN_SPINNING) {
            StartJob(SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys)));
            co_return;
        }
        line_coin_bonus = LeadingPigReels(keys);
        StartJob(SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys)));
        if (line_coin_bonus >= 2) MultiplyBonusSetMode(MODE_MULTIBONUS_ROLL);
        co_yield WaitUntil([this] { return reel_bonus_mode == MODE_MULTIBONUS_NONE; });
    }

    // While the coin bonus stops the reels itself, the staggered stop waits.
    Routine StateInSpinning() override {
        co_yield WaitUntil(
            [this] { return !reelStopInfos.empty() && reel_bonus_mode == MODE_MULTIBONUS_NONE; });
        fsm->SetNextState(STATE::SPIN_STOP);
    }

    Routine StateSpinStart() override {
        if (is_tip) ShowTip(false);
        co_yield SlotBase::StateSpinStart();
    }

    void OnReelSpinStart(uint8_t index) override {
        if (index == 0) HideHighlights();
        SlotBase::OnReelSpinStart(index);
    }

    void OnReelSpinCrash(uint8_t index) override {
        SlotBase::OnReelSpinCrash(index);
        for (int reel = 0; reel <= index; ++reel) {
            if (!ShowsPig(reel)) return;
        }
        Play("E_Slot_DodarIzira_bonushit");
    }

    void OnReelSpinStopped(uint8_t index) override {
        SlotBase::OnReelSpinStopped(index);
        if (index < reels.size() - 1) return;
        Debug::LogError("OnReelSpinStopped");
        bool isShot = false;
        for (int reel = 0; reel < std::ssize(reels); ++reel) {
            for (int row = kFirstRow; row <= kRows; ++row) {
                if (reels[reel]->GetSymbol(row)->keyOfCurrentView() != ID_PIG) continue;
                isShot |= GoldShoot(reel, row - 1);
            }
        }
        if (isShot) BankOpen();
    }

    Routine SpinStopAnimation() override {
        if (IsSymbolMultiply()) {
            StartSymbolMultiply();
            co_yield WaitUntil([this] { return UpdateSymbolMultiply(); });
        }
        if (const Ref<RESULT_SLOT_REEL> result = CurrentResult()) {
            if (result->m_byBonusSymbolCount > 2) {
                co_yield Seconds(1);
                BankSetGage(kFullGauge, false);
                Play("E_Slot_DodarIzira_Bonusalram");
                BankWin();
                co_yield Seconds(0.5f);
            } else {
                BankSetGage(result->m_igage, false);
            }
        }
        co_yield StartJob(SlotBase::SpinStopAnimation())->routine();
    }

    // From the room's result, which a resumed spin has too.
    void EndSpin() override {
        if (const Ref<RESULT_SLOT_REEL> result = CurrentResult())
            BankSetGage(result->m_byBonusSymbolCount > 2 ? kFullGauge : result->m_igage, false);
        SlotBase::EndSpin();
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        _changeSymbolNo = changeSymbolNo;
        Debug::Log(Format("_changeSymbolNo : {0}", static_cast<int>(_changeSymbolNo)));
        TweenFreeSpinBackgroundAlpha(false);
        co_yield Seconds(1);

        const auto sound = SoundController::instance();
        sound->StopBGM();
        sound->PlayBGM(slotBgm._freeSpin, true, 1);
        SystemUIManager::instance()->WindowBlock(false);
        const auto gui = GUIController::instance();
        if (win_free_spin && win_free_spin->node()->activeSelf())
            gui->CloseWindow(WINDOW_KEY::slot_dodarizira_freespin);
        gui->OpenWindow(WINDOW_KEY::slot_dodarizira_freespin);
        co_yield WaitUntil([this] {
            return !win_free_spin || (win_free_spin->node()->activeSelf() && win_free_spin->IsEndAnimation());
        });
        gui->CloseWindow(WINDOW_KEY::slot_dodarizira_freespin);

        for (const Ref<ReelBase>& reel : reels) {
            for (int row = kFirstRow; row <= kRows; ++row) {
                if (!TurnsIntoPig(reel->GetSymbol(row)->keyOfCurrentView())) continue;
                reel->ChangeSymbolAtIndex(row, ID_PIG, "pig_cloud_fx");
            }
            Play("E_Slot_DodarIzira_Symbolchange");
            co_yield Seconds(kBetweenReels);
        }
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
        SetActive(_goWindow, true);
    }

    Routine FreeSpinEndAsync() override {
        StartJob(SlotBase::FreeSpinEndAsync());
        PlayBGM(false);
        SoundController::instance()->PlayBGM(slotBgm._main, true, 1);
        SetActive(_goWindow, false);
        co_return;
    }

    Routine OnBonusGameStartAsync() override {
        HideSlot();
        PlayBGM(false);
        co_yield NextFrame;
    }

    void OnBonusGameEnd() override {
        ShowSlot();
        BankReset();
        const auto sound = SoundController::instance();
        sound->SetCurrentBGMVolume(1);
        sound->PlayBGM(slotBgm._main, true, 1);
    }

    void ShowSlot() override {
        if (win_pig) win_pig->node()->SetActive(true);
    }
    void HideSlot() override {
        if (win_pig) win_pig->node()->SetActive(false);
    }

private:
    static void SetActive(Handle<Node> node, bool active) {
        if (node) node->SetActive(active);
    }

    Ref<RESULT_SLOT_REEL> CurrentResult() const {
        const Handle<SlotController> room = SlotController::instance();
        return room ? room->_resultSlotReel : nullptr;
    }

    bool ShowsPig(int reel) const {
        for (int row = kFirstRow; row <= kRows; ++row) {
            if (reels.at(reel)->GetSymbol(row)->keyOfCurrentView() == ID_PIG) return true;
        }
        return false;
    }

    void OnClickTip() {
        Play("E_Slot_DodarIzira_Bonuspopup");
        ShowTip(!is_tip);
    }

    void ShowTip(bool isShown) {
        is_tip = isShown;
        SetActive(go_tip, is_tip);
    }

    void HideHighlights() {
        for (const Handle<Node>& highlight : reel_bgs) SetActive(highlight, false);
    }

    // The gauge and the bank.

    void GoldInit() {
        const Handle<Node> box = node()->Get(kPanelPath);
        ani_bank = box->Get<Animator>("Bank_box");
        tf_pig = box->Get("Pig_move");
        tf_pig_head = node()->Get("Anchor/Root/Gold_box/pos_pig_head");
        for (int i = 0; i < kLights; ++i) {
            go_pig_light[i] = box->Get(i + 1 < kLights ? Format("Gauge_box/Light_box/Light_0{0}", i + 1)
                                                       : std::string("Gauge_box/Light_box/Light_10"));
        }
        go_eff_gage = box->Get("Gauge_win");
        spr_gage_bank = box->Get<Ux2DSprite>("Gauge_box/Gauge_bar");
        bank_mode = 0;
        if (ani_bank) ani_bank->Play("PiggyBank_bank_nomal_ani");
        pig_mode = 0;
        pig_time = 0;
        pig_cur_pos = 0;
        isGoldReady = true;
        const Ref<EnterSlotRoomAck> entry = DB::Packet().enterSlotRoomAck.value();
        BankSetGage(entry ? entry->m_ResultSlotReel.m_igage : 0, true);

        GoldClose();
        const Handle<Node> goldBox = node()->Get("Anchor/Root/Gold_box");
        const Handle<Node> model = goldBox->Get("Gold_move");
        for (int j = 0; j < kGolds; ++j) {
            const Handle<Node> copy = model->Clone(goldBox);
            copy->name = Format("Gold_{0}", j + 1);
            copy->SetActive(false);
            if (const Handle<ParticleSystem> trail =
                    copy->GetComponentInChildren<ParticleSystem>(Search::All))
                trail->sortingOrder += kCoinSortingOrder + j;
            golds[j].go = copy;
            golds[j].SetMode(0);
        }
        model->SetActive(false);
    }

    void GoldClose() {
        for (obj_gold& gold : golds) {
            gold.Clear();
            gold.SetMode(0);
        }
    }

    void BankSetGage(int gage, bool now) {
        if (!isGoldReady) return;
        pig_gage = std::clamp(gage, 0, kFullGauge);
        if (spr_gage_bank) spr_gage_bank->set_fillAmount(pig_gage / float(kFullGauge));
        const int step = pig_gage / kGaugeSteps;
        if (now) {
            pig_cur_pos = step;
            pig_mode = 0;
            PlacePig(pos_pig.at(step));
        }
        for (int i = 0; i < kLights; ++i) SetActive(go_pig_light[i], i < step);
    }

    void BankReset() {
        pig_cur_pos = 0;
        pig_gage = 0;
        pig_mode = 0;
        if (spr_gage_bank) spr_gage_bank->set_fillAmount(0);
        PlacePig(pos_pig[0]);
        for (const Handle<Node>& light : go_pig_light) SetActive(light, false);
    }

    void PlacePig(float x) {
        if (!tf_pig) return;
        Vector3 at = tf_pig->localPosition();
        at.x = x;
        tf_pig->set_localPosition(at);
    }

    void ProcessPig() {
        if (!isGoldReady) return;
        pig_time += Clock::deltaTime();
        if (pig_mode == 0) {
            if (pig_cur_pos < pig_gage / kGaugeSteps) {
                pig_mode = 1;
                pig_time = 0;
            }
            return;
        }
        const int next = std::min(pig_cur_pos + 1, kGaugeSteps);
        if (pig_time >= kPigStepSeconds) {
            pig_cur_pos = next;
            pig_mode = 0;
            pig_time = 0;
            PlacePig(pos_pig[pig_cur_pos]);
            return;
        }
        const float share = pig_time / kPigStepSeconds;
        PlacePig(pos_pig[pig_cur_pos] + (pos_pig[next] - pos_pig[pig_cur_pos]) * share);
    }

    void BankOpen() {
        Play("E_Slot_DodarIzira_Bonusmove");
        bank_mode = 1;
        if (ani_bank) ani_bank->Play("PiggyBank_bank_open_ani");
    }

    void BankWin() {
        bank_mode = 1;
        if (go_eff_gage) {
            go_eff_gage->SetActive(false);
            go_eff_gage->SetActive(true);
        }
        if (ani_bank) ani_bank->Play("PiggyBank_bank_win_ani");
    }

    void ProcessBank() {
        if (bank_mode != 1 || !ani_bank || ani_bank->normalizedTime() < kPlayedOut) return;
        bank_mode = 0;
        ani_bank->Play("PiggyBank_bank_nomal_ani");
    }

    // Coins.

    static Vector3 CoinStart(int reel, int row) {
        return {reel * kCoinPitch - kCoinLeft, kCoinTop - row * kCoinSpacing, 0};
    }

    obj_gold* IdleGold() {
        const auto idle =
            std::ranges::find_if(golds, [](const obj_gold& gold) { return gold.mode == 0 && gold.go; });
        return idle == golds.end() ? nullptr : &*idle;
    }

    // False when all coins are busy, and the shot is dropped.
    bool GoldShoot(int reel, int row) {
        obj_gold* gold = IdleGold();
        if (!gold) return false;
        gold->v_end = kBankEnd;
        gold->is_bank = true;
        Launch(*gold, reel, row);
        return true;
    }

    void GoldShootBottom(int reel, int row) {
        obj_gold* gold = IdleGold();
        if (!gold) return;
        if (tf_pig_head && win_pig && win_pig->tf_pig_head)
            tf_pig_head->set_position(win_pig->tf_pig_head->position());
        const Vector3 end = tf_pig_head ? tf_pig_head->localPosition() : Vector3{};
        gold->v_end = {end.x, end.y, 0};
        gold->is_bank = false;
        Launch(*gold, reel, row);
    }

    static void Launch(obj_gold& gold, int reel, int row) {
        gold.v_start = CoinStart(reel, row);
        gold.go->set_localPosition(gold.v_start);
        gold.go->SetActive(true);
        gold.SetMode(1);
    }

    static void GoldProcessOne(obj_gold& gold) {
        if (gold.mode == 0 || !gold.go) return;
        gold.time += Clock::deltaTime();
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

    // The coin bonus's staged stop.

    void MultiplyBonusSetMode(int mode) {
        // The skip counts from the start of the roll.
        if (mode != MODE_MULTIBONUS_SKIP) reel_bonus_time = 0;
        reel_bonus_mode = mode;
        if (mode == MODE_MULTIBONUS_NONE) HideHighlights();
    }

    void Tension(int reel) {
        Play(kTensionSound, true);
        for (int i = 0; i < std::ssize(reel_bgs); ++i) SetActive(reel_bgs[i], i == reel);
    }

    void EndTension() {
        SoundController::instance()->Stop(kTensionSound);
        HideHighlights();
    }

    void MultiplyBonusProcess() {
        if (reel_bonus_mode == MODE_MULTIBONUS_NONE) return;
        reel_bonus_time += Clock::deltaTime();
        const auto after = [this](float seconds) { return reel_bonus_time >= seconds; };
        switch (reel_bonus_mode) {
            case MODE_MULTIBONUS_ROLL:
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

    // The pigs' multiplication.

    void SymbolMultiplyInit() {
        pig_idxs.fill(0);
        pig_scales.fill(0);
        const std::vector<Ref<Sprite>> sprites =
            ContentPackManager::LoadAllSpritesFromAtlas("slot/dodarizira/atlas", "PiggyBank_Slot");
        for (size_t i = 0; i < name_scales.size(); ++i) {
            const auto found = std::ranges::find_if(
                sprites, [&](const Ref<Sprite>& sprite) { return sprite->name == name_scales[i]; });
            spr_scales[i] = found == sprites.end() ? nullptr : *found;
        }
    }

    // The cell of the k-th pig of the multiplication.
    std::optional<IntPosition> PigCell(int k) const {
        if (k < 0 || k >= num_pig) return std::nullopt;
        const int index = pig_idxs.at(k);
        return IntPosition{index / kRows, index % kRows + kFirstRow};
    }

    void StartSymbolMultiply() {
        const Ref<RESULT_SLOT_REEL> result = CurrentResult();
        const std::vector<int> pigs =
            result ? PigsOfMultiply(result->m_SymbolList).value_or(std::vector<int>{}) : std::vector<int>{};
        const std::vector<int32_t> scales = result ? result->m_SymbolMultiplyList : std::vector<int32_t>{};
        if (scales.size() != pigs.size())
            Debug::LogError(
                Format("SymbolMultiply : {0} multipliers for {1} pigs", scales.size(), pigs.size()));
        num_pig = static_cast<int>(std::min({scales.size(), pigs.size(), pig_idxs.size()}));
        for (int k = 0; k < num_pig; ++k) {
            pig_idxs[k] = pigs[k];
            pig_scales[k] = scales[k];
        }
        SetModeMultiply(MODE_MULTIPLY_START_BONUS);
        if (win_pig) win_pig->StartCoinBonus(Handle<Component>(this));
        pig_phase = 0;
    }

    void SetModeMultiply(int mode) {
        mode_multiply = mode;
        time_multiply = 0;
    }

    // True once the big pig has burst.
    bool UpdateSymbolMultiply() {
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

    void StepPig(float& t) {
        switch (pig_phase) {
            case 0:
                if (t < 0.45f) return;
                t -= 0.45f;
                TakePigs(cur_pig);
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

    void BombPigs(int k) {
        Play("E_Slot_DodarIzira_Cry");
        const auto cell = PigCell(k);
        if (!cell) return;
        const Ref<SymbolBase> symbol = reels.at(cell->x)->GetSymbol(cell->y);
        symbol->StartAnimation(BOMB);
        const auto scale = std::ranges::find(kScales, pig_scales.at(k));
        if (scale == kScales.end()) return;
        const Ref<Sprite> sprite = spr_scales.at(scale - kScales.begin());
        const Handle<SymbolView> view = symbol->currentView();
        if (!view || !sprite) return;
        for (const SymbolFrame::Index frame : {SymbolFrame::kBomb, SymbolFrame::kTake}) {
            const Handle<Node> object = SymbolFrame::At(view->aniObject, frame);
            if (!object) continue;
            const Handle<Node> money = object->Find("pb_piggy_box/Money");
            if (const Handle<Ux2DSprite> picture = money ? money->GetComponent<Ux2DSprite>() : nullptr)
                picture->set_sprite2D(sprite);
        }
    }

    void TakePigs(int k) {
        if (const auto cell = PigCell(k)) reels.at(cell->x)->StartSymbolAnimation(cell->y, TAKE);
    }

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

REGISTER_MACHINE(SlotDodarIzira);
