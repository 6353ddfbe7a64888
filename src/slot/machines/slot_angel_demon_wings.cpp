/*
 * Turns the server's gauge into what the player sees: balls that fly and light up, the highlight
 * on a reel, and the change of scene between the modes. SetBallGage only stores the mode and the
 * lit reels; ShowWingBallEvent then lights the balls, and CheckReelEffect works from the balls on
 * screen. SetGameType darkens every ball, so a caller that needs lit ones must switch them on
 * afterwards. The flight and the highlight go by isFreeSpin, since currentType may already be a
 * step ahead of the screen.
 */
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
#include "slot/machines/slot_angel_demon.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_background.h"
#include "slot/room/window_slot_ui.h"
#include "ui/gui_controller.h"

namespace {

using namespace AngelDemonRules;
using SYMBOL_ANIMATION_TYPE::DEFAULT;

constexpr int kMaskOrderRaise = 100;

// In seconds.
constexpr float kBeforeFlight = 0.3f;
constexpr float kBallSwells = 0.2f;
// As long as the shortened flight, so a ball is down to its smallest size at about the moment it
// lands.
constexpr float kBallShrinks = 0.3f;
constexpr float kFlight = 0.5f;
constexpr float kFlightOnceUnderway = 0.3f;
constexpr float kFlightQuickens = 0.15f;
constexpr float kMaskRaised = 0.1f;
constexpr float kLongestModeWindow = 4.5f;
constexpr float kFlightBend = 0.1f;

const Vector3 kBallSwollen{1.5f, 1.5f, 1};
const Vector3 kBallArriving{0.3f, 0.3f, 1};

// A flying ball, on its way from a wing to the ball of its reel.
struct WingBallMoveInfo {
    Handle<Node> tf;
    Handle<Node> objFx;
    // The lit and the dark ball of the target reel. Two wings from one reel share these, but each
    // has its own tf and objFx.
    Handle<Node> objOn;
    Handle<Node> objOff;
    Vector3 start;
    Vector3 mid1;
    Vector3 mid2;
    Vector3 end;
};

}  // namespace

// The wing balls, their flights and the change between the two modes.

void SlotAngelDemon::SetBallGage(int gage, bool init) {
    const WingGauge gauge = WingGauge::Read(gage);
    // The comparison has to come before currentType is overwritten. Going from demon to angel
    // raises the flag, which CheckScatterAccumulate reports until ChangeModeEvent clears it; the
    // way back to demon does not raise it.
    if (!init && gauge.mode == TYPE_ANGEL && currentType != TYPE_ANGEL) isModeChange = true;
    currentType = gauge.mode;
    serverActiveBallReels = gauge.lit;
}

void SlotAngelDemon::SetGameType(int type) {
    for (const auto& [mode, nodes] : dicTypeObjects) {
        for (const Handle<Node>& node : nodes) node->SetActive(mode == type);
    }
    // The set that is lit in one mode is the dark one in the other, so child 1 of each ball has to
    // be switched too. Lit balls are made ready while hidden, and lighting one later takes no more
    // than showing it and hiding its dark twin.
    for (int i = 0; i < kReels; ++i) {
        const Handle<Node>& lit = dicObjTopBalls.at(1 - type).at(i);
        lit->SetActive(false);
        lit->Child(1)->SetActive(true);
        const Handle<Node>& dark = dicObjTopBalls.at(type).at(i);
        dark->SetActive(true);
        dark->Child(1)->SetActive(false);
    }
    objNormalBackGroundFx->SetActive(type == TYPE_DEMON);
    objFreeBackGroundFx->SetActive(type == TYPE_ANGEL);
    SetSlotSymbolConfigExWild(BigWildOf(type));
}

void SlotAngelDemon::ChangeGameTypeSymbol(int type) {
    for (const Ref<ReelBase>& reel : reels) {
        // Row 0 is included, though wings are not looked for there, so that no cell of the reel
        // keeps a symbol of the old mode.
        for (int row = 0; row < reel->symbolCount(); ++row) {
            const Ref<SymbolBase> cell = reel->GetSymbol(row);
            const uint8_t key = cell->keyOfCurrentView();
            if (!TurnsWithMode(key)) continue;
            cell->SetViewByKey(CounterpartOf(key, type));
            cell->StartAnimation(DEFAULT);
        }
        reel->SetSpinStopDepth();
    }
}

Routine SlotAngelDemon::ChangeModeEvent() {
    const int index = currentType == TYPE_ANGEL ? 1 : 0;
    const WINDOW_KEY key =
        index == 1 ? WINDOW_KEY::angel_demon_effect_angel : WINDOW_KEY::angel_demon_effect_demon;
    const auto gui = GUIController::instance();
    // A window that is still open is closed first, so that it opens anew.
    if (gui->GetWindow(key)) gui->CloseWindow(key);
    gui->OpenWindow(key);
    SoundController::instance()->PlaySFX(index == 1 ? "E_Slot_angel_Freespinchange"
                                                    : "E_Slot_angel_Normalspinchange");
    const Handle<WINDOW_AngelDemon_Effect> window = _window_slot_effect.at(index);
    float waited = 0;
    // A null window skips the wait, and one that stays active is given 4.5 s at most, so it cannot
    // hold up the free spins.
    while (window && window->isActive() && waited < kLongestModeWindow) {
        waited += Clock::deltaTime();
        co_yield NextFrame;
    }
    // Nothing else closes it.
    if (window && window->isActive()) gui->CloseWindow(key);
    // CheckReelEffect only ever switches a highlight on, so both are put out here.
    for (const Handle<Node>& highlight : objReelEffect) highlight->SetActive(false);
    ChangeGameTypeSymbol(currentType);
    isModeChange = false;
    co_yield NextFrame;
}

Routine SlotAngelDemon::ShowWingBallEvent(std::vector<IntPosition> positions) {
    if (positions.empty()) co_return;
    co_yield Seconds(kBeforeFlight);
    // SetBallGage has run by now and may have moved currentType on to the next mode, while the
    // balls on screen are still those of the mode that the spin was made in.
    const int freeFlag = isFreeSpin() ? 1 : 0;
    const std::array<Handle<Node>, kReels> on = dicObjTopBalls.at(1 - freeFlag);
    const std::array<Handle<Node>, kReels> off = dicObjTopBalls.at(freeFlag);
    for (const Handle<Node>& fx : dicObjBallMoveFx.at(currentType)) fx->SetActive(false);

    std::vector<WingBallMoveInfo> flights;
    // Ball k belongs to landing k and not to reel k, so two wings on one reel get a ball each and
    // fly to the same place.
    for (int k = 0; k < std::ssize(positions); ++k) {
        const auto [reel, row] = positions[k];
        const Handle<Node> ball = GetMoveBallTransform(k, 1 - freeFlag);
        ball->set_position(reels.at(reel)->GetSymbol(row)->root->position());
        ball->set_localScale({1, 1, 1});
        ball->SetActive(true);
        const TweenSequence swell(this);
        swell.Append(Tweens::Scale(ball, kBallSwollen, kBallSwells))
            .Append(Tweens::Scale(ball, kBallArriving, kBallShrinks));
        const Handle<Node> fx = GetMoveBallFxTransform(k, 1 - freeFlag);
        fx->set_position(on.at(reel)->position());
        WingBallMoveInfo flight{.tf = ball, .objFx = fx, .objOn = on.at(reel), .objOff = off.at(reel)};
        flight.start = ball->position();
        flight.end = fx->position();
        const float middle = (flight.start.y + flight.end.y) / 2;
        // Both middle points lie halfway up and 0.1 to the left of their ends: from (2, 1) to (0,
        // 4) they are (1.9, 2.5) and (-0.1, 2.5).
        flight.mid1 = {flight.start.x - kFlightBend, middle, 0};
        flight.mid2 = {flight.end.x - kFlightBend, middle, 0};
        flights.push_back(flight);
    }
    // Waits out the swelling alone; the shrinking goes on during the flight.
    co_yield Seconds(kBallSwells);
    SoundController::instance()->PlaySFX("E_Slot_angel_Scattermove");
    float timer = 0;
    float duration = kFlight;
    while (timer < duration) {
        timer = std::min(timer + Clock::deltaTime(), duration);
        if (timer > kFlightQuickens) duration = kFlightOnceUnderway;
        // Keeps the progress from passing 1 when the duration shortens: after a long frame of 0.4
        // s the timer is cut to 0.3, which puts the ball exactly at its end.
        timer = std::min(timer, duration);
        for (const WingBallMoveInfo& flight : flights)
            flight.tf->set_position(
                CalcPosition(flight.start, flight.mid1, flight.mid2, flight.end, timer / duration));
        if (timer < duration) co_yield NextFrame;
    }
    for (const WingBallMoveInfo& flight : flights) {
        // Switched off first, so that an effect still on from an earlier flight starts over.
        flight.objFx->SetActive(false);
        flight.objFx->SetActive(true);
        flight.tf->SetActive(false);
        flight.objOn->SetActive(true);
        flight.objOff->SetActive(false);
    }
    SoundController::instance()->PlaySFX(freeFlag == 1 ? "E_Slot_angel_Demonhit" : "E_Slot_angel_Angelhit");
    CheckReelEffect();
    co_yield NextFrame;
}

void SlotAngelDemon::CheckReelEffect() {
    const int freeFlag = isFreeSpin() ? 1 : 0;
    std::array<bool, kReels> shown{};
    // Asks the nodes and not activeBallReels, which takes the server's state before the balls have
    // landed.
    for (int i = 0; i < kReels; ++i) shown[i] = dicObjTopBalls.at(1 - freeFlag).at(i)->activeSelf();
    const std::optional<int> last = LastDarkReel(shown);
    if (!last) return;
    const Handle<Node>& highlight = objReelEffect.at(freeFlag);
    highlight->set_localPosition(reels.at(*last)->root->localPosition());
    highlight->SetActive(true);
}

Handle<Node> SlotAngelDemon::GrownTo(std::vector<Handle<Node>>& nodes, int i) {
    if (i < 0) return nullptr;
    // The clones stay in the list and serve later flights: three landings grow it from one node to
    // three, and a later pair reuses the first two.
    while (std::ssize(nodes) < i + 1) {
        const Handle<Node> copy = nodes.at(0)->Clone(nodes.at(0)->parent());
        copy->set_localScale(nodes.at(0)->localScale());
        nodes.push_back(copy);
    }
    return nodes.at(i);
}

Routine SlotAngelDemon::SetBigWildMask() {
    co_yield Seconds(kMaskRaised);
    const Handle<Node> holder = objBigWild->Find("ex_an_cha_Mask");
    if (!holder) co_return;
    if (const Handle<SpriteMask> mask = holder->GetComponentInChildren<SpriteMask>(Search::All))
        mask->frontSortingOrder += kMaskOrderRaise;
}
