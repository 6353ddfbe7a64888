/*
 * Sets out the members that travel in the friend list, friend request, play-together and
 * login-state packets. Strings go through WSTR with a length argument, MoneyText through MONEY,
 * and everything else through FIELD, including whole records and lists. Each entry keeps the order
 * in which the header declares the members.
 */
#include "net/lobby/friends.h"

#include "net/wire/layout.h"

CLIENT_SENDS(CLLSGetFollowListReq);
SERVER_SENDS(CLLSGetFollowListAck, FIELD(m_Result), MONEY(m_iStarFriendContributionMoney),
             FIELD(m_FollowListInfo), FIELD(isEnd));

// The nickname has the length argument 101, the same as in CLLSUserInviteBr.
CLIENT_SENDS(CLLSApplyFriendReq, FIELD(m_iFriendUsn), FIELD(m_wLevel), FIELD(m_nTierLevel), FIELD(m_CharInfo),
             WSTR(m_szNickName, 101), MONEY(m_iMoney));
SERVER_SENDS(CLLSApplyFriendAck, FIELD(m_Result), FIELD(m_FriendInfo));

CLIENT_SENDS(CLLSDeleteFriendReq, FIELD(m_iDeleteFriendList));
SERVER_SENDS(CLLSDeleteFriendAck, FIELD(m_Result), FIELD(m_i64DeleteList), FIELD(m_i64FriendList));

CLIENT_SENDS(CLLSAcceptFriendReq, FIELD(m_iFriendList));
// One list goes out in the request and two come back, for friends and star friends.
SERVER_SENDS(CLLSAcceptFriendAck, FIELD(m_Result), FIELD(m_i64FriendList), FIELD(m_i64StarFriendList),
             FIELD(m_nDayInitTime));

CLIENT_SENDS(CLLSFollowPlayTogetherReq, FIELD(m_iFollowUsn));
SERVER_SENDS(CLLSFollowPlayTogetherAck, FIELD(m_Result), FIELD(m_sGameServerNo));
SERVER_SENDS(CLLSUserInviteBr, FIELD(m_usn), WSTR(m_szNickName, 101), FIELD(m_sGameServerNo),
             FIELD(m_byGameType), FIELD(m_nGameSubType), FIELD(m_sRoomNo), FIELD(m_byInviteType),
             FIELD(m_byGameGrade));

CLIENT_SENDS(CLLSGetLoginUserListReq, FIELD(m_nPage));
SERVER_SENDS(CLLSGetLoginUserListAck, FIELD(m_Result), FIELD(m_LoginUserList));
// This and the next packet carry no result: one replaces a whole friend record, the other only
// reports a login state.
SERVER_SENDS(CLLSFriendInfoUpdateAck, FIELD(m_FriendInfo));
SERVER_SENDS(CLLSFriendLoginStateUpdateNt, FIELD(m_iFriendUsn), FIELD(m_byLoginState));

CLIENT_SENDS(CLLSIncreaseMaxStarFriendCountByGemReq, FIELD(m_nGemFriendMaxIndex));
SERVER_SENDS(CLLSIncreaseMaxStarFriendCountByGemAck, FIELD(m_Result), FIELD(m_i64UseGem));
SERVER_SENDS(CLLSUserInviteAck, FIELD(m_Result));
