/*
 * Runs a slot machine with two sets of reels, where the engine's reels list holds a copy of
 * whichever board is in play. SetGameMode makes that swap and moves the pay lines, dimmer, pay
 * table and win amount with it. A paid spin with a long result is carried to the tall board in
 * PreSpinStop, and EndSpin brings it back through RisingEndSpin; free spins enter and leave by
 * their own start and end routines. isRising marks the first case, while isModeChange stays set
 * from any swap until the next SpinStart and tells reels and win animations that the board has
 * changed.
 */
#include "slot/machines/slot_raroze_vuziv.h"

#include <algorithm>
#include <deque>

#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "model/db/table.h"
#include "model/tables/machine_records.h"
#include "model/tables/slot_records.h"
#include "net/records/slot_records.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/bonus/free_spin_picks/window_raroze_vuziv_freespin.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/machines/raroze_vuziv_hold_data.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_ui.h"
#include "ui/gui_controller.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;

constexpr Vector2 kSymbolSize{168, 106};
constexpr float kSymbolSpacing = 106;
constexpr int kSortStart = 500;

// Where the pay-line panel stands over each board, and the dimmer behind its lines; the tall board is drawn
// at the panel's scale.
constexpr Vector2 kTallPanelAt{153, -10};
constexpr float kTallPanelScale = 0.63f;
constexpr int kTallBlackHeight = 850;
constexpr int kNormalBlackHeight = 417;
// Where the normal board's cells come to rest when the board is left mid-spin.
constexpr float kRestingTop = 158;

// In seconds.
constexpr float kRisingIntro = 1.7f;
// PreSpinStop waits this long after the closing sound, then swaps the boards.
constexpr float kRisingClose = 0.5f;
constexpr float kAfterRising = 1.5f;
constexpr float kBeforeGaze = 0.8f;
constexpr float kBeforeChoice = 1;
constexpr float kCoverShown = 1.5f;
constexpr float kCoverBeforeSwitch = 0.5f;
constexpr float kBeforeLayers = 0.1f;

// Works out to 10, the key that ResultPreWorkBeforeSpinStop puts in place of 11 and that
// PreSpinStop counts.
constexpr uint8_t kWild = SlotRarozeVuziv::KEY_WILD_EX - 1;

void PlaySFX(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

// Null entries are passed over, so the lists may hold nodes that were not found.
void SetActive(const std::vector<Handle<Node>>& nodes, bool active) {
    for (const Handle<Node>& node : nodes) {
        if (node) node->SetActive(active);
    }
}

// Breadth first, every renderer of the subtree onto the layer, but below nodes of the skipped name.
void PutOnLayer(Handle<Node> top, std::string_view layer, std::string_view skipped = {}) {
    // The top node is queued without testing its name; only descendants are compared with the
    // skipped name, and a match drops its whole subtree.
    std::deque<Handle<Node>> queue{top};
    while (!queue.empty()) {
        const Handle<Node> node = queue.front();
        queue.pop_front();
        for (const Handle<Sortable>& part : node->GetComponents<Sortable>()) {
            // A mask carries a front and a back layer besides its own, and both must follow the
            // renderers it cuts.
            if (const auto mask = part.As<SpriteMask>())
                mask->frontSortingLayer = mask->backSortingLayer = SortingLayerNamed(layer);
            part->set_sortingLayerName(layer);
        }
        for (const Handle<Node>& child : node->children()) {
            if (skipped.empty() || child->name != skipped) queue.push_back(child);
        }
    }
}

}  // namespace

// The lists are emptied because InitReels appends to them: a second Init on the same object would
// otherwise leave the old reels in front of the new.
void SlotRarozeVuziv::Init() {
    InitInternal(kGame, "RarozeVuziv");
    _slotGameWindowAssetName = kWindow;
    _slotBackgroundAssetName = "WINDOW_RarozeVuziv_Background";
    _symbolSize = kSymbolSize;
    _symbolSpacing = kSymbolSpacing;
    normalReels.clear();
    freeReels.clear();
    objAttackFxList.clear();
}

// Builds both boards in step, so the same index in normalReels and freeReels is the same column
// with the same configuration. A given constructor serves only the normal reels; the tall ones are
// made here with free_column, the number of cells in one tall reel.
void SlotRarozeVuziv::InitReels(ReelConstructor reelConstructor, uint8_t ignoreSymbolWhenInit) {
    const Ref<SlotReelConfig> config = DB::Table().slotReelConfigTable[gameNo()];
    for (int index = 0; index < std::ssize(config->usingSymbols); ++index) {
        const Ref<ReelBase> normal = reelConstructor ? reelConstructor(index) : New<ReelRarozeVuziv>();
        normal->Init(index, *config, symbolInfos, root->Get(Format("Reels/Reel_{0}", index)), _symbolConfig);
        normal->ignoreSymbolWhenInit = ignoreSymbolWhenInit;
        AddReel(normal, normalReels);

        const Ref<ReelBase> tall = New<ReelRarozeVuziv>(slotInfo->free_column);
        tall->Init(index, *config, symbolInfos, root->Get(Format("Reels_Free/Reel_{0}", index)),
                   _symbolConfig);
        tall->ignoreSymbolWhenInit = ignoreSymbolWhenInit;
        tall->set_slotSpeedScale(1);
        freeReels.push_back(tall);
        // The tall reel goes through the engine's AddReel, while the normal one above is attached
        // by this class's overload.
        SlotBase::AddReel(tall);
    }
}

// Unlike the engine's, without an overlay, and into either board's list.
void SlotRarozeVuziv::AddReel(Ref<ReelBase> reel, std::vector<Ref<ReelBase>>& list) {
    AttachReel(reel);
    list.push_back(std::move(reel));
}

Routine SlotRarozeVuziv::LoadAndInitAllSymbolViewsByContentPack(std::string pack) {
    // The key 11 is tied to the hold board's blueprint before the blueprints are loaded, since the
    // load call itself is given only the pack.
    SetSymbolInfo(KEY_WILD_EX, std::string(RarozeVuziv_HoldData::kBlueprint));
    LoadSymbolBlueprints(pack);
    // Both boards make their views from the one set of loaded blueprints, so the tall board needs
    // no second load when a spin rises to it.
    for (size_t i = 0; i < normalReels.size() && i < freeReels.size(); ++i) {
        normalReels[i]->MakeAllSymbolsView(gameNo(), m_symbolLoadBlueprints);
        freeReels[i]->MakeAllSymbolsView(gameNo(), m_symbolLoadBlueprints);
    }
    // Nothing here waits; this statement is what makes the function a coroutine, as its return
    // type requires.
    co_return;
}

// The room skips the start on some entries, so what is set up once is set up here, and the normal board is
// live once it ends.
Routine SlotRarozeVuziv::InitAsync(Handle<Node> go) {
    // The engine's part must finish first: everything below looks up nodes under root and walks
    // the reels.
    co_yield SlotBase::InitAsync(go);
    const Handle<GUIController> gui = GUIController::instance();
    _window_slot_selectFreeSpin = gui->RegistWindow<WINDOW_RarozeVuziv_Freespin>(
        ContentPackNames::Blueprint(kGame), "WINDOW_RarozeVuziv_Freespin", WINDOW_KEY::slot_select_free_game);
    _windowSlotUi = gui->GetWindow<WINDOW_Slot_UI>(WINDOW_KEY::slot_game_ui);
    for (const Ref<ReelBase>& reel : normalReels) reel->InitSymbolKeys(HiddenKeys(m_notExposureSymbols));

    objNormalGameList = {root->Get("Back_Default"), root->Get("GuidePanel"), root->Get("Reels")};
    objFreeGameList = {root->Get("Back_Free"), root->Get("GuidePanel_Free"), root->Get("Reels_Free"),
                       root->Get("Back_Medusa")};
    objFreeSpinStartAni = root->FindDescendant("RarozeVuziv_Freespin");
    objRisingSpinStartAni = root->FindDescendant("RarozeVuziv_Rising");
    objCoverFx = root->FindDescendant("Cover_FX");
    objAttackFx = root->Get("Attack_Panel/Attack_fx");
    objAttackFxList = {objAttackFx};
    const Handle<Node> clouds = root->Get("Cloud_Panel");
    objCloudReelsFx.clear();
    for (int i = 0; i < std::ssize(reels); ++i)
        objCloudReelsFx.push_back(clouds->Get(Format("Cloud_FX_move_{0}", i + 1)));
    objCloudBottomFx = clouds->Get("Cloud_FX_dn");
    aniMedusaCharacter = root->Get<Animator>("Back_Medusa/anchor_box/Medusa_cha");
    const Handle<Node> black = paylinePanel->node()->Find("Black");
    paylineBlackBG = black ? black->GetComponent<UxTexture>() : nullptr;

    SetSymbolSortingLayerName("GAME");
    // Started as a job, so its delay does not hold up the rest of the setup.
    StartJob(SetMedusaAniSortingLayer());

    // The normal board is still as its blueprint laid it out; the tall one has its spare cell on top.
    reels = normalReels;
    payLineInfos = normalPayLineInfos;
    LoadPayLineViewPool(0, slotInfo->column, 0);
    // The pool loader is told only a pool number and a cell count, so reels and payLineInfos must
    // name the board before each call: pool 0 for the normal board, pool 1 for the tall one.
    reels = freeReels;
    payLineInfos = freePayLineInfos;
    LoadPayLineViewPool(1, slotInfo->free_column, 0);

    // Also undoes the switch made for the second pool; without it reels would still name the tall
    // board.
    SetGameMode(false);
    holdData = root->Get<RarozeVuziv_HoldData>("HoldBoard");
    holdData->Init();
}

Routine SlotRarozeVuziv::SetMedusaAniSortingLayer() {
    co_yield Seconds(kBeforeLayers);
    if (objFreeSpinStartAni) PutOnLayer(objFreeSpinStartAni, "UI");
    // Only the rising intro's queen stands above the windows.
    if (!objRisingSpinStartAni) co_return;
    // The skipped box gets its own layer in the next step, so the two calls do not overwrite each
    // other.
    PutOnLayer(objRisingSpinStartAni, "UI", "anchor_box");
    if (const Handle<Node> box = objRisingSpinStartAni->FindChild("anchor_box")) PutOnLayer(box, "UIEFFECT");
}

// The queen stands just above the light behind her.
void SlotRarozeVuziv::SortCharacterAbove(Handle<Node> intro) {
    const Handle<Node> box = intro ? intro->FindChild("anchor_box") : nullptr;
    if (!box) return;
    const auto light = box->Get<SpriteRenderer>("ex_an_light_back");
    const auto character = box->Get<SpriteRenderer>("Medusa");
    if (light && character) character->sortingOrder = light->sortingOrder;
}

Routine SlotRarozeVuziv::StartAsync(SLOT_STATE slotState, bool isFreeSpin) {
    Debug::Log(Format("IEnumerator StartAsync : {0}", static_cast<int>(slotState)));
    idx_sort_start = kSortStart;
    SortSymbol(kSortStart);
    SetReelSpeedInfo(reelSpeedInfo());
    // A rising result may already have been laid out by InitSymbolKeys on entry, and then the tall
    // board must stay.
    if (!isFreeSpin && !isRising) SetGameMode(false);
    co_yield SlotBase::StartAsync(slotState, isFreeSpin);
}

// Both boards get the info, because a rising spin starts the tall reels midway without passing
// through StartAsync again. A null info keeps what the reels had.
void SlotRarozeVuziv::SetReelSpeedInfo(Ref<ReelSpeedInfo> info) {
    if (!info) return;
    for (auto* board : {&normalReels, &freeReels}) {
        for (const Ref<ReelBase>& reel : *board) reel->reelSpeedInfo = info;
    }
}

// Switches everything that depends on the board in play. It may be called for the board already
// showing; it then applies the same settings again but still sets isModeChange.
void SlotRarozeVuziv::SetGameMode(bool isFree) {
    // The board that is left takes its win lines along, as the panel that holds them moves and scales.
    HideAllMatchedPayRect();
    SetActive(objNormalGameList, !isFree);
    SetActive(objFreeGameList, isFree);
    reels = isFree ? freeReels : normalReels;
    // Takes the machine's real state and not the argument: a rising spin uses the tall board
    // without being a free spin.
    for (const Ref<ReelBase>& reel : reels) reel->isFreeSpin = this->isFreeSpin();
    PaylineSymbolCount = isFree ? slotInfo->free_column : slotInfo->column;
    if (paylinePanel) {
        const Handle<Node> panelNode = paylinePanel->node();
        const float z = panelNode->localPosition().z;
        // Only x and y change; the panel keeps its z.
        panelNode->set_localPosition(isFree ? Vector3{kTallPanelAt.x, kTallPanelAt.y, z} : Vector3{0, 0, z});
        panelNode->set_localScale(isFree ? Vector3{kTallPanelScale, kTallPanelScale, 1} : Vector3::All(1));
    }
    if (paylineBlackBG) {
        const Handle<Node> black = paylineBlackBG->node();
        black->set_localPosition({black->localPosition().x, 0, 0});
        paylineBlackBG->set_height(isFree ? kTallBlackHeight : kNormalBlackHeight);
    }
    if (_windowSlotUi)
        _windowSlotUi->SetPayTableLines(isFree ? slotInfo->free_paylineCnt : slotInfo->paylineCnt);
    PlaceWinAmount(isFree);
    payLineInfos = isFree ? freePayLineInfos : normalPayLineInfos;
    // Repeated now that reels and payLineInfos name the new board; the call at the top ran with
    // those of the old one.
    HideAllMatchedPayRect();
    // Stays set until SpinStart. ForcedSpinStop relies on it being set before it starts the tall
    // reels.
    isModeChange = true;
}

// The HUD's big win amount stands over the middle of the board in play: the tall board lies to the right of
// the screen's middle, beside the queen, and a long amount in the middle would run over its edge onto her.
void SlotRarozeVuziv::PlaceWinAmount(bool isFree) {
    const Handle<UxPanel> panel = _windowSlotUi ? _windowSlotUi->GetWinPanel() : nullptr;
    if (!panel) return;
    const Handle<Node> amount = panel->node();
    Vector3 at = amount->localPosition();
    at.x = 0;
    const Handle<Node> board = isFree ? root->Find("Reels_Free") : nullptr;
    // The board's world position is brought into the space of the amount's parent, as
    // localPosition is relative to that. The normal board, or a missing node, leaves x at 0.
    if (board && amount->parent()) at.x = amount->parent()->InverseTransformPoint(board->position()).x;
    amount->set_localPosition(at);
}

// Lays out a known result at once, without a spin, and picks the board by the number of keys. An
// empty list changes nothing and gives false.
bool SlotRarozeVuziv::InitSymbolKeys(SymbolKeys keys) {
    if (keys.empty()) return false;
    for (const Ref<ReelBase>& reel : normalReels) reel->reelSpeedInfo = reelSpeedInfo();
    // Row times column is the normal board's cell count: with 4 cells on each of 5 reels, 20 keys
    // stay here and 40 go on to the next branch. In free spins a longer list switches nothing, and
    // the board in reels is kept.
    if (keys.size() <= static_cast<size_t>(slotInfo->row) * slotInfo->column) {
        reels = normalReels;
        MoveBottomSymbolsToTop();
    } else if (!isFreeSpin()) {
        isRising = true;
        SetGameMode(true);
    }
    if (!SpinStop(std::move(keys))) return false;
    for (int index = 0; index < std::ssize(reels); ++index) ReelInit(index);
    reelStopInfos.clear();
    return true;
}

// Clears the wild mode too, so that GetSelectFreeGameNumber gives 0 once the spin is over.
void SlotRarozeVuziv::SwitchBackFromRising() {
    _changeSymbolNo = 0;
    SetGameMode(false);
    isRising = false;
}

bool SlotRarozeVuziv::SpinStart() {
    // A rising result that the room was entered with has no spin end to switch back.
    if (isRising) SwitchBackFromRising();
    // Must follow the switch back, which sets the flag again. Left set, it would make the reels
    // skip their starting jump and EndSpin cut off the win animation of an ordinary spin.
    isModeChange = false;
    return SlotBase::SpinStart();
}

// Runs before the reels stop and holds them back while it waits. A paid spin with a long result
// first rises to the tall board; then, on that board, a strong enough result has its wilds
// revealed. Without a result or a bet it does nothing.
Routine SlotRarozeVuziv::PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) {
    if (!result || bet == 0) co_return;
    const SymbolKeys& keys = result->m_SymbolList;
    // 20 keys leave a paid spin on the normal board, 21 or more make it rise.
    if (!isFreeSpin() && keys.size() >= kRisingKeys) {
        isRising = true;
        SortCharacterAbove(objRisingSpinStartAni);
        const auto sound = SoundController::instance();
        sound->StopBGM();
        sound->PlayBGM(slotBgm._freeSpin, true, 1);
        PlaySFX("E_Slot_Medusa_RisingSpin");
        PlaySFX("E_Slot_Medusa_Rising");
        Replay(objRisingSpinStartAni);
        co_yield Seconds(kRisingIntro);
        PlaySFX("E_Slot_Medusa_RisingClose");
        co_yield Seconds(kRisingClose);
        // The boards change places 1.7 + 0.5 = 2.2 seconds after the intro starts, and another 1.5
        // seconds pass before the wilds are looked at.
        ForcedSpinStop();
        co_yield Seconds(kAfterRising);
        // No option was picked for a paid spin, so the mode is read from the result: a single 11
        // among the keys means wild reels, otherwise the wilds are random.
        _changeSymbolNo = std::ranges::count(keys, KEY_WILD_EX) > 0 ? TYPE_EXPANDING : TYPE_RANDOM;
    }
    // isRising may have been set just above, so a spin that rose goes on from here.
    if (!isFreeSpin() && !isRising) co_return;

    bool isFeature = false;
    int wilds = 0;
    for (const uint8_t key : keys) {
        if (key == KEY_WILD_EX) {
            isFeature = true;
            break;
        }
        if (key == kWild) ++wilds;
    }
    // One key 11 is enough by itself. Without it, 10 plain wilds return here and 11 go on to the
    // reveal.
    if (!isFeature && wilds <= showWildCount) co_return;

    if (_changeSymbolNo == TYPE_RANDOM) {
        PlaySFX("E_Slot_Medusa_Random");
        if (aniMedusaCharacter) aniMedusaCharacter->SetTrigger("IsRandom");
    } else if (_changeSymbolNo == TYPE_EXPANDING) {
        PlaySFX("E_Slot_Medusa_Expanding");
        if (aniMedusaCharacter) aniMedusaCharacter->SetTrigger("IsExpanding");
    }
    co_yield Seconds(kBeforeGaze);
    // Waited for, so the reveal is complete before this routine ends.
    co_yield holdData->ShowHoldSymbol(keys);
}

// The order matters: the normal reels are put to rest first, then SetGameMode marks the change,
// and only then do the tall reels start, which is why they skip their starting jump. They are
// started directly, since this class's SpinStart would clear that mark and end the rising.
void SlotRarozeVuziv::ForcedSpinStop() {
    for (const Ref<ReelBase>& reel : normalReels) reel->ForcedSpinStop(kRestingTop);
    SetGameMode(true);
    for (const Ref<ReelBase>& reel : freeReels) reel->SpinStart();
}

// The reels land on the plain wild under the objects that stand for the wild reels.
Routine SlotRarozeVuziv::ResultPreWorkBeforeSpinStop(SymbolKeys keys) {
    // Changes only this routine's own copy of the keys: 11 becomes 10 on the tall board, while an
    // ordinary paid spin passes its keys on as they came.
    if (isFreeSpin() || isRising) std::ranges::replace(keys, KEY_WILD_EX, kWild);
    StartJob(SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys)));
    co_return;
}

void SlotRarozeVuziv::OnReelSpinStopped(uint8_t index) {
    SlotBase::OnReelSpinStopped(index);
    // Index 4 is the fifth reel. The hold objects cover the cells until then, and go once the
    // engine has handled that stop.
    if (index == 4 && (isFreeSpin() || isRising) && holdData) holdData->AllHide();
}

void SlotRarozeVuziv::EndSpin() {
    if (isModeChange || isRising) {
        // After a change of board the running win animation is stopped and each matched cell is
        // put back to its default pose and parent, before the board can be swapped again.
        Job::Stop(_jobOfStartAnimationForAllMatchedSymbols);
        for (const IntPosition cell : matchedSymbolPositions) {
            StartAnimationByLengthFromTop(cell.x, cell.y, DEFAULT);
            ResetParentOfSymbol(cell.x, cell.y);
        }
    }
    if (isRising) {
        // The engine's EndSpin is not called on this path; RisingEndSpin reports the end itself.
        StartJob(RisingEndSpin());
        return;
    }
    SlotBase::EndSpin();
}

// The cover effect runs for half a second before the boards are swapped under it. isEndSpin is set
// last, so whoever waits for it finds the normal board live and isRising cleared.
Routine SlotRarozeVuziv::RisingEndSpin() {
    Replay(objCoverFx);
    co_yield Seconds(kCoverBeforeSwitch);
    PlayBGM(true);
    SwitchBackFromRising();
    isEndSpin = true;
}

void SlotRarozeVuziv::AnimateSymbolsMatchByMatch() {
    // Once the board has changed, the cycle through the matches stays off until the next SpinStart
    // clears the flag.
    if (!hasAnyMatch() || isModeChange) return;
    SlotBase::AnimateSymbolsMatchByMatch();
}

// Plays the intro and opens the picker only when free spins are entered afresh; a skipped start,
// or one made during free spins, goes straight to the tall board.
Routine SlotRarozeVuziv::FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) {
    _changeSymbolNo = changeSymbolNo;
    SortCharacterAbove(objFreeSpinStartAni);
    if (!isSkip && !isFreeSpin()) {
        // Reset before the picker opens, or a count left from an earlier choice would end the wait
        // below at once.
        _selectFreeSpinCount = 0;
        Replay(objFreeSpinStartAni);
        PlaySFX("E_Slot_Medusa_RisingSpin");
        PlaySFX("E_Slot_Medusa_Rising");
        co_yield Seconds(kBeforeChoice);
        OpenFreeSpinPicker(WINDOW_KEY::slot_select_free_game, _window_slot_selectFreeSpin);
        // Every option has spins: the machine's description refuses a count of 0.
        co_yield WaitUntil([this] { return _selectFreeSpinCount != 0; });
        if (onSelectFreeSpinResult) onSelectFreeSpinResult(_changeSymbolNo, _selectFreeSpinCount);
        // Done before SetGameMode, while reels still names the board on which the scatters landed.
        SetAnimationsForScatterSymbols(DEFAULT);
        Replay(objCoverFx);
    }
    SetGameMode(true);
    SortSymbol(idx_sort_start);
    TweenFreeSpinBackgroundAlpha(false);
    // The wait applies only while the cover is on show, so a start without the intro normally goes
    // on without delay.
    if (objCoverFx && objCoverFx->activeInHierarchy()) co_yield Seconds(kCoverShown);
    const auto sound = SoundController::instance();
    sound->StopBGM();
    sound->PlayBGM(slotBgm._freeSpin, true, 1);
    // Started as a job: this routine ends without waiting for the engine's part.
    StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
}

Routine SlotRarozeVuziv::FreeSpinEndAsync() {
    Replay(objCoverFx);
    co_yield Seconds(kCoverBeforeSwitch);
    // Swapped before the engine's ending runs, so that it works on the normal board.
    SetGameMode(false);
    co_yield SlotBase::FreeSpinEndAsync();
}

// Both boards are set, whichever is in play, so a later swap does not bring up reels on another
// layer.
void SlotRarozeVuziv::SetSymbolSortingLayerName(std::string_view layerName) {
    for (size_t i = 0; i < reels.size(); ++i) {
        if (i < normalReels.size()) normalReels[i]->SetSymbolSortingLayerName(layerName);
        if (i < freeReels.size()) freeReels[i]->SetSymbolSortingLayerName(layerName);
    }
}

void SlotRarozeVuziv::StartMegaSpin() {
    Job::Stop(_jobOfStartAnimationForAllMatchedSymbols);
    StopAnimateSymbolsMatchByMatch();
}

// Hides every effect and grows the pool to one per target: with 1 effect and 3 targets, 2 copies
// are added. The pool never shrinks here, and the targets only give the count; ShowAttackFx places
// each effect.
void SlotRarozeVuziv::SetAttackFx(const std::vector<Handle<Node>>& targets) {
    for (const Handle<Node>& effect : objAttackFxList) effect->SetActive(false);
    if (!objAttackFx) return;
    const Handle<Node> panel = root->Get("Attack_Panel");
    while (objAttackFxList.size() < targets.size()) {
        const Handle<Node> copy = objAttackFx->Clone(panel);
        copy->set_localPosition({});
        copy->set_localScale(Vector3::All(1));
        copy->SetActive(false);
        objAttackFxList.push_back(copy);
    }
}

void SlotRarozeVuziv::ShowAttackFx(Vector3 position, int index) {
    // An index outside the pool is ignored.
    if (index < 0 || index >= std::ssize(objAttackFxList)) return;
    const Handle<Node> effect = objAttackFxList[index];
    effect->set_position(position);
    effect->SetActive(true);
}

void SlotRarozeVuziv::ShowCloudFx(const SymbolKeys& symbolList) {
    SetActive(objCloudReelsFx, false);
    if (objCloudBottomFx) objCloudBottomFx->SetActive(false);
    const int cells = slotInfo->free_column;
    for (int reel = 0; reel < std::ssize(objCloudReelsFx); ++reel) {
        // Keys run reel by reel from the top, so with 8 cells to a reel the third reel starts at 2
        // * 8 = 16. A wild reel is told by its top key alone, and a list that is too short leaves
        // the remaining clouds off.
        const size_t top = static_cast<size_t>(reel) * cells;
        if (top < symbolList.size() && symbolList[top] == KEY_WILD_EX && objCloudReelsFx[reel])
            objCloudReelsFx[reel]->SetActive(true);
    }
    if (objCloudBottomFx) objCloudBottomFx->SetActive(true);
}

void SlotRarozeVuziv::Replay(Handle<Node> effect) {
    if (!effect) return;
    // Switched off first, so that a node still active from its last run is activated anew.
    effect->SetActive(false);
    effect->SetActive(true);
}

void SlotRarozeVuziv::OnFrame() {
    SlotBase::OnFrame();
    idx_sort_start = kSortStart;
    if (!reels.empty()) SortSymbol(kSortStart);
}

// Switches off whatever effects a spin or intro may have left running, before the engine's own
// handling.
void SlotRarozeVuziv::OnDeactivated() {
    for (const Handle<Node>& effect :
         {objRisingSpinStartAni, objFreeSpinStartAni, objCoverFx, objCloudBottomFx})
        if (effect) effect->SetActive(false);
    SetActive(objAttackFxList, false);
    SetActive(objCloudReelsFx, false);
    SlotBase::OnDeactivated();
}

// The engine ends only the live board's reels.
void SlotRarozeVuziv::Terminate() {
    // The lists are compared reel by reel to find the idle board; the engine's call then ends the
    // live one.
    for (const Ref<ReelBase>& reel : reels == freeReels ? normalReels : freeReels) reel->Terminate();
    SlotBase::Terminate();
}

void SlotRarozeVuziv::OnTeardown() {
    // The idle reels are ended and their nodes destroyed here, because the engine's teardown knows
    // only those in reels.
    const std::vector<Ref<ReelBase>> idle = reels == freeReels ? normalReels : freeReels;
    for (const Ref<ReelBase>& reel : idle) {
        reel->Terminate();
        reel->DestroySceneNode();
    }
    normalReels.clear();
    freeReels.clear();
    _window_slot_selectFreeSpin = nullptr;
    // Must come before the window handle is dropped: it puts the HUD's win amount back to x = 0,
    // and without the window it would do nothing.
    PlaceWinAmount(false);
    _windowSlotUi = nullptr;
    holdData = nullptr;
    objNormalGameList.clear();
    objFreeGameList.clear();
    objAttackFxList.clear();
    objCloudReelsFx.clear();
    objFreeSpinStartAni = objRisingSpinStartAni = objCoverFx = objAttackFx = objCloudBottomFx = nullptr;
    aniMedusaCharacter = nullptr;
    paylineBlackBG = nullptr;
    SlotBase::OnTeardown();
}

REGISTER_MACHINE(SlotRarozeVuziv);

void ReelRarozeVuziv::Init(int index, const SlotReelConfig& reelConfig, const SymbolInfos& symbolInfos,
                           Handle<Node> node, Ref<SlotSymbolConfig> symbolConfig) {
    // Set before the base Init. The handle is empty if the current machine is of another type,
    // which JumpsBackAtStart allows for.
    slot = SlotController::instance()->_slot.As<SlotRarozeVuziv>();
    ReelBase::Init(index, reelConfig, symbolInfos, node, std::move(symbolConfig));
}

// A reel without a machine jumps as usual; otherwise the jump is left out while isModeChange is
// set, as when the tall reels take over in the middle of a spin.
bool ReelRarozeVuziv::JumpsBackAtStart() const {
    return !slot || !slot->isBoardChanged();
}
