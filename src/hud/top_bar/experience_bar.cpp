#include "hud/top_bar/experience_bar.h"

#include <algorithm>
#include <limits>

#include "framework/jobs/job.h"
#include "framework/utils/tiers.h"
#include "model/db/account.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"

namespace {

constexpr float kLevelsPerSecond = 0.4f;
constexpr float kFullSeconds = 0.1f;
// The number changes at the height of its flash.
constexpr float kLevelDelaySeconds = 0.4f;
constexpr std::string_view kBold = "[b]";
// A run whose first level is unknown raises the level as far as it gains.
constexpr int kExperienceRunUnbounded = std::numeric_limits<int>::max();

std::string PercentText(float fill) {
    return Format("{0:N2}%", fill * 100);
}

}  // namespace

void ExperienceBar::OnCreated() {
    bar_ = node()->Get<Ux2DSprite>("Level/BgGraph/Graph");
    percent_ = node()->Get<UxLabel>("Level/BgGraph/Label");
    level_ = node()->Get<UxLabel>("Level/Level/Label_Level");
}

float ExperienceBar::fill() const {
    return bar_->fillAmount();
}

void ExperienceBar::UpdateLevel(int level) {
    level_->set_text(std::to_string(level));
}

Routine ExperienceBar::LevelRefresh() {
    co_yield NextFrame;
    AddExp(0);
}

void ExperienceBar::AddExp(int64_t increaseExp, bool isWithinLevel) {
    const auto progress =
        Utils::CalculateExp(DB::Account().level.value(), DB::Account().exp.value() + increaseExp);
    const auto credit = [increaseExp] {
        DB::Account().exp.set_value(DB::Account().exp.value() + increaseExp);
    };
    if (isWithinLevel) {
        // Booked before the bar runs, so that a level-up that closes meanwhile counts it. Where the gain
        // looks as if it crossed a level, the level-up whose experience the account does not hold yet runs
        // the bar.
        credit();
        if (progress.levelUps.empty()) Job::Make(ExpIncreaseStart(0, progress.endExpRate, false));
        return;
    }
    if (!progress.levelUps.empty()) return;
    Job::Make(ExpIncreaseStart(0, progress.endExpRate, false), Action<>(NoOwner, credit));
}

Routine ExperienceBar::ExpIncreaseStart(int levelUpCount, float expRateEnd, bool isSkipped) {
    isRunning_ = true;
    // The level this run ends on. The bar shows the account's level again whenever it opens, also while a run
    // goes on, so that a run raises the level only up to where it began plus what it gained.
    const int highest = ShownLevel().value_or(kExperienceRunUnbounded - levelUpCount) + levelUpCount;
    co_yield NextFrame;
    if (isSkipped || isSkipAsked) co_return EndRun(levelUpCount, expRateEnd, highest);

    for (int left = levelUpCount; left > 0; --left) {
        while (fill() < 1) {
            if (isSkipAsked) co_return EndRun(left, expRateEnd, highest);
            RunTowards(1);
            co_yield NextFrame;
        }
        UpdateLevelUP(1, highest);
        co_yield Seconds(kFullSeconds);
        bar_->set_fillAmount(0);
        percent_->set_text("0%");
        co_yield NextFrame;
    }
    while (fill() < expRateEnd && !isSkipAsked) {
        RunTowards(expRateEnd);
        co_yield NextFrame;
    }
    EndRun(0, expRateEnd, highest);
}

void ExperienceBar::RunTowards(float goal) {
    bar_->set_fillAmount(std::min(fill() + Clock::deltaTime() * kLevelsPerSecond, goal));
    percent_->set_text(PercentText(fill()));
}

void ExperienceBar::SetExpRate(int levelUpCount, float expRateEnd) {
    EndRun(levelUpCount, expRateEnd, kExperienceRunUnbounded);
}

void ExperienceBar::EndRun(int levelUpCount, float expRateEnd, int highest) {
    bar_->set_fillAmount(expRateEnd);
    percent_->set_text(fill() == 1 ? "100%" : PercentText(fill()));
    UpdateLevelUP(levelUpCount, highest);
    isRunning_ = false;
    isSkipAsked = false;
}

void ExperienceBar::UpdateLevelUP(int addCount, int highest) {
    if (addCount <= 0) return;
    node()->Get<UxTweenAlpha>("Level/Level/Effect")->Replay();
    CallAfter(kLevelDelaySeconds, {this, [this, addCount, highest] { RaiseShownLevel(addCount, highest); }});
}

std::optional<int> ExperienceBar::ShownLevel() const {
    std::string shown = level_->text();
    while (shown.starts_with(kBold)) shown.erase(0, kBold.size());
    return TryParseInt(shown);
}

void ExperienceBar::RaiseShownLevel(int addCount, int highest) {
    // Never below what shows: the bar may have shown a higher level of the account meanwhile.
    if (const auto level = ShownLevel())
        level_->set_text(Format("[b]{0}", std::max(*level, std::min(*level + addCount, highest))));
}
