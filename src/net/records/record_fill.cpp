/*
 * Fills message records from data already in memory, field by field, and returns the same target
 * so that a call can stand inside a larger expression.
 */
#include "net/records/record_fill.h"

#include "net/game/rooms.h"

namespace QZPacketCommonStructExtensions {

CHARACTER_INFO CopyCharacter(const CHARACTER_INFO& source) {
    CHARACTER_INFO copy = source;
    // Only the copy is cleared, so the caller's avatar keeps its tattoo, ring and platform
    // identity.
    copy.m_nTattoo = 0;
    copy.m_nRing = 0;
    copy.m_byPhoto = 0;
    copy.m_byPlatformType = 0;
    copy.m_szPlatformID.clear();
    return copy;
}

FRIEND_INFO& Serialize(FRIEND_INFO& target, const USER_PROFILE_INFO& profile, uint8_t friendStatus) {
    target.m_usn = profile.m_usn;
    target.m_iMoney = profile.m_iMoney;
    target.m_wLevel = profile.m_wLevel;
    target.m_szNickName = profile.m_szNickName;
    target.m_nTierLevel = profile.m_nTierLevel;
    // The one value that does not come from the profile.
    target.m_byStatus = friendStatus;
    target.m_CharInfo = CopyCharacter(profile.m_CharacterInfo);
    return target;
}

LeaveGameRoomBr& Serialize(LeaveGameRoomBr& target, const LeaveGameRoomBr& source) {
    target.m_usn = source.m_usn;
    return target;
}

}  // namespace QZPacketCommonStructExtensions
