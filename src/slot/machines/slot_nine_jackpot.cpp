/*
 * Counts the bucks on the reels as they stop and turns the count into sounds, symbol looks and a
 * lit jackpot. OnReelSpinStart puts the bucks to rest, OnReelSpinCrash plays the landing sounds,
 * and OnReelSpinStopped sets the looks, with the final one chosen on the last reel. Apart from the
 * spin, OnFrame keeps the symbols sorted and lets the jackpot panel follow the room's bet. The
 * clip number chosen at the spin's start is kept until the next one, so the stop can name the same
 * clip.
 */
#include <array>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/win_banners/window_bucks_win.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_background.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;

constexpr uint8_t ID_BUCKS = 7;
constexpr uint8_t ID_BUCKS_WILD = 8;
// The jackpots of 5, 6, 7, 8 and 9 bucks, in bets.
constexpr std::array<int, 5> scales = {10, 25, 50, 100, 1000};
// Taken from a count of bucks, this gives the index into scales, the labels and the effects: 7
// bucks give index 2, a jackpot of 50 bets.
constexpr int kFirstJackpotBucks = 5;
constexpr int kSpinClips = 7;
// One below the first jackpot, so four bucks get the look and the sound without lighting a
// jackpot.
constexpr int kBucksForThePaylineLook = 4;

// In seconds.
constexpr float kPanelChange = 1;
constexpr float kBucksWinShown = 6;
constexpr float kBeforeFreeSpinMusic = 0.45f;

// In free spins, out of a hundred.
constexpr int kFreeSpinBucksChance = 25;

// The wild counts as bucks in the looks, as it does in BucksOn.
bool IsBucks(uint8_t key) {
    return key == ID_BUCKS || key == ID_BUCKS_WILD;
}

void PlaySFX(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

}  // namespace

// Three reels of three cells, whose bucks win a jackpot of the bet from five on: the more, the greater. The
// panel of the five jackpots follows the bet, the won one lights for six seconds, and each spin plays the
// next of seven clips in place of music.
class SlotNineJackpot final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::NINE_JACKPOT;
    static constexpr std::string_view kWindow = "WINDOW_NineJackpot";

    void Init() override {
        InitInternal(kGame, "NineJackpot");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_NineJackpot_Background";
        const Handle<Node> panel = node()->Get("Anchor/Root/GuidePanel/Any98765");
        for (int i = 0; i < std::ssize(scales); ++i) {
            // The nodes are numbered by bucks and the arrays from zero: index 0 holds label 5 and
            // index 4 holds label 9.
            value_jackpots[i] =
                panel->Get<UxLabel>(Format("Lable_any98765/Label_{0}", i + kFirstJackpotBucks));
            go_eff_bucks_win[i] = panel->Get(Format("line_fx_{0}", i + kFirstJackpotBucks));
        }
        // Zero means that no bet has been seen yet, so the first one is shown at once instead of
        // being counted up to.
        bet_money = 0;
    }

    Handle<WINDOWBase> RegistOwnBanner() override {
        return GUIController::instance()->RegistWindow<WINDOW_SlotNineJackpot_Win>(
            "slot/ninejackpot/blueprints", "WINDOW_Slot_NineJackpotpop", WINDOW_KEY::slot_ninejackpot_win);
    }

    void InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) override {
        SlotBase::InitSlotBackgroundWindow(window);
        _goWindow = window->node()->Get("Background_Free");
        _goWindow->SetActive(false);
    }

    // The room skips the start on some entries, so what is set up once is set up here.
    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        for (const Handle<Node>& effect : go_eff_bucks_win) effect->SetActive(false);
        SetSpriteDepth(ID_BUCKS_WILD, 1);
        window_slot_ui = GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::slot_game_ui);
        const Handle<UxPanel> firstReel = reels.front()->uiPanel;
        // Rounds down to a hundred and goes one hundred up: an order of 230 gives 300, and a reel
        // without a panel gives 100. The symbols thus start above the first reel's panel.
        idx_sort_start = (firstReel ? firstReel->sortingOrder() : 0) / 100 * 100 + 100;
        SortSymbol(idx_sort_start);
    }

    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        co_yield SlotBase::StartAsync(slotState, isFreeSpin);
        Debug::Log(Format("IEnumerator StartAsync : {0}", static_cast<int>(slotState)));
    }

    Routine DelayInitAsync() override {
        co_yield SlotBase::DelayInitAsync();
        ResetExceptionSortingOrder();
        co_yield NextFrame;
    }

    void OnFrame() override {
        // Without reels there is nothing to sort, and the panel waits for them too.
        if (reels.empty()) return;
        SortSymbol(idx_sort_start);
        ProcChangeBettingMoney();
    }

    // The bucks-win banner is the room's; beside it the won jackpot lights. A count beyond the last jackpot
    // lights the last.
    void OnMatchedScatterBucksWinStart(int count) override {
        Job::Stop(bucksWin);
        bucksWin = StartJob(UpdateScatterBucksWin(count));
    }

    // No music of its own: each spin has its clip.
    void PlayBGM(bool /*isOn*/) override {}

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        _changeSymbolNo = changeSymbolNo;
        Debug::Log(Format("_changeSymbolNo : {0}", static_cast<int>(changeSymbolNo)));
        TweenFreeSpinBackgroundAlpha(false);
        SoundController::instance()->StopBGM();
        // The new music starts from a job of its own after a short wait, so the pause doesn't hold
        // up the free spins.
        StartJob(FadeinFreeSpinBGMVolume());
        SystemUIManager::instance()->WindowBlock(false);
        // Started as a job and not awaited: the background goes on at once and this routine ends
        // while the base start is still running.
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
        _goWindow->SetActive(true);
        co_return;
    }

    // The free-spin music stops with the free spins.
    Routine FreeSpinEndAsync() override {
        SoundController::instance()->StopBGM();
        // As at the start, the base routine runs on by itself while the background is hidden at
        // once.
        StartJob(SlotBase::FreeSpinEndAsync());
        _goWindow->SetActive(false);
        co_return;
    }

    // The engine's matching, but scatter bucks do not end a line.
    void UpdateMatchedInfo(Ref<PayLineInfo> line) override { MatchLine(std::move(line), 0, false); }

    // 1 to 7, then 1 again.
    int spinClip() const { return _spinSoundIndex; }
    const std::array<Handle<UxLabel>, 5>& jackpotLabels() const { return value_jackpots; }
    bool IsJackpotLit(int count) const {
        // Takes counts from 5 to 9 only; unlike UpdateScatterBucksWin it doesn't cut a larger
        // count down, and at() throws.
        return go_eff_bucks_win.at(count - kFirstJackpotBucks)->activeSelf();
    }

protected:
    // Defined at the end, since it creates ReelNineJackpot, which must be complete by then.
    void SetupReels() override;

    void PlaySpinStartSound() override {
        SlotBase::PlaySpinStartSound();
        // From 0 the first spin goes to 1, and from 7 the next goes back to 1. The number must
        // change before the clip is played, as SpinClip reads it.
        _spinSoundIndex = _spinSoundIndex + 1 >= kSpinClips + 1 ? 1 : _spinSoundIndex + 1;
        PlaySFX(SpinClip(isFreeSpin()));
    }

    void OnReelSpinStart(uint8_t /*index*/) override {
        // Each reel's start goes over all the reels, so looks left from the last spin are cleared
        // from the first start on. Row 0 is passed over.
        for (const Ref<ReelBase>& reel : reels) {
            for (int row = 1; row < reel->symbolCount(); ++row) {
                if (IsBucks(reel->GetSymbol(row)->keyOfCurrentView()))
                    reel->GetSymbol(row)->StartAnimation(DEFAULT);
            }
        }
    }

    // Bucks ring as they land; on the last reel the stop rings with them only from four on.
    void OnReelSpinCrash(uint8_t index) override {
        const Ref<ReelBase>& reel = reels.at(index);
        const bool hasBucks = BucksOn(index) > 0;
        if (index + 1 == std::ssize(reels)) {
            // The last reel plays just one of the two sounds, and the bucks sound needs bucks on
            // this reel as well as four in all: 2, 1 and 1 ring, while 2, 2 and 0 give the plain
            // stop.
            PlaySFX(BucksUpTo(index) < kBucksForThePaylineLook || !hasBucks ? "E_Slot_VodeVorazezu_3Reelstop"
                                                                            : "E_Slot_VodeVorazezu_Bucks");
            // A scatter key of zero is taken as no scatter and isn't looked up.
            if (SCATTER() != 0 && reel->GetPayLineSymbolCount(1, SCATTER()) > 0)
                PlaySFX("E_Slot_Com_Scatterhit3");
        } else {
            if (hasBucks) PlaySFX("E_Slot_VodeVorazezu_Bucks");
            PlaySFX("E_Slot_VodeVorazezu_1,2Reelstop");
        }
        HandleTensionEffect(index, true);
        HandleTensionEffect(index, false);
    }

    void OnReelSpinStopped(uint8_t index) override {
        const bool isLast = index + 1 == std::ssize(reels);
        const int count = BucksUpTo(index);
        if (isLast) {
            Debug::LogError("OnReelSpinStopped");
            // Both kinds of clip are stopped, so it doesn't matter here which of them the spin
            // began with.
            SoundController::instance()->StopSFX(SpinClip(false));
            SoundController::instance()->StopSFX(SpinClip(true));
        }
        Debug::Log(Format("OnReelSpinStopped ReelIndex : {0}, Count : {1}", static_cast<int>(index), count));
        if (!isLast) {
            // The count includes the earlier reels, but only this reel's symbols are animated
            // below; if it has no bucks, the loop finds nothing to start.
            if (count == 0) return;
            const Ref<ReelBase>& reel = reels.at(index);
            for (int row = 1; row <= reel->symbolCountForPayline; ++row) {
                if (IsBucks(reel->GetSymbol(row)->keyOfCurrentView()))
                    reel->GetSymbol(row)->StartAnimation(EFFECT);
            }
            return;
        }
        // With the last reel the total is known, so the bucks of all reels change together. Below
        // four they go back to the default look, which ends the effect begun on the earlier reels.
        const std::string_view look = count >= kBucksForThePaylineLook ? PAYLINE : DEFAULT;
        for (const Ref<ReelBase>& reel : reels) {
            for (int row = 0; row < reel->symbolCount(); ++row) {
                if (IsBucks(reel->GetSymbol(row)->keyOfCurrentView()))
                    reel->GetSymbol(row)->StartAnimation(look);
            }
        }
    }

    void OnTeardown() override {
        value_jackpots = {};
        go_eff_bucks_win = {};
        _goWindow = nullptr;
        window_slot_ui = nullptr;
        Job::Stop(bucksWin);
        SlotBase::OnTeardown();
    }

private:
    // Depends on the current clip number, so stopping a clip by this name works only until the
    // next spin moves the number on.
    std::string SpinClip(bool isFree) const {
        return Format(isFree ? "B_Slot_VodeVorazezu_freespinbgm{0}" : "B_Slot_VodeVorazezu_spinbgm{0}",
                      _spinSoundIndex);
    }

    int BucksOn(int reel) const {
        return reels.at(reel)->GetPayLineSymbolCount(1, ID_BUCKS) +
               reels.at(reel)->GetPayLineSymbolCount(1, ID_BUCKS_WILD);
    }
    int BucksUpTo(int reel) const {
        int count = 0;
        // The given reel is included: for index 1 the bucks of reels 0 and 1 are added.
        for (int i = 0; i <= reel; ++i) count += BucksOn(i);
        return count;
    }

    // The panel follows the bet over a second; a bet that changes meanwhile is taken up after it.
    void ProcChangeBettingMoney() {
        // There may be no room yet, and then the panel keeps what it shows.
        const Handle<SlotController> room = SlotController::instance();
        if (!room) return;
        const BigInteger bet = room->_betMoney;
        if (!is_change_jackpot) {
            if (bet == bet_money) return;
            if (bet_money == 0) {
                bet_money = target_money = bet;
                SetJackpotMoney(1);
                return;
            }
            // bet_money stays at the old bet as the starting point of the count until the change
            // is over.
            target_money = bet;
            is_change_jackpot = true;
            time_change_jackpot = 0;
            return;
        }
        time_change_jackpot += Clock::deltaTime();
        if (time_change_jackpot < kPanelChange) {
            // The elapsed seconds serve directly as the share of the way, which holds only because
            // kPanelChange is 1. Another duration would need a division here.
            SetJackpotMoney(time_change_jackpot);
            return;
        }
        is_change_jackpot = false;
        // The target becomes the shown bet, and the next frame compares it with the room's bet
        // again, which starts a new count if that has moved on.
        bet_money = target_money;
        SetJackpotMoney(1);
    }

    void SetJackpotMoney(float prot) {
        // The share is cut to whole percents so that the sum stays in integers, and it multiplies
        // before it divides. From a bet of 100 to 300 at 0.456 this gives 100 + 200 * 45 / 100 =
        // 190, and the label for five bucks shows ten times that.
        const BigInteger amount =
            prot >= 1 ? target_money
                      : bet_money + (target_money - bet_money) * static_cast<int64_t>(prot * 100) / 100;
        for (int i = 0; i < std::ssize(scales); ++i) {
            if (value_jackpots[i])
                value_jackpots[i]->set_text(Utils::GetMoneyCommaString((amount * scales[i]).ToString()));
        }
    }

    Routine UpdateScatterBucksWin(int count) {
        // Fewer than five bucks win no jackpot, and the subtraction below would give a negative
        // index.
        if (count < kFirstJackpotBucks) co_return;
        const int index = std::min<int>(count - kFirstJackpotBucks, std::ssize(go_eff_bucks_win) - 1);
        const Handle<Node> effect = go_eff_bucks_win[index];
        effect->SetActive(true);
        // Adds up frame times, so the light lasts as long at any frame rate, to within a frame.
        for (float shown = 0; shown < kBucksWinShown;) {
            co_yield NextFrame;
            shown += Clock::deltaTime();
        }
        effect->SetActive(false);
    }

    Routine FadeinFreeSpinBGMVolume() {
        for (float waited = 0; waited <= kBeforeFreeSpinMusic;) {
            co_yield NextFrame;
            waited += Clock::deltaTime();
        }
        // The volume is set to full before the free-spin music starts.
        SoundController::instance()->SetCurrentBGMVolume(1);
        SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
    }

    // Zero until the first spin.
    int _spinSoundIndex = 0;
    std::array<Handle<UxLabel>, 5> value_jackpots;
    std::array<Handle<Node>, 5> go_eff_bucks_win;
    Handle<Node> _goWindow;
    // The bet the panel has settled on; during a change, the one it is counting from.
    BigInteger bet_money;
    // The bet the panel is counting towards, held fixed until the change is over.
    BigInteger target_money;
    bool is_change_jackpot = false;
    float time_change_jackpot = 0;
    Handle<WINDOWBase> window_slot_ui;
    // Worked out once in InitAsync, and used again by OnFrame for each sorting.
    int idx_sort_start = 0;
    Ref<Job> bucksWin;
};

// In free spins a quarter of the fillers are bucks; otherwise any key of the reel, wilds included.
class ReelNineJackpot final : public ReelBase {
public:
    static constexpr uint8_t ID_BUCKS = 7;

    uint8_t GenerateRandomSymbolKeyWhileSpinning(int /*leftCount*/) override {
        // The raised chance yields plain bucks only; the wild can still come from the ordinary
        // draw below. Outside free spins every filler comes from that draw.
        if (isFreeSpin && Random::Range(0, 100) < kFreeSpinBucksChance) return ID_BUCKS;
        return GenerateRandomSymbolKey();
    }
};

void SlotNineJackpot::SetupReels() {
    // The index passed in is unused, as all the reels are of the same kind.
    InitReels([](int) -> Ref<ReelBase> { return New<ReelNineJackpot>(); });
}

REGISTER_MACHINE(SlotNineJackpot);
