/*
 * Fills friend rows from the player's account or a user's profile, in place, and returns the same
 * target for chaining.
 */
#include "net/account_record_fill.h"

#include "model/db.h"
#include "model/db/account.h"

namespace QZPacketCommonStructExtensions {

FRIEND_INFO& Serialize(FRIEND_INFO& target, const AccountSection& account) {
    const Ref<CHARACTER_INFO>& character = account.characterInfos.value();
    target.m_usn = account.usn.value();
    target.m_iMoney = account.balance.value().ToString();
    target.m_byStatus = 0;
    target.m_wLevel = account.level.value();
    // The account may hold no character yet; the row then gets a default one instead of a null
    // being dereferenced.
    target.m_CharInfo = character ? CopyCharacter(*character) : CHARACTER_INFO();
    target.m_szNickName = account.nickname.value();
    return target;
}

FRIEND_INFO& Serialize(FRIEND_INFO& target, const USER_PROFILE_INFO& profile) {
    const auto& friends = DB::Account().myfriendInfo;
    const bool isKnown = friends.ContainsKey(profile.m_usn);
    // A user who is not in the friend list gets status 0.
    return Serialize(target, profile, isKnown ? friends[profile.m_usn]->m_byStatus : 0);
}

}  // namespace QZPacketCommonStructExtensions
