/*
 * Turns an experience gain into level-ups, the level-up window and the run of the experience bar.
 * LevelUpStart works out the levels from the account and hands them to the first AddLevelUp, with
 * the bar's animation as the closing step. The second AddLevelUp is for callers that already have
 * the levels and the end rate, and it ends in the first one too.
 */
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/utils/tiers.h"
#include "hud/top_bar/experience_bar.h"
#include "hud/window_level_up.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "net/records/common.h"

namespace {

// Compared with a float fill, so a bar that stops slightly short of 1 still counts as full.
constexpr float kFullAtTopLevel = 0.99f;

bool HasLevels(const WINDOW_TopBar::Levels& levelUps) {
    if (levelUps.empty())
        Debug::Log("AddLevelUp(levelUps, eachCallback, endCallback) : levelUps.Count is 0!!");
    return !levelUps.empty();
}

}  // namespace

bool WINDOW_TopBar::LevelUpStart(int64_t increaseExp, Action<BigInteger> eachCallback,
                                 Action<int> endCallback, bool isAddLevelUp,
                                 bool isSkipExpIncreaseAnimation) {
    const int level = DB::Account().level.value();
    // At the top level with a full bar there is nothing to animate: the end callback gets 0 at
    // once and each callback is not used.
    if (level >= Common::MAX_USER_LEVEL && experience_->fill() >= kFullAtTopLevel) {
        endCallback(0);
        return false;
    }

    // The gain is added to the stored experience here, so the account must not contain it yet.
    const auto progress = Utils::CalculateExp(level, DB::Account().exp.value() + increaseExp);
    const int gained = static_cast<int>(progress.levelUps.size());
    const Action<> finish{this, [=, this, rate = progress.endExpRate] {
                              endCallback(gained);
                              Job::Make(ExpIncreaseStart(gained, rate, isSkipExpIncreaseAnimation));
                          }};
    // With the window, finish waits for it to call back; otherwise it runs right here. Two levels
    // gained with isAddLevelUp false give endCallback(2), then the bar's routine, and true.
    if (gained > 0 && isAddLevelUp) return AddLevelUp(progress.levelUps, std::move(eachCallback), finish);
    finish();
    return gained > 0;
}

bool WINDOW_TopBar::AddLevelUp(const Levels& levelUps, Action<BigInteger> eachCallback,
                               Action<> endCallback) {
    if (!HasLevels(levelUps)) return false;
    if (const auto window = WINDOW_LevelUp::Register()) {
        window->Show();
        window->RegisterCallbackAndStartToShow(levelUps, true, std::move(eachCallback),
                                               std::move(endCallback));
    } else {
        Debug::LogError(
            "[Window_Slot_Topbar] "
            "AddLevelUp(levelUps, eachCallback, endCallback) : windowLevelUp is null!!");
    }
    return true;
}

// The window has no place for the items.
bool WINDOW_TopBar::AddLevelUp(const Levels& levelUps, float endExpRate, Action<BigInteger> eachCallback,
                               Action<int, float> endCallback, const std::vector<int32_t>& /*rewardItems*/) {
    if (!HasLevels(levelUps)) return false;
    // Has to come before the level-up window is shown, which it would otherwise close as well. An
    // empty list has returned by now and leaves the open windows alone.
    GUIController::instance()->CloseWindowAll();
    const int gained = static_cast<int>(levelUps.size());
    return AddLevelUp(levelUps, std::move(eachCallback), {NoOwner, [=] { endCallback(gained, endExpRate); }});
}
