/*
 * Lists the members of the friend, gift, social-invite, slot-matching and mail records in the
 * order their structs declare them.
 */
#include "net/records/friend_records.h"

#include "net/wire/layout.h"

// m_szActiveChips and m_szAccumulateActiveChips are MoneyText despite the sz prefix, so they take
// MONEY, not WSTR.
RECORD_FIELDS(FRIEND_INFO, FIELD(m_usn), FIELD(m_byStatus), FIELD(m_wLevel), FIELD(m_CharInfo),
              WSTR(m_szNickName, 101), MONEY(m_iMoney), FIELD(m_nDayInitTime), FIELD(m_byLoginState),
              FIELD(m_bySocialFriend), MONEY(m_szActiveChips), MONEY(m_szAccumulateActiveChips),
              FIELD(m_nTierLevel), FIELD(m_nLoginTime), MONEY(m_wszSocialCompReward),
              FIELD(m_nSocialGiftTime));

RECORD_FIELDS(FRIEND_GIFT_INFO, FIELD(usn), FIELD(giftCount));

RECORD_FIELDS(SOCIAL_FRIEND_INVITE_INFO, FIELD(usn), WSTR(nickName, 101), FIELD(createTime), FIELD(loginTime),
              FIELD(level), FIELD(socialGiftTime), FIELD(socialGiftCount));

RECORD_FIELDS(SOCIAL_FRIEND_INVITE_EVENT_REWARD, FIELD(m_eventRewardType), FIELD(m_count));

RECORD_FIELDS(SLOT_USER_MATCHING_INFO, FIELD(m_byGender), FIELD(m_sYearofBirth), FIELD(m_byTargetGender),
              FIELD(m_byTargetMinYear), FIELD(m_byTargetMaxYear));

// m_arrItemList is a std::array of five, so it has five entries even when a mail holds fewer
// items; unfilled ones start at 0.
RECORD_FIELDS(MAIL_INFO, FIELD(m_nIndex), FIELD(m_sType), FIELD(m_usn_Sender), WSTR(m_szSenderNickName, 101),
              WSTR(m_szContent, 300), FIELD(m_tRecvTime), FIELD(m_tConfirmTime), FIELD(m_tDestroyTime),
              FIELD(m_arrItemList), FIELD(m_ContentType), MONEY(m_iRewardValue));
