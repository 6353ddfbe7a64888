/*
 * Records how far a player has got in each tutorial and answers reports of finished stages.
 * CompleteStage has the Advance functions check and store the stage, then raises an event, through
 * which tutorial_rewards.cpp pays and may add to the reply. The last stage of a card table's
 * lesson also sends a separate reward message. The stored stages go out again with each login
 * reply.
 */
#include "standin/account/tutorials.h"

#include "model/define/const_value.h"
#include "net/lobby/account.h"
#include "net/lobby/session.h"
#include "net/records/account_codes.h"
#include "net/records/common.h"
#include "standin/account/tutorial_stage.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

void FillLoginOfTutorials(Account& account, CLLSLoginAck& reply) {
    const Tutorials& tutorials = account.State<Tutorials>();
    reply.m_bySlotTutorialCompletedStage = tutorials.slot;
    reply.m_byBlackjackTutorialCompletedStage = tutorials.blackjack;
    reply.m_byBaccaratTutorialCompletedStage = tutorials.baccarat;
    reply.m_byLevelItemTutorialCompletedStage = tutorials.levelItem;
    reply.m_bySilverTierTutorialCompletedStage = tutorials.silverTier;
    reply.m_bFreeStoreBonusTutorialCompleted = tutorials.freeStoreBonus;
    reply.m_bMileageTutorialCompleted = tutorials.mileage;
}

using Result = CLLSTutorialCompleteAck::ResultType;

// Stages count from 1 and the stored one only rises. With 2 stored and a last stage of 5, a report
// of 2 is a repeat, 6 is invalid, and 4 is taken even if 3 was not reported. The parameter is auto
// so that the bool tutorials fit too: with a last stage of 1, false compares as 0 and storing 1
// makes it true.
Result Advance(auto& completed, int stage, int lastStage) {
    if (stage < 1 || stage > lastStage) return Result::RET_TUTORIAL_COMPLETE_ERR_INVALID;
    if (stage <= completed) return Result::RET_TUTORIAL_COMPLETE_ERR_ALREADY_COMPLETE;
    completed = stage;
    return Result::SUCCESS;
}

Result Advance(Tutorials& tutorials, TUTORIAL_TYPE type, int stage) {
    using enum TUTORIAL_TYPE;
    using namespace Common;
    switch (type) {
        case eTUTORIAL_TYPE_SLOTS: return Advance(tutorials.slot, stage, TUTORIAL_MAX_STAGE_SLOTS);
        case eTUTORIAL_TYPE_BLACKJACK:
            return Advance(tutorials.blackjack, stage, TUTORIAL_MAX_STAGE_BLACKJACK);
        case eTUTORIAL_TYPE_BACCARAT: return Advance(tutorials.baccarat, stage, TUTORIAL_MAX_STAGE_BACCARAT);
        case eTUTORIAL_TYPE_LEVELITEM:
            return Advance(tutorials.levelItem, stage, TUTORIAL_MAX_STAGE_LEVELITEM);
        case eTUTORIAL_TYPE_SILVERTIER:
            return Advance(tutorials.silverTier, stage, TUTORIAL_MAX_STAGE_SILVER_TIER);
        case eTUTORIAL_TYPE_FREEBONUS: return Advance(tutorials.freeStoreBonus, stage, 1);
        case eTUTORIAL_TYPE_MILEAGEREWARD: return Advance(tutorials.mileage, stage, 1);
        // The login reply has no place for these.
        case eTUTORIAL_TYPE_CHARACTER:
        // Nothing is stored, so each report succeeds anew and raises TutorialStageCompleted again.
        // A reward tied to these types would be paid every time.
        case eTUTORIAL_TYPE_ITEMBUY: return Result::SUCCESS;
        // The type is cast from a number in the request, so values that name no tutorial arrive
        // here.
        default: return Result::RET_TUTORIAL_COMPLETE_ERR_INVALID;
    }
}

bool IsLastStageOfATable(TUTORIAL_TYPE type, int stage) {
    using enum TUTORIAL_TYPE;
    return (type == eTUTORIAL_TYPE_BLACKJACK && stage == Common::TUTORIAL_MAX_STAGE_BLACKJACK) ||
           (type == eTUTORIAL_TYPE_BACCARAT && stage == Common::TUTORIAL_MAX_STAGE_BACCARAT);
}

CLLSTutorialCompleteAck CompleteStage(Session& session, const CLLSTutorialCompleteReq& request) {
    CLLSTutorialCompleteAck reply;
    reply.m_byTutorialType = request.m_byTutorialType;
    // The stage is stored before an event is raised, so a handler that reads Tutorials sees it as
    // done.
    reply.m_Result = Advance(session.account().State<Tutorials>(), TUTORIAL_TYPE{request.m_byTutorialType},
                             request.m_byStage);
    // A repeat is still answered as already complete; the event lets RewardRepeatedRound pay a
    // round that is played again.
    if (reply.m_Result == Result::RET_TUTORIAL_COMPLETE_ERR_ALREADY_COMPLETE)
        Raise(TutorialStageRepeated{session.account(), TUTORIAL_TYPE{request.m_byTutorialType},
                                    request.m_byStage});
    if (reply.m_Result != Result::SUCCESS) return reply;
    // The event holds a reference to the reply, so handlers must write their reward into it before
    // Raise returns.
    Raise(TutorialStageCompleted{session.account(), TUTORIAL_TYPE{request.m_byTutorialType},
                                 request.m_byStage, reply});
    // The end of a card table's lesson brings its reward, which the mascot waits for.
    if (IsLastStageOfATable(TUTORIAL_TYPE{request.m_byTutorialType}, request.m_byStage)) {
        CLLSTutorialRewardRq reward;
        reward.byTutorialType = request.m_byTutorialType;
        // This only announces the amount. RewardBlackjack and RewardBaccarat credit the chips from
        // the same TUTO_REWARD entry, so the message and the payment must keep using one source.
        reward.m_iRewardMoney = std::to_string(Define::ConstValue::TUTO_REWARD.at(request.m_byTutorialType));
        session.Send(reward);
    }
    return reply;
}

// Written straight into the state without events, so no tutorial reward is paid. The level item
// and silver tier tutorials are left as they were.
void TutorialSeason(const AccountSeasoned& event) {
    Tutorials& tutorials = event.account.State<Tutorials>();
    tutorials.slot = Common::TUTORIAL_MAX_STAGE_SLOTS;
    tutorials.blackjack = Common::TUTORIAL_MAX_STAGE_BLACKJACK;
    tutorials.baccarat = Common::TUTORIAL_MAX_STAGE_BACCARAT;
    tutorials.freeStoreBonus = true;
    tutorials.mileage = true;
}

const Handlers kTutorialsHandlers{
    When<AccountSeasoned>(TutorialSeason),
    Fills<CLLSLoginAck>(FillLoginOfTutorials),
    On<CLLSTutorialCompleteReq>(CompleteStage),
};

}  // namespace

}  // namespace standin
