#pragma once

#include <array>

#include "platform/core/big_integer.h"
#include "ui/window_base.h"

class BaccaratTableManager;
class UxLabel;
class UxPanel;

// The messages of the focus table's round over the table: the betting and winner banners, the last-game,
// shuffling and free-hand notices, the bet limits, the two hand totals, the countdown, the total bet or win,
// the house rule, the squeeze view and the notes of each betting area. The table and its states switch its
// parts; it decides nothing.
class WINDOW_BaccaratGameInfo final : public WINDOWBase {
public:
    static constexpr int kAreas = 5;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void Describe(Fields& fields) override;
    void CloseWindow() override { WINDOWBase::CloseWindow(); }
    // The room reads a back key that reaches this window as meaning that nothing lies over the table.
    void OnEscape() override {}

    void PlaceToBet(bool value);
    void PlayerWin(bool value) { Banner(winPlayer, value); }
    void BankerWin(bool value) { Banner(winBanker, value); }
    void Tie(bool value) { Banner(tie, value); }
    void LastRound(bool value);
    void Shuffling(bool value, bool isInit);
    void FreeHand(bool value, bool isInit);
    void CountDown(bool value);
    void UpdateCountDown(int time);
    void SetTutorialCountDown(float time);
    void TotalTitle(bool value, uint8_t type);
    void MaxMessage(uint8_t type, bool value);
    void LimitMessage(uint8_t type, bool value);
    void BettingLimit(bool value);
    void Rule(bool value);
    void NiceNaliaRule(bool value);
    void FlipNiceNaliaRule();
    void ScoreBoard(bool value, bool isResetAnim);
    void PlayerCardNumber(int value);
    void BankerCardNumber(int value);
    void SqueezeScene(bool value, bool isArrow);
    void SlideArrow(bool value);
    void NoBetMsg(bool value);
    void Clear();
    // The squeeze and pair messages have no look of their own.
    void PlayerSqueeze() {}
    void BankerSqueeze() {}
    void SqueezeEnd() {}
    void PlayerPair() {}
    void BankerPair() {}
    void PlayerBankerPair() {}
    void NoPair() {}
    void UpdateBettingInfo(const BigInteger& totalMoney, int level);
    void RuleClick();
    void InviteClick();
    // Plays every tween of the node and of those under it again, from its start.
    static void TweenInit(Handle<Node> target, float delay);

    Handle<UxLabel> totalMoney;
    Handle<Node> placeToBet, noMoreBet, winPlayer, winBanker, tie, noBetMsg, lastRound, shuffling, freeHand,
        rule, betLimit, playerCardScore, bankerCardScore, cardCountObj, total, titleTotalBet, titleWin,
        invite, niceNaliaRule, betMessage, slideArrow, testScene;
    Handle<UxLabel> BP_Min, BP_Max, TIE_Min, TIE_Max, PAIR_Min, PAIR_Max, playerCardNumber, bankerCardNumber,
        cardCount;
    std::array<Handle<Node>, kAreas> maxMsgs, limitMsgs;
    // The room whose own windows the squeeze view stands over.
    Handle<BaccaratTableManager> tableMgr;

private:
    void Banner(Handle<Node> banner, bool value);
    void Localize(Handle<Node> ts);
    Routine NoBetMsgAnim();
};

// The summary of a round: the player's bet and winnings on each area, and their totals.
class WINDOW_BaccaratResult final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OnCollect();
    void OnClose();

    Handle<UxLabel> bankerBet, bankerResult, playerBet, playerResult, tieBet, tieResult, BPairBet,
        BPairResult, PPairBet, PPairResult, totalBet, totalWin;

private:
    void Localize(Handle<Node> ts);
};

// The drawing rules of the Player and the Banker.
class WINDOW_BaccaratRule final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OnClose();

private:
    void Localize(Handle<Node> ts);
};
