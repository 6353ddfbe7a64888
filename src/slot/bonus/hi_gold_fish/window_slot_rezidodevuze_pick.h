#pragma once

#include <array>

#include "net/records/fwd.h"
#include "platform/core/big_integer.h"
#include "ui/window_base.h"

class Animator;
class UxLabel;
class WINDOW_CountDown;
class WINDOW_Slot_BonusGame;

// Nine clams, three picks. Each pick opens the next entry of the server's result on the clam touched: a pearl
// worth thousandths of the line bet, an empty shell, or three more picks. Left alone, the board picks for the
// player after forty seconds; at the end the clams nobody picked show made-up contents.
class WINDOW_SlotReZidodeVuze_Pick : public WINDOWBase {
public:
    static constexpr int MAX_BONUS_ROW_NUM = 3;
    static constexpr int MAX_BONUS_COLUMN_NUM = 3;
    static constexpr int MAX_BONUS_SELECT_NUM = 9;
    static constexpr int ADD_PICK_COUNT = 3;
    static constexpr float TIMER_AUTO_PICK_SECONDS = 40;
    static constexpr float TIMER_SHOW_SECONDS = 10;

    NAMED_MEMBER_ENUM(CLAM_BUTTON_STATE, int32_t, OPEN, CLOSE, FAIL);

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    virtual void PlayBonusAnimation() {}

    void SetBonusGameData(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney, bool isSkip);
    // Until no pick is left.
    Routine BonusGamePlaying(bool isSkip);
    // The clams left over, then a pause.
    Routine BonusGameResult();
    void OnButtonDown_Clam(int index);

    int m_nTurn = 0;
    int m_nRemainPick = 0;
    int m_nSoundTurn = 0;
    float m_fElapseTime = 0;
    BigInteger m_TotalReward;
    BigInteger m_ResultMoney;
    BigInteger m_BettingMoney;
    Ref<RESULT_SLOT_BONUS> m_BonusResultData;
    std::array<CLAM_BUTTON_STATE, MAX_BONUS_SELECT_NUM> m_ClamState{};

private:
    struct Score {
        Handle<Node> group;
        Handle<Node> extraPicks;
        Handle<UxLabel> empty;
        Handle<UxLabel> reward;
    };
    struct Clam {
        Handle<Node> node;
        Handle<Node> closed;
        Handle<Node> open;
        Handle<Node> revealed;
        Handle<Node> marker;
        Handle<Animator> openAnimator;
        Score openScore;
        Score revealedScore;
        Handle<Node> openedEmpty;
        Handle<Node> openedPearl;
    };

    Routine coOpenWindow();
    Routine PlayPickSound(int type, int value, int picksBefore);
    int GetRamdomClamIndex() const;
    bool HasClosedClam() const;
    // One pick for the player, as long as a clam is closed.
    void PickForPlayer();
    void ShowStatus();
    std::string MoneyText(const BigInteger& amount, Handle<UxLabel> label) const;

    std::array<Clam, MAX_BONUS_SELECT_NUM> clams_;
    Handle<UxLabel> totalWin_;
    Handle<UxLabel> picksLeft_;
    Handle<WINDOW_CountDown> m_windowCountDown;
    Handle<WINDOW_Slot_BonusGame> m_windowBonusGameOpen;
    bool isCountDownShown_ = false;
};
