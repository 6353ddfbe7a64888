#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "net/game/fwd.h"
#include "net/lobby/fwd.h"
#include "net/records/slot_records.h"
#include "platform/core/big_integer.h"
#include "slot/features/jackpot/jackpot_grade.h"

// The servers never send a jackpot's pool, only how many plays have fed it. This estimates the pools from
// those counts and the player's bet, and lets the shown amounts glide towards them between two requests. It
// also queues the hits that the tickers announce. All of it carries over from scene to scene.
class JackpotHelper final : public ComponentSingleton<JackpotHelper> {
public:
    // In seconds.
    static constexpr float JACKPOT_BR_SHOW_TIME = 4;
    static constexpr float JACKPOT_BR_SHOW_WAITINGTIME = 2;
    static constexpr int WAIT_SEC = 180;

    // With `isList` the game server is asked for all grades, and else the lobby server for the top one.
    void StartRegistJackpotRequest(bool isList);
    void StopRegistJackpotRequest() { isJackpotEnable = false; }

    void JackPotBettingMoneyChange(const BigInteger& baseMoney);
    // Starts a new glide for the grade and returns its estimated pool. A count of 0 says that it has just
    // been hit, a bet of 0 stands for the player's usual one, and `isWarp` first finishes the running glide.
    BigInteger CalculationJackMoney(eJackPotGrade grade, int64_t playcount, BigInteger bettingMoney,
                                    bool isWarp);
    BigInteger GetCurrentJackpotMoney(eJackPotGrade grade) const { return arrJackpotCurrentMoney[grade]; }
    // Whether the shown amounts moved in this frame.
    bool IsJackpotUpdate() const { return isJackpotUpdate_; }

    void SetListByJackPotBr(const HIT_JACKPOT_INFO& info, bool isMine);
    // The player's own hit, else the highest that waits, else the latest five in turn. None before any hit.
    Ref<HIT_JACKPOT_INFO> GetJackPotBrInfoForNotice();
    // In label markup. It counts as announcing the hit, which then waits no longer.
    std::string GetJackPotBrTextForNotice(const Ref<HIT_JACKPOT_INFO>& info);

    void OnCreated() override;
    void OnFrame() override;

    ByGrade<BigInteger> arrJackpotTotalMoney;
    BigInteger m_nInGameBettingMoney;

private:
    void RequestPlayCounts();
    void OnPlayCount(const Ref<CLLSGetJackpotPlayCountAck>& ack);
    void OnPlayCountList(const Ref<CLGSGetJackpotPlayCountListAck>& ack);
    void AwaitNextRequest();
    void Glide(eJackPotGrade grade);
    void AdoptDefaultBet();
    void SetJackPotMoney(eJackPotGrade grade, const BigInteger& total, int64_t playcount,
                         const BigInteger& bet, bool isWarp);

    ByGrade<BigInteger> arrJackpotStartMoney;
    ByGrade<BigInteger> arrJackpotCurrentMoney;
    ByGrade<BigInteger> arrJackpotDestinyMoney;
    std::vector<JACKPOT_PLAYCOUNT_INFO> m_JackpotPlayCountList;

    std::deque<Ref<HIT_JACKPOT_INFO>> listJackpotHitInfoTotal;  // waiting, the highest grade first
    std::deque<Ref<HIT_JACKPOT_INFO>> arrTimeSortJackPotInfo;   // the latest, as they came
    size_t nCurShowIndex = 0;
    Ref<HIT_JACKPOT_INFO> myJackPotInfo;

    float requestTimer = 0;  // below 0 while a reply is overdue
    float jacpotUpdateTimer = 0;
    bool isPlayerCountList = false;
    bool isJackpotEnable = false;
    bool isJackpotRequest = true;  // no request is outstanding
    bool isJackpotUpdate_ = false;
};
