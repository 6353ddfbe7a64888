/*
 * Adds a turn for the dividend wilds and a big-win window to a buffalo machine. After a win,
 * WILDSymbolAdd gathers the wilds into m_listWildSymbol and raises the wait flags,
 * WILDSymbolsAinEft plays them in turn, and only then are the matched symbols highlighted; the
 * endless match-by-match show begins by waiting for the wilds. PreSpinStop handles the big win,
 * held back for as long as m_checkBuffaloEft is set. Free spins swap two guide panels by their
 * alpha and change the music before the base routine takes over.
 */
#include "framework/sound/sound_controller.h"
#include "model/db/game.h"
#include "net/records/slot_records.h"
#include "platform/core/ordered_map.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/bonus/effects/window_buffalo_rush_freespin.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/machines/buffalo_machine.h"
#include "slot/room/machine_registry.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;

// In seconds.
constexpr float kBeforeWildSound = 0.27f;
constexpr float kAfterWildReel = 0.5f;
constexpr float kAfterMatch = 0.5f;
constexpr float kBeforeFreeSpinMusic = 1;

constexpr int kBigBuffaloTimes = 50;

}  // namespace

// Buffalo Rush pays on all ways. The x2 and x3 wilds of a win play one by one before the win is shown, and a
// win of fifty bets or more sends the big buffalo over the reels before they stop.
class SlotBuffaloRush final : public BuffaloMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::BUFFALO_RUSH;
    static constexpr std::string_view kWindow = "WINDOW_BuffaloRush";
    static constexpr uint8_t m_buffaloSymbolID = 1;
    static constexpr float m_freeSpinWindOpenTime = 3.5f;

    void Init() override {
        InitInternal(kGame, "BuffaloRush");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_BuffaloRush_Background";
    }

    void InitSlotGameWindow(Handle<WINDOW_Slot_Game> window) override {
        SlotBase::InitSlotGameWindow(window);
        m_guidePanel_Free = node()->Get<UxPanel>("Anchor/Root/GuidePanel_Free");
        // Hidden until StartAsync or a free-spin routine decides which of the two panels shows.
        m_guidePanel_Free->set_alpha(0);
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        // Registered under slot_selectFreespin, the key that FreeSpinWindowOpen opens and closes
        // for a big win; FreeSpinStartAsync does not open it.
        m_window_slot_selectFreeSpin =
            GUIController::instance()->RegistWindow<WINDOW_SlotBuffaloRush_Freespin>(
                ContentPackNames::Blueprint(GAME_ID), "WINDOW_BuffaloRush_buffaloBig",
                WINDOW_KEY::slot_selectFreespin);
    }

    // The parameter hides the method of the same name, so the look is taken from
    // this->isFreeSpin(), and the parameter only goes on to the base.
    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        // A room that is taken up in free spins has already given the machine their look.
        ActiveFreeUI(this->isFreeSpin());
        co_yield SlotBase::StartAsync(slotState, isFreeSpin);
    }

    void OnTeardown() override {
        m_listWildSymbol.clear();
        m_guidePanel_Free = nullptr;
        m_window_slot_selectFreeSpin = nullptr;
        SlotBase::OnTeardown();
    }

    using SlotBase::PreSpinStop;
    Routine PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) override {
        // A bet of 0 has to stop here: 0 * 50 is not above a win of 0, so the window would open
        // with nothing won.
        if (!result || bet <= 0) co_return;
        co_yield WaitWhile([this] { return m_checkBuffaloEft; });
        co_yield FreeSpinWindowOpen(bet, BigInteger::Parse(result->m_iResultSlotWinMoney));
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        // A symbol of 0 leaves the selected key as it was.
        if (const uint8_t symbol = GetFreeSpinMainSymbolID(changeSymbolNo))
            SetSelectedFreeSpinSymbolKey(symbol);
        const auto block = SystemUIManager::instance();
        // A skipped start leaves out the block, the scatter symbols' reset and the stop of the
        // music, but still goes through the wait and the steps after it.
        if (!isSkip) {
            block->WindowBlock(true);
            SetAnimationsForScatterSymbols(DEFAULT);
            PlayBGM(false);
        }
        ActiveFreeUI(true);
        TweenFreeSpinBackgroundAlpha(false);
        co_yield Seconds(kBeforeFreeSpinMusic);
        SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
        block->WindowBlock(false);
        // Started as a job of its own, so this routine ends without waiting for the base one to
        // finish.
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
    }

    Routine FreeSpinEndAsync() override {
        ActiveFreeUI(false);
        co_yield SlotBase::FreeSpinEndAsync();
    }

    void ActiveFreeUI(bool active) {
        // Relies on the panel found by InitSlotGameWindow, so this must not run before that or
        // after OnTeardown. The ordinary guidePanel may be null.
        m_guidePanel_Free->set_alpha(active ? 1 : 0);
        if (guidePanel) guidePanel->set_alpha(active ? 0 : 1);
    }

    // Seconds that each dividend wild plays.
    float m_wildSymbolAnimationTime = 1.0f;

protected:
    Routine StartAnimationForAllMatchedSymbols_PayBox() override {
        if (_matchBoxInfos.empty()) co_return;
        WILDSymbolAdd();
        // Waits for the last wild to finish, so the buffalo sound and the highlighting come after
        // it.
        co_yield WILDSymbolsAinEft();
        if (std::ranges::any_of(_matchBoxInfos, ShowsBuffalo)) {
            SoundController::instance()->PlaySFX("E_Slot_Buffalo_Buffalo");
            isExpansion = true;
            expansionCount += 2;
        }
        co_yield HighlightMatched(DB::Game().slotSymbolAnimationTime.value());
    }

    Routine AnimateSymbolsMatchByMatchAsync_PayBox() override {
        co_yield WaitForWilds();
        const float duration = DB::Game().slotSymbolAnimationTime.value();
        co_yield DimForMatches();
        // The loop has no exit of its own, so whoever runs this routine has to stop it. The hit
        // sounds play in the first cycle only.
        for (int cycle = 0;; ++cycle) {
            const bool isFirst = cycle == 0;
            if (!scatterBucksPositions.empty()) {
                if (isFirst) SoundController::instance()->PlaySFX(_slotOnePayLineHitSound);
                co_yield PlayScatterBucksPayAnimation(duration, kAfterMatch);
            }
            // The index doubles as the colour number of the rectangles. The size is read again
            // after the waits, so a list that shrank meanwhile ends the loop.
            for (size_t color = 0; color < _matchBoxInfos.size(); ++color) {
                // A copy: the wait below may outlive the list.
                const PayBoxMatch boxes = _matchBoxInfos[color];
                for (const MatchBoxInfo& box : boxes) {
                    ShowRect({box.x, box.y}, static_cast<int>(color));
                    Highlight({box.x, box.y});
                }
                if (isFirst)
                    SoundController::instance()->PlaySFX(ShowsBuffalo(boxes) ? "E_Slot_Buffalo_Buffalo_held"
                                                                             : _slotOnePayLineHitSound);
                StartJob(PlayBaseExpansionPayLineAnimation());
                co_yield Seconds(duration);
                // The rectangles stay up through this pause too, so a match holds the screen for
                // the animation time plus 0.5 seconds.
                co_yield Seconds(kAfterMatch);
                for (const MatchBoxInfo& box : boxes) {
                    HideRect({box.x, box.y});
                    Restore({box.x, box.y});
                }
            }
            // With nothing to show, nothing above waits, and without this line the loop would turn
            // for ever inside a single frame.
            if (_matchBoxInfos.empty() && scatterBucksPositions.empty()) co_yield NextFrame;
        }
    }

private:
    static bool ShowsBuffalo(const PayBoxMatch& boxes) {
        return std::ranges::any_of(boxes, [](const MatchBoxInfo& box) {
            return box.symbolinfo && box.symbolinfo->key == m_buffaloSymbolID;
        });
    }

    bool IsDividendWild(const MatchBoxInfo& box) const {
        if (!box.symbolinfo || box.symbolinfo->type != SYMBOL_VIEW_TYPE::WILD) return false;
        const uint8_t key = box.symbolinfo->key;
        // The test for 0 keeps a symbol with key 0 from matching a dividend key that is itself 0.
        return (key == DIVIDENDX2_WILD() || key == DIVIDENDX3_WILD()) && key != 0;
    }

    // The dividend wilds that take part in the wins, each once, and what they add to the wait for the wins.
    void WILDSymbolAdd() {
        // The list and the totals still hold the last win, so they start anew here.
        m_listWildSymbol.clear();
        isExpansion = false;
        expansionCount = 0;
        for (const PayBoxMatch& boxes : _matchBoxInfos) {
            for (const MatchBoxInfo& box : boxes) {
                if (!IsDividendWild(box)) continue;
                std::vector<int>& rows = m_listWildSymbol[box.x];
                // A wild that is part of two wins is listed once and so plays once, yet it adds 2
                // to expansionCount, which rises with each box.
                if (std::ranges::count(rows, box.y) == 0) rows.push_back(box.y);
                isExpansion = true;
                m_checkBuffaloEft = true;
                isWaitPayLineEft = true;
                ++expansionCount;
            }
        }
        if (std::ranges::any_of(_matchBoxInfos, ShowsBuffalo)) {
            isExpansion = true;
            ++expansionCount;
        }
    }

    Routine WILDSymbolsAinEft() {
        if (m_listWildSymbol.empty()) co_return;
        for (const auto& [reel, rows] : m_listWildSymbol) {
            // A reel number outside the reels plays nothing but keeps its pause.
            if (reel < 0 || reel >= std::ssize(reels)) {
                co_yield Seconds(kAfterWildReel);
                continue;
            }
            // A wild takes 0.27 + 1 seconds and its reel 0.5 more at the end, so two wilds on one
            // reel take 3.04 seconds.
            for (const int row : rows) {
                StartAnimationByIndex(reel, row, PAYLINE, true);
                co_yield Seconds(kBeforeWildSound);
                SoundController::instance()->PlaySFX("E_Slot_Buffalo_XWild");
                co_yield Seconds(m_wildSymbolAnimationTime);
                ResetParentOfSymbol(reel, row);
            }
            co_yield Seconds(kAfterWildReel);
        }
        // Lowered once the last wild is done. The early return above can leave it alone, as an
        // empty list means that WILDSymbolAdd did not raise it.
        isWaitPayLineEft = false;
    }

    Routine FreeSpinWindowOpen(BigInteger bet, BigInteger win) {
        // Fifty bets exactly are enough: for a bet of 100, a win of 5000 opens the window and one
        // of 4999 does not.
        if (bet * kBigBuffaloTimes > win) co_return;
        const auto gui = GUIController::instance();
        // Has to come first, as it would otherwise close the window opened on the next line.
        gui->CloseWindowAll();
        gui->OpenWindow(WINDOW_KEY::slot_selectFreespin);
        co_yield Seconds(m_freeSpinWindOpenTime);
        gui->CloseWindow(WINDOW_KEY::slot_selectFreespin);
    }

    Handle<WINDOW_SlotBuffaloRush_Freespin> m_window_slot_selectFreeSpin;
    Handle<UxPanel> m_guidePanel_Free;
    OrderedMap<int, std::vector<int>> m_listWildSymbol;  // rows by reel, in the order met
};

REGISTER_MACHINE(SlotBuffaloRush);
