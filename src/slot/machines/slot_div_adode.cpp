/*
 * Overrides stages of the shared SlotBase flow so that tall symbols, all-wild reels and a separate
 * free-spin look work on one machine. At the start of play, ChangeLongSymbol turns loose parts
 * into whole symbols. The keys of each result pass through SpinningEffect, which notes the
 * all-wild reels in m_wildReelIndices, and that list stays readable until the next spin starts or
 * the machine is torn down. ShowFreeLook switches the free-spin scenery, and the start and end of
 * free spins, paid spins and StartAsync call it. The pay animations at the end borrow cells, raise
 * or frame them, and must hand each one back through Restore.
 */
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/scene_tree.h"
#include "model/db.h"
#include "model/db/game.h"
#include "model/game_config.h"
#include "platform/scene/input.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/bonus/effects/window_div_adode_freespin.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/features/pay_table/pay_tables.h"
#include "slot/machines/reel_div_adode.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_slot_game.h"
#include "ui/gui_controller.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;

// In seconds.
constexpr float kSirenSeconds = 3.5f;
// This wait comes before the first nudge sound and kNudgeSound is counted from that sound, so the
// second one plays about 0.7 + 1.25 = 1.95 seconds into the effect.
constexpr float kBeforeNudge = 0.7f;
constexpr float kNudgeSound = 1.25f;
// The pause follows each match while its frames are still shown, so a match stays up for the
// animation time plus this.
constexpr float kBetweenBoxes = 0.3f;

// Over the machine's own panel.
constexpr int kFreeLookDepth = 100;

// The pay table that key A opens, for developers.
constexpr int kShortcutBet = 5000;

// The top three cells of a reel at rest, from the top.
constexpr int kTopCell = 0;
constexpr int kMiddleCell = 1;
// Also the size test in ChangeLongSymbol: a reel needs more than this many cells, so at least
// three, to be touched.
constexpr int kBottomCell = 2;

}  // namespace

// Div Adode pays on all ways. Its vehicles stand two or three cells tall, a reel of nothing but wilds slides
// down into place, and in free spins the siren wails over the turning reels before full wild reels land,
// while every symbol has its light on.
class SlotDivAdode final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::CAR_VROOM;
    static constexpr std::string_view kWindow = "WINDOW_DivAdode";

    static constexpr uint8_t Truck = ReelDivAdode::Truck;
    static constexpr uint8_t SchoolBus = ReelDivAdode::SchoolBus;
    static constexpr uint8_t Limousine = ReelDivAdode::Limousine;
    static constexpr uint8_t Suv = ReelDivAdode::Suv;
    static constexpr uint8_t Wild = ReelDivAdode::Wild;
    enum class CarID : uint8_t { Truck = 1, SchoolBus = 2, Limousine = 3, Suv = 4, Wild = 9 };

    bool isSpinningEffectSlot() const override { return true; }

    void Init() override {
        InitInternal(kGame, "SlotDivAdode");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_DivAdode_Background";
    }

    // The two blend nodes are looked up under Back_Free and not under the whole window. The three
    // handles found here are the ones ShowFreeLook switches as a group, and it skips those that
    // are null.
    void InitSlotGameWindow(Handle<WINDOW_Slot_Game> window) override {
        SlotBase::InitSlotGameWindow(window);
        m_guidePanel_Free = Utils::FindSceneNode(window->node(), "GuidePanel_Free", true);
        const Handle<Node> back = Utils::FindSceneNode(window->node(), "Back_Free", true);
        m_freeBlend = Utils::FindSceneNode(back, "Free_blend", true);
        m_blend2 = Utils::FindSceneNode(back, "blend2", true);
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        // Registered under the same key that SpinningEffect opens and closes; the handle is kept
        // only to start the animation for a given number of wild reels.
        m_windowSlotFreespin = GUIController::instance()->RegistWindow<WIMDOW_SlotDivAdode_Freespin>(
            ContentPackNames::Blueprint(GAME_ID), "WINDOW_DivAdode_Freespin",
            WINDOW_KEY::slot_selectFreespin);
        // Runs after the base has finished its own setup. ChangeLongSymbol later asks each reel
        // IsLongSymbol about the keys it finds.
        for (const Ref<ReelBase>& reel : reels) {
            for (const uint8_t key : {Truck, SchoolBus, Wild, Limousine, Suv}) reel->AddLongSymbols(key);
        }
    }

    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        // Done before the base start, so the cells already show whole vehicles when that routine
        // begins.
        ChangeLongSymbol();
        co_yield SlotBase::StartAsync(slotState, isFreeSpin);
        // Without a panel the depth counts from 0, which puts the free background at 100.
        const int depth = panel ? panel->depth() : 0;
        if (_reel_backgroundFree_panel) {
            _reel_backgroundFree_panel->set_depth(depth + kFreeLookDepth);
            _reel_backgroundFree_panel->set_sortingOrder(depth + kFreeLookDepth);
        }
        // Only a paid start hides the free look; a start inside free spins leaves it as it is.
        if (!isFreeSpin) ShowFreeLook(false);
    }

    // Developers open the data-driven pay table with key A.
    void OnFrame() override {
        if (!GameConfig::instance().useReporter || !Input::GetKeyDown(Key::A)) return;
        PayTables::OpenDataDriven(PayTables::Machine::Of(this, 0), kShortcutBet);
    }

    // Replaces the family's teardown: Terminate and the end of the scene release the rest, but for the reels,
    // whose routines would otherwise run on over cells that the scene has destroyed.
    void OnTeardown() override {
        // The member is emptied before the first reel is destroyed, so code reached from
        // DestroySceneNode finds no half-destroyed reels in it. The loop runs over the returned
        // list, which lives until the loop ends.
        for (const Ref<ReelBase>& reel : std::exchange(reels, {})) reel->DestroySceneNode();
        m_guidePanel_Free = nullptr;
        m_windowSlotFreespin = nullptr;
        m_freeBlend = nullptr;
        m_blend2 = nullptr;
        m_wildReelIndices.reset();
    }

    // Keys come reel by reel, three to a reel. With 15 keys there are five reels, and Wild at
    // places 6, 7 and 8 records reel 2. The scan has to come before the last line, which moves the
    // keys away to the base.
    Routine SpinningEffect(SymbolKeys keys) override {
        m_wildReelIndices.emplace();
        if (keys.size() > 2) {
            // Whole-number division ignores an incomplete last reel: 16 keys still give five.
            for (size_t reel = 0; reel < keys.size() / 3; ++reel) {
                if (keys[3 * reel] == Wild && keys[3 * reel + 1] == Wild && keys[3 * reel + 2] == Wild)
                    m_wildReelIndices->push_back(static_cast<uint8_t>(reel));
            }
        }
        // A paid spin keeps the list even when it is empty. A free spin keeps it only when it
        // names a reel; otherwise it is reset to no value, so a reader can tell an empty list from
        // none.
        if (isFreeSpin()) {
            if (!m_wildReelIndices->empty()) {
                const auto gui = GUIController::instance();
                gui->CloseWindowAll();
                gui->OpenWindow(WINDOW_KEY::slot_selectFreespin);
                if (m_windowSlotFreespin)
                    m_windowSlotFreespin->PlayAin(static_cast<int>(m_wildReelIndices->size()));
                // The base effect below starts only after this wait, which holds the siren window
                // on screen for its full time.
                co_yield Seconds(kSirenSeconds);
                gui->CloseWindow(WINDOW_KEY::slot_selectFreespin);
            } else {
                m_wildReelIndices.reset();
            }
        }
        co_yield SlotBase::SpinningEffect(std::move(keys));
    }

    // The base start receives the member _changeSymbolNo, as the argument is left unnamed. It runs
    // as a job of its own, so this routine ends without waiting for it.
    Routine FreeSpinStartAsync(bool isSkip, uint8_t /*changeSymbolNo*/) override {
        PlayBGM(false);
        SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
        TweenFreeSpinBackgroundAlpha(false);
        ShowFreeLook(true);
        // Made transparent, not inactive, so the node stays alive and FreeSpinEndAsync can bring
        // it back by alpha alone.
        if (guidePanel) guidePanel->set_alpha(0);
        co_yield NextFrame;
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, _changeSymbolNo));
    }

    Routine FreeSpinEndAsync() override {
        ShowFreeLook(false);
        // The paid spins' guide comes back with them.
        if (guidePanel) guidePanel->set_alpha(1);
        // Symbols may still have their free-spin light on here, so it is put out on each reel
        // before the base closes the round.
        for (const Ref<ReelBase>& reel : reels) Reel(reel).SymbolFreeLightAllActive(false);
        co_yield SlotBase::FreeSpinEndAsync();
    }

    // The reels whose result is all wilds, as the last spin found them; none outside its siren check.
    const std::optional<std::vector<uint8_t>>& wildReelIndices() const { return m_wildReelIndices; }

protected:
    void SetupReels() override {
        // Each reel is made as a ReelDivAdode whatever its index. The unchecked cast in Reel()
        // depends on this.
        InitReels([](int) -> Ref<ReelBase> { return New<ReelDivAdode>(); });
    }

    // The wild list of the previous spin is dropped before the base begins a new one. Between free
    // spins the scenery stays up, since only a paid spin hides it.
    Routine StateSpinStart() override {
        m_wildReelIndices.reset();
        if (!isFreeSpin()) ShowFreeLook(false);
        Debug::Log(" ======= SlotDivAdode StateSpinStart ");
        co_yield SlotBase::StateSpinStart();
    }

    // Does not call the base. The keys are stored first because CalculateReelStopInfos is given no
    // argument; an empty list leaves the stored keys and stop data untouched.
    Routine ResultPreWorkBeforeSpinStop(SymbolKeys keys) override {
        if (keys.empty()) co_return;
        _symbolKeysForDisplay = std::move(keys);
        CalculateReelStopInfos();
    }

    Routine PlayNudgeWildEffect() override {
        _playNudgeWildEffect = true;
        co_yield Seconds(kBeforeNudge);
        SoundController::instance()->PlaySFX("E_Slot_Xtraffic_Expanding");
        // The counter is shared by reference count and captured by value, so a callback that fires
        // late still has a valid counter even if this routine's frame is gone.
        auto finished = New<int>(0);
        for (const Ref<ReelBase>& reel : reels)
            StartJob(reel->PlayNudgeWildEffect(), {this, [finished] { ++*finished; }});
        co_yield Seconds(kNudgeSound);
        SoundController::instance()->PlaySFX("E_Slot_Xtraffic_Wild");
        const int count = static_cast<int>(reels.size());
        // The reels play during the sound wait above, so this may already be true when reached.
        // With no reels it is 0 >= 0 and passes at once.
        co_yield WaitUntil([finished, count] { return *finished >= count; });
    }

    Routine StartAnimationForAllMatchedSymbols_PayBox() override {
        if (_matchBoxInfos.empty()) co_return;
        // The copy keeps the cells to restore the same as the cells raised, even if the member
        // changes during the wait. Being a set, it names a shared cell once.
        const std::set<IntPosition> cells = matchedSymbolPositions;
        for (const IntPosition cell : cells) {
            // Wilds are neither animated nor moved to the payline panel here, though the closing
            // loop restores them with the rest.
            if (KeyAt(cell) == Wild) continue;
            StartAnimationByLengthFromTop(cell.x, cell.y, PAYLINE, isExpansion);
            SetParentOfSymbol(cell.x, cell.y, paylinePanel->node());
        }
        co_yield Seconds(DB::Game().slotSymbolAnimationTime.value());
        for (const IntPosition cell : cells) Restore(cell);
    }

    Routine AnimateSymbolsMatchByMatchAsync_PayBox() override {
        const float duration = DB::Game().slotSymbolAnimationTime.value();
        co_yield DimForMatches();
        // Has no end of its own: it repeats until the routine is stopped from outside. Hit sounds
        // play in cycle 0 only, so later rounds are silent.
        for (int cycle = 0;; ++cycle) {
            // Tells whether this round has waited at all. A round with no scatter cells and no
            // matches would otherwise loop without yielding and freeze the frame, hence the
            // NextFrame at the bottom.
            bool hasWaited = false;
            if (!scatterBucksPositions.empty()) {
                if (cycle == 0) SoundController::instance()->PlaySFX(_slotOnePayLineHitSound);
                co_yield PlayScatterBucksPayAnimation(duration, kBetweenBoxes);
                hasWaited = true;
            }
            // A copy: the waits below may outlive the list.
            const std::vector<PayBoxMatch> matches = _matchBoxInfos;
            for (int match = 0; match < std::ssize(matches); ++match) {
                if (cycle == 0) SoundController::instance()->PlaySFX(_slotOnePayLineHitSound);
                for (const MatchBoxInfo& box : matches[match]) {
                    ShowRect({box.x, box.y}, match);
                    Highlight({box.x, box.y});
                }
                // Started as a job, so it plays alongside the timed wait and does not lengthen it.
                StartJob(PlayBaseExpansionPayLineAnimation());
                co_yield Seconds(duration);
                co_yield Seconds(kBetweenBoxes);
                // Cells are put back before the next match begins, so a cell that belongs to two
                // matches is highlighted afresh for the second.
                for (const MatchBoxInfo& box : matches[match]) {
                    HideRect({box.x, box.y});
                    Restore({box.x, box.y});
                }
                hasWaited = true;
            }
            if (!hasWaited) co_yield NextFrame;
        }
    }

private:
    static ReelDivAdode& Reel(const Ref<ReelBase>& reel) { return static_cast<ReelDivAdode&>(*reel); }

    // Only the column is checked, and one outside the reels gives 0. The row must exist on that
    // reel.
    uint8_t KeyAt(IntPosition cell) const {
        if (cell.x < 0 || cell.x >= std::ssize(reels)) return 0;
        return reels[cell.x]->GetSymbol(cell.y)->keyOfCurrentView();
    }

    void ShowFreeLook(bool on) {
        for (const Handle<Node>& node : {m_guidePanel_Free, m_freeBlend, m_blend2}) {
            if (node) node->SetActive(on);
        }
    }

    // Parts count from the bottom, 0 being the lowest. The part is written first so that it is in
    // place when the view is set.
    void ChangeSymbol(const Ref<ReelBase>& reel, int cell, uint8_t key, int part,
                      std::string_view animation) {
        reel->symbols.at(cell)->expandingIndex = part;
        reel->CoercionSetViewByKey(key, cell, animation);
    }

    // Whole vehicles in the top three cells of each reel, from the lowest part up.
    void ChangeLongSymbol() {
        for (const Ref<ReelBase>& reel : reels) {
            if (reel->symbolCount() <= kBottomCell) continue;
            const Ref<SymbolBase> bottom = reel->symbols.at(kBottomCell);
            const uint8_t low = bottom->keyOfCurrentView();
            if (reel->IsLongSymbol(low)) {
                // A full-size symbol fills the reel: its parts from top to bottom become 2, 1, 0,
                // replacing whatever the upper two cells showed.
                if (ReelDivAdode::SizeOf(low) == ReelBase::LONG_SYMBOL_SIZE) {
                    ChangeSymbol(reel, kTopCell, low, 2, DEFAULT);
                    ChangeSymbol(reel, kMiddleCell, low, 1, DEFAULT);
                    ChangeSymbol(reel, kBottomCell, low, 0, DEFAULT);
                } else {
                    // A two-cell vehicle at the bottom takes the middle cell too.
                    ChangeSymbol(reel, kMiddleCell, low, 1, DEFAULT);
                    ChangeSymbol(reel, kBottomCell, low, 0, DEFAULT);
                }
            }
            // Read after the bottom cell is settled. If that gave the middle cell part 1, the test
            // below fails and the vehicle is left alone. A middle cell that is a lowest part
            // starts its own vehicle, with part 1 in the top cell.
            const Ref<SymbolBase> middle = reel->symbols.at(kMiddleCell);
            const uint8_t key = middle->keyOfCurrentView();
            if (reel->IsLongSymbol(key) && middle->expandingIndex == 0) {
                ChangeSymbol(reel, kTopCell, key, 1, DEFAULT);
                ChangeSymbol(reel, kMiddleCell, key, 0, DEFAULT);
            }
        }
    }

    Handle<Node> m_guidePanel_Free;
    Handle<Node> m_freeBlend;
    Handle<Node> m_blend2;
    Handle<WIMDOW_SlotDivAdode_Freespin> m_windowSlotFreespin;
    // No value means no check is in force; an empty list means a check found no all-wild reel.
    std::optional<std::vector<uint8_t>> m_wildReelIndices;
};

REGISTER_MACHINE(SlotDivAdode);
