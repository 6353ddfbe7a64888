#include "standin/account/tutorials.h"

#include "net/lobby/session.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

void FillLogin(Account& account, CLLSLoginAck& reply) {
    const Tutorials& tutorials = account.State<Tutorials>();
    reply.m_bySlotTutorialCompletedStage = tutorials.slot;
    reply.m_byBlackjackTutorialCompletedStage = tutorials.blackjack;
    reply.m_byBaccaratTutorialCompletedStage = tutorials.baccarat;
    reply.m_byLevelItemTutorialCompletedStage = tutorials.levelItem;
    reply.m_bySilverTierTutorialCompletedStage = tutorials.silverTier;
    reply.m_bFreeStoreBonusTutorialCompleted = tutorials.freeStoreBonus;
    reply.m_bMileageTutorialCompleted = tutorials.mileage;
}

const Handlers kHandlers{Fills<CLLSLoginAck>(FillLogin)};

}  // namespace

}  // namespace standin
