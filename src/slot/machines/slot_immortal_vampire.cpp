/*
 * Hides the wilds of a spin's result behind decoys and brings them back with bats.
 * ResultPreWorkBeforeSpinStop counts the wilds, swaps their keys, records their cells in
 * m_exSymbolWildKeys and sends the first bats; SpinStopAnimation later works through the same
 * record to turn the cells wild, and only then lets the base show the win. The record and the two
 * check flags tie the halves together, so they must not change in between. Bats, flight targets
 * and cells share one addressing by reel and row.
 */
#include <algorithm>
#include <array>
#include <map>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "net/records/slot_records.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/effects/window_immortal_vampire_bet50.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/machines/slot_vampire_bat_obj.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_slot_game.h"
#include "ui/gui_controller.h"
#include "ui/parameter.h"
#include "ui/system/system_ui_manager.h"

namespace {

constexpr int kReels = 5;
constexpr int kRows = 3;
// Taken off the number of bats that LoadBatObjList makes. BatAt asks for indices up to 4 * 3 + 2 =
// 14, so at least 15 bats have to remain for every cell to have one; a symbolCount() of 4 leaves 5
// * 4 - 3 = 17.
constexpr int kUnaddressedBats = 3;

using namespace SYMBOL_ANIMATION_TYPE;

void Play(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

}  // namespace

// Wilds never land here. The reels stop on decoys in their cells, which bats fly to while the reels still
// turn; the bats burst after the stop, and the cells turn wild. With five wilds or more one of them turns
// gold, opens its eye and sends a second wave of bats to the others. A win of thirty bets is announced before
// the reels stop.
class SlotImmortalVampire final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::IMMORTAL_VAMPIRE;
    static constexpr std::string_view kWindow = "WINDOW_ImmortalVampire";

    static constexpr std::string_view SoundName_WildChange = "E_Slot_Vampire_wildchange";
    static constexpr std::string_view SoundName_GoldWildChange = "E_Slot_Vampire_30winopeneye";
    // The announcement needs a win of at least this many bets.
    static constexpr int DividendValue = 30;
    static constexpr float Bet50WindOpenTime = 5.0f;
    static constexpr float ArrivalTime = 0.5f;
    static constexpr float ExWildArrivalTime = 1.0f;
    static constexpr uint8_t SymbolWildID = 11;
    static constexpr uint8_t SymbolExWildID = 13;
    static constexpr int WildEftStartCount = 1;
    // From this many wilds on there is a gold wild and a second wave.
    static constexpr int ExWildEftStartCount = 5;
    static constexpr std::array<uint8_t, 10> SymbolDummyIDs = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

    struct ExSymbolWildInfo {
        uint8_t m_index = 0;        // the row, from 0 at the top of the window
        bool m_exEftState = false;  // waits hidden at the gold wild, for the second wave
    };

    void Init() override {
        SlotBase::Init();
        InitInternal(kGame, "SlotImmortalVampire");
        _slotBackgroundAssetName = "WINDOW_ImmortalVampire_Background";
        _slotGameWindowAssetName = kWindow;
        set_WILD(SymbolWildID);
        m_exSymbolWildKeys.clear();
    }

    void InitSlotGameWindow(Handle<WINDOW_Slot_Game> window) override {
        SlotBase::InitSlotGameWindow(window);
        const Handle<Node> game = window->node();
        m_loadBatObjBlueprint = game->FindDescendant("BatPanel");
        const Handle<Node> movePanel = game->FindDescendant("BatMovePanel");
        m_batMovePanel = movePanel->GetComponent<UxPanel>();
        m_createBatObj = movePanel->Get("CreateBatObj");
        // The rows are appended below, so a second call without this would leave six targets to a
        // reel.
        m_batMoveSymbolList.clear();
        for (int reel = 0; reel < kReels; ++reel) {
            const Handle<Node> targets = movePanel->Get(Format("Reel_{0}", reel));
            for (int row = 0; row < kRows; ++row)
                m_batMoveSymbolList[reel].push_back(targets->Get(Format("Symbol_{0}", row)));
        }
    }

    // Set up once, on every kind of entry.
    Routine InitAsync(Handle<Node> go) override {
        m_notExposureSymbols = {SymbolWildID, SymbolExWildID};
        co_yield SlotBase::InitAsync(go);
        // Needs the reels and the nodes found in InitSlotGameWindow, so it waits for the base's
        // setup to end.
        LoadBatObjList();
        m_immortalVampireBet50Wind = GUIController::instance()->RegistWindow<WINDOW_ImmortalVampireBet50>(
            ContentPackNames::Blueprint(kGame), "WINDOW_ImmortalVampire_bet50",
            WINDOW_KEY::slot_bating_acquisition_eftwindow);
        const Handle<Node> guide = guidePanel->node();
        m_fxLightBack = guide->Get<Renderer>("fx_light_back");
        m_fxLightBack2 = guide->Get<Renderer>("fx_light_back02");
        m_fxBatNomal = guide->Get<Renderer>("fx_bat_nomal");
        SetSymbolSortingLayerName("GAME");
    }

    // Done every frame, so the effects follow the guide panel whenever its depth changes.
    void OnLateFrame() override { FxBackSetDepth(); }

    void OnTeardown() override {
        m_immortalVampireBet50Wind = nullptr;
        // The bats get their own teardown while their handles are still held; entries without a
        // bat are skipped.
        for (const Handle<SlotVampireBatObj>& bat : m_batObjList) {
            if (bat) bat->OnTeardown();
        }
        m_batObjList.clear();
        m_loadBatObjBlueprint = nullptr;
        for (auto& [reel, targets] : m_batMoveSymbolList) targets.clear();
        m_batMoveSymbolList.clear();
        m_exSymbolWildKeys.clear();
        m_fxLightBack = nullptr;
        m_fxLightBack2 = nullptr;
        m_fxBatNomal = nullptr;
        SlotBase::OnTeardown();
    }

    // The decoys of the wild cells: none without wilds, and none for a missing list or a key of 0.
    std::optional<SymbolKeys> ChangeSymbolKey(uint8_t changeKey, const SymbolKeys& symbolKeys) {
        if (symbolKeys.empty()) {
            Debug::LogError("__ !!! Err Vampire symbolkesy_ Null !!");
            return std::nullopt;
        }
        if (changeKey == 0) {
            Debug::LogError("__ !!! Err Vampire changesymbolkey_ 0 !!");
            return std::nullopt;
        }
        SymbolKeys keys = symbolKeys;
        m_exSymbolWildKeys.clear();
        int wilds = 0;
        // Keys run reel by reel, three to a reel: cell 7 is reel 7 / 3 = 2, row 7 % 3 = 1. The
        // caller's list is left as it is and only the copy gets decoys.
        for (size_t cell = 0; cell < CellCount(keys); ++cell) {
            if (keys[cell] != changeKey) continue;
            keys[cell] = SymbolDummyIDs.at(Random::Range(0, std::ssize(SymbolDummyIDs)));
            bool isSecondWave = false;
            if (m_checkExWildEft) {
                ++wilds;
                // With five wilds or more, a draw decides for the first two whether they wait for
                // the second wave, and from the third on they all do. Five wilds thus put at least
                // three cells in it, before BatFlyEft takes the gold one out.
                isSecondWave = Random::Range(0, 2) == 1 || wilds > 2;
            }
            m_exSymbolWildKeys[static_cast<int>(cell / kRows)].push_back(
                {static_cast<uint8_t>(cell % kRows), isSecondWave});
        }
        return keys;
    }

    std::map<int, std::vector<ExSymbolWildInfo>> m_exSymbolWildKeys;  // by reel, in row order
    bool m_checkWildEft = false;
    bool m_checkExWildEft = false;
    // Reel and row of the gold wild, both -1 when the spin has none.
    int m_reelExildIndex = -1;
    int m_symbolExWildIndex = -1;
    std::vector<Handle<SlotVampireBatObj>> m_batObjList;  // the bat of reel r, row i is r * 3 + i

protected:
    Routine PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bettingMoney) override {
        // A bet of zero has to stop here, since thirty times zero would be reached by any win.
        if (!result || bettingMoney.isZero()) co_return;
        const std::optional<BigInteger> win = BigInteger::TryParse(result->m_iResultSlotWinMoney);
        // The window's whole time is waited for, so the reels go on turning until it has closed. A
        // win that cannot be parsed is not announced.
        if (win) co_yield Bet50EftWindOpen(bettingMoney, *win);
    }

    // A result that is only shown, on entering the room, keeps its wilds.
    Routine ResultPreWorkBeforeSpinStop(SymbolKeys symbolKeys) override {
        if (fsm->currentState() != STATE::IN_SPINNING) {
            // With the flags down and the record empty, SpinStopAnimation goes straight to the
            // base.
            m_checkWildEft = m_checkExWildEft = false;
            m_exSymbolWildKeys.clear();
            co_yield SlotBase::ResultPreWorkBeforeSpinStop(std::move(symbolKeys));
            co_return;
        }
        const auto wilds =
            std::count(symbolKeys.begin(), symbolKeys.begin() + CellCount(symbolKeys), SymbolWildID);
        // Set before ChangeSymbolKey, which reads this flag to share the cells out between the
        // waves.
        m_checkExWildEft = wilds >= ExWildEftStartCount;
        m_checkWildEft = wilds >= WildEftStartCount;
        if (wilds > 0) {
            // If no decoys come back, the keys go on to the base unchanged and no bat flies.
            if (std::optional<SymbolKeys> decoys = ChangeSymbolKey(SymbolWildID, symbolKeys)) {
                symbolKeys = std::move(*decoys);
                BatFlyEft();
            }
        }
        co_yield SlotBase::ResultPreWorkBeforeSpinStop(std::move(symbolKeys));
    }

    Routine SpinStopAnimation() override {
        if (!m_checkWildEft) {
            co_yield SlotBase::SpinStopAnimation();
            co_return;
        }
        // Waited for, so that the base starts the win animations on wilds and not on decoys.
        co_yield ChangeWildSymbol();
        StartJob(SlotBase::SpinStopAnimation());
        co_yield NextFrame;
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t /*changeSymbolNo*/) override {
        const Handle<SystemUIManager> systemUi = SystemUIManager::instance();
        if (!isSkip) {
            _selectFreeSpinCount = 0;
            // The block is put up only without isSkip but lifted below in both cases.
            systemUi->WindowBlock(true);
            SetAnimationsForScatterSymbols(DEFAULT);
            PlayBGM(false);
        }
        TweenFreeSpinBackgroundAlpha(false);
        co_yield Seconds(1);
        SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
        systemUi->WindowBlock(false);
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, _changeSymbolNo));
    }

private:
    // The keys that fall on the reels' cells; those beyond, in a damaged result, have no cell to fly to.
    size_t CellCount(const SymbolKeys& keys) const { return std::min(keys.size(), reels.size() * kRows); }

    void LoadBatObjList() {
        // The bats are made once and reused for every spin; BatPosInit sends them back after each
        // show.
        const int count = static_cast<int>(reels.size()) * reels.at(0)->symbolCount() - kUnaddressedBats;
        Parameter parameters;
        parameters.Set("Parent", m_batMovePanel->node());
        parameters.Set("SetDepth", m_batMovePanel->depth());
        parameters.Set("InitPos", m_createBatObj->localPosition());
        for (int index = 0; index < count; ++index) {
            const Handle<Node> bat =
                m_loadBatObjBlueprint ? m_loadBatObjBlueprint->Clone(m_batMovePanel->node()) : nullptr;
            if (!bat) {
                // An empty entry keeps the place, so later bats stay at reel * 3 + row.
                m_batObjList.emplace_back();
                continue;
            }
            bat->name = Format("BatPanel{0}", index);
            bat->SetActive(true);
            const Handle<SlotVampireBatObj> component = bat->AddComponent<SlotVampireBatObj>();
            component->Init(parameters);
            m_batObjList.push_back(component);
        }
    }

    Handle<SlotVampireBatObj> BatAt(int reel, int row) const {
        // An index past the list gives a null bat. Callers check for that, and the cell still
        // turns wild without one.
        const size_t index = static_cast<size_t>(reel * kRows + row);
        return index < m_batObjList.size() ? m_batObjList[index] : nullptr;
    }

    Vector3 TargetOf(int reel, int row) const { return m_batMoveSymbolList.at(reel).at(row)->position(); }

    // Symbol 0 of a reel is not one of the window's rows, so row 0 is symbol 1.
    Ref<SymbolBase> CellAt(int reel, int row) const { return reels.at(reel)->GetSymbol(row + 1); }

    void FxBackSetDepth() {
        if (!guidePanel || !m_fxLightBack) return;
        const int depth = guidePanel->depth();
        // The three renderers are set together, so looking at the first one is enough to skip the
        // work in most frames.
        if (m_fxLightBack->sortingOrder + 1 == depth) return;
        for (const Handle<Renderer>& renderer : {m_fxLightBack, m_fxLightBack2, m_fxBatNomal}) {
            if (renderer) renderer->sortingOrder = depth - 1;
        }
    }

    Routine Bet50EftWindOpen(BigInteger bettingMoney, BigInteger winMoney) {
        // Exactly thirty bets is enough: a bet of 100 opens the window at 3000 but not at 2999.
        if (bettingMoney * DividendValue > winMoney) co_return;
        const auto gui = GUIController::instance();
        gui->CloseWindowAll();
        gui->OpenWindow(WINDOW_KEY::slot_bating_acquisition_eftwindow);
        co_yield Seconds(Bet50WindOpenTime);
        gui->CloseWindow(WINDOW_KEY::slot_bating_acquisition_eftwindow);
    }

    // The first wave, and the choice of the gold wild. It has no waits.
    void BatFlyEft() {
        if (m_exSymbolWildKeys.empty()) return;
        // Clears the last spin's choice, because ShakeBatEft takes -1 to mean that there is no
        // gold wild.
        m_reelExildIndex = m_symbolExWildIndex = -1;
        if (m_checkExWildEft) {
            std::vector<int> wildReels;
            for (const auto& [reel, cells] : m_exSymbolWildKeys) wildReels.push_back(reel);
            const int reelCount = static_cast<int>(wildReels.size());
            // Range leaves its upper bound out, as the draw of a decoy index relies on. Five reels
            // with wilds give position 1 or 2, four give 1, and fewer take 1 as well. Five wilds
            // cannot fit on one reel of three rows, so there is a second wild reel to take, and
            // the gold wild does not land on reel 0.
            const int position = reelCount >= 4 ? Random::Range(1, reelCount - 3 + 1) : 1;
            m_reelExildIndex = wildReels.at(std::min(position, reelCount - 1));
            std::vector<ExSymbolWildInfo>& cells = m_exSymbolWildKeys.at(m_reelExildIndex);
            const int cellCount = static_cast<int>(cells.size());
            // Leaves out the lowest wild of a reel that has several: three cells give 0 or 1, two
            // give 0.
            const int chosen = cellCount >= 2 ? Random::Range(0, cellCount - 2 + 1) : 0;
            m_symbolExWildIndex = cells.at(chosen).m_index;
            // The gold cell has to belong to the first wave, as it must be wild before it can turn
            // gold and send out the others.
            cells.at(chosen).m_exEftState = false;
        }
        for (const auto& [reel, cells] : m_exSymbolWildKeys) {
            for (const ExSymbolWildInfo& cell : cells) {
                const Handle<SlotVampireBatObj> bat = BatAt(reel, cell.m_index);
                if (!bat) continue;
                if (cell.m_exEftState) {
                    bat->ObjActive(false, false);
                    // The bats of the second wave wait at the gold wild's place and start their
                    // flight from there. Only a spin with a gold wild has such cells, so the
                    // target indices are valid here.
                    bat->BatMoveStartPos(TargetOf(m_reelExildIndex, m_symbolExWildIndex));
                } else {
                    // Flies while the reels are still turning; the burst comes later, in TurnWild.
                    bat->MoveBat(TargetOf(reel, cell.m_index), ArrivalTime);
                }
            }
        }
    }

    template <class Each>
    void ForCells(bool isSecondWave, Each each) {
        // Walks the record itself, so the function passed in must not add or remove cells.
        for (const auto& [reel, cells] : m_exSymbolWildKeys) {
            for (const ExSymbolWildInfo& cell : cells) {
                if (cell.m_exEftState == isSecondWave) each(reel, static_cast<int>(cell.m_index));
            }
        }
    }

    void TurnWild(int reel, int row) {
        // The burst and the change of view fall together, so the bat covers the switch from decoy
        // to wild.
        if (const Handle<SlotVampireBatObj> bat = BatAt(reel, row)) bat->BatBombEft();
        const Ref<SymbolBase> cell = CellAt(reel, row);
        cell->SetViewByKey(SymbolWildID);
        cell->StartAnimation(DEFAULT);
    }

    Routine ChangeWildSymbol() {
        if (m_exSymbolWildKeys.empty()) co_return;
        // First wave only, which includes the gold cell. A spin without a gold wild has all its
        // cells here, and the two routines below return at once.
        ForCells(false, [this](int reel, int row) { TurnWild(reel, row); });
        Play(SoundName_WildChange);
        co_yield Seconds(1);
        co_yield ShakeBatEft();
        co_yield ExBatFlyEft();
        // Cleared only after both waves, since each step reads the cells from it. A full show
        // takes 1 + 1.5 + 2.05 = 4.55 seconds, one without a gold wild takes 1.
        m_exSymbolWildKeys.clear();
        for (const Handle<SlotVampireBatObj>& bat : m_batObjList) {
            if (bat) bat->BatPosInit();
        }
    }

    Routine ShakeBatEft() {
        if (m_reelExildIndex == -1) co_return;
        Play(SoundName_GoldWildChange);
        const Ref<SymbolBase> gold = CellAt(m_reelExildIndex, m_symbolExWildIndex);
        gold->SetViewByKey(SymbolExWildID);
        gold->StartAnimation(PAYLINE);
        co_yield Seconds(1);
        // The waiting bats are shown at the gold wild now but set off only in ExBatFlyEft.
        ForCells(true, [this](int reel, int row) {
            if (const Handle<SlotVampireBatObj> bat = BatAt(reel, row)) bat->ObjActive(true, true);
        });
        co_yield Seconds(0.5f);
        gold->StartAnimation(DEFAULT);
    }

    Routine ExBatFlyEft() {
        // Reel 0 is turned away together with -1, which fits the choice in BatFlyEft, where the
        // gold wild is taken from the second wild reel or a later one.
        if (m_reelExildIndex < 1 || m_symbolExWildIndex < 0) co_return;
        ForCells(true, [this](int reel, int row) {
            const Handle<SlotVampireBatObj> bat = BatAt(reel, row);
            if (!bat) return;
            bat->ObjActive(true, false);
            bat->MoveBat(TargetOf(reel, row), ExWildArrivalTime);
        });
        // The flight takes 1 second, so the bats rest on their cells for half a second before they
        // burst.
        co_yield Seconds(1.5f);
        Play(SoundName_WildChange);
        ForCells(true, [this](int reel, int row) { TurnWild(reel, row); });
        co_yield Seconds(0.05f);
        // TurnWild has just started DEFAULT on these cells; a moment later APPEAR takes its place,
        // for the second wave only.
        ForCells(true, [this](int reel, int row) { CellAt(reel, row)->StartAnimation(APPEAR); });
        co_yield Seconds(0.5f);
    }

    Handle<WINDOW_ImmortalVampireBet50> m_immortalVampireBet50Wind;
    Handle<Node> m_loadBatObjBlueprint;
    Handle<UxPanel> m_batMovePanel;
    Handle<Node> m_createBatObj;
    std::map<int, std::vector<Handle<Node>>> m_batMoveSymbolList;  // by reel, rows 0 to 2
    Handle<Renderer> m_fxLightBack;
    Handle<Renderer> m_fxLightBack2;
    Handle<Renderer> m_fxBatNomal;
};

REGISTER_MACHINE(SlotImmortalVampire);
