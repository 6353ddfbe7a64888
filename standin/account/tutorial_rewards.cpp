#include "model/define/const_value.h"
#include "net/records/common.h"
#include "standin/account/tutorial_stage.h"
#include "standin/core/handlers.h"

// What the first stage of a tutorial gives, beside the stage itself.

namespace standin {
namespace {

void Reward(const TutorialStageCompleted& event) {
    using enum TUTORIAL_TYPE;
    if (event.stage != 1) return;
    if (event.type == eTUTORIAL_TYPE_SLOTS || event.type == eTUTORIAL_TYPE_BACCARAT) {
        const BigInteger chips = Define::ConstValue::TUTO_REWARD.at(static_cast<size_t>(event.type));
        event.account.Credit(Currency::Chips, chips, "tutorial");
        event.reply.m_iRewardMoney = chips.ToString();
    } else if (event.type == eTUTORIAL_TYPE_SILVERTIER) {
        const int gems = Define::ConstValue::SILVER_TUTO_MONEY;
        event.account.Credit(Currency::Gems, gems, "tutorial");
        event.reply.m_iRewardGem = gems;
    }
}

const Handlers kHandlers{When<TutorialStageCompleted>(Reward)};

}  // namespace
}  // namespace standin
