/*
 * Runs a five-reel game that reads the result once, before the reels stop, to learn which reels
 * stop under tension and whether there is a jackpot run of full reels. StateSpinStop fills that
 * state, each reel's crash moves the growing frame along, and the two pay-line routines show the
 * finished run from the same fields. The state stands until the next stop refills it. Free spins
 * wait for a pick window that calls back through HoneyBeeStage, and the picked multiplier is kept
 * until they end.
 */
#include <array>
#include <optional>

#include "framework/sound/sound_controller.h"
#include "framework/utils/sorting.h"
#include "model/tables/slot_records.h"
#include "net/records/slot_records.h"
#include "platform/core/format.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/bonus/free_spin_picks/honey_bee_stage.h"
#include "slot/bonus/free_spin_picks/window_honey_bee_freespin.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/pay_line_info.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/reel_speed_info.h"
#include "slot/engine/reel_stop_info.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_info.h"
#include "slot/engine/symbol_view.h"
#include "slot/machines/machine_staging.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "ui/gui_controller.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;

constexpr int kReels = 5;
constexpr int kShortestRun = 3;
constexpr int kFrames = 3;  // three, four and five reels wide
// Scatter panels lie this far under the guide panel.
constexpr int kScatterOrderUnderGuide = 99;

void Play(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

// A null handle counts as nothing to do, so callers can pass looked-up nodes without a check of
// their own.
void SetActive(const Handle<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

// The reel calls the slot and the slot creates the reels, so the reel's methods are defined below
// both classes.
class SlotHoneyBee;

// Its scatters are drawn in panels of their own, each one a step deeper than the last.
class ReelHoneyBee final : public ReelBase {
public:
    static constexpr uint8_t ID_SCATTER = 20;

    explicit ReelHoneyBee(Handle<SlotHoneyBee> slot) : slot(std::move(slot)) {}

    void MakeAllSymbolsView(uint8_t gameId, const SymbolBlueprints& blueprints) override;

private:
    void AddUxPanel(Handle<Node> node) const;

    Handle<SlotHoneyBee> slot;
};

// Five reels of four rows. Three reels or more side by side that show only honey make a jackpot run: the
// reels that may still complete one stop under tension inside a growing frame, and the run is framed before
// the lines are shown. Free spins begin with the honeycomb pick, whose multiplier of all wins stays beside
// the reels while they last.
class SlotHoneyBee final : public SlotBase, public HoneyBeeStage {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::HONEY_BEE;
    static constexpr std::string_view kWindow = "WINDOW_HoneyBee";

    void Init() override {
        InitInternal(kGame, "HoneyBee");
        _slotBackgroundAssetName = "WINDOW_HoneyBee_Background";
        _slotGameWindowAssetName = kWindow;
        // The width is also the step from reel to reel in GetJackpotEffectPosition, so changing it
        // moves the jackpot frames.
        _symbolSize = {166, 118};
        _symbolSpacing = 118;
        PaylineSymbolCount = 4;
        multiplier = 1;
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        enterEffect = root->Find("Cover_FX");
        // An index is the frame's width in reels less three: index 0 takes the nodes ending in 3,
        // index 2 those ending in 5.
        for (int i = 0; i < kFrames; ++i) {
            jackpotTensionEffects[i] = root->Find(Format("AnimationPanel/Line_reel_{0}", i + kShortestRun));
            jackpotReelEffects[i] = root->Find(Format("AnimationPanel/Line_win_{0}", i + kShortestRun));
        }
        multiplierLabel = root->Find("Allwins");
        labelEffect_0 = root->Find("Allwins/Fx_start");
        labelEffect_1 = root->Find("Allwins/Fx_start (1)");
        freespinWindow = GUIController::instance()->RegistWindow<WINDOW_HoneyBee_Freespin>(
            ContentPackNames::Blueprint(kGame), "WINDOW_HoneyBee_Bonus", WINDOW_KEY::slot_selectFreespin);
        // Gives the window its way back to this machine, which it uses to hand over the picks.
        // Without a window FreeSpinStartAsync leaves the pick out.
        if (freespinWindow) freespinWindow->LateInit(MachineHook<HoneyBeeStage>(Handle<Component>(this)));
    }

    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        // The base's start runs as a job beside this routine, which goes on a frame later without
        // waiting for its end.
        StartJob(SlotBase::StartAsync(slotState, isFreeSpin));
        co_yield NextFrame;
        SetActive(enterEffect, true);
        Play("E_Slot_VurivOzaz_Start");
    }

    // From 0 at the left, where reel 2 is at 0.
    Vector3 GetJackpotEffectPosition(int effectSize, int reelIndex) const {
        // At width three reelIndex is the middle reel: reels 0 to 2 give index 1 and 166 * (1 - 2)
        // = -166. At width four it is the third of the four, so the centre lies half a reel to its
        // left: reels 0 to 3 give index 2 and 166 * (2 - 2.5) = -83. A frame of five covers all
        // the reels and stays at 0.
        if (effectSize == 0) return {_symbolSize.x * (reelIndex - 2), 0, 0};
        if (effectSize == 1) return {_symbolSize.x * (reelIndex - 2.5f), 0, 0};
        return {};
    }

    // The next scatter panel's depth.
    int TakeScatterDepth() { return scatterDepth++; }
    int ScatterSortingOrder() const {
        return (guideLinePanel ? guideLinePanel->sortingOrder() : 0) - kScatterOrderUnderGuide;
    }

    // What the honeycombs hand back.
    void SetPickedMultiplier(int value) override { multiplier = value; }
    // This call ends the pick, because the wait in FreeSpinStartAsync watches isPickOver. The
    // multiplier has to be set by the time that wait resumes.
    void SetPickedFreeSpins(int count) override {
        freespinCount = count;
        isPickOver = true;
    }
    Handle<Node> MultiplierLabel() const override { return multiplierLabel; }
    bool IsSocialSlot() const override { return CheckSocialSlot; }

    // By reel: true when at least the two reels just before it are full.
    std::array<bool, kReels> jackpotTensionInfos{};
    // How many tension frames this stop has opened; the latest one is at this value minus 1.
    int tensionEffectSize = 0;
    // Run length less three, from 0 to 2. It is 0 without a run as well, so it stays a valid
    // index, and isJackpot tells the two cases apart.
    int jackpotEffectSize = 0;
    // The last reel but one of the run, as GetJackpotEffectPosition expects.
    int jackpotReelIndex = 0;
    int freespinCount = 0;
    bool isJackpot = false;
    // 1 leaves wins as they are, and FreeSpinStartAsync also takes it to mean that no multiplier
    // has been picked.
    int multiplier = 1;

protected:
    void SetupReels() override {
        InitReels(
            {this, [this](int) -> Ref<ReelBase> { return New<ReelHoneyBee>(Handle<SlotHoneyBee>(this)); }},
            0);
        // The scatter panels of a new set of reels count their depths from 0 again.
        if (!reels.empty()) scatterDepth = 0;
    }

    Routine LoadAndInitAllSymbolViewsByContentPack(std::string pack) override {
        // Looked up before the base loads the views, because AddUxPanel derives its sorting order
        // from this panel. With no panel the order is 0 - 99 = -99.
        if (const Handle<Node> guide = root->Find("GuidePanel"))
            guideLinePanel = guide->GetComponent<UxPanel>();
        co_yield SlotBase::LoadAndInitAllSymbolViewsByContentPack(std::move(pack));
    }

    Routine StateSpinStart() override {
        hasSpun = true;
        // The match-by-match show runs until it is stopped, which can happen while the win frame
        // is up. The index still belongs to the last spin here, as StateSpinStop is what resets
        // it.
        SetActive(jackpotReelEffects.at(jackpotEffectSize), false);
        co_yield SlotBase::StateSpinStart();
    }

    Routine StateSpinStop() override {
        // Has to come before the base stops the reels, since IsStopTensed and OnReelSpinCrash read
        // what it fills.
        InitJackpotTensionInfos();
        co_yield SlotBase::StateSpinStop();
    }

    // A reel that may still complete a jackpot run stops later, as under any other tension.
    bool IsStopTensed(int index) const override {
        return SlotBase::IsStopTensed(index) || IsJackpotTension(index);
    }

    void OnReelSpinCrash(uint8_t index) override {
        SlotBase::OnReelSpinCrash(index);
        // With reels 0, 1 and 2 full, the crash of reel 1 opens frame 0 over reels 0 to 2. The
        // crash of reel 2 closes it and opens frame 1 over reels 0 to 3, because reel 3 could make
        // the run longer. The crash of reel 3, which is not full, closes frame 1, and reel 4 is
        // not tense. Closing comes before opening so that the sound stopped is the old frame's and
        // not the new one's.
        if (IsJackpotTension(index) && tensionEffectSize > 0) {
            SetActive(jackpotTensionEffects.at(tensionEffectSize - 1), false);
            SoundController::instance()->StopSFX("E_Slot_Com_Bonustension");
        }
        if (index + 1 < std::ssize(reels) && IsJackpotTension(index + 1) && tensionEffectSize < kFrames) {
            const Handle<Node> frame = jackpotTensionEffects.at(tensionEffectSize);
            if (frame) {
                // The reel that has just stopped is the last but one of the run that the next reel
                // could complete, so its index fits the position formula.
                frame->set_localPosition(GetJackpotEffectPosition(tensionEffectSize, index));
                frame->SetActive(true);
            }
            Play("E_Slot_Com_Bonustension");
            ++tensionEffectSize;
        }
    }

    // As the base, but a line with several matches shows only its last ones.
    void UpdateMatchedInfoAll() override {
        // While the flag stands the work is not repeated. The match lists are cut in place below,
        // and the match-by-match show walks the same lists.
        if (_isMatchInfoUpdated) return;
        UpdateScatterBucksWinInfo();
        matchedSymbolPositions.clear();
        for (const Ref<PayLineInfo>& line : payLineInfos) {
            UpdateMatchedInfo(line);
            if (line->matches.size() > 1) {
                for (size_t p = 0; p + 1 < line->matches.size(); ++p)
                    line->matches.erase(line->matches.begin() + p);
            }
            for (const Ref<MatchedPayLineInfo>& match : line->matches) {
                for (const IntPosition cell : line->CellsOf(*match)) matchedSymbolPositions.insert(cell);
            }
        }
        _isMatchInfoUpdated = true;
    }

    Routine StartAnimationForAllMatchedSymbols_PayLine() override {
        // With a jackpot the base's show of all matches is not started; the run is shown alone and
        // waited for.
        if (!isJackpot) {
            StartJob(SlotBase::StartAnimationForAllMatchedSymbols_PayLine());
            co_yield NextFrame;
        } else {
            const Handle<Node> frame = jackpotReelEffects.at(jackpotEffectSize);
            // The win frame is placed here only. ShowJackpotRun moves just the tension frame, so
            // later passes rely on this position.
            if (frame)
                frame->set_localPosition(GetJackpotEffectPosition(jackpotEffectSize, jackpotReelIndex));
            co_yield ShowJackpotRun();
        }
        if (isFreeSpin()) {
            for (const Handle<Node>& effect : {labelEffect_0, labelEffect_1}) {
                // Switched off first, because activating a node that is already active would not
                // start it afresh.
                SetActive(effect, false);
                SetActive(effect, true);
            }
        }
    }

    // Pass after pass until stopped: the jackpot run first, then each match along its line.
    Routine AnimateSymbolsMatchByMatchAsync_PayLine() override {
        const float duration = PayLineTime();
        co_yield DimForMatches();
        for (int pass = 0;; ++pass) {
            bool hasWaited = false;
            if (isJackpot) {
                co_yield ShowJackpotRun();
                hasWaited = true;
            }
            int color = 0;
            for (const Ref<PayLineInfo>& line : payLineInfos) {
                for (const Ref<MatchedPayLineInfo>& match : line->matches) {
                    // The line sound belongs to the first pass; repeats are silent.
                    if (pass == 0) Play(_slotOnePayLineHitSound);
                    co_yield ShowLine(line, match, color++, duration);
                    hasWaited = true;
                }
            }
            // With neither a run nor a match, the endless loop would not give control back, so it
            // has to yield a frame itself.
            if (!hasWaited) co_yield NextFrame;
        }
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        _changeSymbolNo = changeSymbolNo;
        // The room's result is the entry's until the first spin of the stay.
        const Ref<RESULT_SLOT_REEL> result = CurrentResult();
        const bool isEntryResult = result && !hasSpun;
        std::optional<StagingBlock> block;
        if (result && !result->m_SymbolMultiplyList.empty() && freespinWindow) {
            SetAnimationsForScatterSymbols(DEFAULT);
            freespinCount = 0;
            // Cleared before the window opens, or the flag left by an earlier pick would end the
            // wait at once.
            isPickOver = false;
            const auto gui = GUIController::instance();
            // Closing everything has to come first, as it would otherwise take the pick window
            // with it.
            gui->CloseWindowAll();
            gui->OpenWindow(WINDOW_KEY::slot_selectFreespin);
            freespinWindow->SetResult(result, isEntryResult);
            co_yield WaitUntil([this] { return isPickOver; });
            gui->CloseWindow(WINDOW_KEY::slot_selectFreespin);
            if (onSelectFreeSpinResult) onSelectFreeSpinResult(changeSymbolNo, freespinCount);
            block.emplace(true);
            SetAnimationsForScatterSymbols(DEFAULT);
        }
        // On entering a room where free spins are already under way there may be no pick, so the
        // result's own multiplier is taken: a value of 4 turns the default 1 into 4, while a
        // picked 2 stays 2. isEntryResult also guarantees that result is not null.
        if (multiplier == 1 && isEntryResult && result->m_nWinMoney_MultiplierValue >= 1)
            multiplier = result->m_nWinMoney_MultiplierValue;
        if (freespinWindow) freespinWindow->SetMultiplier(multiplier);
        SetActive(multiplierLabel, true);

        TweenFreeSpinBackgroundAlpha(false);
        SoundController::instance()->StopBGM();
        SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
        // Released before the base's job starts. If no pick took place the optional is empty and
        // this does nothing.
        block.reset();
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
    }

    Routine FreeSpinEndAsync() override {
        StartJob(SlotBase::FreeSpinEndAsync());
        multiplier = 1;
        SetActive(multiplierLabel, false);
        co_return;
    }

    void OnTeardown() override {
        jackpotTensionEffects = {};
        jackpotReelEffects = {};
        enterEffect = multiplierLabel = labelEffect_0 = labelEffect_1 = nullptr;
        freespinWindow = nullptr;
        guideLinePanel = nullptr;
        SlotBase::OnTeardown();
    }

private:
    bool IsJackpotTension(int reel) const {
        // The range check lets callers ask about any index; one outside the five reels is simply
        // not tense.
        return reel >= 0 && reel < kReels && jackpotTensionInfos.at(static_cast<size_t>(reel));
    }

    static Ref<RESULT_SLOT_REEL> CurrentResult() {
        const Handle<SlotController> room = SlotController::instance();
        return room ? room->_resultSlotReel : nullptr;
    }

    // Which reels stop under tension, and where the run is, from the keys that the reels are to stop on.
    void InitJackpotTensionInfos() {
        isJackpot = false;
        tensionEffectSize = jackpotEffectSize = jackpotReelIndex = 0;
        jackpotTensionInfos = {};
        const SymbolKeys& keys = _symbolKeysUntouched;
        // Without keys or slot data the cleared state above stands: no tension and no jackpot.
        if (keys.empty() || !slotInfo) return;
        const int rows = slotInfo->column;
        int run = 0;
        for (int i = 0; i < std::ssize(reels) && i < kReels; ++i) {
            // Looks only at the reels before this one, so the reel that breaks a run is tense too.
            // With reels 0 and 1 full, reel 2 is marked whatever it shows.
            if (run >= 2) jackpotTensionInfos[i] = true;
            // A reel that the result has too few keys for shows no run.
            bool isFull = i * rows + rows <= std::ssize(keys);
            for (int cell = i * rows; isFull && cell < i * rows + rows; ++cell) {
                // A full reel has a known symbol of type NORMAL with a checkPayTable of 0 in each
                // cell. The cells are not compared with one another.
                const Ref<SymbolInfo> symbol = symbolInfos.GetOr(keys[cell]);
                if (!symbol || symbol->type != SYMBOL_VIEW_TYPE::NORMAL || symbol->checkPayTable != 0)
                    isFull = false;
            }
            if (!isFull) {
                run = 0;
                continue;
            }
            if (++run >= kShortestRun) {
                isJackpot = true;
                // Runs again for each reel that lengthens the run, so the longest form stays:
                // reels 1 to 4 first give size 0 and index 2, then size 1 and index 3. Five reels
                // have no room for a second run of three.
                jackpotEffectSize = std::min(run - kShortestRun, kFrames - 1);
                jackpotReelIndex = i - 1;
            }
        }
    }

    // The run's frame, in the tension frame of its width, for the time of a line.
    Routine ShowJackpotRun() {
        const Handle<Node> frame = jackpotReelEffects.at(jackpotEffectSize);
        const Handle<Node> tension = jackpotTensionEffects.at(jackpotEffectSize);
        if (tension)
            tension->set_localPosition(GetJackpotEffectPosition(jackpotEffectSize, jackpotReelIndex));
        SetActive(frame, true);
        SetActive(tension, true);
        Play("E_Slot_VurivOzaz_JackpotBonus");
        co_yield Seconds(PayLineTime());
        SetActive(frame, false);
        SetActive(tension, false);
    }

    Handle<UxPanel> guideLinePanel;
    std::array<Handle<Node>, kFrames> jackpotTensionEffects;
    std::array<Handle<Node>, kFrames> jackpotReelEffects;
    Handle<Node> enterEffect;
    Handle<WINDOW_HoneyBee_Freespin> freespinWindow;
    Handle<Node> multiplierLabel;
    Handle<Node> labelEffect_0;
    Handle<Node> labelEffect_1;
    int scatterDepth = 0;
    bool isPickOver = false;
    // Set by the first spin and not cleared in this class, so only a result from before that spin
    // counts as the entry's.
    bool hasSpun = false;
};

// Gives each cell a view for each key in use, to be switched by key later. A key without a
// blueprint, or one whose view cannot be made, is left out and the rest go on.
void ReelHoneyBee::MakeAllSymbolsView(uint8_t gameId, const SymbolBlueprints& blueprints) {
    for (const Ref<SymbolBase>& cell : symbols) {
        for (const uint8_t key : usingSybmolKeys) {
            const Ref<Blueprint> blueprint = blueprints.GetOr(key);
            if (!blueprint) continue;
            const Handle<SymbolView> view = MakeView(gameId, blueprint, root);
            if (!view) continue;
            if (key == ID_SCATTER) {
                view->spriteDepth = 1;
                AddUxPanel(view->node());
            }
            cell->AddView(key, view, uiPanel->depth(), uiPanel->sortingLayerName());
            if (Utils::IsExceptionSortingOrder(gameId)) view->ResetExceptionSortingOrderComponent(root, 0);
        }
    }
}

void ReelHoneyBee::AddUxPanel(Handle<Node> node) const {
    const Handle<UxPanel> panel = node->GetOrAddComponent<UxPanel>();
    panel->set_sortingLayerName("GAME");
    // Each call takes the next number, so no two scatter panels made since SetupReels share a
    // depth.
    panel->set_depth(slot->TakeScatterDepth());
    panel->set_sortingOrder(slot->ScatterSortingOrder());
}

REGISTER_MACHINE(SlotHoneyBee);
