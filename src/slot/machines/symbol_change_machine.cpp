/*
 * Stages the start of free spins for machines that fill in symbolChange: first the notice with its
 * sound, then the change of symbols reel by reel, then the music and the background fade, and last
 * the base's start. FreeSpinStartAsync stores the lucky symbol before anything else because
 * ChangeSymbols reads it from the field. A skipped start goes straight to the music.
 */
#include "slot/machines/symbol_change_machine.h"

#include "framework/sound/sound_controller.h"
#include "platform/scene/layers.h"
#include "platform/scene/node.h"
#include "slot/engine/reel_base.h"
#include "slot/machines/machine_staging.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kChangeEffect = "Fx_Pumpkinfarm_freespin";

// In seconds.
constexpr float kPauseAroundNotice = 1;
constexpr float kPauseAfterChange = 0.25f;
constexpr float kLayersFadeIn = 1.5f;

}  // namespace

std::vector<Handle<Node>> SymbolChangeMachine::MoveNoticeToScatterLayer() {
    std::vector<Handle<Node>> moved;
    const Handle<Node> dummy = _window_slot_freespin->Get("scatterdummy");
    // A notice without this node is left as it is, and the caller gets an empty list.
    if (!dummy) return moved;
    const int layer = Layers::Named("Scatter");
    dummy->Visit(Search::All, [&](Node& node) {
        node.layer = layer;
        moved.emplace_back(&node);
    });
    return moved;
}

Routine SymbolChangeMachine::FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) {
    _changeSymbolNo = GetFreeSpinMainSymbolID(changeSymbolNo);
    // Lives until the routine ends, so it spans the fade and the base's start as well as the
    // notice.
    const StagingBlock block(!isSkip);
    if (!isSkip) {
        co_yield ShowNotice();
        co_yield ChangeSymbols();
    }
    SoundController::instance()->PlayBGM(slotBgm._freeSpin);
    TweenFreeSpinBackgroundAlpha(false);
    co_yield Seconds(kLayersFadeIn);
    co_yield SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo);
}

Routine SymbolChangeMachine::ShowNotice() {
    PrepareFreeSpinSymbolChangeNotice();
    SoundController::instance()->PlaySFX(symbolChange.startSound);
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_win);
    _window_slot_freespin->SetActive(true);
    SetAnimationsForScatterSymbols(SYMBOL_ANIMATION_TYPE::DEFAULT);
    co_yield Seconds(kPauseAroundNotice);

    PlayBGM(false);
    // The notice is shown for its effect's own length, on top of the second before and the second
    // after.
    co_yield Seconds(SecondsOfEffect(_window_slot_freespin));
    _window_slot_freespin->SetActive(false);
    co_yield Seconds(kPauseAroundNotice);
}

Routine SymbolChangeMachine::ChangeSymbols() {
    const uint8_t into = symbolChange.into.value_or(_changeSymbolNo);
    // The table lacks the server's index.
    if (into == 0) co_return;
    // Walks a copy of the list, because the loop pauses between changes and the machine's own list
    // could be altered meanwhile.
    for (const Ref<ReelBase>& reel : std::vector(reels)) {
        for (const uint8_t key : symbolChange.keys) {
            // The lucky symbol keeps its place even when the target is another one. With keys 2, 5
            // and 6, lucky symbol 5 and no fixed target, 2 and 6 become 5.
            if (key == _changeSymbolNo) continue;
            // Pauses only after a real change, so a reel without these symbols costs no time.
            if (reel->ChangeToSymbol(key, into, kFirstRow, kChangeEffect, symbolChange.changeSound))
                co_yield Seconds(kPauseAfterChange);
        }
    }
}
