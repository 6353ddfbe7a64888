/*
 * Lays out the reward and bonus packets for the wire. Nearly all requests are empty, so the
 * entries that matter most are the acks, which list the result first and then times and amounts.
 * MoneyText members go through MONEY and gem amounts through FIELD, and the choice has to follow
 * the member's type in the header.
 */
#include "net/lobby/rewards.h"

#include "net/wire/layout.h"

CLIENT_SENDS(CLLSFreeChargeReq, FIELD(m_bIsUseComp));
SERVER_SENDS(CLLSFreeChargeAck, FIELD(m_Result), FIELD(m_nCurrentFreeChargeCount), FIELD(m_NextTime),
             MONEY(m_iAddMoney), MONEY(m_iUseComp));

CLIENT_SENDS(CLLSAdsChageReq);
SERVER_SENDS(CLLSAdsChageAck, FIELD(m_Result), FIELD(m_NextTime), MONEY(m_iAddMoney));

CLIENT_SENDS(CLLSGetDailyBonusReq);
SERVER_SENDS(CLLSGetDailyBonusAck, FIELD(m_Result), FIELD(m_sWheelRewardNo), MONEY(m_iAddWheelReward),
             MONEY(m_iAddTotalWheelReward));

CLIENT_SENDS(CLLSGetAllinFreeChargeReq);
SERVER_SENDS(CLLSGetAllinFreeChargeAck, FIELD(m_Result), MONEY(m_iAddMoney));

CLIENT_SENDS(CLLSGetUserDailyInfoReq);
// The only ack here without a result code. It mixes bools, bytes and 32-bit values, so the list
// has to keep the order of the struct.
SERVER_SENDS(CLLSGetUserDailyInfoAck, FIELD(m_tAdsNextTime), FIELD(m_bDailyBonus),
             FIELD(m_tQuestResetNextTime), FIELD(m_tFreeStoreBonusNextTime), FIELD(m_tNextDailyBonusTime),
             FIELD(m_bDailyMileage), FIELD(m_nLikeCount), FIELD(m_nDrinkCount), FIELD(m_nEmoticonCount),
             FIELD(m_bDailyGemReward), FIELD(m_byDailyGemRewardIndex), FIELD(m_tLastReviewRewardTime));

CLIENT_SENDS(CLLSGetTimeBonusReq);
SERVER_SENDS(CLLSGetTimeBonusAck, FIELD(m_Result), FIELD(m_NextTime), MONEY(m_iAddMoney));

CLIENT_SENDS(CLLSGetFreeStoreBonusReq);
SERVER_SENDS(CLLSGetFreeStoreBonusAck, FIELD(m_Result), FIELD(m_NextTime), MONEY(m_iAddMoney));

CLIENT_SENDS(CLLSGetDailyMileageReq);
SERVER_SENDS(CLLSGetDailyMileageAck, FIELD(m_Result), MONEY(m_iMileageMoney));

CLIENT_SENDS(CLLSDailyGemRewardReq);
SERVER_SENDS(CLLSDailyGemRewardAck, FIELD(m_Result), FIELD(m_iRewardGem));

// One of the two requests in this group that carry a field; the other is CLLSFreeChargeReq.
CLIENT_SENDS(CLLSGetInGameNoticeGiftReq, FIELD(nGiftIndex));
SERVER_SENDS(CLLSGetInGameNoticeGiftAck, FIELD(m_Result));

CLIENT_SENDS(CLLSReviewRewardReq);
SERVER_SENDS(CLLSReviewRewardAck, FIELD(m_Result), FIELD(m_iGem));

CLIENT_SENDS(CLLSAllinRewardReq);
SERVER_SENDS(CLLSAllinRewardAck, FIELD(m_Result), MONEY(m_iRewardMoney));

CLIENT_SENDS(CLLSUpdateRewardReq);
SERVER_SENDS(CLLSUpdateRewardAck, FIELD(m_Result), MONEY(m_iUpdateRewardMoney));

CLIENT_SENDS(CLLSGetWelcomeBonusReq);
// Here cash is a MoneyText while the gem and boost_time values are plain 64-bit integers.
SERVER_SENDS(CLLSGetWelcomeBonusAck, FIELD(m_Result), MONEY(m_cash), FIELD(m_gem), FIELD(boost_time));
