/*
 * Runs the machine's spins and carries the room between its two modes. The server's gauge drives
 * it: SetBallGage reads it on entry and after a stop into currentType and serverActiveBallReels,
 * and the screen follows later, through SetGameType, a wing's flight or ChangeModeEvent.
 * activeBallReels keeps the balls lit by earlier stops, which is how SpinStopAnimation tells a
 * wing that must fly from one whose ball is lit already. InitAsync has to gather the nodes before
 * StartAsync dresses them, and both free spin routines count on currentType being the new mode by
 * the time they change the scene.
 */
#include "slot/machines/slot_angel_demon.h"

#include <array>
#include <map>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "model/db/packet.h"
#include "model/tables/machine_records.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/bonus/shared/window_intro_animation.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"
#include "slot/machines/angel_demon_rules.h"
#include "slot/machines/reel_angel_demon.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_background.h"
#include "slot/room/window_slot_ui.h"
#include "ui/gui_controller.h"

namespace {

using namespace AngelDemonRules;
using SYMBOL_ANIMATION_TYPE::DEFAULT;

// In seconds.
constexpr float kBigWildShown = 1;
constexpr float kNudgeWait = 0.5f;

}  // namespace

void SlotAngelDemon::Init() {
    InitInternal(kGame, "AngelDemon");
    _slotBackgroundAssetName = "WINDOW_AngelDemon_Background";
    _slotGameWindowAssetName = kWindow;
    const std::string pack = ContentPackNames::Blueprint(kGame);
    const auto gui = GUIController::instance();
    _window_slot_bet30 =
        gui->RegistWindow<WINDOW_AngelDemon_bet30>(pack, "WINDOW_AngelDemon_bet30", WINDOW_KEY::slot_lot_pay);
    // Demon first, angel second: ChangeModeEvent picks the window by that index, and objReelEffect
    // keeps the same order for CheckReelEffect.
    _window_slot_effect = {gui->RegistWindow<WINDOW_AngelDemon_Effect>(pack, "WINDOW_vs_demon",
                                                                       WINDOW_KEY::angel_demon_effect_demon),
                           gui->RegistWindow<WINDOW_AngelDemon_Effect>(pack, "WINDOW_vs_Angel",
                                                                       WINDOW_KEY::angel_demon_effect_angel)};
}

// SetGameType switches both effect nodes without a null check, so this has to run before
// StartAsync.
void SlotAngelDemon::InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) {
    SlotBase::InitSlotBackgroundWindow(window);
    objNormalBackGroundFx = window->node()->Get("Background/Fx");
    objFreeBackGroundFx = window->node()->Get("Background_Free/Fx");
}

Routine SlotAngelDemon::InitAsync(Handle<Node> go) {
    co_yield SlotBase::InitAsync(go);
    SetSymbolSortingLayerName("GAME");
    const Handle<Node> ballPanel = root->parent()->Get("Balls/BallPanel");
    // Each child of the panel is one set of five balls, keyed by its place. LitSet takes set 1 -
    // currentType and DarkSet takes set currentType, so the two sets trade roles when the mode
    // changes.
    for (int set = 0; set < ballPanel->childCount(); ++set) {
        std::array<Handle<Node>, kReels>& balls = dicObjTopBalls[set];
        for (int i = 0; i < kReels; ++i) balls[i] = ballPanel->Child(set)->Child(i);
    }
    activeBallReels.fill(false);
    objReelEffect = {root->Get("AnimationPanel/Demon_reel"), root->Get("AnimationPanel/Angel_reel")};
    // One node each to begin with. GrownTo clones the first when more wings land at once, so these
    // lists must not start out empty.
    dicObjBallMoveList = {{TYPE_DEMON, {root->Get("WingBall_Panel/Wing_Ball_Demon")}},
                          {TYPE_ANGEL, {root->Get("WingBall_Panel/Wing_Ball_Angel")}}};
    dicObjBallMoveFx = {{TYPE_DEMON, {root->Get("WingBall_Panel/Wig_ball_fx_Demon")}},
                        {TYPE_ANGEL, {root->Get("WingBall_Panel/Wig_ball_fx_Angel")}}};
    dicTypeObjects = {{TYPE_DEMON, {root->Get("Back_Demon"), root->Get("GuidePanel")}},
                      {TYPE_ANGEL, {root->Get("Back_angel"), root->Get("GuidePanel_Free")}}};
    objBigWild = root->Get("AngelDemon_BigWild");
    objBigWild->SetActive(false);
    const Ref<EnterSlotRoomAck> entry = DB::Packet().enterSlotRoomAck.value();
    // Without an entry reply the gauge counts as 0. Passing true keeps a room entered in angel
    // mode from being taken for a change of mode.
    SetBallGage(entry ? entry->m_ResultSlotReel.m_igage : 0, true);
}

Routine SlotAngelDemon::StartAsync(SLOT_STATE slotState, bool isFreeSpin) {
    // SetGameType darkens all five balls, so the lit ones are switched on after it: if the server
    // has reels 0 and 3 lit, those two swap to their lit ball and the other three stay dark.
    // CheckReelEffect reads which balls are active and must therefore follow the loop.
    SetGameType(currentType);
    for (int i = 0; i < kReels; ++i) {
        activeBallReels[i] = serverActiveBallReels[i];
        LitSet().at(i)->SetActive(activeBallReels[i]);
        DarkSet().at(i)->SetActive(!activeBallReels[i]);
    }
    CheckReelEffect();
    // A reel that rests on a big wild has its cells numbered downwards, from LONG_SYMBOL_SIZE - 1
    // for the first to 0 for the last, each before its animation starts.
    for (const Ref<ReelBase>& reel : reels) {
        const uint8_t key = reel->symbols.front()->keyOfCurrentView();
        if (key != ID_ANGEL_EXWILD && key != ID_DEMON_EXWILD) continue;
        for (int cell = 0; cell < ReelBase::LONG_SYMBOL_SIZE; ++cell) {
            reel->symbols.at(cell)->expandingIndex = ReelBase::LONG_SYMBOL_SIZE - 1 - cell;
            reel->symbols.at(cell)->StartAnimation(DEFAULT);
        }
    }
    for (const Ref<ReelBase>& reel : reels) reel->SetSpinStopDepth();
    // Runs alongside the base's start, which does not wait for it.
    StartJob(SetBigWildMask());
    co_yield SlotBase::StartAsync(slotState, isFreeSpin);
}

bool SlotAngelDemon::SpinStart() {
    // A big wild left by a full-screen stop stays up until a spin can really start; a call that
    // comes too early leaves it on screen.
    if (isReadyForSpin() && objBigWild->activeSelf()) objBigWild->SetActive(false);
    return SlotBase::SpinStart();
}

// A null result or a zero bet ends this before the counter is touched. A win that cannot be parsed
// ends it afterwards, so the counter is set even when no intro plays. In a free spin with 7 more
// to come, the counter is set to 8.
Routine SlotAngelDemon::PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) {
    if (!result || bet == 0) co_return;
    // The room counts off the spin on the reels once it has been shown, so in free spins it is one more
    // than the server's spins to come.
    SlotController::instance()->SetFreeSpinCount(result->m_sFreeSpinCount + (result->m_bIsFreeSpin ? 1 : 0));
    const std::optional<BigInteger> win = BigInteger::TryParse(result->m_iResultSlotWinMoney);
    if (!win || !ReachesIntro(*win, bet)) co_return;
    SoundController::instance()->PlaySFX("E_Slot_angel_30win");
    co_yield PlayIntroWindow(WINDOW_KEY::slot_lot_pay);
}

// The wait for the bet and the change of scene are left out when skipping or when free spins
// already run; the button, the mode's nodes and the music are set either way.
Routine SlotAngelDemon::FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) {
    _changeSymbolNo = changeSymbolNo;
    if (!isSkip && !isFreeSpin()) {
        co_yield WaitUntil([] { return SlotController::instance()->CheckChangeSlotBetMoney(); });
        // The bet goes back when free spins end, with the second notice.
        DB::Packet().changeSlotBetMoney.set_value(nullptr);
        co_yield ChangeModeEvent();
    }
    SlotController::instance()->_windowSlotUi->ChangeSpinButton(WINDOW_Slot_UI::SPIN_BUTTON_TYPE::FREESPIN,
                                                                1);
    SetGameType(currentType);
    TweenFreeSpinBackgroundAlpha(false);
    SoundController::instance()->StopBGM();
    SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
    // Started and not awaited, so this routine ends while the base's goes on. FreeSpinEndAsync, by
    // contrast, waits for its base.
    StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
}

// The gauge of the last result must have put currentType back by now, since ChangeModeEvent and
// SetGameType both go by it. isOfferDelay stays up over the wait, the scene change and the bet
// change, and comes down before the base ends the free spins.
Routine SlotAngelDemon::FreeSpinEndAsync() {
    isOfferDelay = true;
    co_yield WaitUntil([] { return SlotController::instance()->CheckChangeSlotBetMoney(); });
    co_yield ChangeModeEvent();
    SlotController::instance()->ChangeSlotBetMoney();
    SetGameType(currentType);
    isOfferDelay = false;
    co_yield SlotBase::FreeSpinEndAsync();
}

void SlotAngelDemon::OnTeardown() {
    _window_slot_bet30 = nullptr;
    _window_slot_effect = {};
    dicObjTopBalls.clear();
    dicObjBallMoveList.clear();
    dicObjBallMoveFx.clear();
    dicTypeObjects.clear();
    SlotBase::OnTeardown();
}

void SlotAngelDemon::SetupReels() {
    InitReels([](int) -> Ref<ReelBase> { return New<ReelAngelDemon>(); }, 0);
}

// The wing's sound plays at most once for a reel, and only while its ball is dark. activeBallReels
// still describes the earlier stops here, because SpinStopAnimation brings it up to date later.
void SlotAngelDemon::OnReelSpinCrash(uint8_t index) {
    SoundController::instance()->PlaySFX("E_Slot_Com_Reelstop");
    if (activeBallReels.at(index)) return;
    const Ref<ReelBase>& reel = reels.at(index);
    for (int row = 1; row < reel->symbolCount(); ++row) {
        const uint8_t key = reel->GetSymbol(row)->keyOfCurrentView();
        if (key == ID_ANGEL_WING || key == ID_DEMON_WING) {
            SoundController::instance()->PlaySFX("E_Slot_angel_Scatterhit");
            return;
        }
    }
}

Routine SlotAngelDemon::SpinStopAnimation() {
    // The nudge comes before the new gauge is read, so that its sound goes by the mode in which
    // the spin was made.
    if (std::ranges::any_of(reels, [](const Ref<ReelBase>& reel) { return reel->NeedToPlayNudgeEffect(); }))
        co_yield PlayNudgeWildEffect();
    const Ref<SpinReelAck> reply = DB::Packet().spin_reel_ack.value();
    if (!reply) co_return;
    // Read ahead of the full-screen check, so that the early return below still leaves currentType
    // and serverActiveBallReels as the server sent them.
    SetBallGage(reply->m_ResultSlotReel.m_igage, false);

    const SymbolKeys& keys = reply->m_ResultSlotReel.m_SymbolList;
    if (IsFullScreenBigWild(keys, slotInfo->column, kReels)) {
        objBigWild->SetActive(true);
        SoundController::instance()->PlaySFX("E_Slot_angel_Freespinchange");
        co_yield Seconds(kBigWildShown);
        co_return;
    }
    // Rows 1 to 3 are searched on the reels whose ball was dark. With the balls of reels 0 and 2
    // lit, wings at (2, 1) and (4, 3) leave only (4, 3) to fly.
    std::vector<IntPosition> landings;
    for (int reel = 0; reel < kReels; ++reel) {
        for (int row = 1; row <= 3 && !activeBallReels[reel]; ++row) {
            const uint8_t key = reels.at(reel)->GetSymbol(row)->keyOfCurrentView();
            if (key != ID_ANGEL_WING && key != ID_DEMON_WING) continue;
            landings.push_back({reel, row});
        }
        // A second wing on the same dark reel flies too, to the same ball.
        if (std::ranges::any_of(landings, [&](IntPosition at) { return at.x == reel; }))
            activeBallReels[reel] = true;
    }
    // The server's word replaces the marks made above before the flight begins; on screen the
    // balls light up only when it ends.
    activeBallReels = serverActiveBallReels;
    if (!landings.empty()) co_yield ShowWingBallEvent(landings);
}

Routine SlotAngelDemon::PlayNudgeWildEffect() {
    _playNudgeWildEffect = true;
    co_yield Seconds(kNudgeWait);
    SoundController::instance()->PlaySFX(currentType == TYPE_ANGEL ? "E_Slot_angel_Nudge"
                                                                   : "E_Slot_angel_Demonhit");
    // Shared with the callbacks: each reel's routine adds one as it finishes. All reels are
    // started, even those with nothing to nudge, because the wait below needs one count from each.
    const auto done = New<int>(0);
    for (const Ref<ReelBase>& reel : reels)
        StartJob(reel->PlayNudgeWildEffect(), {this, [done] { ++*done; }});
    co_yield WaitUntil([this, done] { return *done >= std::ssize(reels); });
}

Routine SlotAngelDemon::StartAnimationForAllMatchedSymbols_PayLine() {
    // A copy, so that the cells put back after the wait are exactly those moved to the payline
    // panel, even if the matches change meanwhile.
    const std::vector<IntPosition> cells(matchedSymbolPositions.begin(), matchedSymbolPositions.end());
    for (const IntPosition cell : cells) {
        AnimatedCellOf(cell)->StartAnimation(SYMBOL_ANIMATION_TYPE::PAYLINE);
        SetParentOfSymbol(cell.x, cell.y, paylinePanel->node());
    }
    co_yield Seconds(PayLineTime());
    for (const IntPosition cell : cells) {
        AnimatedCellOf(cell)->StartAnimation(DEFAULT);
        ResetParentOfSymbol(cell.x, cell.y);
    }
}

// Goes round the matches until it is stopped from outside; it has no end of its own. A match takes
// 1.5 s animated and 0.3 s at rest, so three of them make a round of 5.4 s.
Routine SlotAngelDemon::AnimateSymbolsMatchByMatchAsync_PayLine() {
    co_yield DimForMatches();
    for (int cycle = 0;; ++cycle) {
        int colorIndex = 0;
        bool hasShown = false;
        // Both lists are copied because the body waits, and a change to the originals in between
        // would break the iteration.
        for (const Ref<PayLineInfo>& line : std::vector(payLineInfos.begin(), payLineInfos.end())) {
            for (const Ref<MatchedPayLineInfo>& match : std::vector(line->matches)) {
                if (cycle == 0) SoundController::instance()->PlaySFX(_slotOnePayLineHitSound);
                // Colours begin again with each round and wrap within it: with 4 materials, the
                // fifth match takes the first one again.
                if (colorIndex >= std::ssize(payLineMaterials)) colorIndex = 0;
                line->DrawMatchedPayLine(paylinePanel->node(), *match, LineMaterial(colorIndex));
                ++colorIndex;
                const std::vector<IntPosition> cells = line->CellsOf(*match);
                for (const IntPosition cell : cells) {
                    AnimatedCellOf(cell)->StartAnimation(SYMBOL_ANIMATION_TYPE::PAYLINE);
                    SetParentOfSymbol(cell.x, cell.y, paylinePanel->node());
                }
                co_yield Seconds(kLineShown);
                for (const IntPosition cell : cells) AnimatedCellOf(cell)->StartAnimation(DEFAULT);
                co_yield Seconds(kLineGap);
                for (const IntPosition cell : cells) ResetParentOfSymbol(cell.x, cell.y);
                line->HideMatchedPayLine();
                hasShown = true;
            }
        }
        // With no match to show, nothing above waits, and the loop would run forever inside a
        // single frame.
        if (!hasShown) co_yield NextFrame;
    }
}

// On a reel with a big wild, a match in row 1 gives the symbol of row 3; a cell without a view
// gives itself. Only the animation is redirected: the callers still move the matched cell itself
// to the panel.
Ref<SymbolBase> SlotAngelDemon::AnimatedCellOf(IntPosition cell) const {
    const Ref<ReelBase>& reel = reels.at(cell.x);
    const Ref<SymbolBase> shown = reel->GetSymbol(cell.y);
    const Handle<SymbolView> view = shown->currentView();
    return view && view->isExpanding ? reel->GetSymbol(3) : shown;
}

REGISTER_MACHINE(SlotAngelDemon);
