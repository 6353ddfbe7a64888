#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "net/records/slot_records.h"
#include "platform/core/random.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/bonus/effects/window_black_knight_bating_acquisition.h"
#include "slot/bonus/effects/window_black_knight_freespin.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/pay_line_info.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"
#include "slot/machines/machine_staging.h"
#include "slot/room/machine_registry.h"
#include "ui/gui_controller.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;

// Rows at rest, from the top.
constexpr int kTopRow = 1;
constexpr int kMiddleRow = 2;
constexpr int kBottomRow = 3;

// The frame of the long knight's lowest part that lights it as the rest of it rides in.
constexpr size_t kRevealFrame = 5;

// In seconds.
constexpr float kRevealStep = 0.35f;
constexpr float kRevealEnd = 0.6f;
constexpr float kLineSeconds = 1.5f;
constexpr float kBetweenLines = 0.3f;
constexpr float kBeforeFreeSpins = 1;

constexpr int kCelebratedTimes = 50;

}  // namespace

// The long knight stands over a whole reel. In paid spins it lands disguised as the single knight and two
// other symbols, and is then shown whole in two steps; in free spins, a reel of three single knights becomes
// the long one. The big wild stands beside the reels for as long as the free spins last, and a win of fifty
// bets or more sends the knights' charge over the turning reels.
class SlotBlackKnight final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::BLAK_KNIGHT;
    static constexpr std::string_view kWindow = "WINDOW_BlackKnight";
    static constexpr uint8_t SymbolLongBlackKnightID = 1;
    static constexpr uint8_t SymbolShortBlackKnightID = 2;
    // Draws take the first eight, so the last is never shown.
    static constexpr std::array<uint8_t, 9> kDisguises{3, 4, 5, 6, 7, 8, 9, 10, 11};
    static constexpr int kDisguisesDrawn = 8;

    void Init() override {
        InitInternal(kGame, "BlackKnight");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_BlackKnight_Background";
        m_exKnightList.clear();
    }

    void InitSlotGameWindow(Handle<WINDOW_Slot_Game> window) override {
        SlotBase::InitSlotGameWindow(window);
        m_guidePanel_Free = node()->Get<UxPanel>("Anchor/Root/GuidePanel_free");
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        const auto gui = GUIController::instance();
        const std::string pack = ContentPackNames::Blueprint(GAME_ID);
        m_batingAcquisitionWind = gui->RegistWindow<WINDOW_SlotBlackKnight_BatingAcquisition>(
            pack, "WINDOW_BlackKnight_Freespin", WINDOW_KEY::slot_bating_acquisition_eftwindow);
        m_freespinWind = gui->RegistWindow<WINDOW_SlotBlackKnight_Freespin>(
            pack, "WINDOW_BlackKnight_BigWildSpin", WINDOW_KEY::slot_selectFreespin);
    }

    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        // A room that is taken up in free spins has already given the machine their look.
        ActiveFreeUI(this->isFreeSpin());
        // The long knight is never a filler, and a room taken up again shows none.
        for (const Ref<ReelBase>& reel : reels) {
            reel->AddLongSymbols(SymbolLongBlackKnightID);
            for (int row = 0; row < reel->symbolCount(); ++row) {
                const Ref<SymbolBase> cell = reel->GetSymbol(row);
                if (cell->keyOfCurrentView() == SymbolLongBlackKnightID)
                    cell->CoercionSetViewByKey(SymbolShortBlackKnightID, DEFAULT);
            }
        }
        co_yield SlotBase::StartAsync(slotState, isFreeSpin);
    }

    void OnTeardown() override {
        m_exKnightList.clear();
        m_guidePanel_Free = nullptr;
        m_batingAcquisitionWind = nullptr;
        m_freespinWind = nullptr;
        SlotBase::OnTeardown();
    }

    using SlotBase::PreSpinStop;
    Routine PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) override {
        if (!result || bet <= 0) co_return;
        co_yield FiftyTimesEftWindowOpen(bet, BigInteger::Parse(result->m_iResultSlotWinMoney));
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        _changeSymbolNo = GetFreeSpinMainSymbolID(changeSymbolNo);
        {
            const StagingBlock block(!isSkip);
            if (!isSkip) {
                SetAnimationsForScatterSymbols(DEFAULT);
                PlayBGM(false);
            }
            ActiveFreeUI(true);
            TweenFreeSpinBackgroundAlpha(false);
            co_yield Seconds(kBeforeFreeSpins);
            const auto gui = GUIController::instance();
            gui->CloseWindowAll();
            gui->OpenWindow(WINDOW_KEY::slot_selectFreespin);
            SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
        }
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
    }

    // The big wild stays until the next paid spin starts.
    Routine FreeSpinEndAsync() override {
        ActiveFreeUI(false);
        co_yield SlotBase::FreeSpinEndAsync();
    }

    void ActiveFreeUI(bool active) {
        if (m_guidePanel_Free) m_guidePanel_Free->set_alpha(active ? 1 : 0);
        if (guidePanel) guidePanel->set_alpha(active ? 0 : 1);
    }

    // The keys that the reels stop on, or none when there are none to work from. With `disguise`, a reel of
    // three `key` lands as the single knight in its top or middle row and two fillers, and a lone long knight
    // as the single one; without, the keys stay. Either way the reels of three are marked for the reveal.
    std::optional<SymbolKeys> ChangeSymbolBlackKnight(uint8_t key, bool disguise,
                                                      const SymbolKeys& symbolKeys) {
        if (symbolKeys.empty()) {
            Debug::LogError("___ !!!! Not Date symbolkeys_");
            return std::nullopt;
        }
        if (key == 0) {
            Debug::LogError("___ !!!! wrong symbolkey_");
            return std::nullopt;
        }
        m_exKnightList.clear();
        SymbolKeys keys = symbolKeys;
        const int rows = PaylineSymbolCount;
        for (int reel = 0; (reel + 1) * rows <= std::ssize(keys); ++reel) {
            const auto first = keys.begin() + reel * rows;
            const auto count = std::count(first, first + rows, key);
            if (!disguise) {
                if (count == rows) m_exKnightList.push_back(static_cast<uint8_t>(reel));
                continue;
            }
            if (count < rows) {
                std::replace(first, first + rows, SymbolLongBlackKnightID, SymbolShortBlackKnightID);
                continue;
            }
            const int knight = Random::Range(reel * rows, reel * rows + rows - 1);
            for (int cell = reel * rows; cell < (reel + 1) * rows; ++cell)
                keys[cell] = cell == knight ? SymbolShortBlackKnightID
                                            : kDisguises.at(Random::Range(0, kDisguisesDrawn));
            m_exKnightList.push_back(static_cast<uint8_t>(reel));
        }
        return keys;
    }

    // A long knight's lowest part may have played for a line through another of its rows.
    void StopAnimateSymbolsMatchByMatch() override {
        SlotBase::StopAnimateSymbolsMatchByMatch();
        for (const uint8_t reel : m_exKnightList) {
            StartAnimationByLengthFromTop(reel, kBottomRow, DEFAULT);
            ResetParentOfSymbol(reel, kBottomRow);
        }
    }

    std::vector<uint8_t> m_exKnightList;  // the reels that show the long knight, from 0
    float m_50timesEftWindowOpenTime = 4.5f;

protected:
    Routine ResultPreWorkBeforeSpinStop(SymbolKeys keys) override {
        const std::optional<SymbolKeys> changed =
            isFreeSpin() ? ChangeSymbolBlackKnight(SymbolShortBlackKnightID, false, keys)
                         : ChangeSymbolBlackKnight(SymbolLongBlackKnightID, true, keys);
        StartJob(SlotBase::ResultPreWorkBeforeSpinStop(changed.value_or(std::move(keys))));
        co_return;
    }

    Routine StateSpinStart() override {
        if (!isFreeSpin() && m_freespinWind && m_freespinWind->CheckOpen()) m_freespinWind->CloseWindowEft();
        co_yield SlotBase::StateSpinStart();
    }

    Routine SpinStopAnimation() override {
        if (!m_exKnightList.empty()) co_yield RevealLongKnights();
        co_yield SlotBase::SpinStopAnimation();
    }

    Routine AnimateSymbolsMatchByMatchAsync_PayLine() override {
        co_yield DimForMatches();
        for (bool isFirstPass = true;; isFirstPass = false) {
            int color = 0;
            bool shown = false;
            // Copies: the waits below may outlive the lists.
            const std::vector<Ref<PayLineInfo>> lines = payLineInfos;
            for (const Ref<PayLineInfo>& line : lines) {
                const std::vector<Ref<MatchedPayLineInfo>> matches = line->matches;
                for (const Ref<MatchedPayLineInfo>& match : matches) {
                    if (isFirstPass) SoundController::instance()->PlaySFX(_slotOnePayLineHitSound);
                    co_yield ShowLine(line, match, color++);
                    shown = true;
                }
            }
            if (!shown) co_yield NextFrame;
        }
    }

private:
    Ref<SymbolBase> CellOf(int reel, int row) const {
        if (reel < 0 || reel >= std::ssize(reels)) return nullptr;
        return reels[reel]->GetSymbol(row);
    }

    // The reveal's light on the long knight's lowest part.
    static Handle<Node> RevealLight(const Ref<SymbolBase>& cell) {
        const Handle<SymbolView> view = cell ? cell->currentView() : nullptr;
        if (!view || view->expandingObject.empty()) return nullptr;
        return SymbolFrame::At(view->expandingObject.front(), kRevealFrame);
    }

    static void ShowPart(const Ref<SymbolBase>& cell, uint8_t part) {
        if (!cell) return;
        cell->expandingIndex = part;
        cell->CoercionSetViewByKey(SymbolLongBlackKnightID, DEFAULT);
    }

    Routine RevealLongKnights() {
        SoundController::instance()->PlaySFX("E_Slot_Com_Bonushit3");
        const std::vector<uint8_t> marked = m_exKnightList;
        for (const uint8_t reel : marked) {
            const Ref<SymbolBase> bottom = CellOf(reel, kBottomRow);
            ShowPart(bottom, 0);
            if (const Handle<Node> light = RevealLight(bottom)) light->SetActive(true);
        }
        co_yield Seconds(kRevealStep);
        for (const uint8_t reel : marked) {
            ShowPart(CellOf(reel, kTopRow), 2);
            ShowPart(CellOf(reel, kMiddleRow), 1);
        }
        co_yield Seconds(kRevealEnd);
        for (const uint8_t reel : marked) {
            if (const Handle<Node> light = RevealLight(CellOf(reel, kBottomRow))) light->SetActive(false);
        }
    }

    Routine FiftyTimesEftWindowOpen(BigInteger bet, BigInteger win) {
        if (bet * kCelebratedTimes > win) co_return;
        const auto gui = GUIController::instance();
        gui->CloseWindowAll();
        gui->OpenWindow(WINDOW_KEY::slot_bating_acquisition_eftwindow);
        co_yield Seconds(m_50timesEftWindowOpenTime);
        gui->CloseWindow(WINDOW_KEY::slot_bating_acquisition_eftwindow);
    }

    // A long knight plays from its lowest part, which draws the whole of it.
    IntPosition PlayedCell(IntPosition cell) const {
        const Ref<SymbolBase> shown = CellOf(cell.x, cell.y);
        const Handle<SymbolView> view = shown ? shown->currentView() : nullptr;
        return view && view->isExpanding ? IntPosition{cell.x, kBottomRow} : cell;
    }

    Routine ShowLine(Ref<PayLineInfo> line, Ref<MatchedPayLineInfo> match, int colorIndex) {
        std::vector<IntPosition> cells;
        for (const IntPosition cell : line->CellsOf(*match)) {
            const IntPosition played = PlayedCell(cell);
            if (std::ranges::find(cells, played) == cells.end()) cells.push_back(played);
        }
        line->DrawMatchedPayLine(paylinePanel->node(), *match, LineMaterial(colorIndex));
        for (const auto [x, y] : cells) {
            StartAnimationByLengthFromTop(x, y, PAYLINE);
            SetParentOfSymbol(x, y, paylinePanel->node());
        }
        co_yield Seconds(kLineSeconds);
        for (const auto [x, y] : cells) StartAnimationByLengthFromTop(x, y, DEFAULT);
        co_yield Seconds(kBetweenLines);
        for (const auto [x, y] : cells) ResetParentOfSymbol(x, y);
        line->HideMatchedPayLine();
    }

    Handle<UxPanel> m_guidePanel_Free;
    Handle<WINDOW_SlotBlackKnight_BatingAcquisition> m_batingAcquisitionWind;
    Handle<WINDOW_SlotBlackKnight_Freespin> m_freespinWind;
};

REGISTER_MACHINE(SlotBlackKnight);
