/*
 * Adds to the common slot flow a running count of gold bucks, a guide to what each count pays, and
 * a pick before the free spins. As reels stop, the bucks so far decide which animations and sounds
 * play, and a change of bet rewrites the guide's amounts. Two routines share the guide's nodes: an
 * endless one blinks the low group, and a win stops it by name, lights its own line and then
 * starts it again. A flag set when reels begin to turn lets the next spin cut a win display short.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/db/table.h"
#include "model/tables/slot_records.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_widget.h"
#include "slot/bonus/free_spin_picks/window_slot_gold_bonus_freespin.h"
#include "slot/bonus/win_banners/window_bucks_win.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/machines/machine_staging.h"
#include "slot/machines/reel_gold_bonus.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_slot_background.h"
#include "slot/room/window_slot_game.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

constexpr uint8_t SCATTER_BUCKS_ID = ReelGoldBonus::kBucks;
constexpr int kFewestRewarded = 5;  // bucks, for the guide's first label
constexpr int kMostRewarded = 10;
constexpr int kFirstHighGroup = 8;  // the counts that the "Any10,9,8" group shows
// Reels count from 0, so this is the fifth.
constexpr int kLastReel = 4;
constexpr int kBucksForSound = 3;

// The blinking is started and stopped under this name, so both calls must use the same one.
constexpr std::string_view kRewardRoutine = "UpdateScatterBucksReward_Routine";
constexpr std::string_view kLowGroup = "Any7,6,5";

// In seconds.
constexpr float kGroupToggle = 3;
constexpr float kWinShownAtMost = 9;
constexpr float kWinShownUntilSpin = 6;
constexpr float kBeforePick = 1;
constexpr float kMusicFadesIn = 0.45f;

// By the bucks from 5, the guide's effect and label.
constexpr std::pair<std::string_view, std::string_view> kGuides[] = {
    {"Any7,6,5/line_fx_5", "Any7,6,5/Label_any7,6,5/Label_5"},
    {"Any7,6,5/line_fx_6", "Any7,6,5/Label_any7,6,5/Label_6"},
    {"Any7,6,5/line_fx_7", "Any7,6,5/Label_any7,6,5/Label_7"},
    {"Any10,9,8/line_fx_8", "Any10,9,8/Lable_any10,9,8/Label_8"},
    {"Any10,9,8/line_fx_9", "Any10,9,8/Lable_any10,9,8/Label_9"},
    {"Any10,9,8/line_fx_10", "Any10,9,8/Lable_any10,9,8/Label_10pay"},
};

}  // namespace

// Gold bucks pay by their number on the screen, from five up as the guide below the reels tells at the
// present bet, and three stars open the pick of three wheels for the free spins, in which the reels turn with
// bucks.
class SlotGoldBonus final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::GOLD_BONUS;
    static constexpr std::string_view kWindow = "WINDOW_Goldbonus";

    void Init() override {
        InitInternal(kGame, "GoldBonus");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_GoldBonus_Background";
    }

    Handle<WINDOWBase> RegistOwnBanner() override {
        return GUIController::instance()->RegistWindow<WINDOW_SlotGoldBonus_Win>(
            "slot/goldbonus/blueprints", "WINDOW_Slot_GoldBounspop", WINDOW_KEY::slot_goldbonus_win);
    }

    // Its own, which the tables fill.
    std::string GetSlotPayTableWindowName() const override { return "WINDOW_SlotGoldBonus_PayTable"; }

    void InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) override {
        SlotBase::InitSlotBackgroundWindow(window);
        // The free spin background stays hidden until FreeSpinStartAsync has run the common start.
        _goWindow = window->node()->Get("Background_Free");
        _goWindow->SetActive(false);
    }

    void InitSlotGameWindow(Handle<WINDOW_Slot_Game> window) override {
        SlotBase::InitSlotGameWindow(window);
        const Handle<Node> guide = window->node()->Get("Anchor/Root/GuidePanel");
        // Index i stands for i + 5 bucks in both arrays, so the order of kGuides matters: 5 bucks
        // are index 0 and 10 are index 5.
        for (size_t i = 0; i < std::size(kGuides); ++i) {
            m_goBonusEffect[i] = guide->Get(kGuides[i].first);
            m_lblBonusMoney[i] = guide->Get<UxLabel>(kGuides[i].second);
        }
        m_goAni7_6_5 = guide->Get(kLowGroup);
    }

    void SetupReels() override {
        InitReels([](int) -> Ref<ReelBase> { return New<ReelGoldBonus>(); }, 0);
    }

    Routine InitAsync(Handle<Node> go) override {
        m_bReelStart = false;
        _window_slot_selectFreeSpin = GUIController::instance()->RegistWindow<WINDOW_SlotGoldBonus_Freespin>(
            ContentPackNames::Blueprint(GAME_ID), "WINDOW_Goldbonus_Freespin",
            WINDOW_KEY::slot_selectFreespin);
        co_yield SlotBase::InitAsync(go);
        // The routine touches the guide's nodes as soon as it runs, so InitSlotGameWindow must
        // have found them by then.
        StartRoutine(UpdateScatterBucksReward_Routine(), kRewardRoutine);
    }

    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        co_yield SlotBase::StartAsync(slotState, isFreeSpin);
        Debug::Log(Format("IEnumerator StartAsync : {0}", static_cast<int>(slotState)));
    }

    void OnTeardown() override {
        _window_slot_selectFreeSpin = nullptr;
        _goWindow = nullptr;
        m_goAni7_6_5 = nullptr;
        m_goBonusEffect = {};
        m_lblBonusMoney = {};
        SlotBase::OnTeardown();
    }

    // Any reel that starts sets the flag, and UpdateScatterBucksWin reads it to see that a new
    // spin has begun.
    void OnReelSpinStart(uint8_t /*reelIndex*/) override { m_bReelStart = true; }

    void OnReelSpinStopped(uint8_t reelIndex) override {
        // Counts from the first reel up to and including this one, so bucks on reels still turning
        // are left out.
        const int count = BucksUpTo(reelIndex);
        Debug::Log(Format("OnReelSpinStopped ReelIndex : {0}, Count : {1}", reelIndex, count));
        // Before the last reel, one buck so far is enough to ask for the effect. The last reel
        // settles it: with two bucks in all they go back to DEFAULT, with three or more the last
        // reel gets the effect too.
        if (reelIndex < kLastReel) {
            if (count > 0)
                StartAnimationByKeyOfSymbol(reelIndex, SCATTER_BUCKS_ID, kFirstRow,
                                            SYMBOL_ANIMATION_TYPE::EFFECT);
        } else if (count < kBucksForSound) {
            StartSymbolAnimation(SCATTER_BUCKS_ID, SYMBOL_ANIMATION_TYPE::DEFAULT, kFirstRow);
        } else {
            StartAnimationByKeyOfSymbol(reelIndex, SCATTER_BUCKS_ID, kFirstRow,
                                        SYMBOL_ANIMATION_TYPE::EFFECT);
        }
    }

    // Its own stops, in place of the common one.
    void OnReelSpinCrash(uint8_t reelIndex) override {
        const Handle<SoundController> sound = SoundController::instance();
        // The bonus sound needs a buck on the stopping reel itself. On the last reel the total
        // must also reach three: bucks on reels 0, 1 and 4 play it, while bucks on reels 0, 1 and
        // 2 with none on the last give just the stop sound there.
        const bool showsBucks = reels.at(reelIndex)->GetPayLineSymbolCount(kFirstRow, SCATTER_BUCKS_ID) > 0;
        if (reelIndex == kLastReel) {
            if (showsBucks && BucksUpTo(kLastReel) >= kBucksForSound)
                sound->PlaySFX("E_Slot_Goldbonus_Bonus");
            sound->PlaySFX("E_Slot_Goldbonus_5Reelstop");
        } else {
            if (showsBucks) sound->PlaySFX("E_Slot_Goldbonus_Bonus");
            sound->PlaySFX("E_Slot_Goldbonus_1-4Reelstop");
        }
        // The base's handler is not called, so the tension effect is handled here, with both
        // values of the flag.
        HandleTensionEffect(reelIndex, true);
        HandleTensionEffect(reelIndex, false);
    }

    // Each label shows the bet times the multiplier of its row, so a bet of 1000 with a multiplier
    // of 5 gives 5000. The labels must have been found by InitSlotGameWindow before this runs.
    void OnChangeBettingMoney(BigInteger bet) override {
        const auto& multiples = DB::Table().GoldBonusScatterBucksTable;
        for (int i = 0; i < std::ssize(m_lblBonusMoney); ++i) {
            const Ref<GoldBonusScatterBucksMultiplyTable> row = multiples.Find(i + kFewestRewarded);
            // A count without a row in the table keeps the text its label had.
            if (!row) continue;
            // Only the label for ten bucks uses the long form of the amount.
            const INCREASETYPE form =
                i + kFewestRewarded == kMostRewarded ? INCREASETYPE::CHIP_LONG : INCREASETYPE::CHIP_SHORT;
            m_lblBonusMoney[i]->set_text(
                Utils::GetMoneyStringWithColor(m_lblBonusMoney[i], bet * row->multiplier, form));
        }
    }

    // Started without a name, so stopping the blinking by name inside the routine does not stop
    // the win display itself.
    void OnMatchedScatterBucksWinStart(int count) override { StartRoutine(UpdateScatterBucksWin(count)); }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        _changeSymbolNo = changeSymbolNo;
        Debug::Log(Format("_changeSymbolNo : {0}", changeSymbolNo));
        // A retrigger plays on with the wheel picked first.
        if (!isSkip && !isFreeSpin()) co_yield Pick();
        TweenFreeSpinBackgroundAlpha(false);
        const Handle<SoundController> sound = SoundController::instance();
        sound->StopBGM();
        // Runs beside this routine, so the pause before the music does not hold up the start of
        // the free spins.
        StartJob(FadeinFreeSpinBGMVolume());
        SystemUIManager::instance()->WindowBlock(false);
        co_yield SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo);
        _goWindow->SetActive(true);
    }

    Routine FreeSpinEndAsync() override {
        // The common ending runs as a job so that this routine can watch the background fade
        // meanwhile. Hiding the node before the alpha reaches zero would cut the fade off. A
        // caller that waits here waits for the background, not for that job.
        StartJob(SlotBase::FreeSpinEndAsync());
        co_yield WaitUntil([this] { return !_backgroundFree || _backgroundFree->alpha() <= 0; });
        _goWindow->SetActive(false);
    }

private:
    int BucksUpTo(int lastReel) const {
        int count = 0;
        for (int reel = 0; reel <= lastReel && reel < std::ssize(reels); ++reel)
            count += reels[reel]->GetPayLineSymbolCount(kFirstRow, SCATTER_BUCKS_ID);
        return count;
    }

    Routine Pick() {
        // Cleared before the window opens, so that the choice of an earlier round is not left in
        // the field.
        _selectFreeSpinCount = 0;
        co_yield Seconds(kBeforePick);
        // The pick is the field that the window set, not the server's index that the start was given.
        co_yield PickFreeSpins(WINDOW_KEY::slot_selectFreespin, _window_slot_selectFreeSpin);
        SetAnimationsForScatterSymbols(SYMBOL_ANIMATION_TYPE::DEFAULT);
    }

    Routine FadeinFreeSpinBGMVolume() {
        // Leaves a short silence after StopBGM, then sets the volume before the new music starts.
        co_yield Seconds(kMusicFadesIn);
        const Handle<SoundController> sound = SoundController::instance();
        sound->SetCurrentBGMVolume(1);
        sound->PlayBGM(slotBgm._freeSpin);
    }

    Routine UpdateScatterBucksReward_Routine() {
        // Every start clears all six lines, and this is also what puts out the line that a win has
        // lit. The low group begins hidden, appears after 3 seconds and goes again after 6. The
        // loop has no end of its own and runs until it is stopped by name.
        for (const Handle<Node>& effect : m_goBonusEffect) effect->SetActive(false);
        m_goAni7_6_5->SetActive(false);
        while (true) {
            co_yield Seconds(kGroupToggle);
            m_goAni7_6_5->SetActive(!m_goAni7_6_5->activeSelf());
        }
    }

    // More than ten show ten's.
    Routine UpdateScatterBucksWin(int count) {
        // Too few bucks return before the blinking is stopped, so the guide carries on
        // undisturbed.
        if (count < kFewestRewarded) co_return;
        StopRoutines(kRewardRoutine);
        // The cap also keeps the index below in range: 12 bucks show as 10, which is index 5, the
        // last.
        const int shown = std::min(count, kMostRewarded);
        // The blinking may have stopped in either phase, so the group is set outright: 7 bucks
        // show it and light index 2, 8 hide it and light index 3.
        m_goAni7_6_5->SetActive(shown < kFirstHighGroup);
        m_goBonusEffect.at(shown - kFewestRewarded)->SetActive(true);
        // The flag is still set from the spin that has just won. Left so, it would end the display
        // at 6 seconds without a new spin.
        m_bReelStart = false;
        float elapsed = 0;
        while (true) {
            co_yield NextFrame;
            elapsed += Clock::deltaTime();
            // A spin started after 2 seconds ends the display at 6, one started after 7 ends it at
            // once, and without a spin it ends just past 9.
            if (elapsed > kWinShownAtMost || (elapsed >= kWinShownUntilSpin && m_bReelStart)) break;
        }
        m_bReelStart = false;
        StartRoutine(UpdateScatterBucksReward_Routine(), kRewardRoutine);
        // The mode is asked now, not when the win began, so the music fits free spins that started
        // or ended in between.
        SoundController::instance()->PlayBGM(isFreeSpin() ? slotBgm._freeSpin : slotBgm._main);
    }

    std::array<Handle<Node>, 6> m_goBonusEffect;
    std::array<Handle<UxLabel>, 6> m_lblBonusMoney;
    Handle<Node> m_goAni7_6_5;
    bool m_bReelStart = false;
    // Holds the free spin node of the background, not a window.
    Handle<Node> _goWindow;
    Handle<WINDOW_SlotGoldBonus_Freespin> _window_slot_selectFreeSpin;
};

REGISTER_MACHINE(SlotGoldBonus);
