/*
 * Fills one row of the reward window's friend list with a name and a coloured, shortened amount,
 * reading the shared list by the row's current index.
 */
#include "social/buddy/scroll_social_reward.h"

#include "framework/utils/money.h"
#include "lobby/daily/window_reward.h"
#include "net/records/friend_records.h"
#include "platform/widgets/ux_label.h"

void Scroll_SocialReward::Init(int) {
    _strObjectName = node()->name;
    _ulName = node()->Get<UxLabel>("Label_Name");
    _ulName->set_text("");
    _ulReward = node()->Get<UxLabel>("SocialReserve/Label");
}

bool Scroll_SocialReward::IsInData(int index) {
    return index >= 0 && index < static_cast<int>(WINDOW_Reward::friendList().size());
}

void Scroll_SocialReward::OnUpdateData() {
    const Ref<FRIEND_INFO> info = WINDOW_Reward::friendList().at(indexOfData());
    _ulName->set_text(info->m_szNickName);
    // The reward arrives as text; one that cannot be read as a number is shown as 0.
    _ulReward->set_text(Utils::GetMoneyStringWithColor(
        _ulReward, BigInteger::TryParse(info->m_wszSocialCompReward).value_or(0),
        INCREASETYPE::VORINS_SHORT));
}
