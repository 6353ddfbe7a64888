/*
 * Runs a slot machine that holds back the wilds of a free spin result. ResultPreWorkBeforeSpinStop
 * stores the true keys in copySymbolKeys, gives the base class a list with plain keys in place of
 * the wilds, and times the griffin and the hawk nodes; SpinStopAnimation then sets the wilds on
 * the stopped reels from the stored keys. freeSpinWildCount ties the two together: above 0 it
 * means that hawks are waiting to be turned into wilds. The griffin's window is registered in
 * InitAsync and opened both by the scatter animation and by the start of the free spins.
 */
#include <array>
#include <optional>

#include "framework/sound/sound_controller.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "slot/bonus/effects/window_tales_of_tree1_griffb.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/machines/machine_staging.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_slot_game.h"
#include "ui/gui_controller.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;

constexpr int kReels = 5;
constexpr int kRows = 3;
// The hidden wilds show plain keys from these while the reels stop.
constexpr int kFirstStandIn = 1;
constexpr int kLastStandIn = 10;
// Six wilds still get the short flight, seven the long one.
constexpr int kFewWilds = 6;
constexpr int kChatAboveGriffin = 50;

// In seconds.
constexpr float kGriffinAfterScatters = 0.8f;
constexpr float kBeforeFreeSpinMusic = 0.5f;
constexpr float kEachReelOfHawks = 0.05f;

// When the hawk sounds, when the hawks land, and how long the reels wait after them.
struct HawkTimes {
    // sound and wild both count from the start of the flight, so the wait between them is their
    // difference, 0.78 seconds in both flights. total counts from the end of the landing.
    float sound = 0;
    float wild = 0;
    float total = 0;
};
constexpr HawkTimes kShortFlight{1.9f, 2.68f, 2.06f};
constexpr HawkTimes kLongFlight{6.0f, 6.78f, 2.51f};

}  // namespace

// In free spins the griffin watches over the reels, and the wilds of a result come as hawks: hidden while the
// reels turn, announced by the griffin, laid over their cells reel by reel, and turned into wilds once the
// reels have stopped. Its scatter stands over a whole reel.
class SlotTalesofTree1 final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::TALES_OF_TREE1;
    static constexpr std::string_view kWindow = "WINDOW_TalesofTree1";

    void Init() override {
        InitInternal(kGame, "SlotTalesofTree1");
        _slotBackgroundAssetName = "WINDOW_SlotTalesofTree1_Background";
        _slotGameWindowAssetName = kWindow;
    }

    bool isSpinningEffectSlot() const override { return true; }

    void InitSlotGameWindow(Handle<WINDOW_Slot_Game> window) override {
        SlotBase::InitSlotGameWindow(window);
        for (int i = 0; i < kReels; ++i) {
            for (int j = 0; j < kRows; ++j) {
                Handle<Node>& hawk = wilds[i][j];
                // i is the reel and j the row, so TalesofTree1_wild21 lies over reel 2, row 1. A
                // node that is not found leaves an empty handle, which the later uses check for.
                hawk = window->node()->Get(Format("Anchor/Root/PaylinePanel/TalesofTree1_wild{0}{1}", i, j));
                if (hawk) hawk->SetActive(false);
            }
        }
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        griffb = GUIController::instance()->RegistWindow<WINDOW_SlotTalesofTree1_Griffb>(
            ContentPackNames::Blueprint(kGame), "WINDOW_Slottalesoftree1_griffb", WINDOW_KEY::slot_griffb);
    }

    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        isStartSlot = true;
        for (const Ref<ReelBase>& reel : reels) {
            // A scatter in the reel's first cell is taken to cover the whole reel, and is laid out
            // before the base class starts.
            if (reel->symbols.front()->keyOfCurrentView() == SCATTER()) LayLongScatter(*reel);
        }
        co_yield SlotBase::StartAsync(slotState, isFreeSpin);
    }

    void PlayScatterAnimation() override {
        SlotBase::PlayScatterAnimation();
        StartJob(OpenGriffinLater());
    }

    // The block exists only without isSkip and ends before the base class starts the free spins.
    // The griffin is opened on both paths, so its window does not depend on the scatter animation
    // having run.
    Routine FreeSpinStartAsync(bool isSkip, uint8_t /*changeSymbolNo*/) override {
        std::optional<StagingBlock> block;
        if (!isSkip) {
            block.emplace(true);
            SetAnimationsForScatterSymbols(DEFAULT);
            PlayBGM(false);
        }
        OpenGriffin();
        co_yield Seconds(kBeforeFreeSpinMusic);
        SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
        block.reset();
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, 1));
    }

    // The base ending runs as a job of its own, so the griffin's window closes without waiting for
    // it to finish.
    Routine FreeSpinEndAsync() override {
        StartJob(SlotBase::FreeSpinEndAsync());
        GUIController::instance()->CloseWindow(WINDOW_KEY::slot_griffb);
        co_return;
    }

    int freeSpinWildCount = 0;

protected:
    Routine ResultPreWorkBeforeSpinStop(SymbolKeys keys) override {
        // The result that a room is entered with is handed on as it is, or the next spin would stop on it.
        if (!isFreeSpin() || fsm->currentState() != STATE::IN_SPINNING) {
            co_yield SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys));
            co_return;
        }
        // Until StartAsync or an earlier result has set the flag, a result is passed on unchanged,
        // wilds included.
        if (!isStartSlot) {
            isStartSlot = true;
            co_yield SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys));
            co_return;
        }
        // Must be copied before the loop overwrites the wilds: the hawks and SpinStopAnimation
        // find their cells through this copy alone.
        copySymbolKeys = keys;
        freeSpinWildCount = 0;
        for (uint8_t& key : keys) {
            if (key != WILD()) continue;
            ++freeSpinWildCount;
            key = static_cast<uint8_t>(Random::Range(kFirstStandIn, kLastStandIn + 1));
        }
        // Six wilds take 2.68 + 5 × 0.05 + 2.06 = 4.99 seconds before the result is handed on,
        // seven take 6.78 + 0.25 + 2.51 = 9.54. Without wilds just the 0.25 seconds of the reel
        // loop remain.
        const HawkTimes times = freeSpinWildCount == 0           ? HawkTimes{}
                                : freeSpinWildCount <= kFewWilds ? kShortFlight
                                                                 : kLongFlight;
        if (freeSpinWildCount > 0 && griffb)
            griffb->Play(freeSpinWildCount <= kFewWilds ? "TalesofTree_griff_wing_Left"
                                                        : "TalesofTree_griff_sign");
        co_yield Seconds(times.sound);
        if (freeSpinWildCount > 0) SoundController::instance()->PlaySFX("E_Slot-TalesOfTree_HawkWild1");
        co_yield Seconds(times.wild - times.sound);
        // Hawks land from the last reel to the first. Keys lie reel by reel, so reel 2, row 1 is
        // key 3 × 2 + 1 = 7; the size test covers a result that is too short.
        for (int i = kReels - 1; i >= 0; --i) {
            for (int j = 0; j < kRows; ++j) {
                const size_t cell = static_cast<size_t>(kRows * i + j);
                if (cell < copySymbolKeys.size() && copySymbolKeys[cell] == WILD() && wilds[i][j])
                    wilds[i][j]->SetActive(true);
            }
            co_yield Seconds(kEachReelOfHawks);
        }
        co_yield Seconds(times.total);
        StartJob(SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys)));
    }

    // Once stopped, the cells under the hawks take the wild.
    Routine SpinStopAnimation() override {
        if (freeSpinWildCount <= 0) co_return;
        for (int i = 0; i < kReels && i < std::ssize(reels); ++i) {
            for (int j = 0; j < kRows; ++j) {
                const size_t cell = static_cast<size_t>(kRows * i + j);
                // Row j is symbol j + 1 of its reel, so rows 0 to 2 are symbols 1 to 3.
                if (cell < copySymbolKeys.size() && copySymbolKeys[cell] == WILD())
                    reels[i]->SetSymbolKey(reels[i]->GetSymbol(j + 1), WILD(), DEFAULT);
                if (wilds[i][j]) wilds[i][j]->SetActive(false);
            }
        }
        if (griffb) griffb->Play("TalesofTree_griff_wing");
        // Back to 0, so that another stop does nothing until a new result brings wilds.
        freeSpinWildCount = 0;
        copySymbolKeys.clear();
    }

    void OnTeardown() override {
        copySymbolKeys.clear();
        griffb = nullptr;
        for (auto& reel : wilds) reel = {};
        SlotBase::OnTeardown();
    }

private:
    // Numbers the parts of the long symbol backwards: cell 0 gets LONG_SYMBOL_SIZE - 1 and the
    // last cell gets 0. The reel must hold at least LONG_SYMBOL_SIZE symbols.
    static void LayLongScatter(const ReelBase& reel) {
        for (int cell = 0; cell < ReelBase::LONG_SYMBOL_SIZE; ++cell) {
            reel.symbols.at(cell)->expandingIndex = ReelBase::LONG_SYMBOL_SIZE - 1 - cell;
            reel.symbols.at(cell)->StartAnimation(DEFAULT);
        }
    }

    Routine OpenGriffinLater() {
        co_yield Seconds(kGriffinAfterScatters);
        OpenGriffin();
        TweenFreeSpinBackgroundAlpha(false);
    }

    // The chat stays above it.
    void OpenGriffin() {
        const auto gui = GUIController::instance();
        // If nothing opens, the handle that InitAsync stored is kept.
        if (const Handle<WINDOWBase> open = gui->OpenWindow(WINDOW_KEY::slot_griffb))
            griffb = open.As<WINDOW_SlotTalesofTree1_Griffb>();
        // Comes after the opening because the chat's depth is worked out from the griffin's: 100
        // there puts the chat at 150.
        const Handle<WINDOWBase> chat = gui->GetWindow(WINDOW_KEY::chatwindow);
        if (chat && griffb) chat->SetDepth(griffb->currDepth() + kChatAboveGriffin);
    }

    SymbolKeys copySymbolKeys;
    Handle<WINDOW_SlotTalesofTree1_Griffb> griffb;
    bool isStartSlot = false;
    std::array<std::array<Handle<Node>, kRows>, kReels> wilds;
};

REGISTER_MACHINE(SlotTalesofTree1);
