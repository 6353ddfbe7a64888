#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/enum_names.h"
#include "platform/core/matrix.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

class AnimationFrame;

// One kind of motion within a frame: it reads where its node is when the frame starts.
class AnimationKey {
public:
    virtual ~AnimationKey() = default;
    virtual void Start() {}
    virtual void Update(float /*currTimeFrame*/) {}
    virtual void Finish() {}

    AnimationFrame* frame = nullptr;  // the owner, which outlives its keys
};

NAMED_ENUM(MovingType, uint8_t, Linear, Bezier, Physics);

class AnimationPosition final : public AnimationKey {
public:
    void Start() override;
    void Update(float currTimeFrame) override;
    void Finish() override;

    MovingType movingType = MovingType::Linear;
    Vector3 from, to, bezierP;
};

class AnimationRotation final : public AnimationKey {
public:
    void Start() override;
    void Update(float currTimeFrame) override;
    void Finish() override;

    Quaternion from, to;
};

// Turns by Euler angles in degrees: `to` is given as an offset, and becomes the target when the frame starts.
class AnimationRotationA final : public AnimationKey {
public:
    void Start() override;
    void Update(float currTimeFrame) override;
    void Finish() override;

    Vector3 from, to;
};

class AnimationScale final : public AnimationKey {
public:
    void Start() override;
    void Update(float currTimeFrame) override;
    void Finish() override;

    Vector3 from, to;
};

// A stretch of motion: its keys run together over its duration. Without keys it is a wait.
class AnimationFrame {
public:
    AnimationFrame(Handle<Node> go, float duration, int groupLevel)
        : duration(duration), go(go), groupLevel(groupLevel) {}

    void Start();
    void Update(float currTimeFrame);
    void Finish();

    void AddPosition(Vector3 to);
    void AddPosition(Vector3 to, Vector3 bezierP);
    void AddRotation(Quaternion to);
    void AddRotation(Vector3 to);
    void AddScale(Vector3 to);

    // The fraction of the frame that has run, clamped to 0..1.
    float Fraction(float currTimeFrame) const;

    float duration;
    Handle<Node> go;
    int groupLevel;
    std::vector<std::unique_ptr<AnimationKey>> keys;
};

class AnimationEvent {
public:
    AnimationEvent(float time, int groupLevel) : time(time), groupLevel(groupLevel) {}
    virtual ~AnimationEvent() = default;
    virtual void EventCall() {}

    float time;
    int groupLevel;
};

// Plays on a node of its own, which goes when the clip has played.
class SoundEvent final : public AnimationEvent {
public:
    SoundEvent(float time, int groupLevel, Ref<AudioClip> audio)
        : AnimationEvent(time, groupLevel), audio(std::move(audio)) {}
    void EventCall() override;

    Ref<AudioClip> audio;
};

// A copy of the template at the root of the scene, for `lifeTime` seconds.
class ParticleEvent final : public AnimationEvent {
public:
    ParticleEvent(float time, int groupLevel, Handle<Node> particle, Vector3 spawnPos, float scale,
                  float lifeTime)
        : AnimationEvent(time, groupLevel),
          particle(particle),
          scale(scale),
          lifeTime(lifeTime),
          spawnPos(spawnPos) {}
    void EventCall() override;

    Handle<Node> particle;
    float scale;
    float lifeTime;
    Vector3 spawnPos;
};

class CallbackEvent final : public AnimationEvent {
public:
    CallbackEvent(float time, int groupLevel, Action<std::string> onCallback, std::string msg)
        : AnimationEvent(time, groupLevel), msg(std::move(msg)), onCallback(std::move(onCallback)) {}
    void EventCall() override;

    std::string msg;
    Action<std::string> onCallback;
};

// Moves its own node along queued frames, one after another, and fires timed events; the cards and chips of
// both card tables are made of it. Frames and events queued between two calls of `Play` form a group, which
// starts once the groups before it have run, after its own delay. The component switches itself on at `Play`
// and off once everything has run, and then tells `onAnimEnd`, which may queue the next motion or destroy the
// node.
class GOAnimation : public Component {
public:
    Action<Handle<GOAnimation>> onAnimEnd;
    Action<Handle<GOAnimation>> onAnimFrame;

    void AddPosition(Vector3 to, float duration);
    void AddPosition(Vector3 to, Vector3 bezierP, float duration);
    void AddRotation(Quaternion to, float duration);
    void AddScale(Vector3 to, float duration);
    void AddPosAndRot(Vector3 toPos, Quaternion toRot, float duration);
    // `toRot` is an offset in degrees from the angles that the node has when the frame starts.
    void AddPosAndRot(Vector3 toPos, Vector3 toRot, float duration);
    void AddPosAndRot(Vector3 toPos, Vector3 bezierP, Quaternion toRot, float duration);
    void AddTransform(Vector3 toPos, Quaternion toRot, Vector3 toScale, float duration);
    void AddTransform(Vector3 toPos, Vector3 toRot, Vector3 toScale, float duration);

    // Times count from the start of the group's first frame.
    void AddSoundEvent(float time, Ref<AudioClip> audio);
    void AddParticleEvent(float time, Handle<Node> particle, Vector3 spawnPos, float scale, float lifeTime);
    void AddCallbackEvent(float time, Action<std::string> onCallback, std::string msg);

    // Starts what is queued, or puts the group queued since the last call behind what runs.
    void Play(float delayTime = 0);
    // Jumps to the end of the last queued frame, and drops the rest, events included, without `onAnimEnd`.
    void Finish();
    // Lets the next step end the animation, with `onAnimEnd`.
    void Clear();
    // Drops everything at once, without `onAnimEnd`.
    void Destroy();
    // Where the queued path ends, or the node's place when no frame moves it.
    Vector3 GetLastPathPosition() const;

    bool isPlay() const { return isPlay_; }
    float totalTime() const { return totalTime_; }
    int groupLevel() const { return groupLevel_; }
    size_t frameCount() const { return frames_.size(); }
    size_t eventCount() const { return events_.size(); }

    void OnAnimate() override;

private:
    AnimationFrame& NewFrame(float duration);
    void Insert(std::unique_ptr<AnimationEvent> event);
    void QueueGroupBehind(float delayTime);
    void Switch(bool on) { set_enabled(on); }

    std::vector<std::unique_ptr<AnimationFrame>> frames_;
    std::vector<std::unique_ptr<AnimationEvent>> events_;
    float totalTime_ = 0;
    float currTimeFrame_ = 0;
    float delayTime_ = 0;
    int groupLevel_ = 0;
    bool isPlay_ = false;
};
