/*
 * Decides when a review prompt is due and keeps its state in StoredSettings. View first asks
 * GetLevelViewState for a milestone prompt, and only once those are finished does UseWinPrompt
 * look at the win that SetBetMoneyView noted. Init has to run first, to load what was used up
 * before.
 */
#include "ui/system/google_play_review.h"

#include <algorithm>
#include <array>

#include "framework/jobs/job.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "platform/core/calendar.h"
#include "platform/io/stored_settings.h"
#include "ui/system/system_ui_manager.h"

namespace {

constexpr std::string_view kCountKey = "PLAYERSTORE_REVIEW_REFUSE";
constexpr std::string_view kTimeKey = "PLAYERSTORE_REVIEW_VIEW_TIME";
constexpr std::string_view kWinsKey = "PLAYERSTORE_REVIEW_WINMONEY_REFUSE";

// Each milestone that the player has reached allows one more prompt.
constexpr std::array kLimitLevels{30, 50, 80, 150};
constexpr int kLevelPromptCount = kLimitLevels.size();

// In bets, for X50, X60 and X80.
constexpr std::array kWinMoneyRates{50, 60, 80};
// Bits 1 to 3 stand for X50, X60 and X80. Bit 0 belongs to NONE and is never set.
constexpr unsigned kAllWins = 0b1110;

}  // namespace

void GooglePlayReview::Init() {
    levelPromptCount_ = StoredSettings::GetInt(kCountKey);
    lastShown_ = DateTime::TryParse(StoredSettings::GetString(kTimeKey));
    LoadWinMoneyState();
}

bool GooglePlayReview::View(Action<> callback) {
    const ELEVELVIEWSTATE state = GetLevelViewState(DB::Account().level.value(), true);
    if (state == ELEVELVIEWSTATE::OPEN) {
        ShowReviewMsg(EVIEWCONDITION::LEVEL, callback);
        return true;
    }
    if (state != ELEVELVIEWSTATE::FINISH || !UseWinPrompt()) return false;
    ShowReviewMsg(EVIEWCONDITION::WINMONEY, callback);
    return true;
}

GooglePlayReview::ELEVELVIEWSTATE GooglePlayReview::GetLevelViewState(int checkLevel, bool bSave) {
    if (levelPromptCount_ >= kLevelPromptCount) return ELEVELVIEWSTATE::FINISH;
    // Until the level prompts are finished, a noted win is dropped at each check.
    ResetSelectWinMoneyView();
    // Level 60 has passed 30 and 50, so two prompts are allowed, and with one used another may
    // come.
    const auto allowed = std::ranges::count_if(kLimitLevels, [&](int level) { return checkLevel >= level; });
    if (levelPromptCount_ >= allowed) return ELEVELVIEWSTATE::NONE;

    const BigInteger balance = DB::Account().balance.value();
    // Growth is compared with the present balance: from 900 to 1,000 it is 100, which is not under
    // 100, so the prompt opens. The mark goes back to 0 either way, and with a mark of 0 the whole
    // balance counts as growth.
    const BigInteger growth = balance - DB::Game().reviewBalanceCheck.value();
    DB::Game().reviewBalanceCheck.set_value(0);
    if (growth < balance / 10) return ELEVELVIEWSTATE::NONE;

    ++levelPromptCount_;
    if (bSave && levelPromptCount_ == kLevelPromptCount) {
        // This marks all the wins as used as well, so the first win prompt waits for the long gap.
        ReviewComplete();
    } else if (bSave) {
        StoredSettings::SetInt(kCountKey, levelPromptCount_);
    }
    return ELEVELVIEWSTATE::OPEN;
}

bool GooglePlayReview::UseWinPrompt() {
    if (chosenWin_ == EWINMONEYVIEW::NONE) return false;
    // With all three wins used the wait is 40 days instead of one, and only after it are they
    // freed for a new round.
    const int gap = IsAllViewWinMoney() ? Reivew_RewardGTimeGap : Reivew_ViewTimeGap;
    if (lastShown_ && (Calendar::LocalNow() - *lastShown_).totalSeconds() < gap) return false;
    if (IsAllViewWinMoney()) ResetWinMoneyState();
    if (IsUsed(chosenWin_)) return false;

    usedWins_.set(static_cast<size_t>(chosenWin_));
    SaveWinMoneyState();
    ResetSelectWinMoneyView();
    return true;
}

void GooglePlayReview::SetBetMoneyView(const BigInteger& betMoney, const BigInteger& winMoney) {
    if (chosenWin_ != EWINMONEYVIEW::NONE) return;
    // The number of rates reached is the enum value: a win of 6,500 on a bet of 100 reaches 5,000
    // and 6,000 but not 8,000, which gives 2, or X60.
    const auto win = static_cast<EWINMONEYVIEW>(
        std::ranges::count_if(kWinMoneyRates, [&](int rate) { return winMoney >= betMoney * rate; }));
    if (!IsUsed(win) || IsAllViewWinMoney()) chosenWin_ = win;
}

void GooglePlayReview::ReviewComplete() {
    levelPromptCount_ = kLevelPromptCount;
    StoredSettings::SetInt(kCountKey, levelPromptCount_);
    SaveWinMoneyState(true);
}

void GooglePlayReview::ShowReviewMsg(EVIEWCONDITION condition, Action<> callback) {
    condition_ = condition;
    // Level prompts set this too, so a win prompt keeps its distance from either kind.
    lastShown_ = Calendar::LocalNow();
    StoredSettings::SetString(kTimeKey, lastShown_->ToString());
    Job::Make(SystemUIManager::instance()->GoogleReviewShow(callback));
}

void GooglePlayReview::LoadWinMoneyState() {
    // The mask drops stray bits, which would keep the set from ever equalling kAllWins.
    usedWins_ = StoredSettings::GetInt(kWinsKey) & kAllWins;
}

void GooglePlayReview::SaveWinMoneyState(bool bAllComplete) {
    if (bAllComplete) usedWins_ = kAllWins;
    StoredSettings::SetInt(kWinsKey, static_cast<int>(usedWins_.to_ulong()));
}

bool GooglePlayReview::IsAllViewWinMoney() const {
    return usedWins_ == kAllWins;
}
