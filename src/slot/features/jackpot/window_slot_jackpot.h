#pragma once

#include <deque>
#include <vector>

#include "platform/core/action_list.h"
#include "platform/core/big_integer.h"
#include "slot/features/jackpot/coin_faces.h"
#include "ui/window_base.h"

class COININFO;

// The mystery jackpot: an intro, a board of coins to pick from until three match, and the cheque. The server
// has decided the grade and the amount beforehand, and the room books them once `onComplete` has run.
class WINDOW_Slot_Jackpot final : public WINDOWBase {
public:
    // The scene's one, made if need be.
    static Handle<WINDOW_Slot_Jackpot> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void SetDepth(int depth) override;

    // Neither does anything while a pick is running. An unknown grade completes at once.
    void JackPotBonusGameStart(eJackPotGrade grade, Action<> onComplete, const BigInteger& jackpotMoney);
    // For a pick that was cut off: there is no intro, and the coins turn by themselves.
    void AbnormalTerminationConnect(eJackPotGrade grade, Action<> onComplete, const BigInteger& jackpotMoney);

    void OnClickSkip();

    void OnStarted() override { ResolutionSetting(); }
    void OnFrame() override;

    ActionList<> hideSlotAndUI;
    ActionList<> showSlotAndUI;
    bool m_isJackPotShow = false;

private:
    enum class DisplayState { None, Open, Ongoing, Close };

    bool JackPotInfoInit(eJackPotGrade grade, Action<> onComplete, const BigInteger& jackpotMoney);
    void ShowPool(eJackPotGrade grade, const BigInteger& amount);
    void SetJackpotMyCharacter();
    void PlayEntryMusic();
    void ShowSkip();
    void HideSkip();
    void SkipIntro();
    void ShowHint();
    void JackPotTutoSkip();
    // From Maxi up there is a celebration, and a larger cheque.
    bool isGrandWin() const { return m_resultGrade >= eJackPotGrade::eJackPotGrade_Maxi; }

    // In window_slot_jackpot_pick.cpp.
    Routine DealCoins();
    void LayOutCoinsAndPick();
    Handle<COININFO> CoinAdd();
    void CoinIdleRandom();
    Routine CoinAutoOpen();
    void ResetPickTimer();
    void OnClickCoinSelect(Handle<COININFO> coin);
    void CoinRandomSelect(Handle<COININFO> coin);
    void CoinOpenSetImage();
    Routine AbnormalTerminationConnectCoinAdd();
    Routine WinEffect2();

    // In window_slot_jackpot_ending.cpp.
    Routine WinEffect();
    Routine Celebrate();
    void JackPotBonusGameEnd();
    void WriteCheque();
    void HideChequeTitles();
    Routine OfferShare();
    void BringRoomBack();
    Routine OnDisplayStateCloseSkip();
    void JackPotEndClear();

    Handle<Animator> m_aniWindowJackPot;
    Handle<Node> m_goCoinSlot;
    Handle<Node> m_goJackPotTuto;
    Handle<Node> m_btnSkip;
    Handle<Node> avatar_;

    DisplayState m_displayState = DisplayState::None;
    eJackPotGrade m_resultGrade{};
    BigInteger _JackpotMoney;
    Action<> _complete;
    bool _isAbnormalTerminationConnect = false;
    bool m_isEndingAniPlay = false;

    CoinFaces faces_;
    std::vector<Handle<COININFO>> m_listJackPotCoin;
    std::deque<Handle<COININFO>> turning_;
    std::vector<Handle<COININFO>> _aniResultCoin;
    int m_nRemainTime = 0;
};
