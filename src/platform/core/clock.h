#pragma once

#include <cstdint>

// Game time and real time, in seconds since launch. Both move only when the frame loop says so, which is what
// lets a test run the game faster than the wall clock.
class Clock {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

    static int64_t frameCount() { return frameCount_; }

    static double time() { return time_; }
    static float deltaTime() { return static_cast<float>(kFrameSeconds * timeScale); }

    static double realTime() { return realTime_; }
    static float realDeltaTime() { return static_cast<float>(kFrameSeconds); }

    static void BeginFrame() {
        ++frameCount_;
        time_ += kFrameSeconds * timeScale;
        realTime_ += kFrameSeconds;
    }

    // Real time that passed without frames: the app was paused, or could not keep up.
    static void SkipRealTime(double seconds) { realTime_ += seconds; }

    static inline float timeScale = 1;

private:
    static inline int64_t frameCount_ = 0;
    static inline double time_ = 0;
    static inline double realTime_ = 0;
};
