/*
 * Adds its own work to the engine's stages: buffalo labels are rewritten at the start, on a change
 * of bet and after a free-spin choice, a big win plays an intro window before the window block is
 * lifted, and matched wilds play before the pay boxes. GetShowWildSymbol and ShowWildSymbol
 * bracket the wild stage with isWaitPayLineEft. The free spins rely on _goWindow, which
 * InitSlotBackgroundWindow has to find first, and on the picker window, which InitAsync has to
 * register first.
 */
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "framework/utils/scene_tree.h"
#include "model/tables/slot_records.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/bonus/free_spin_picks/window_vevereruredari_freespin.h"
#include "slot/bonus/shared/window_intro_animation.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"
#include "slot/machines/buffalo_machine.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_background.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;

// In seconds.
constexpr float kBeforeWildSound = 0.3f;
constexpr float kAfterWildSound = 1.7f;
constexpr float kAfterBox = 0.2f;
constexpr float kBeforeChoice = 1;
constexpr float kBeforeFreeSpinMusic = 0.45f;

constexpr float kChoiceMusicVolume = 0.4f;
// The win, counted in whole bets, from which PreSpinStop plays the intro window.
constexpr int kCelebratedTimes = 35;
// The rows of a reel that a result fills, and the cells of a reel that may show a buffalo's amount.
constexpr int kFirstRow = 1;
constexpr int kLastRow = 3;
constexpr int kLabelledCells = 4;

}  // namespace

// Buffalo Plains pays on all ways. Each buffalo shows what it pays at the present bet, the x2 and x3 wilds of
// a win play one by one before its boxes, and a win of thirty-five bets sends the herd over the turning
// reels.
class SlotVevererUredari final : public BuffaloMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::BUFFALO_FREEDOM;
    static constexpr std::string_view kWindow = "WINDOW_VevererUredari";
    static constexpr uint8_t ID_BUFFALO_x2 = 2;
    static constexpr uint8_t ID_BUFFALO_x3 = 3;
    static constexpr uint8_t ID_BUFFALO_x5 = 4;
    static constexpr uint8_t ID_WILD_x2 = 15;
    static constexpr uint8_t ID_WILD_x3 = 16;
    // The views whose labels carry an amount. The same keys look up the symbol's info and decide
    // on the landing sound.
    static constexpr std::array kBuffaloKeys{ID_BUFFALO_x2, ID_BUFFALO_x3, ID_BUFFALO_x5};

    void Init() override {
        InitInternal(kGame, "VevererUredari");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_VevererUredari_Background";
        // Registered under the key by which PreSpinStop plays it.
        _window_slot_bet50 = GUIController::instance()->RegistWindow<WINDOW_VevererUredari_bet50>(
            ContentPackNames::Blueprint(kGame), "WINDOW_VevererUredari_buffaloBig",
            WINDOW_KEY::buffalo_freedom_bet50);
    }

    void InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) override {
        SlotBase::InitSlotBackgroundWindow(window);
        _goWindow = window->node()->Get("Background_Free");
        // Stays hidden until FreeSpinStartAsync shows it, and FreeSpinEndAsync hides it again.
        _goWindow->SetActive(false);
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        _window_slot_selectFreeSpin = GUIController::instance()->RegistWindow<WINDOW_VevererUredari_Freespin>(
            ContentPackNames::Blueprint(kGame), "WINDOW_VevererUredari_Freespin",
            WINDOW_KEY::buffalo_freedom_free_game);
    }

    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        const int order = reels.empty() || !reels[0]->uiPanel ? 0 : reels[0]->uiPanel->sortingOrder();
        // Rounds the panel's order down to a hundred and goes one hundred higher: 200 and 250 both
        // give 300. With no reels or no panel the order counts as 0, which gives 100.
        idx_sort_start = order / 100 * 100 + 100;
        SortSymbol(idx_sort_start);
        SetBucksSymbolDividend();
        co_yield SlotBase::StartAsync(slotState, isFreeSpin);
        Debug::Log(Format("IEnumerator StartAsync : {0}", int(slotState)));
    }

    void OnFrame() override {
        SlotBase::OnFrame();
        // Sorted again each frame, from the base that StartAsync worked out.
        if (!reels.empty()) SortSymbol(idx_sort_start);
    }

    void OnTeardown() override {
        _goWindow = nullptr;
        _window_slot_selectFreeSpin = nullptr;
        _window_slot_bet50 = nullptr;
        SlotBase::OnTeardown();
    }

    using SlotBase::PreSpinStop;
    // A null result, or a bet of zero or less, ends this at once. Otherwise the win is compared
    // with 35 bets, and exactly 35 is enough: at a bet of 100, a win of 3,499 is passed over and
    // one of 3,500 plays the window. In that case the block is lifted only after the window has
    // played.
    Routine PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) override {
        if (!result || bet <= 0) co_return;
        const auto block = SystemUIManager::instance();
        if (bet * kCelebratedTimes > BigInteger::Parse(result->m_iResultSlotWinMoney)) {
            block->WindowBlock(false);
            co_return;
        }
        co_yield PlayIntroWindow(WINDOW_KEY::buffalo_freedom_bet50);
        block->WindowBlock(false);
    }

    // The amounts follow the bet, which the room tells of.
    void OnChangeBettingMoney(BigInteger bet) override { SetBucksSymbolDividend(bet); }

    // One hit sound a reel at most, however many buffaloes land, because the loop returns at the
    // first. Only rows 1 to 3 are looked at, since a buffalo in a cell outside them is not part of
    // the result.
    void OnReelSpinCrash(uint8_t index) override {
        SlotBase::OnReelSpinCrash(index);
        if (index >= reels.size()) return;
        for (int row = kFirstRow; row <= kLastRow; ++row) {
            if (IsBuffalo(reels[index]->GetSymbol(row)->keyOfCurrentView())) {
                SoundController::instance()->PlaySFX("E_Slot_VevererUredari_Buffalohit");
                return;
            }
        }
    }

    // The picker runs only for a fresh series: a skipped start, or one within free spins, goes
    // straight to the background and the music. After a pick the screen is blocked while the
    // scatters go back to rest and the labels are rewritten, and the block is lifted further down
    // on both paths.
    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        _changeSymbolNo = changeSymbolNo;
        Debug::Log(Format("_changeSymbolNo : {0}", changeSymbolNo));
        const auto block = SystemUIManager::instance();
        if (!isSkip && !isFreeSpin()) {
            _selectFreeSpinCount = 0;
            co_yield Seconds(kBeforeChoice);
            // Every option has spins: the machine's description refuses a count of 0.
            co_yield PickFreeSpins(WINDOW_KEY::buffalo_freedom_free_game, _window_slot_selectFreeSpin);
            block->WindowBlock(true);
            SetAnimationsForScatterSymbols(DEFAULT);
            // Quiet only for a moment: FadeinFreeSpinBGMVolume, started below, brings the volume
            // back to 1.
            SoundController::instance()->SetCurrentBGMVolume(kChoiceMusicVolume);
            SetBucksSymbolDividend();
        }
        TweenFreeSpinBackgroundAlpha(false);
        PlayBGM(false);
        StartJob(FadeinFreeSpinBGMVolume());
        block->WindowBlock(false);
        // Started, not awaited: the background comes on without waiting for the base's start to
        // finish, and this routine may end while that one still runs.
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
        _goWindow->SetActive(true);
    }

    Routine FreeSpinEndAsync() override {
        StartJob(SlotBase::FreeSpinEndAsync());
        _goWindow->SetActive(false);
        // Nothing is awaited here; the co_return is what makes this function a coroutine, as its
        // return type needs.
        co_return;
    }

    // Writes what each buffalo pays at the bet on its labels, in every cell of every reel.
    void SetBucksSymbolDividend(std::optional<BigInteger> bet = std::nullopt) {
        const auto room = SlotController::instance();
        // Without a bet passed in, the room's present one is used, and with no room the amount is
        // 0.
        const BigInteger amount = bet.value_or(room ? room->GetBettingMoney() : BigInteger(0));
        for (const Ref<ReelBase>& reel : reels) {
            for (int cell = 0; cell < std::min(kLabelledCells, reel->symbolCount()); ++cell) {
                const Ref<SymbolBase> symbol = reel->GetSymbol(cell);
                for (const uint8_t key : kBuffaloKeys) {
                    const Handle<SymbolView> view = symbol->GetSymbolView(key);
                    const Ref<SymbolInfo> info = symbolInfos.GetOr(key);
                    // A cell without a view for this key, or a key without info, is passed over.
                    if (!view || !info) continue;
                    // The label may sit under either frame, and each one found gets the same text.
                    // The amount is the bet times value2: a bet of 200 and a value2 of 5 write
                    // 1,000, in the short chip form.
                    for (const std::string_view frame : {"dividend", "default"}) {
                        const Handle<Node> holder =
                            Utils::FindOptionalChild(view->node(), {frame, "bf_sa_font_shadow", "Label"});
                        if (const Handle<UxLabel> label = holder ? holder->GetComponent<UxLabel>() : nullptr)
                            label->set_text(Utils::GetMoneyStringWithColor(label, amount * info->value2,
                                                                           INCREASETYPE::CHIP_SHORT));
                    }
                }
            }
        }
    }

    // The sorting order from which the symbols start, a multiple of 100.
    int idx_sort_start = 0;

protected:
    Routine StartAnimationForAllMatchedSymbols_PayBox() override {
        // Leaves before GetShowWildSymbol raises isWaitPayLineEft, for on this path ShowWildSymbol
        // would not run to lower it.
        if (_matchBoxInfos.empty()) co_return;
        const std::vector<IntPosition> wilds = GetShowWildSymbol();
        co_yield ShowWildSymbol(wilds);
        co_yield HighlightMatched(PayBoxTime());
    }

    // Has no end of its own: it goes round the scatters and the matches until it is stopped from
    // outside. The line-hit sound plays on the first pass only, so that later rounds do not repeat
    // it.
    Routine AnimateSymbolsMatchByMatchAsync_PayBox() override {
        co_yield WaitForWilds();
        const float duration = PayLineTime();
        co_yield DimForMatches();
        for (bool isFirstPass = true;; isFirstPass = false) {
            bool hasWaited = false;
            if (!scatterBucksPositions.empty()) {
                co_yield PlayScatterBucksPayAnimation(duration, kAfterBox);
                hasWaited = true;
            }
            // A copy: the waits below may outlive the list.
            const std::vector<PayBoxMatch> matches = _matchBoxInfos;
            for (size_t color = 0; color < matches.size(); ++color) {
                for (const MatchBoxInfo& box : matches[color]) {
                    // The match's place in the list serves as the colour of its boxes, so all
                    // cells of one match share a colour.
                    ShowRect({box.x, box.y}, static_cast<int>(color));
                    Highlight({box.x, box.y});
                }
                if (isFirstPass) SoundController::instance()->PlaySFX(_slotOnePayLineHitSound);
                StartJob(PlayBaseExpansionPayLineAnimation());
                co_yield Seconds(duration);
                co_yield Seconds(kAfterBox);
                hasWaited = true;
                for (const MatchBoxInfo& box : matches[color]) {
                    HideRect({box.x, box.y});
                    Restore({box.x, box.y});
                }
            }
            // With neither scatters nor matches nothing above would yield, and the endless loop
            // would hang the frame.
            if (!hasWaited) co_yield NextFrame;
        }
    }

private:
    static bool IsBuffalo(uint8_t key) { return std::ranges::find(kBuffaloKeys, key) != kBuffaloKeys.end(); }

    // The x2 and x3 wilds among the matched cells, each once, in the order met.
    std::vector<IntPosition> GetShowWildSymbol() {
        // The flags go up here, before the first wild plays; ShowWildSymbol lowers
        // isWaitPayLineEft after the last one, so that flag covers the whole stage.
        m_checkBuffaloEft = true;
        isWaitPayLineEft = true;
        std::vector<IntPosition> wilds;
        for (const PayBoxMatch& boxes : _matchBoxInfos) {
            for (const MatchBoxInfo& box : boxes) {
                const IntPosition cell{box.x, box.y};
                // A box beyond the last reel gives no symbol and so key 0, which is not a wild.
                const Ref<SymbolBase> shown =
                    box.x < std::ssize(reels) ? reels[box.x]->GetSymbol(box.y) : nullptr;
                const uint8_t key = shown ? shown->keyOfCurrentView() : 0;
                if ((key == ID_WILD_x2 || key == ID_WILD_x3) && std::ranges::find(wilds, cell) == wilds.end())
                    wilds.push_back(cell);
            }
        }
        return wilds;
    }

    // Plays the wilds in turn, 2 s each (0.3 before the sound and 1.7 after), so three of them
    // take 6 s. The list is taken by value, so it lives as long as the routine does. An empty list
    // goes straight to lowering the flag.
    Routine ShowWildSymbol(std::vector<IntPosition> cells) {
        for (const auto [x, y] : cells) {
            StartAnimationByIndex(x, y, PAYLINE, true);
            co_yield Seconds(kBeforeWildSound);
            SoundController::instance()->PlaySFX("E_Slot_VevererUredari_Xwild");
            co_yield Seconds(kAfterWildSound);
            // Each wild goes back to rest and to its parent before the next one starts.
            StartAnimationByLengthFromTop(x, y, DEFAULT);
            ResetParentOfSymbol(x, y);
        }
        isWaitPayLineEft = false;
        co_yield NextFrame;
    }

    // Waits about 0.45 s by adding up frame times, then sets the volume to 1 in a single step,
    // which also undoes the lower volume set at the choice.
    Routine FadeinFreeSpinBGMVolume() {
        for (float waited = 0; waited <= kBeforeFreeSpinMusic; waited += Clock::deltaTime())
            co_yield NextFrame;
        const auto sound = SoundController::instance();
        sound->SetCurrentBGMVolume(1);
        sound->PlayBGM(slotBgm._freeSpin, true, 1);
    }

    Handle<Node> _goWindow;
    Handle<WINDOW_VevererUredari_Freespin> _window_slot_selectFreeSpin;
    Handle<WINDOW_VevererUredari_bet50> _window_slot_bet50;
};

REGISTER_MACHINE(SlotVevererUredari);
