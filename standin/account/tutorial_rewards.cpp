#include "model/define/const_value.h"
#include "net/records/common.h"
#include "standin/account/tutorial_stage.h"
#include "standin/account/tutorials.h"
#include "standin/core/handlers.h"

// What the first stage of a tutorial gives, beside the stage itself.

namespace standin {
namespace {

constexpr int64_t kBlackjackFirstRound = 500;
constexpr int64_t kBlackjackSecondRound = 10'000;

// The blackjack tutorial's rounds, as the table pays them: 500 on the first, 10,000 on the second; its last
// stage also brings the lesson's reward, which the lobby pushes.
void RewardBlackjack(const TutorialStageCompleted& event) {
    const BigInteger lesson = Define::ConstValue::TUTO_REWARD.at(static_cast<size_t>(event.type));
    if (event.stage == 1) {
        event.account.Credit(Currency::Chips, lesson, "tutorial");
        event.reply.m_iRewardMoney = lesson.ToString();
    } else if (event.stage == 2) {
        event.account.Credit(Currency::Chips, kBlackjackFirstRound, "tutorial round");
    } else if (event.stage == Common::TUTORIAL_MAX_STAGE_BLACKJACK) {
        event.account.Credit(Currency::Chips, kBlackjackSecondRound, "tutorial round");
        event.account.Credit(Currency::Chips, lesson, "tutorial");
    }
}

// The baccarat tutorial's rounds are the table's own and cost nothing; its last stage brings the lesson's
// reward, which the lobby pushes.
void RewardBaccarat(const TutorialStageCompleted& event) {
    if (event.stage != Common::TUTORIAL_MAX_STAGE_BACCARAT) return;
    event.account.Credit(Currency::Chips, Define::ConstValue::TUTO_REWARD.at(static_cast<size_t>(event.type)),
                         "tutorial");
}

void Reward(const TutorialStageCompleted& event) {
    using enum TUTORIAL_TYPE;
    if (event.type == eTUTORIAL_TYPE_BLACKJACK) return RewardBlackjack(event);
    if (event.type == eTUTORIAL_TYPE_BACCARAT) return RewardBaccarat(event);
    if (event.stage != 1) return;
    if (event.type == eTUTORIAL_TYPE_SLOTS) {
        const BigInteger chips = Define::ConstValue::TUTO_REWARD.at(static_cast<size_t>(event.type));
        event.account.Credit(Currency::Chips, chips, "tutorial");
        event.reply.m_iRewardMoney = chips.ToString();
    } else if (event.type == eTUTORIAL_TYPE_SILVERTIER) {
        const int gems = Define::ConstValue::SILVER_TUTO_MONEY;
        event.account.Credit(Currency::Gems, gems, "tutorial");
        event.reply.m_iRewardGem = gems;
    }
}

// The blackjack lesson is offered again until its last stage, and then starts with its first round: played
// again, that round is paid again, as the table pays it.
void RewardRepeatedRound(const TutorialStageRepeated& event) {
    if (event.type != TUTORIAL_TYPE::eTUTORIAL_TYPE_BLACKJACK || event.stage != 2) return;
    if (event.account.State<Tutorials>().blackjack >= Common::TUTORIAL_MAX_STAGE_BLACKJACK) return;
    event.account.Credit(Currency::Chips, kBlackjackFirstRound, "tutorial round");
}

const Handlers kTutorialRewardsHandlers{
    When<TutorialStageCompleted>(Reward),
    When<TutorialStageRepeated>(RewardRepeatedRound),
};

}  // namespace
}  // namespace standin
