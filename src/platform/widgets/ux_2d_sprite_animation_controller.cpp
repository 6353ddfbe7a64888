/*
 * Steps a widget through a list of frames in two independent ways: a player that activation starts
 * and OnFrame advances, and a routine that waits between frames. Both end in SpriteAnimation(int),
 * which shows a frame and moves the node to keep the pivots together. That alignment rests on the
 * first frame's pivot, the widget's size and the node's position, which are read once, at
 * creation.
 */
#include "platform/widgets/ux_2d_sprite_animation_controller.h"

#include "platform/core/clock.h"
#include "platform/core/immortal.h"
#include "platform/scene/fields.h"

REGISTER_COMPONENT(Ux2DSpriteAnimationController);

namespace {

constexpr float kFallbackPlayTime = 2;

struct DefaultPlayTime {
    Callback<float()> source;
};

Vector2 PivotInPixels(const Sprite& sprite) {
    return sprite.pivot * sprite.size;
}

}  // namespace

Callback<float()>& Ux2DSpriteAnimationController::defaultPlayTime() {
    return Immortal<DefaultPlayTime>().source;
}

void Ux2DSpriteAnimationController::SpriteAnimation(int index) {
    if (index < 0 || index >= frameCount()) return;
    const Ref<Sprite> frame = sprite[index];
    widget_->set_sprite2D(frame);
    // When the list was empty at creation no size was taken, so frames are shown without resizing
    // or moving.
    if (spriteSize_.x <= 0 && spriteSize_.y <= 0) return;
    widget_->set_size(frame->size);
    // Half the difference in size makes up for a widget that is resized about its centre. With a
    // first frame of 100 by 100 and this one 60 by 80, both with pivot (0.5, 0): (50, 0) - (30, 0)
    // - (20, 10) = (0, -10).
    const Vector2 shift = firstPivot_ - PivotInPixels(*frame) - (spriteSize_ - frame->size) / 2;
    node()->set_localPosition(Vector3::From(home_ + shift));
}

Routine Ux2DSpriteAnimationController::SpriteAnimation() {
    for (int i = 0; i < frameCount(); ++i) {
        SpriteAnimation(i);
        co_yield Seconds(PassSeconds() / static_cast<float>(frameCount()));
    }
}

void Ux2DSpriteAnimationController::StopAndSatartAni() {
    const Action<> again{this, &Ux2DSpriteAnimationController::StopAndSatartAni};
    // A repeat may still be pending; left in place, it would run beside the one set up below.
    CancelCalls(again);
    pass_.Stop();
    if (node()->activeInHierarchy()) pass_ = StartRoutine(SpriteAnimation());
    if (!loop) return;
    playTime = PassSeconds();
    CallAfter(playTime, again);
}

void Ux2DSpriteAnimationController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("sprite", sprite);
    fields.Add("playTime", playTime);
    fields.Add("loop", loop);
}

void Ux2DSpriteAnimationController::OnCreated() {
    widget_ = node()->GetComponent<Ux2DSprite>();
    if (sprite.empty()) return;
    firstPivot_ = PivotInPixels(*sprite.front());
    if (!widget_->sprite2D()) widget_->set_sprite2D(sprite.front());
    spriteSize_ = widget_->size();
    home_ = node()->localPosition().xy();
}

void Ux2DSpriteAnimationController::OnActivated() {
    if (sprite.empty()) return;
    spriteIndex_ = 0;
    elapsed_ = 0;
    frameSeconds_ = PassSeconds() / static_cast<float>(frameCount());
    SpriteAnimation(0);
    isPlay_ = true;
}

void Ux2DSpriteAnimationController::OnFrame() {
    if (!isPlay_) return;
    // A long step can cross several frames, and the rest carries over: with 0.1 s frames and 0.25
    // s gathered, two frames pass and 0.05 s stays.
    for (elapsed_ += Clock::deltaTime(); isPlay_ && elapsed_ >= frameSeconds_; elapsed_ -= frameSeconds_) {
        if (++spriteIndex_ >= frameCount()) {
            // Without looping the index now equals the frame count, which SpriteAnimation ignores,
            // so the last frame stays on show.
            isPlay_ = loop;
            if (loop) spriteIndex_ = 0;
        }
        SpriteAnimation(spriteIndex_);
    }
}

void Ux2DSpriteAnimationController::OnDeactivated() {
    isPlay_ = false;
}

void Ux2DSpriteAnimationController::OnTeardown() {
    sprite.clear();
    widget_ = nullptr;
}

// Always above 0: frames of no length would never use up a step's time.
float Ux2DSpriteAnimationController::PassSeconds() const {
    const float seconds = playTime > 0 ? playTime : defaultPlayTime()();
    return seconds > 0 ? std::max(seconds, Clock::realDeltaTime()) : kFallbackPlayTime;
}
