#pragma once

#include <vector>

#include "platform/widgets/ux_2d_sprite.h"

// Plays frames on the node's Ux2DSprite, from the first whenever the node is activated. Frames of another
// size or pivot stay aligned with the first.
//
// Fields: sprite (the frames), playTime, loop.
class Ux2DSpriteAnimationController : public Component {
public:
    // Gives the play time of the animations that have none; without it, that is two seconds.
    static Callback<float()>& defaultPlayTime();

    std::vector<Ref<Sprite>> sprite;
    // Seconds for one pass over the frames, or 0 for the default. Read on activation.
    float playTime = 0;
    bool loop = false;

    bool isPlay() const { return isPlay_; }

    // Shows one frame; nothing for an index that there is none for.
    void SpriteAnimation(int index);
    // One pass over the frames, beside the player that activation starts.
    Routine SpriteAnimation();
    // Starts such a pass anew, and when looping, again after every play time.
    void StopAndSatartAni();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;
    void OnDeactivated() override;
    void OnTeardown() override;

private:
    float PassSeconds() const;
    int frameCount() const { return static_cast<int>(sprite.size()); }

    Handle<Ux2DSprite> widget_;
    Vector2 spriteSize_;
    Vector2 firstPivot_;
    Vector2 home_;
    bool isPlay_ = false;
    int spriteIndex_ = 0;
    float frameSeconds_ = 0;
    float elapsed_ = 0;
    RoutineHandle pass_;
};
