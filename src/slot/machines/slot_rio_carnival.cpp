/*
 * Plays a machine on pay lines whose tall wild covers several cells of a reel. After the reels
 * stop, PlayNudgeWildEffect moves the wilds and picks the sound, the first win show lights the
 * carnival effect over each reel with a winning wild, and the match-by-match show then repeats
 * until it is stopped. The effects are found and their drawing orders recorded when the game
 * window is set up, which has to come before the first win show, since that rewrites the orders.
 * The flag m_isPlayExpendingWildSound carries the outcome of the show to the big-win wait.
 */
#include <algorithm>
#include <array>

#include "framework/sound/sound_controller.h"
#include "platform/core/format.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/bonus/effects/window_rio_carnival_effect.h"
#include "slot/engine/pay_line_info.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"
#include "slot/machines/reel_rio_carnival.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_slot_game.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;

// The row whose cell plays the animations of a long symbol: the lowest.
constexpr int kLongSymbolRow = 3;

// In seconds.
constexpr float kNudgeWait = 0.7f;
constexpr float kWithCarnival = 2;
constexpr float kWithoutCarnival = 1.5f;
// Extra delay before the big win, so that it does not cover the carnival.
constexpr float kBigWinAfterCarnival = 1.25f;
// Each match takes this and the gap after it, 1.8 seconds together.
constexpr float kLineSeconds = 1.5f;
constexpr float kGapSeconds = 0.3f;

}  // namespace

// The carnival: five reels on lines, whose tall wild nudges into place and brings the carnival over its reel
// when it takes part in a win. Free spins change no symbol, and keep the carnival's overlay open.
class SlotRioCarnival final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::RIO_CARNIVAL;
    static constexpr std::string_view kWindow = "WINDOW_RioCarnival";

    void Init() override {
        InitInternal(kGame, "RioCarnival");
        _slotBackgroundAssetName = "WINDOW_RioCarnival_Background";
        _slotGameWindowAssetName = kWindow;
        GUIController::instance()->RegistWindow<WINDOW_RioCarnival_Effect>(
            "slot/riocarnival/blueprints", "WINDOW_RioCArnival_free", WINDOW_KEY::slot_riocarnival_effect);
    }

    void InitSlotGameWindow(Handle<WINDOW_Slot_Game> window) override {
        SlotBase::InitSlotGameWindow(window);
        // Nodes are numbered from 1 and reels from 0, so reel 0 owns party_fx_1 and reel 4 owns
        // party_fx_5. They stay hidden until a winning wild lights them.
        for (int reel = 0; reel < std::ssize(m_arrExpendingWildEffect); ++reel) {
            m_arrExpendingWildEffect[reel] =
                window->node()->Get(Format("Anchor/Root/AnimationPanel/party_fx_{0}", reel + 1));
            m_arrExpendingWildEffect[reel]->SetActive(false);
        }
        // Done while the orders are still those of the blueprint; after
        // SetExpedingWildEffectSortingOrder has run they would be the shifted ones.
        InitExpedingWildEffectSortingOrder();
    }

    Routine InitAsync(Handle<Node> go) override { co_yield SlotBase::InitAsync(go); }

    // A wild that stands whole at the top of a reel shows its parts from the top down. One that the top edge
    // cuts keeps the lower parts that the reel gave it, or its top part would stand where its feet are.
    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        for (const Ref<ReelBase>& reel : reels) {
            if (!StandsWholeAtTheTop(*reel)) continue;
            for (int cell = 0; cell < ReelBase::LONG_SYMBOL_SIZE; ++cell) {
                // Parts are numbered from the bottom up. For a symbol of three cells, the cells 0,
                // 1 and 2 get the parts 2, 1 and 0. The animation is started afterwards so that it
                // picks up the new part.
                reel->symbols[cell]->expandingIndex = ReelBase::LONG_SYMBOL_SIZE - 1 - cell;
                reel->symbols[cell]->StartAnimation(DEFAULT);
            }
        }
        StartJob(SlotBase::StartAsync(slotState, isFreeSpin));
        co_yield NextFrame;
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        // Forgets the carnival of the win before, so that it adds no wait to a big win in the free
        // spins.
        m_isPlayExpendingWildSound = false;
        _changeSymbolNo = changeSymbolNo;
        TweenFreeSpinBackgroundAlpha(false);
        SoundController::instance()->StopBGM();
        SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
        SystemUIManager::instance()->WindowBlock(false);
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
        GUIController::instance()->OpenWindow(WINDOW_KEY::slot_riocarnival_effect);
        co_return;
    }

    Routine FreeSpinEndAsync() override {
        StartJob(SlotBase::FreeSpinEndAsync());
        GUIController::instance()->CloseWindow(WINDOW_KEY::slot_riocarnival_effect);
        co_yield NextFrame;
    }

    // Depends on the latest show of all matches, which sets the flag anew each time, so the delay
    // applies only where a carnival was really shown.
    float AddBigWinWaitTime() override { return m_isPlayExpendingWildSound ? kBigWinAfterCarnival : 0; }

    void OnTeardown() override {
        m_arrExpendingWildEffect.fill(nullptr);
        m_dicSortingOrder.clear();
        SlotBase::OnTeardown();
    }

    // Every renderer and skinned mesh of the machine, as its blueprint orders it.
    void InitExpedingWildEffectSortingOrder() {
        const auto record = [this](const Handle<Sortable>& sortable) {
            // A sortable met again in the second search keeps its first recorded order, so there
            // is one entry for each.
            if (!OrderOf(sortable)) m_dicSortingOrder.emplace_back(sortable, sortable->sortingOrder);
        };
        for (const Handle<Renderer>& renderer : node()->GetComponentsInChildren<Renderer>(Search::All))
            record(renderer);
        for (const Handle<SpriteMeshInstance>& mesh :
             node()->GetComponentsInChildren<SpriteMeshInstance>(Search::All))
            record(mesh);
    }

    // Draws the effect above `baseDepth`, each of its parts by its own order.
    void SetExpedingWildEffectSortingOrder(Handle<Node> effect, int baseDepth) {
        const auto rebase = [&](const Handle<Sortable>& sortable) {
            // Adds to the recorded order and not to the current one, so repeated calls do not pile
            // up: an order of 3 over a depth of 100 gives 103 every time. A part without a record
            // counts as 0.
            sortable->sortingOrder = baseDepth + OrderOf(sortable).value_or(0);
        };
        for (const Handle<Renderer>& renderer : effect->GetComponentsInChildren<Renderer>(Search::All))
            rebase(renderer);
        for (const Handle<SpriteMeshInstance>& mesh :
             effect->GetComponentsInChildren<SpriteMeshInstance>(Search::All))
            rebase(mesh);
    }

    // Set while a carnival belongs to the current win, and read by AddBigWinWaitTime.
    bool m_isPlayExpendingWildSound = false;
    // Each sortable with the order it had at setup; OrderOf searches it.
    std::vector<std::pair<Handle<Sortable>, int>> m_dicSortingOrder;
    // One effect for each of the five reels, indexed by reel.
    std::array<Handle<Node>, 5> m_arrExpendingWildEffect;

protected:
    void SetupReels() override {
        InitReels([](int) -> Ref<ReelBase> { return New<ReelRioCarnival>(); }, 0);
    }

    // The sound says whether the nudged wild wins, in this spin: the matches are brought up to date first.
    Routine PlayNudgeWildEffect() override {
        UpdateMatchedInfoAll();
        // One winning cell that shows part of a long symbol is enough to choose the winning sound.
        const bool wins = std::ranges::any_of(
            matchedSymbolPositions, [this](IntPosition cell) { return IsExpanding(cell.x, cell.y); });
        _playNudgeWildEffect = true;
        co_yield Seconds(kNudgeWait);
        // The counter is shared with the callbacks, so it stays valid for a reel that finishes
        // after this routine has been stopped.
        const auto done = New<int>(0);
        for (const Ref<ReelBase>& reel : reels)
            StartJob(reel->PlayNudgeWildEffect(), {this, [done] { ++*done; }});
        SoundController::instance()->PlaySFX(wins ? _slotNudgeWildSound : _slotNudgeWildFailSound);
        // Every reel has to report, even one with no wild to move, or the spin would wait here for
        // good.
        co_yield WaitUntil([this, done] { return *done >= std::ssize(reels); });
    }

    Routine StartAnimationForAllMatchedSymbols_PayLine() override {
        m_isPlayExpendingWildSound = false;
        // A tall wild can match with several cells, so one reel may come up more than once. That
        // does no harm: the order is computed afresh and the effect is merely switched on again.
        for (const auto [reel, row] : matchedSymbolPositions) {
            if (!IsExpanding(reel, row)) continue;
            const Handle<Node> effect = m_arrExpendingWildEffect.at(reel);
            // Placed relative to the animation panel's present depth, so the carnival is drawn
            // over the symbols playing there.
            SetExpedingWildEffectSortingOrder(effect, animationPanel->depth());
            effect->SetActive(true);
            m_isPlayExpendingWildSound = true;
        }
        float seconds = kWithoutCarnival;
        if (m_isPlayExpendingWildSound) {
            // Played once, however many reels have a carnival.
            SoundController::instance()->PlaySFX(isFreeSpin() ? "E_Slot_Rio_Wild" : "E_Slot_Rio_Expanding");
            seconds = kWithCarnival;
        }
        // All the matched cells are lifted together, held for 2 seconds with a carnival or 1.5
        // without, and put back before the effects are hidden.
        for (const auto [reel, row] : matchedSymbolPositions) Lift(reel, row, PAYLINE);
        co_yield Seconds(seconds);
        for (const auto [reel, row] : matchedSymbolPositions) PutBack(reel, row);
        for (const Handle<Node>& effect : m_arrExpendingWildEffect) effect->SetActive(false);
    }

    Routine AnimateSymbolsMatchByMatchAsync_PayLine() override {
        co_yield DimForMatches();
        // Has no end of its own; it runs until the job is stopped. The pass number serves to play
        // the hit sound in the first round only.
        for (int pass = 0;; ++pass) {
            int color = 0;
            bool hasShown = false;
            for (const Ref<PayLineInfo>& line : payLineInfos) {
                for (const Ref<MatchedPayLineInfo>& match : line->matches) {
                    if (pass == 0) SoundController::instance()->PlaySFX(_slotOnePayLineHitSound);
                    // Colours run on across lines and wrap around: with three materials the fourth
                    // match takes the first again. Each pass starts over at 0, so a match keeps
                    // its colour.
                    if (color >= std::ssize(payLineMaterials)) color = 0;
                    line->DrawMatchedPayLine(paylinePanel->node(), *match, LineMaterial(color++));
                    const std::vector<IntPosition> cells = line->CellsOf(*match);
                    for (const auto [reel, row] : cells) Lift(reel, row, PAYLINE);
                    co_yield Seconds(kLineSeconds);
                    // The cells return to rest at once but stay on the pay-line panel through the
                    // gap, and only then go back to their reels.
                    for (const auto [reel, row] : cells) AnimateCell(reel, row, DEFAULT);
                    co_yield Seconds(kGapSeconds);
                    for (const auto [reel, row] : cells) ResetParentOfSymbol(reel, row);
                    line->HideMatchedPayLine();
                    hasShown = true;
                }
            }
            // With nothing to show, the pass would contain no wait at all, and the endless loop
            // would freeze the game.
            if (!hasShown) co_yield NextFrame;
        }
    }

private:
    bool StandsWholeAtTheTop(const ReelBase& reel) const {
        // Guards the cell reads below and those in StartAsync, which relies on this answer before
        // it touches the same cells.
        if (reel.symbolCount() < ReelBase::LONG_SYMBOL_SIZE) return false;
        for (int cell = 0; cell < ReelBase::LONG_SYMBOL_SIZE; ++cell) {
            if (reel.symbols[cell]->keyOfCurrentView() != EXWILD()) return false;
        }
        return true;
    }

    // Whether the cell shows a part of a long symbol.
    bool IsExpanding(int reel, int row) const {
        // Only the reel is checked against its limits; the row must be one that GetSymbol accepts.
        // A cell without a view counts as not expanding.
        if (reel < 0 || reel >= std::ssize(reels)) return false;
        const Handle<SymbolView> view = reels[reel]->GetSymbol(row)->currentView();
        return view && view->isExpanding;
    }

    // A long symbol plays its animations on its lowest cell.
    void AnimateCell(int reel, int row, std::string_view type) {
        // A match on row 1 of a tall wild is sent to row 3, while an ordinary symbol plays on its
        // own row.
        StartAnimationByLengthFromTop(reel, IsExpanding(reel, row) ? kLongSymbolRow : row, type);
    }

    void Lift(int reel, int row, std::string_view type) {
        AnimateCell(reel, row, type);
        // The animation may go to the lowest cell, but the parent is changed for the cell named by
        // the caller. PutBack must therefore be given the same cells.
        SetParentOfSymbol(reel, row, paylinePanel->node());
    }

    void PutBack(int reel, int row) {
        // Undoes Lift. The match-by-match show does these two steps separately, with the gap
        // between them.
        AnimateCell(reel, row, DEFAULT);
        ResetParentOfSymbol(reel, row);
    }

    std::optional<int> OrderOf(const Handle<Sortable>& sortable) const {
        for (const auto& [recorded, order] : m_dicSortingOrder) {
            if (recorded == sortable) return order;
        }
        // Tells an unrecorded sortable from one whose order is 0; the recording step needs that
        // difference.
        return std::nullopt;
    }
};

REGISTER_MACHINE(SlotRioCarnival);
