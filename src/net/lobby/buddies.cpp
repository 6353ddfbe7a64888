/*
 * Gives the field lists of the friend messages: gifts, betting rewards, friend requests and
 * invitation rewards.
 */
#include "net/lobby/buddies.h"

#include "net/wire/layout.h"

// One message serves a single friend and all friends: m_bAll sits beside the user number in
// m_i64Usn.
CLIENT_SENDS(CLLSStarFriendGiftReq, FIELD(m_bIsSocialFriend), FIELD(m_bAll), FIELD(m_i64Usn),
             WSTR(m_szContent, 300));
SERVER_SENDS(CLLSStarFriendGiftAck, FIELD(m_Result), FIELD(m_DayInitTime), FIELD(m_iDayInitFriendList));

CLIENT_SENDS(CLLSStarFriendBettingRewardReq, FIELD(m_bIsAll), FIELD(m_i64USN));
// Has no m_Result; the updated users are listed in m_listUpdateUSN.
SERVER_SENDS(CLLSStarFriendBettingRewardAck, FIELD(m_listUpdateUSN), FIELD(m_nBettingRewardUpdateTime),
             MONEY(m_szMoney));

CLIENT_SENDS(CLLSApplySocialFriendReq, FIELD(m_iFriendUsn), WSTR(m_wszHashKey, 51));
SERVER_SENDS(CLLSApplySocialFriendAck, FIELD(m_Result), FIELD(m_FriendInfo));

CLIENT_SENDS(CLLSStarFriendGiftAllReq, WSTR(m_szContent, 300));
// Same fields in the same order as CLLSStarFriendGiftAck, so keep the two in step.
SERVER_SENDS(CLLSStarFriendGiftAllAck, FIELD(m_Result), FIELD(m_DayInitTime), FIELD(m_iDayInitFriendList));

CLIENT_SENDS(CLLSSocialFriendInviteEventRewardListReq);
SERVER_SENDS(CLLSSocialFriendInviteEventRewardListAck, FIELD(m_eventRewardList));

CLIENT_SENDS(CLLSSocialFriendInviteListReq);
SERVER_SENDS(CLLSSocialFriendInviteListAck, FIELD(m_socialFriendInviteList));
SERVER_SENDS(CLLSSocialFriendInviteEventRewardNt, FIELD(m_eventReward), FIELD(friendLevel),
             WSTR(friendNickName, 101));
// The end of inviting sits between the start and end of the event, so the times are not a simple
// start and end pair.
SERVER_SENDS(CLLSSocialFriendInviteEventTimeNt, FIELD(eventStartTime), FIELD(inviteEndTime),
             FIELD(eventEndTime));

CLIENT_SENDS(CLLSGetStarFriendGiftAllReq, FIELD(m_MailIndexList));
SERVER_SENDS(CLLSGetStarFriendGiftAllAck, FIELD(m_Result), MONEY(m_iTotalAddMoney));
