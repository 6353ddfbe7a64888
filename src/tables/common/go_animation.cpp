/*
 * Moves a node through a queue of frames and fires timed events along the way. Play starts the
 * queue or fits a new group in behind the running one; OnAnimate then advances two clocks,
 * currTimeFrame_ within the front frame and totalTime_ since the start. A frame passes Start,
 * Update and Finish on to its keys, which write to the node. The order matters: a key reads its
 * origin in Start, so a frame must start after the one before it has finished. The end is noticed
 * on a step that finds both queues empty.
 */
#include "tables/common/go_animation.h"

#include <algorithm>
#include <numbers>

#include "framework/sound/sound_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clock.h"

namespace {

constexpr float kNoDelay = 0.001f;

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}

// A quadratic curve from p1 to p3, drawn towards p2: at mu 0.5 the weights are 0.25, 0.5 and 0.25.
Vector3 Bezier3(Vector3 p1, Vector3 p2, Vector3 p3, float mu) {
    const float rest = 1 - mu;
    return p1 * (rest * rest) + p2 * (2 * mu * rest) + p3 * (mu * mu);
}

}  // namespace

REGISTER_COMPONENT(GOAnimation);

void AnimationPosition::Start() {
    from = frame->go->position();
}

void AnimationPosition::Update(float currTimeFrame) {
    if (movingType == MovingType::Bezier) {
        // mu has no clamp of its own; OnAnimate hands over a time no greater than the duration. A
        // frame of no length goes to its end instead of dividing by zero.
        const float mu = frame->duration > 0 ? currTimeFrame / frame->duration : 1;
        frame->go->set_position(Bezier3(from, bezierP, to, mu));
    } else {
        frame->go->set_position(Lerp(from, to, frame->Fraction(currTimeFrame)));
    }
}

// Sets the exact target, as the last Update can fall short of it.
void AnimationPosition::Finish() {
    frame->go->set_position(to);
}

void AnimationRotation::Start() {
    from = frame->go->rotation();
}

void AnimationRotation::Update(float currTimeFrame) {
    frame->go->set_rotation(Quaternion::Lerp(from, to, frame->Fraction(currTimeFrame)));
}

void AnimationRotation::Finish() {
    frame->go->set_rotation(to);
}

void AnimationRotationA::Start() {
    from = frame->go->eulerAngles();
    // With the node at 30 degrees and an offset of 90, the target becomes 120. Start must run once
    // per key, or the node's angles would be added again.
    to = from + to;
}

void AnimationRotationA::Update(float currTimeFrame) {
    // Blends angles rather than orientations, so an offset of 360 degrees is a full turn.
    frame->go->set_rotation(Quaternion::Euler(Lerp(from, to, frame->Fraction(currTimeFrame))));
}

void AnimationRotationA::Finish() {
    frame->go->set_rotation(Quaternion::Euler(to));
}

void AnimationScale::Start() {
    from = frame->go->localScale();
}

void AnimationScale::Update(float currTimeFrame) {
    frame->go->set_localScale(Lerp(from, to, frame->Fraction(currTimeFrame)));
}

void AnimationScale::Finish() {
    frame->go->set_localScale(to);
}

void AnimationFrame::Start() {
    for (const auto& key : keys) key->Start();
}

void AnimationFrame::Update(float currTimeFrame) {
    for (const auto& key : keys) key->Update(currTimeFrame);
}

void AnimationFrame::Finish() {
    for (const auto& key : keys) key->Finish();
}

float AnimationFrame::Fraction(float currTimeFrame) const {
    // A frame of no length stands at its end.
    if (duration <= 0) return 1;
    return std::clamp(currTimeFrame / duration, 0.0f, 1.0f);
}

void AnimationFrame::AddPosition(Vector3 to) {
    auto key = std::make_unique<AnimationPosition>();
    key->frame = this;
    key->to = to;
    keys.push_back(std::move(key));
}

void AnimationFrame::AddPosition(Vector3 to, Vector3 bezierP) {
    auto key = std::make_unique<AnimationPosition>();
    key->frame = this;
    key->movingType = MovingType::Bezier;
    key->to = to;
    key->bezierP = bezierP;
    keys.push_back(std::move(key));
}

void AnimationFrame::AddRotation(Quaternion to) {
    auto key = std::make_unique<AnimationRotation>();
    key->frame = this;
    key->to = to;
    keys.push_back(std::move(key));
}

void AnimationFrame::AddRotation(Vector3 to) {
    auto key = std::make_unique<AnimationRotationA>();
    key->frame = this;
    key->to = to;
    keys.push_back(std::move(key));
}

void AnimationFrame::AddScale(Vector3 to) {
    auto key = std::make_unique<AnimationScale>();
    key->frame = this;
    key->to = to;
    keys.push_back(std::move(key));
}

void SoundEvent::EventCall() {
    // Mute is checked when the event falls due, not when it is queued.
    if (SoundController::IsMuteSFX() || !audio) return;
    const Handle<Node> player = Node::Create("Audio: " + audio->name);
    const Handle<AudioSource> source = player->AddComponent<AudioSource>();
    source->set_clip(audio);
    source->Play();
    player->DestroyAfter(audio->length());
}

void ParticleEvent::EventCall() {
    if (!particle) return;
    const Handle<Node> copy = particle->Clone();
    copy->SetActive(true);
    copy->set_localPosition(spawnPos);
    // The scale replaces that of the direct children; the copy's own scale is left alone.
    for (const Handle<Node>& child : copy->children()) child->set_localScale(Vector3::All(scale));
    copy->DestroyAfter(lifeTime);
}

void CallbackEvent::EventCall() {
    if (onCallback) onCallback(msg);
}

AnimationFrame& GOAnimation::NewFrame(float duration) {
    // Each frame has its own allocation, so the returned reference and the keys' back pointers
    // stay valid while the vector grows.
    frames_.push_back(std::make_unique<AnimationFrame>(node(), duration, groupLevel_));
    return *frames_.back();
}

void GOAnimation::AddPosition(Vector3 to, float duration) {
    NewFrame(duration).AddPosition(to);
}

void GOAnimation::AddPosition(Vector3 to, Vector3 bezierP, float duration) {
    NewFrame(duration).AddPosition(to, bezierP);
}

void GOAnimation::AddRotation(Quaternion to, float duration) {
    NewFrame(duration).AddRotation(to);
}

void GOAnimation::AddScale(Vector3 to, float duration) {
    NewFrame(duration).AddScale(to);
}

// Both keys share one frame and so run together; separate Add calls would run one after the other.
void GOAnimation::AddPosAndRot(Vector3 toPos, Quaternion toRot, float duration) {
    AnimationFrame& frame = NewFrame(duration);
    frame.AddPosition(toPos);
    frame.AddRotation(toRot);
}

void GOAnimation::AddPosAndRot(Vector3 toPos, Vector3 toRot, float duration) {
    AnimationFrame& frame = NewFrame(duration);
    frame.AddPosition(toPos);
    frame.AddRotation(toRot);
}

void GOAnimation::AddPosAndRot(Vector3 toPos, Vector3 bezierP, Quaternion toRot, float duration) {
    AnimationFrame& frame = NewFrame(duration);
    frame.AddPosition(toPos, bezierP);
    frame.AddRotation(toRot);
}

void GOAnimation::AddTransform(Vector3 toPos, Quaternion toRot, Vector3 toScale, float duration) {
    AnimationFrame& frame = NewFrame(duration);
    frame.AddPosition(toPos);
    frame.AddRotation(toRot);
    frame.AddScale(toScale);
}

void GOAnimation::AddTransform(Vector3 toPos, Vector3 toRot, Vector3 toScale, float duration) {
    AnimationFrame& frame = NewFrame(duration);
    frame.AddPosition(toPos);
    frame.AddRotation(toRot);
    frame.AddScale(toScale);
}

void GOAnimation::AddSoundEvent(float time, Ref<AudioClip> audio) {
    Insert(std::make_unique<SoundEvent>(time, groupLevel_, std::move(audio)));
}

void GOAnimation::AddParticleEvent(float time, Handle<Node> particle, Vector3 spawnPos, float scale,
                                   float lifeTime) {
    Insert(std::make_unique<ParticleEvent>(time, groupLevel_, particle, spawnPos, scale, lifeTime));
}

void GOAnimation::AddCallbackEvent(float time, Action<std::string> onCallback, std::string msg) {
    Insert(std::make_unique<CallbackEvent>(time, groupLevel_, std::move(onCallback), std::move(msg)));
}

void GOAnimation::Insert(std::unique_ptr<AnimationEvent> event) {
    // Events of one group stay in time order, and those of later groups behind all earlier ones.
    const auto later = std::ranges::find_if(events_, [&](const auto& queued) {
        // The comparison is strict, so events of one group with equal times fire in the order they
        // were added.
        return queued->time > event->time && queued->groupLevel >= groupLevel_;
    });
    events_.insert(later, std::move(event));
}

void GOAnimation::Play(float delayTime) {
    const bool isQueued = !frames_.empty() || !events_.empty();
    if (isQueued && !isPlay_) {
        // Both clocks stand still through the delay, as OnAnimate returns before advancing them;
        // event times therefore count from the first frame.
        totalTime_ = 0;
        currTimeFrame_ = 0;
        if (delayTime <= kNoDelay) {
            delayTime_ = 0;
            // Without a delay the first frame must be started here, since OnAnimate starts a frame
            // only after a delay or after another frame.
            if (!frames_.empty()) frames_.front()->Start();
        } else {
            delayTime_ = delayTime;
        }
        isPlay_ = true;
        Switch(true);
    } else {
        QueueGroupBehind(delayTime);
    }
    ++groupLevel_;
}

void GOAnimation::QueueGroupBehind(float delayTime) {
    // The time until the group's turn: what is left of the front frame plus the full length of the
    // others ahead.
    float lead = 0;
    auto first = frames_.begin();
    for (; first != frames_.end() && (*first)->groupLevel != groupLevel_; ++first)
        lead += first == frames_.begin() ? (*first)->duration - currTimeFrame_ : (*first)->duration;

    if (first != frames_.end()) {
        // At the head there is no earlier frame whose end would start this one, so a wait goes in
        // front even when it has no length; OnAnimate starts the group's frame once the wait has
        // passed.
        const bool isHead = first == frames_.begin();
        if (delayTime >= kNoDelay || isHead) {
            auto wait = std::make_unique<AnimationFrame>(node(), std::max(delayTime, 0.0f), groupLevel_);
            frames_.insert(first, std::move(wait));
        }
    }
    // Times within the group become times on totalTime_: with 2.0 on the clock, 0.6 of frames
    // ahead and a delay of 0.1, an event at 0.4 moves to 3.1.
    for (const auto& event : events_) {
        if (event->groupLevel == groupLevel_) event->time += totalTime_ + lead + delayTime;
    }
}

void GOAnimation::Finish() {
    if (!frames_.empty()) frames_.back()->Finish();
    frames_.clear();
    isPlay_ = false;
    Switch(false);
}

// isPlay_ stays set, which is what makes OnAnimate call onAnimEnd when it finds both queues empty.
void GOAnimation::Clear() {
    frames_.clear();
    events_.clear();
}

void GOAnimation::Destroy() {
    frames_.clear();
    events_.clear();
    isPlay_ = false;
    Switch(false);
}

// Searches from the last frame back, past waits and frames that only turn or scale.
Vector3 GOAnimation::GetLastPathPosition() const {
    for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame) {
        for (const auto& key : (*frame)->keys) {
            if (const auto* position = dynamic_cast<const AnimationPosition*>(key.get())) return position->to;
        }
    }
    return node()->position();
}

void GOAnimation::OnAnimate() {
    if (frames_.empty() && events_.empty()) {
        // The state is reset before the callback, so that a Play from onAnimEnd starts afresh, and
        // the return follows at once because the callback may destroy the node.
        const bool wasPlaying = isPlay_;
        groupLevel_ = 0;
        isPlay_ = false;
        Switch(false);
        if (wasPlaying && onAnimEnd) onAnimEnd(Handle<GOAnimation>(this));
        return;
    }

    float step = Clock::deltaTime();
    if (delayTime_ > 0) {
        delayTime_ -= step;
        if (delayTime_ > 0) return;
        // What the step ran past the delay goes into the motion: with 0.05 left and a step of
        // 0.08, the first frame begins with 0.03.
        step = -delayTime_;
        delayTime_ = 0;
        if (!frames_.empty()) frames_.front()->Start();
    }

    totalTime_ += step;
    currTimeFrame_ += step;
    // A long step can end several frames: at 0.35, frames of 0.1 and 0.2 both finish and the next
    // begins with 0.05. A frame whose time is exactly up stays until a later step.
    while (!frames_.empty() && currTimeFrame_ > frames_.front()->duration) {
        currTimeFrame_ -= frames_.front()->duration;
        const std::unique_ptr<AnimationFrame> done = std::move(frames_.front());
        frames_.erase(frames_.begin());
        done->Finish();
        if (!frames_.empty()) frames_.front()->Start();
    }
    if (frames_.empty()) {
        // Events may still be waiting, and a frame queued meanwhile must not inherit leftover
        // time.
        currTimeFrame_ = 0;
    } else {
        frames_.front()->Update(currTimeFrame_);
    }

    if (onAnimFrame) onAnimFrame(Handle<GOAnimation>(this));

    while (!events_.empty() && totalTime_ >= events_.front()->time) {
        // Taken off the queue before the call, since a callback may queue events or clear them.
        const std::unique_ptr<AnimationEvent> due = std::move(events_.front());
        events_.erase(events_.begin());
        due->EventCall();
    }
}
