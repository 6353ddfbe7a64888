/*
 * Runs a five-reel slot whose jackpot needs its symbol on every reel along one pay line.
 * SetTensionInfo works from the keys of the spin's answer: it narrows a copy of the pay lines reel
 * by reel and leaves a flag for each reel. OnReelSpinCrash reads those flags as the reels land,
 * plays or breaks off the jackpot effects, and may set isJackpot on the last one, which
 * GetJackpotWin then reports. StateSpinStart resets this shared state, so it has to run before the
 * next result is worked out. Separately, a job counts the jackpot label after a change of bet.
 */
#include <array>

#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/db/packet.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "platform/core/clock.h"
#include "platform/widgets/ux_label.h"
#include "slot/bonus/win_banners/window_blazing_wild_win.h"
#include "slot/engine/pay_line_info.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"
#include "slot/room/machine_registry.h"
#include "ui/gui_controller.h"

namespace {

constexpr uint8_t KEY_JACKPOT_SYMBOL = 1;
// Scales the bet into the amount on the label; the win itself is only flagged, through isJackpot.
constexpr int JACKPOT_MULTIPLIER = 1000;
constexpr int kReelCount = 5;

// From the third scatter on, the border lights up.
constexpr int kScattersForBorder = 3;

}  // namespace

// Its random first keys show at most one jackpot symbol on a reel.
class ReelBlazingWild final : public ReelBase {
protected:
    void PutRandomInitialKey(SymbolKeys& excluded) override {
        ReelBase::PutRandomInitialKey(excluded);
        // The list belongs to the caller, so the ban carries over to later draws made with it. The
        // key just drawn stays where it is.
        if (symbolKeyBuffer.Last() == KEY_JACKPOT_SYMBOL) excluded.push_back(KEY_JACKPOT_SYMBOL);
    }
};

// Five jackpot symbols on one line win a thousand bets. While the reels stop, the machine follows the lines
// that can still carry them, and builds tension on the next reel for as long as one can.
class SlotBlazingWild final : public SlotBase, public JackpotMusicStage {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::BLAZING_WILD;
    static constexpr std::string_view kWindow = "WINDOW_BlazingWild";

    void Init() override {
        InitInternal(kGame, "BlazingWild");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_BlazingWild_Background";
        currentBetMoney = 0;
    }

    Handle<WINDOWBase> RegistOwnBanner() override {
        return GUIController::instance()->RegistWindow<WINDOW_BlazingWild_Win>(
            "slot/blazingwild/blueprints", "WINDOW_Slot_BlazingWild_jackpot", WINDOW_KEY::blazing_wild_win);
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        labelJackpotMoney = root->Get<UxLabel>("GuidePanel_pan/Label");
        effectBorder = root->Get("GuidePanel_fx/line_fx_01");
    }

    void OnTeardown() override {
        // The job writes to the label frame by frame, so it has to end before the label is let go.
        Job::Stop(changeJackpotMoneyRoutine);
        currentBetMoney = 0;
        labelJackpotMoney = nullptr;
        effectBorder = nullptr;
        jackpotPossibleRange.clear();
        jackpotSymbols.clear();
        SlotBase::OnTeardown();
    }

    JACKPOT_WIN_ANIMATION_TYPE GetJackpotWin() override {
        return isJackpot ? JACKPOT_WIN_ANIMATION_TYPE::MINOR : JACKPOT_WIN_ANIMATION_TYPE::NONE;
    }

    void OnChangeBettingMoney(BigInteger bet) override {
        // The same bet again must not start a count: with a step of 0 the amount never passes its
        // target, and the loop would not end.
        if (bet == currentBetMoney) return;
        Job::Stop(changeJackpotMoneyRoutine);
        // Counts from the full amount of the previous bet, even if the job just stopped had not
        // reached it. Both bets are passed by value, so the update below does not disturb the
        // count.
        changeJackpotMoneyRoutine = StartJob(ChangeJackpotMoney(currentBetMoney, bet));
        currentBetMoney = bet;
    }

    void RevertBGM() override {
        SoundController::instance()->StopBGM();
        SoundController::instance()->PlayBGM(isFreeSpin() ? slotBgm._freeSpin : slotBgm._main, true, 1);
    }

    void UpdateMatchedInfo(Ref<PayLineInfo> line) override { MatchLine(std::move(line), KEY_JACKPOT_SYMBOL); }

    int GetScatterCount() const {
        int count = 0;
        for (const Ref<ReelBase>& reel : reels) count += reel->GetPayLineSymbolCount(1, SCATTER());
        return count;
    }

    bool isJackpot = false;
    // By reel, from 0: whether a pay line is left that runs through the jackpot symbols of this
    // reel and of those before it.
    std::array<bool, kReelCount> jackpotPossibles{};

protected:
    void SetupSymbols() override {
        SlotBase::SetupSymbols();
        // The jackpot symbol builds tension as a bonus symbol would.
        if (symbolInfos.contains(KEY_JACKPOT_SYMBOL)) set_BONUS(KEY_JACKPOT_SYMBOL);
    }

    void SetupReels() override {
        InitReels([](int) -> Ref<ReelBase> { return New<ReelBlazingWild>(); });
    }

    Routine StateSpinStart() override {
        isJackpot = false;
        jackpotPossibles.fill(false);
        jackpotSymbols.clear();
        // A copy, since the search erases lines from it while payLineInfos has to stay whole.
        jackpotPossibleRange = payLineInfos;
        co_yield SlotBase::StateSpinStart();
    }

    void SetTensionInfo(bool isScatter, bool bExtend) override {
        SlotBase::SetTensionInfo(isScatter, bExtend);
        // Comes after the base, so that the bonus flags written here are the ones that stand.
        if (!isScatter && !bExtend) SetJackpotTensionInfo();
    }

    void OnReelSpinCrash(uint8_t index) override {
        const auto sound = SoundController::instance();
        sound->PlaySFX("E_Slot_Com_Reelstop");
        HandleTensionEffect(index, true);
        const bool isLast = index + 1 == std::ssize(reels);
        const TensionInfo& tension = reelStopInfos.at(index)->bonusTensionInfo;
        // SetJackpotTensionInfo sets this flag for the reel after one that keeps the jackpot in
        // reach, so the sound and effect begun at that reel's stop end here.
        if (tension.isTension) {
            sound->StopSFX("E_Slot_Com_Bonustension");
            StopTensionEffect(index, false);
        }
        if (shouldSkip) {
            if (isLast && tension.effectiveCount != 0 && !_isOnceStop)
                sound->PlaySFX(bonus.HitSound(tension.effectiveCount));
            return;
        }

        const Ref<ReelBase>& reel = reels.at(index);
        for (int row = 1; row <= reel->symbolCountForPayline; ++row) {
            const Ref<SymbolBase> cell = reel->GetSymbol(row);
            if (cell->keyOfCurrentView() == KEY_JACKPOT_SYMBOL) jackpotSymbols.push_back(cell);
        }
        if (jackpotPossibles.at(index)) {
            sound->PlaySFX("E_Slot_BlazingWild_JackpotHit");
            // The newest symbol is at the back, so the one on this reel plays and the earlier ones
            // are not started again.
            if (!jackpotSymbols.empty()) {
                jackpotSymbols.back()->StartAnimation(SYMBOL_ANIMATION_TYPE::APPEAR);
                jackpotSymbols.back()->StartAnimation(SYMBOL_ANIMATION_TYPE::EFFECT);
            }
            // The same bound as in SetJackpotTensionInfo: with five reels, the stops of the third
            // and fourth start tension on the fourth and fifth.
            if (index >= 2 && !isLast) {
                PlayTensionEffect(index + 1, false);
                sound->PlaySFX("E_Slot_Com_Bonustension");
            }
        } else {
            // The chain is broken on this reel, so the effects of the symbols gathered so far go
            // out, this reel's own included.
            for (const Ref<SymbolBase>& cell : jackpotSymbols) {
                if (const Handle<SymbolView> view = cell->currentView()) {
                    if (const Handle<Node> effect = SymbolFrame::At(view->aniObject, SymbolFrame::kEffect))
                        effect->SetActive(false);
                }
            }
        }
        // A true flag on the last reel means that the others held a jackpot symbol too, as the
        // search gives up at the first reel without one.
        if (isLast && jackpotPossibles.at(index)) isJackpot = true;
    }

    Routine SpinStopAnimation() override {
        if (GetScatterCount() >= kScattersForBorder) effectBorder->SetActive(true);
        co_yield SlotBase::SpinStopAnimation();
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        _changeSymbolNo = changeSymbolNo;
        effectBorder->SetActive(false);
        PlayBGM(false);
        SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
        co_yield SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo);
    }

private:
    // Counts the label to a thousand times the new bet in about a second, either way.
    Routine ChangeJackpotMoney(BigInteger from, BigInteger to) {
        // From a bet of 100 to one of 300, the label runs from 100000 to 300000 with a step of
        // 200000, so a frame of 0.02 seconds adds 4000. On the way down the step is negative, and
        // the same addition lowers the amount.
        BigInteger current = from * JACKPOT_MULTIPLIER;
        const BigInteger target = to * JACKPOT_MULTIPLIER;
        const BigInteger step = target - current;
        const bool isUp = target > current;
        while (true) {
            current += Utils::RateMultiplication(step, Clock::deltaTime());
            // Tested before the text is set, so the label never shows an amount past the target;
            // the exact one is written after the loop.
            if (isUp ? current > target : current < target) break;
            labelJackpotMoney->set_text(Utils::Get_LongMoneyString(current));
            co_yield NextFrame;
        }
        labelJackpotMoney->set_text(Utils::Get_LongMoneyString(target));
        changeJackpotMoneyRoutine = nullptr;
    }

    // Narrows the lines, reel by reel, to those through every jackpot symbol so far, and keeps the tension on
    // the next reel while one is left.
    void SetJackpotTensionInfo() {
        const Ref<SpinReelAck> ack = DB::Packet().spin_reel_ack.value();
        if (!ack) return;
        const SymbolKeys& keys = ack->m_ResultSlotReel.m_SymbolList;
        const int rows = slotInfo->column;
        const int reelCount = static_cast<int>(std::min(reels.size(), reelStopInfos.size()));
        int count = 0;
        for (int reel = 0; reel < reelCount; ++reel) {
            const bool isLast = reel + 1 == reelCount;
            for (int row = 1; row <= rows; ++row) {
                // Keys run reel by reel, and rows count from 1: with 3 rows, row 2 of reel 1 is at
                // 1 * 3 + 2 - 1 = 4.
                const size_t at = static_cast<size_t>(reel * rows + row - 1);
                if (at >= keys.size() || keys[at] != KEY_JACKPOT_SYMBOL) continue;
                jackpotPossibles.at(reel) = InitJackpotPossibleRange(reel, row);
                ++count;
                // Symbols on reels 0, 1 and 2 that share a line give a count of 3 at reel 2, so
                // reel 3 gets tension. At reels 0 and 1 the next reel's flag becomes false,
                // whatever it held.
                if (!isLast)
                    reelStopInfos[reel + 1]->bonusTensionInfo.isTension =
                        reel >= 2 && reel < count && jackpotPossibles[reel];
            }
            // One symbol on reel 0 and none on reel 1 leave the count at 1 when reel is 1, so the
            // chain is broken. The later reels lose their tension, and their entries in
            // jackpotPossibles stay false from StateSpinStart.
            if (count <= reel && !isLast) {
                for (int later = reel + 1; later < reelCount; ++later)
                    reelStopInfos[later]->bonusTensionInfo.isTension = false;
                return;
            }
        }
    }

    bool InitJackpotPossibleRange(int reel, int row) {
        // A line too short to reach this reel goes as well. Once the list is empty it stays so
        // until the next spin, and further calls return false.
        std::erase_if(jackpotPossibleRange, [&](const Ref<PayLineInfo>& line) {
            return reel >= std::ssize(line->indice) || line->indice[reel] != row;
        });
        return !jackpotPossibleRange.empty();
    }

    BigInteger currentBetMoney;
    Ref<Job> changeJackpotMoneyRoutine;
    Handle<UxLabel> labelJackpotMoney;
    Handle<Node> effectBorder;
    std::vector<Ref<PayLineInfo>> jackpotPossibleRange;
    std::vector<Ref<SymbolBase>> jackpotSymbols;
};

REGISTER_MACHINE(SlotBlazingWild);
