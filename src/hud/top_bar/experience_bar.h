#pragma once

#include <optional>

#include "platform/scene/node.h"

class Ux2DSprite;
class UxLabel;

// The top bar's level and its bar, which wraps around once for every level gained.
class ExperienceBar final : public Component {
public:
    void OnCreated() override;

    void UpdateLevel(int level);
    // `isWithinLevel`: the server has told that the gain crosses no level.
    void AddExp(int64_t increaseExp, bool isWithinLevel = false);
    // Runs to the account's experience, from the next frame on.
    Routine LevelRefresh();

    Routine ExpIncreaseStart(int levelUpCount, float expRateEnd, bool isSkipped);
    // The end of every run: shows the fill, and raises the level by those that the run has not come to.
    void SetExpRate(int levelUpCount, float expRateEnd);

    float fill() const;
    bool isRunning() const { return isRunning_; }

    bool isSkipAsked = false;

private:
    void RunTowards(float goal);
    // `highest`: the level the run ends on; no raise goes beyond it.
    void EndRun(int levelUpCount, float expRateEnd, int highest);
    void UpdateLevelUP(int addCount, int highest);
    std::optional<int> ShownLevel() const;
    void RaiseShownLevel(int addCount, int highest);

    Handle<Ux2DSprite> bar_;
    Handle<UxLabel> percent_;
    Handle<UxLabel> level_;
    bool isRunning_ = false;
};
