/*
 * Builds a machine from the database tables and its blueprint. InitInternal must run first: it
 * sets the game id, the table row, the cell sizes and the states that the later steps read.
 * InitAsync then finds the panels, sets up symbols and reels, loads the symbol views, fills the
 * reels and lays out the pay lines, and at that point starts the state machine. Reels added on the
 * way have their events tied to this object, which is how a landing reel reaches the tension and
 * sound code.
 */
#include <algorithm>

#include "flow/content/content_pack_manager.h"
#include "framework/facebook/share_ui.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "model/db.h"
#include "model/db/table.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/machine_rules.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/slot_tables.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"

namespace {

constexpr uint8_t kWildCountsAsScatter = 2;  // a SlotGame's wildType

// Rows of these types hold the five counts that OnSelectFreeSpinResult chooses from. InitInternal
// passes over the others.
bool IsChoiceRow(const SlotFreeSpinCnt& row) {
    return row.type == 1 || row.type == 3 || row.type == 4;
}

// Changes the depth alone and keeps x and y. A missing node gives null, so the optional panels can
// be passed straight from Find.
Handle<UxPanel> PanelMovedTo(Handle<Node> node, float z) {
    if (!node) return nullptr;
    node->set_localPosition({node->localPosition().x, node->localPosition().y, z});
    return node->GetComponent<UxPanel>();
}

}  // namespace

void SlotBase::InitInternal(SLOT_GAME_ID gameId, std::string_view /*name*/) {
    GAME_ID = gameId;
    FacebookHelper::instance().pShareUI->SetSlotGameID(gameNo());
    slotInfo = DB::Table().slotGames[gameNo()];
    // SetupTensionRules reads this flag when it decides which reels can bring a scatter, so it has
    // to be set before InitAsync runs.
    scatter.wildCanBeThis = slotInfo->wildType == kWildCountsAsScatter;

    // The states are just registered here. InitAsync starts the first one when reels and lines are
    // in place.
    fsm = New<FSM>();
    fsm->AddState(STATE::READY_FOR_SPIN, {this, &SlotBase::StateReadyForSpin});
    fsm->AddState(STATE::SPIN_START, {this, &SlotBase::StateSpinStart});
    fsm->AddState(STATE::IN_SPINNING, {this, &SlotBase::StateInSpinning});
    fsm->AddState(STATE::SPIN_STOP, {this, &SlotBase::StateSpinStop});

    // Kept here until AttachReel copies them to each reel, so reels must be added after this.
    const MachineRules::CellShape cell = MachineRules::CellShapeOf(gameId, slotInfo->row);
    _symbolSize = cell.size;
    _symbolSpacing = cell.spacing;

    for (const Ref<SlotFreeSpinCnt>& row : DB::Table().slotFreeSpinCntInfo.items()) {
        // The first fitting row wins and later ones are ignored. Having one also tells InitAsync
        // that the player chooses, which turns off the symbol change effect unless the machine has
        // its own notice.
        if (!_slotFreeSpinCnt && row->gameID == gameNo() && IsChoiceRow(*row)) _slotFreeSpinCnt = row;
    }
    for (const Ref<SlotMainSymbol>& row : DB::Table().slotMainSymbolInfo.items()) {
        // If two rows share an index, the later one replaces the earlier.
        if (row->gameID == gameNo()) _freeSpinMainSymbolMap[row->freeSpinIndex] = row;
    }
}

void SlotBase::PreLoadAudioClips() {
    SoundController::instance()->PreLoadAllAudioClipFromContentPack(ContentPackNames::Sound(GAME_ID));
}

// The order of the steps matters. InitReels needs root from FindPanels and symbolInfos from
// SetupSymbols, the views are made on reels that must exist by then, and the tension rules ask
// each reel which symbols it uses.
Routine SlotBase::InitAsync(Handle<Node> go) {
    if (!go) {
        Debug::LogError("[SlotBase] go is null!!");
        co_return;
    }
    FindPanels(go);
    InitPanels(go);
    SetupSymbols();
    SetupReels();
    co_yield LoadAndInitAllSymbolViewsByContentPack(ContentPackNames::Blueprint(GAME_ID));
    InitRandomSymbolKeys(m_notExposureSymbols);
    SetupTensionRules();

    // The lines are laid out over the cells as the blueprint placed them, so the spare cell moves after that.
    SetupPayLines();
    if (EMPTY() == 0) MoveBottomSymbolsToTop();
    // From here StateReadyForSpin runs and waits for SpinStart, so all that a spin touches must
    // have been set up above.
    fsm->StartState(STATE::READY_FOR_SPIN);

    // Rows of main symbols without a choice row mean that the table, not the player, decides the
    // changing symbol.
    const bool changesSymbols = !_freeSpinMainSymbolMap.empty() && !_slotFreeSpinCnt;
    if (changesSymbols || MachineRules::HasOwnSymbolChangeNotice(GAME_ID)) InitFreeSpinSymbolChangeEffect();
    if (MachineRules::HasAllWinBanner(GAME_ID)) InitAllWinWindow();
}

Routine SlotBase::DelayInitAsync() {
    co_yield Seconds(0.1f);
}

// Without Anchor/Root the panels below it stay unset. The guide and animation panels may be
// missing, but PaylinePanel is used at once and has to be in the blueprint. The three depths keep
// the panels apart.
void SlotBase::FindPanels(Handle<Node> go) {
    panel = go->GetComponent<UxPanel>();
    root = go->Get("Anchor/Root");
    if (!root) return;
    guidePanel = PanelMovedTo(root->Find("GuidePanel"), -10);
    paylinePanel = PanelMovedTo(root->Get("PaylinePanel"), -20);
    animationPanel = PanelMovedTo(root->Find("AnimationPanel"), -30);

    const Handle<Node> black = paylinePanel->node()->Find("Black");
    paylineBlack = black ? black->GetComponent<UxTexture>() : nullptr;
    if (!paylineBlack) return;
    // Made transparent before it is switched on, so that no black frame shows.
    paylineBlack->set_alpha(0);
    paylineBlack->set_enabled(true);
    black->SetActive(true);
}

// The special keys are derived from the symbol table, so the table is read first and the three
// rules copy their keys last. A key of 0 means that the machine lacks that symbol.
void SlotBase::SetupSymbols() {
    Debug::LogErrorFormat("game id - {0}", gameNo());
    symbolInfos = SlotTables::Symbols(gameNo());
    SlotTables::DeriveSpecialKeys(symbolInfos, *_symbolConfig);
    scatter.no = _symbolConfig->SCATTER;
    bonus.no = _symbolConfig->BONUS;
    extend_bonus.no = _symbolConfig->EXTEND_BONUS;
    // column is the number of cells on one reel here, as in ShowStickyWilds.
    if (_symbolConfig->LONG_SCATTER) scatter.countDivider = slotInfo->column;
}

// Must come before LoadSymbolBlueprints, which reads the name when it loads. An unknown key is
// ignored.
void SlotBase::SetSymbolInfo(uint8_t key, std::string blueprintName) {
    if (const Ref<SymbolInfo> symbol = symbolInfos.GetOr(key))
        symbol->blueprintName = std::move(blueprintName);
}

// Makes one reel for each entry of usingSymbols, through the given constructor or else as a plain
// ReelBase. The blueprint must have nodes named Reel_0, Reel_1 and so on under Reels.
void SlotBase::InitReels(ReelConstructor reelConstructor, uint8_t ignoreSymbolWhenInit) {
    const Ref<SlotReelConfig> config = DB::Table().slotReelConfigTable[gameNo()];
    for (int index = 0; index < std::ssize(config->usingSymbols); ++index) {
        const Ref<ReelBase> reel = reelConstructor ? reelConstructor(index) : New<ReelBase>();
        reel->overlaySymbolKey = overlaySymbolKey;
        reel->Init(index, *config, symbolInfos, root->Get(Format("Reels/Reel_{0}", index)), _symbolConfig);
        reel->ignoreSymbolWhenInit = ignoreSymbolWhenInit;
        AddReel(reel);
    }
}

// The order of the calls gives each reel its place in the list, and results, lines and effects
// address reels by that place.
void SlotBase::AddReel(Ref<ReelBase> reel) {
    AttachReel(reel);
    reel->SetOverlaySymbol();
    reels.push_back(reel);
}

void SlotBase::AttachReel(const Ref<ReelBase>& reel) {
    reel->onSpinStart.Add(this, &SlotBase::OnReelSpinStart);
    reel->onSpinStop.Add(this, &SlotBase::OnReelSpinStop);
    reel->onSpinCrash.Add(this, &SlotBase::OnReelSpinCrash);
    reel->onSpinStopped.Add(this, &SlotBase::OnReelSpinStopped);
    reel->set_symbolSize(_symbolSize);
    reel->set_symbolHalfSize(_symbolSize / 2);
    reel->symbolSpacing = _symbolSpacing;
}

// Reels share symbols, so the blueprints are kept by key and each is loaded once. Every key in use
// must be in symbolInfos. A failed load is logged, and the remaining symbols are still tried.
void SlotBase::LoadSymbolBlueprints(std::string_view pack) {
    m_symbolLoadBlueprints.clear();
    for (const Ref<ReelBase>& reel : reels) {
        for (const uint8_t key : reel->usingSybmolKeys) {
            if (m_symbolLoadBlueprints.contains(key)) continue;
            const std::string& name = symbolInfos.at(key)->blueprintName;
            if (!m_symbolLoadBlueprints.Add(key, ContentPackManager::LoadAsset<Blueprint>(pack, name)))
                Debug::LogErrorFormat("[SlotBase] LoadAssetAsync failed!!!! : {0} : {1}", pack, name);
        }
    }
}

Routine SlotBase::LoadAndInitAllSymbolViewsByContentPack(std::string pack) {
    LoadSymbolBlueprints(pack);

    const Ref<Blueprint> stickyWild = m_symbolLoadBlueprints.GetOr(STICKY_WILD());
    for (const Ref<ReelBase>& reel : reels) {
        reel->MakeAllSymbolsView(gameNo(), m_symbolLoadBlueprints);
        // Sticky wilds are drawn as overlays on the pay line panel, above the turning symbols.
        // They are made if some reel uses the sticky key and its blueprint was loaded.
        if (stickyWild)
            reel->MakeOverlaySymbolsView(gameNo(), paylinePanel, STICKY_WILD(), stickyWild, slotInfo->column);
    }
    co_return;
}

// Appends one entry per reel to each rule in use, so a second run would double the lists.
void SlotBase::SetupTensionRules() {
    for (SpecialSymbol* rule : {&scatter, &bonus, &extend_bonus}) {
        if (rule->no == 0) continue;
        for (const Ref<ReelBase>& reel : reels) {
            // A reel without the symbol still counts if it has a wild that can stand for it.
            // Scatters on reels 0, 2 and 4 of five, with no such wilds, give true, false, true,
            // false, true.
            rule->reelHasThis.push_back(reel->IsUsingSybmolKey(rule->no) ||
                                        (rule->wildCanBeThis && reel->IsUsingSybmolKey(WILD())));
        }
    }
    // Machines that have no scatter were skipped above, so their list is empty and this is 0.
    const int reelsWithScatter = std::ranges::count(scatter.reelHasThis, true);
    if (const auto threshold = MachineRules::ScatterTensionThreshold(GAME_ID, reels.size(), reelsWithScatter))
        scatter.minCountToPlayTension = *threshold;
}

// A machine with pay lines gets line views, unless it draws its own. One without lines gets box
// views, and some machines need both. The ordinary lines are set last, after the free spin set has
// been registered beside them.
void SlotBase::SetupPayLines() {
    const PayLineInfos lines = SlotTables::PayLines(gameNo());
    if (!lines.empty()) {
        const PayLineInfos freeLines = SlotTables::FreePayLines(gameNo());
        if (!freeLines.empty()) SetAllPayLineInfos(lines, freeLines);
        SetPayLineInfos(lines);
        if (!MachineRules::DrawsItsOwnLines(GAME_ID))
            LoadPayLineViewPool(MachineRules::FirstLineRow(GAME_ID, slotInfo->row), slotInfo->column, 0);
    }
    if (lines.empty() || MachineRules::HasBoxesBesideLines(GAME_ID)) LoadPayBoxViewPool(0, 0);
}

void SlotBase::SetPayLineColors(const std::vector<Color>& payLineColors) {
    PayLineLayout::SetPayLineColors(payLineColors);
}

void SlotBase::LoadPayLineViewPool(int lengthFromTop, int rowCount, int rectMargin) {
    PayLineLayout::LoadPayLineViewPool(reels, lengthFromTop, rowCount, rectMargin);
}

void SlotBase::LoadPayBoxViewPool(int lengthFromTop, int rectMargin) {
    PayLineLayout::LoadPayBoxViewPool(reels, lengthFromTop, slotInfo->column, rectMargin);
}

void SlotBase::LoadPayBoxViewPool3(int lengthFromTop, int rectMargin) {
    PayLineLayout::LoadPayBoxViewPool3(reels, lengthFromTop, slotInfo->row, rectMargin);
}

void SlotBase::InitRandomSymbolKeys(const SymbolKeys& notExposureSymbols) {
    for (const Ref<ReelBase>& reel : reels) reel->InitSymbolKeys(HiddenKeys(notExposureSymbols));
}

void SlotBase::MoveBottomSymbolsToTop() {
    for (const Ref<ReelBase>& reel : reels) reel->MoveBottomToTop(SYMBOL_ANIMATION_TYPE::DEFAULT);
}

// Shows a given result without a spin. SpinStop stores the keys and starts the job that fills the
// display keys ReelInit reads, so this relies on that job finishing before StartJob returns.
// Returns false for an empty result or while another is pending. The stop infos left behind would
// make the next SpinStop refuse its result.
bool SlotBase::InitSymbolKeys(SymbolKeys keys) {
    if (keys.empty() || !SpinStop(std::move(keys))) return false;
    for (int index = 0; index < std::ssize(reels); ++index) ReelInit(index);
    // No stop is to follow.
    reelStopInfos.clear();
    return true;
}

// Does nothing until a first result has supplied display keys.
void SlotBase::ReelInit(int index) {
    if (!_symbolKeysForDisplay.empty()) reels.at(index)->InitSymbolKeys(DisplayKeysOf(index));
}

// The cell serves as a way to reach the sprites. Which one is asked does not depend on the key.
Handle<Ux2DSprite> SlotBase::GetSymbolDefaultUx2DSprite(uint8_t key) const {
    const Ref<SymbolBase> cell = CellAt(0, 1);
    return cell ? cell->GetDefaultUx2DSprite(key) : nullptr;
}
