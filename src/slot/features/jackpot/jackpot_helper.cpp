/*
 * Estimates the jackpot pools from play counts and moves the shown amounts towards them. OnFrame
 * asks a server for counts, the reply goes through CalculationJackMoney to SetJackPotMoney, which
 * sets the start and destination of a glide, and Glide works out the shown amount from the time
 * that has passed. requestTimer is both the wait until the next request and the progress of the
 * glides. Apart from this, SetListByJackPotBr queues hits, and a notice takes one with
 * GetJackPotBrInfoForNotice followed by GetJackPotBrTextForNotice.
 */
#include "slot/features/jackpot/jackpot_helper.h"

#include <algorithm>

#include "framework/log/debug.h"
#include "framework/utils/bets.h"
#include "framework/utils/money.h"
#include "framework/utils/numbers.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "net/game/slot_features.h"
#include "net/lobby/slots.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/widgets/text/markup.h"

using Utils::RateMultiplication;

namespace {

using enum eJackPotGrade;

// In bets: what is shown right after a hit, what a pool starts from, and what a play adds to it. They have to
// stay single precision, in which 0.0036 and 0.0064 count as 0.0035 and 0.0063.
constexpr ByGrade<float> START_BASEMONEY_RATE{{0, 1.5f, 3, 10, 50, 2000}};
constexpr ByGrade<float> DEST_BASEMONEY_RATE{{0, 2, 3.5f, 11, 55, 2200}};
constexpr ByGrade<float> SAVEMONEY_RATE{{0, 0.0036f, 0.00416f, 0.0064f, 0.00119f, 0.0003335f}};

// The share of the pool at which a shown amount starts over, and of the remaining way that a glide covers.
constexpr float VORIN_JACKPOT_START_RATE = 0.2f;
constexpr float VORIN_JACKPOT_DESTINY_RATE = 0.6f;

constexpr float kGlideStepSeconds = 0.1f;
constexpr int kDefaultBettingRange = 1;

constexpr size_t JACKPOT_BR_LATELY_LIST_MAX = 5;
constexpr size_t JACKPOT_BR_LIST_MAX = 100;
constexpr int kNoticeNameLength = 10;

// Grades arrive as plain bytes, and ByGrade throws for Total and above, so those are turned away
// first. None passes.
bool RejectsUnknown(eJackPotGrade grade) {
    if (grade < eJackPotGrade_Total) return false;
    Debug::LogErrorFormat("There is no jackpot of grade {0}", static_cast<int>(grade));
    return true;
}

}  // namespace

void JackpotHelper::OnCreated() {
    ComponentSingleton::OnCreated();
    LobbyServer::instance()->AddPacketEvent<CLLSGetJackpotPlayCountAck>(this, &JackpotHelper::OnPlayCount);
    GameServer::instance()->AddPacketEvent<CLGSGetJackpotPlayCountListAck>(this,
                                                                           &JackpotHelper::OnPlayCountList);
}

void JackpotHelper::StartRegistJackpotRequest(bool isList) {
    isPlayerCountList = isList;
    isJackpotEnable = true;
    requestTimer = 0;
    // A request of the scene before may never be answered.
    isJackpotRequest = true;
}

void JackpotHelper::OnFrame() {
    if (!isJackpotEnable) return;
    requestTimer -= Clock::deltaTime();
    if (requestTimer <= 0 && isJackpotRequest) RequestPlayCounts();

    isJackpotUpdate_ = jacpotUpdateTimer <= 0;
    if (!isJackpotUpdate_) {
        jacpotUpdateTimer -= Clock::deltaTime();
        return;
    }
    // Added, not assigned, so that an overshoot shortens the next wait: -0.004 becomes 0.096.
    jacpotUpdateTimer += kGlideStepSeconds;
    for (const eJackPotGrade grade : kJackpotGrades) {
        // The lobby server's reply covers Vorin only, so the other grades have nothing new to
        // glide to.
        if (isPlayerCountList || grade == eJackPotGrade_Vorin) Glide(grade);
    }
}

// While a reply is overdue the amount goes on past its destination.
void JackpotHelper::Glide(eJackPotGrade grade) {
    // The share of the wait that has passed: 0 right after a reply, 0.5 with 90 seconds left.
    const float progress = (WAIT_SEC - requestTimer) / WAIT_SEC;
    const BigInteger& start = arrJackpotStartMoney[grade];
    arrJackpotCurrentMoney[grade] =
        start + RateMultiplication(arrJackpotDestinyMoney[grade] - start, progress);
}

void JackpotHelper::RequestPlayCounts() {
    isJackpotRequest = false;
    if (isPlayerCountList) {
        GameServer::instance()->Send(New<CLGSGetJackpotPlayCountListReq>());
    } else {
        LobbyServer::instance()->Send(New<CLLSGetJackpotPlayCountReq>());
    }
}

void JackpotHelper::OnPlayCount(const Ref<CLLSGetJackpotPlayCountAck>& ack) {
    CalculationJackMoney(eJackPotGrade_Vorin, ack->m_iJackpotPlayCountList, m_nInGameBettingMoney, true);
    AwaitNextRequest();
}

void JackpotHelper::OnPlayCountList(const Ref<CLGSGetJackpotPlayCountListAck>& ack) {
    // Kept so that a change of bet can be worked out without another request.
    m_JackpotPlayCountList = ack->m_JackpotPlayCountList;
    for (const JACKPOT_PLAYCOUNT_INFO& count : m_JackpotPlayCountList) {
        CalculationJackMoney(eJackPotGrade{count.m_byType}, count.m_iPlayCount, m_nInGameBettingMoney,
                             m_nInGameBettingMoney != 0);
    }
    AwaitNextRequest();
}

// The wait runs from the reply, not from the request. Resetting it also puts Glide back to
// progress 0, which fits the start that SetJackPotMoney has just stored.
void JackpotHelper::AwaitNextRequest() {
    requestTimer = WAIT_SEC;
    isJackpotRequest = true;
}

void JackpotHelper::JackPotBettingMoneyChange(const BigInteger& baseMoney) {
    m_nInGameBettingMoney = baseMoney;
    // While a request is out, storing the bet is enough, as the reply is worked out with it.
    if (!isJackpotRequest) return;
    for (const JACKPOT_PLAYCOUNT_INFO& count : m_JackpotPlayCountList)
        CalculationJackMoney(eJackPotGrade{count.m_byType}, count.m_iPlayCount, baseMoney, true);
}

BigInteger JackpotHelper::CalculationJackMoney(eJackPotGrade grade, int64_t playcount,
                                               BigInteger bettingMoney, bool isWarp) {
    if (RejectsUnknown(grade)) return 0;
    if (bettingMoney == 0) {
        AdoptDefaultBet();
        bettingMoney = m_nInGameBettingMoney;
    }
    // Mini with a bet of 10,000 and 500 plays: 20,000 to start from and 35 for each play make
    // 37,500.
    const BigInteger total = RateMultiplication(bettingMoney, DEST_BASEMONEY_RATE[grade]) +
                             RateMultiplication(bettingMoney, SAVEMONEY_RATE[grade]) * playcount;
    if (total > 0) arrJackpotTotalMoney[grade] = total;
    SetJackPotMoney(grade, total, playcount, bettingMoney, isWarp);
    return total;
}

void JackpotHelper::AdoptDefaultBet() {
    const BigInteger bet = Utils::GetSlotBaseBet(true, kDefaultBettingRange);
    // The shown amounts follow the bet: from 100 to 300 they triple. Without an earlier bet they
    // stay as they are.
    const BigInteger factor = m_nInGameBettingMoney > 0 ? bet / m_nInGameBettingMoney : 1;
    m_nInGameBettingMoney = bet;
    for (BigInteger& shown : arrJackpotCurrentMoney.values) {
        if (shown > 0) shown *= factor;
    }
}

// Mini with a bet of 10,000, a total of 37,500 and nothing shown yet: a fifth is 7,500, the floor
// of two bets lifts that to 20,000, and the destination is 20,000 + 0.6 * 17,500 = 30,500. Right
// after a hit the total is 20,000, and the amount runs from 15,000 to 18,000.
void JackpotHelper::SetJackPotMoney(eJackPotGrade grade, const BigInteger& total, int64_t playcount,
                                    const BigInteger& bet, bool isWarp) {
    BigInteger& shown = arrJackpotCurrentMoney[grade];
    BigInteger& destination = arrJackpotDestinyMoney[grade];
    if (playcount == 0) {
        shown = RateMultiplication(bet, START_BASEMONEY_RATE[grade]);
    } else {
        // Here the destination is still that of the glide before; it is overwritten only at the
        // end.
        if (isWarp && shown != 0 && shown < destination) shown = destination;
        // An amount above the new total, as after a hit or a lower bet, starts over.
        if (shown == 0 || shown > total) shown = RateMultiplication(total, VORIN_JACKPOT_START_RATE);
        shown = std::max(shown, RateMultiplication(bet, DEST_BASEMONEY_RATE[grade]));
    }
    arrJackpotStartMoney[grade] = shown;
    destination = shown + RateMultiplication(total - shown, VORIN_JACKPOT_DESTINY_RATE);
}

void JackpotHelper::SetListByJackPotBr(const HIT_JACKPOT_INFO& info, bool isMine) {
    const eJackPotGrade grade{info.m_byJackpotType};
    if (RejectsUnknown(grade)) return;
    const auto hit = New<HIT_JACKPOT_INFO>(info);
    if (isMine) myJackPotInfo = hit;

    arrTimeSortJackPotInfo.push_back(hit);
    if (arrTimeSortJackPotInfo.size() > JACKPOT_BR_LATELY_LIST_MAX) arrTimeSortJackPotInfo.pop_front();
    // A hit without a grade joins the latest ones, but never the waiting list.
    if (grade == eJackPotGrade_None) return;

    const auto isLower = [&](const Ref<HIT_JACKPOT_INFO>& other) {
        return other->m_byJackpotType < info.m_byJackpotType;
    };
    // Goes in front of the first lower grade, so equal grades keep the order in which they came. A
    // list that is too long loses its last entry, which can be the new one.
    listJackpotHitInfoTotal.insert(std::ranges::find_if(listJackpotHitInfoTotal, isLower), hit);
    if (listJackpotHitInfoTotal.size() > JACKPOT_BR_LIST_MAX) listJackpotHitInfoTotal.pop_back();
}

Ref<HIT_JACKPOT_INFO> JackpotHelper::GetJackPotBrInfoForNotice() {
    if (myJackPotInfo) return myJackPotInfo;
    if (arrTimeSortJackPotInfo.empty()) return nullptr;
    if (!listJackpotHitInfoTotal.empty()) {
        nCurShowIndex = 0;
        return listJackpotHitInfoTotal.front();
    }
    if (nCurShowIndex >= arrTimeSortJackPotInfo.size()) nCurShowIndex = 0;
    return arrTimeSortJackPotInfo[nCurShowIndex++];
}

// Removes by the same precedence as GetJackPotBrInfoForNotice and does not compare `info`, so the
// two calls have to follow each other with no new hit in between.
std::string JackpotHelper::GetJackPotBrTextForNotice(const Ref<HIT_JACKPOT_INFO>& info) {
    if (myJackPotInfo) {
        myJackPotInfo = nullptr;
    } else if (!listJackpotHitInfoTotal.empty()) {
        listJackpotHitInfoTotal.pop_front();
    }
    // The name is shortened before it is escaped, so that the cut cannot fall inside an escape.
    return Format(Utils::GetTableText(Localize::JACKPOT_GAIN_LABEL),
                  UxText::Escape(Utils::ShortString(info->m_szNickName, kNoticeNameLength)),
                  Utils::GetMoneyCommaString(info->m_iJackpotMoney));
}
