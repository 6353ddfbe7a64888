/*
 * Plays the animator states of one coin and remembers the grade it was opened with. Open stores
 * the grade and starts its turning state; hasTurned and FinishTurning look up the same state
 * again, so they make sense only after Open or Reveal. Depth and lift are stored apart, so they
 * may be set in either order.
 */
#include "slot/features/jackpot/coin_info.h"

#include "framework/utils/sorting.h"
#include "platform/core/format.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_2d_sprite.h"

namespace {

constexpr std::string_view COINANI_CREATE = "Jackpot_Coin_create_new";
constexpr std::string_view COINANI_MOVEIDLE = "Jackpot_Coin_Move_idle_new";
constexpr std::string_view COINANI_IDLE = "Jackpot_Coin_idle_new";
constexpr ByGrade<std::string_view> kOpenStates{
    {"", "Jackpot_Coin_Open_MiniSymbol", "Jackpot_Coin_Open_MidiSymbol", "Jackpot_Coin_Open_MexiSymbol",
     "Jackpot_Coin_Open_MegaSymbol", "Jackpot_Coin_Open_VorinSymbol"}};

constexpr Color kUnpicked{0.5f, 0.5f, 0.5f, 1};
constexpr int kLift = 2;

}  // namespace

void COININFO::OnCreated() {
    ani = node()->Get<Animator>("JackPotCoin");
    ani->Play(COINANI_IDLE);
}

void COININFO::Appear() {
    ani->Play(COINANI_CREATE);
}

bool COININFO::isAppearing() const {
    return ani->IsInState(COINANI_CREATE);
}

void COININFO::Wiggle() {
    ani->Play(COINANI_MOVEIDLE);
}

void COININFO::Open(eJackPotGrade face) {
    openGrade_ = face;
    ani->Play(kOpenStates[face]);
}

// The picture goes grey before the turn starts, so that it does not first show in full colour.
void COININFO::Reveal(eJackPotGrade face) {
    const Handle<Node> picture = ani->node()->Get(Format("Jackpot_{0}_symbol_n", NameOf(face)));
    for (const auto& sprite : picture->GetComponentsInChildren<Ux2DSprite>(Search::All))
        sprite->set_color(kUnpicked);
    Open(face);
}

bool COININFO::hasTurned() const {
    return ani->IsInState(kOpenStates[openGrade_]) && ani->normalizedTime() >= 1;
}

// Jumps to a normalized time of 1, the end of the state, which is what hasTurned waits for.
void COININFO::FinishTurning() {
    ani->Play(kOpenStates[openGrade_], 1);
}

void COININFO::Celebrate() {
    ani->Play(Format("Jackpot_Coin_{0}Symbol_idle", NameOf(openGrade_)));
}

void COININFO::SetDepth(int depth) {
    depth_ = depth;
    // In a window at depth 10 a lifted coin lies at 12, and later calls keep the lift.
    Utils::SetDepth(node(), isLifted_ ? depth + kLift : depth, "UI");
}

void COININFO::Lift() {
    isLifted_ = true;
    SetDepth(depth_);
}
