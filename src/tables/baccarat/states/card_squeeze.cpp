/*
 * Lets the player bend a card open by sliding over it, then finishes the bend without help. In
 * CardSqueezeState the slide raises currAnimFrame; passing lastAnimFrame, or Finish, leads to
 * AutoCardSqueezeState, which takes up the pose from the animator. ct->squeezeType, 0 until the
 * first touch and then 1 or 2, picks the pair of animators in both states.
 */
#include "platform/core/clock.h"
#include "platform/render/screen.h"
#include "platform/scene/input.h"
#include "tables/baccarat/baccarat_tutorial.h"
#include "tables/baccarat/states/helpers.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"

namespace {

constexpr float kCardSqueezeUnderHand = 0.18125f;
constexpr float kRevealB = 0.5833f;
constexpr float kRevealAExtra = 0.08f;
constexpr float kPixelsPerBend = 800;
constexpr float kSinkBack = 0.05f;

}  // namespace

namespace BaccaratStates {

// The squeezed card and the hand over it, bent as far as `frame`.
void BendSqueeze(BaccaratGameController& ct, float frame) {
    // Any type but 1 bends the B pair, so that pair is also the one used before the first touch.
    const bool isA = ct.squeezeType == 1;
    if (const Handle<Animator> hand = isA ? ct.handAnimA : ct.handAnimB)
        hand->Play(isA ? "ABaccaratHandA" : "ABaccaratHandB", frame);
    if (const Handle<Animator> card = isA ? ct.squeezeCardAnimA : ct.squeezeCardAnimB)
        card->Play(isA ? "ABaccaratCardA" : "ABaccaratCardB", frame);
}

void CardSqueezeState::Start(float playTime) {
    StateBase::Start(playTime);
    isCameraMove = false;
    currAnimFrame = kCardSqueezeUnderHand;
    lastAnimFrame = kRevealB;
    oldTouchPosition.reset();
    if (ct->isFocus) ct->baccaratGameInfo->SlideArrow(true);
}

void CardSqueezeState::Update() {
    StateBase::Update();
    if (ct->isFocus) {
        if (Input::GetMouseButton(MouseButton::Left)) {
            const Vector2 point = Input::mousePosition();
            if (!isCameraMove) {
                // The side is chosen once per card: a first touch in the left 40% of the screen
                // takes A, the rest B. Later touches keep it.
                if (ct->squeezeType == 0) {
                    const bool isA = point.x < Screen::kSize.x / 2.5f;
                    ct->squeezeType = isA ? 1 : 2;
                    if (isA) {
                        for (const auto& shown : {ct->squeezeCardAnimA, ct->handAnimA})
                            if (shown) shown->node()->SetActive(true);
                        for (const auto& hidden : {ct->squeezeCardAnimB, ct->handAnimB})
                            if (hidden) hidden->node()->SetActive(false);
                        // A has to be bent further before it counts as revealed: 0.5833 + 0.08 =
                        // 0.6633.
                        lastAnimFrame += kRevealAExtra;
                    }
                    ct->baccaratGameInfo->SlideArrow(false);
                }
                // The first frame of a touch only notes its position, as there is no earlier one
                // to measure from.
                isCameraMove = true;
            } else if (oldTouchPosition) {
                // Only a rise in y counts: 80 pixels add 0.1, and sliding back leaves the bend as
                // it is.
                currAnimFrame += std::max(point.y - oldTouchPosition->y, 0.0f) / kPixelsPerBend;
                currAnimFrame = std::max(currAnimFrame, kCardSqueezeUnderHand);
                if (currAnimFrame > lastAnimFrame) return ct->ChangedState(GameState::AutoCardSquuze, 0);
            }
            oldTouchPosition = point;
        } else {
            if (isCameraMove) {
                isCameraMove = false;
                oldTouchPosition.reset();
                // Letting go makes the card sink for about 0.05 s, and so by about 0.05 of the
                // clip, not all the way back.
                backFrame = kSinkBack;
            }
            if (backFrame > 0) {
                backFrame -= Clock::deltaTime();
                currAnimFrame = std::max(currAnimFrame - Clock::deltaTime(), kCardSqueezeUnderHand);
            }
        }
    }
    BendSqueeze(*ct, currAnimFrame);
}

void CardSqueezeState::Finish() {
    // During the tutorial the end of the play time does not open the card; the state waits for the
    // slide.
    if (BaccaratTutorial::instance()->IsPlaying()) return;
    ct->ChangedState(GameState::AutoCardSquuze, 0);
}

void CardSqueezeState::Focus(bool isFocus) {
    ShowCardCamera(*ct, isFocus && ct->IsSqueeze());
    ct->baccaratGameInfo->SqueezeScene(isFocus && ct->IsSqueeze(), isFocus && ct->IsSqueeze());
}

void AutoCardSqueezeState::Start(float playTime) {
    StateBase::Start(playTime);
    const Handle<Animator> card = ct->squeezeType == 1 ? ct->squeezeCardAnimA : ct->squeezeCardAnimB;
    const float a = card ? card->normalizedTime() : 0;
    startFrame = std::max(a, kCardSqueezeUnderHand);
    // A card bent less than the floor, or without an animator, starts from the floor at the slow
    // speed; one already bent goes on from its pose at the fast one.
    speed = a < kCardSqueezeUnderHand ? 0.15f : 0.55f;
}

void AutoCardSqueezeState::Update() {
    StateBase::Update();
    startFrame += Clock::deltaTime() * speed;
    if (startFrame >= 0.761f) {
        startFrame = 1;
        BendSqueeze(*ct, 1);
        return ct->ChangedState(GameState::SqueezeEnd, 2);
    }
    // From the floor of 0.18125 the slow part takes about 2.8 s to reach 0.6; the fast part then
    // needs 0.3 s to 0.761, where the pose jumps to the end.
    if (startFrame > 0.6f) speed = 0.55f;
    BendSqueeze(*ct, startFrame);
}

void AutoCardSqueezeState::Focus(bool isFocus) {
    ShowCardCamera(*ct, isFocus && ct->IsSqueeze());
    ct->baccaratGameInfo->SqueezeScene(isFocus && ct->IsSqueeze(), isFocus && ct->IsSqueeze());
}

}  // namespace BaccaratStates
