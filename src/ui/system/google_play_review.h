#pragma once

#include <bitset>
#include <optional>

#include "platform/core/action.h"
#include "platform/core/big_integer.h"
#include "platform/core/date_time.h"

// When to ask for a store review: up to four times at level milestones, after a game that left the player a
// tenth richer, and from then on after wins of 50, 60 and 80 bets. What has been used up survives restarts.
class GooglePlayReview {
public:
    enum class EVIEWCONDITION { NONE, LEVEL, WINMONEY };
    enum class ELEVELVIEWSTATE { NONE, OPEN, FINISH };
    enum class EWINMONEYVIEW { NONE, X50, X60, X80, MAXCNT };

    static constexpr int Reivew_ViewTimeGap = 86'400;
    static constexpr int Reivew_RewardGTimeGap = 40 * Reivew_ViewTimeGap;

    void Init();

    // Starts the dialogs, with `callback` to follow them, if a prompt is due. Says whether it did.
    bool View(Action<> callback = nullptr);
    EVIEWCONDITION ViewContdition() const { return condition_; }

    // After every spin. The first big win since the room was entered is the one that counts.
    void SetBetMoneyView(const BigInteger& betMoney, const BigInteger& winMoney);
    void ResetSelectWinMoneyView() { chosenWin_ = EWINMONEYVIEW::NONE; }

    // OPEN uses up a level prompt.
    ELEVELVIEWSTATE GetLevelViewState(int checkLevel, bool bSave = false);
    void ReviewComplete();

private:
    bool UseWinPrompt();
    void ShowReviewMsg(EVIEWCONDITION condition, Action<> callback);

    void LoadWinMoneyState();
    void SaveWinMoneyState(bool bAllComplete = false);
    void ResetWinMoneyState() { usedWins_.reset(); }
    bool IsAllViewWinMoney() const;
    bool IsUsed(EWINMONEYVIEW win) const { return usedWins_[static_cast<size_t>(win)]; }

    std::optional<DateTime> lastShown_;
    int levelPromptCount_ = 0;
    std::bitset<static_cast<size_t>(EWINMONEYVIEW::MAXCNT)> usedWins_;
    EWINMONEYVIEW chosenWin_ = EWINMONEYVIEW::NONE;
    EVIEWCONDITION condition_ = EVIEWCONDITION::NONE;
};
