/*
 * Handles a new player's choice of look. The request is checked, the account's Avatar state is
 * replaced by a basic one, the tutorial reward is credited, and the reply carries the new items
 * and character info. The notice of the reward travels in a message of its own.
 */
#include "model/define/const_value.h"
#include "net/lobby/account.h"
#include "net/lobby/avatar.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "standin/avatar/avatar.h"
#include "standin/core/handlers.h"

// A new player chooses one of eight starting looks, and is paid for it once the answer is on its way.

namespace standin {
namespace {

constexpr int kLooksPerGender = 4;
constexpr int kLooks = 2 * kLooksPerGender;

CLLSChoiceCharacterAck Choose(Session& session, const CLLSChoiceCharacterReq& request) {
    using enum CLLSChoiceCharacterAck::ResultType;
    Account& account = session.account();
    Avatar& avatar = account.State<Avatar>();
    // A nonzero gender marks a choice already made, so a repeated request earns no second reward.
    if (avatar.gender != 0) return Refusal<CLLSChoiceCharacterAck>(RET_CHOICE_CHARACTER_ERR_SAME_GENDER);
    const int look = request.m_byDefaultIndex;
    if (look < 1 || look > kLooks)
        return Refusal<CLLSChoiceCharacterAck>(RET_CHOICE_CHARACTER_ERR_INVALID_CHARACTER);

    // Looks 1 to 4 give a first argument of 1, looks 5 to 8 give 2. Look 6 becomes 1 + 5 / 4 = 2
    // and 1 + 5 % 4 = 2.
    avatar = Avatar::Basic(1 + (look - 1) / kLooksPerGender, 1 + (look - 1) % kLooksPerGender);
    const BigInteger reward = Define::ConstValue::TUTO_REWARD.at(Common::TUTORIAL_TYPE_CHARACTER);
    account.Credit(Currency::Chips, reward, "tutorial");
    // The callback outlives this call, so it holds its own copy of the reward.
    session.After(0, [reward](Session& later) {
        CLLSTutorialRewardRq push;
        push.byTutorialType = Common::TUTORIAL_TYPE_CHARACTER;
        push.m_iRewardMoney = reward.ToString();
        later.Send(push);
    });

    CLLSChoiceCharacterAck reply;
    reply.m_DefaultItem = {avatar.ownedItems.begin(), avatar.ownedItems.end()};
    reply.m_CharacterInfo = account.Describe<CHARACTER_INFO>();
    return reply;
}

const Handlers kCreationHandlers{On<CLLSChoiceCharacterReq>(Choose)};

}  // namespace
}  // namespace standin
