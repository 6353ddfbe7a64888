/*
 * Gives the field lists of the account messages in account.h: profile, tutorial, unlocks, balances
 * and name. Three kinds of entry are used: FIELD for numbers, records and lists, MONEY for
 * MoneyText, and WSTR for strings. Choosing the entry goes by the member's type and not its name,
 * as gem amounts show, being plain integers in some messages and MoneyText in another.
 */
#include "net/lobby/account.h"

#include "net/wire/layout.h"

CLIENT_SENDS(CLLSGetUserInfoReq, FIELD(m_usn));
SERVER_SENDS(CLLSGetUserInfoAck, FIELD(m_Result), FIELD(m_UserInfo));

CLIENT_SENDS(CLLSUpdateNoticeReq, WSTR(m_szNotice, 31));
SERVER_SENDS(CLLSUpdateNoticeAck, FIELD(m_Result));

// The two strings have different numbers, 51 and 11, so reordering the entries means moving each
// number with its string.
CLIENT_SENDS(CLLSUpdateAreaReq, WSTR(m_szArea, 51), WSTR(m_szNation, 11));
SERVER_SENDS(CLLSUpdateAreaAck, FIELD(m_Result));

CLIENT_SENDS(CLLSGetUserInfoInDbReq);
SERVER_SENDS(CLLSGetUserInfoInDbAck, MONEY(m_iTotalMoney), MONEY(m_iComp), FIELD(m_sLevel), FIELD(m_iExp));
SERVER_SENDS(CLLSUserLevelUpNt, FIELD(m_usn), FIELD(m_sLevel), MONEY(m_RewardMoney));

SERVER_SENDS(CLLSTutorialRewardRq, FIELD(byTutorialType), MONEY(m_iRewardMoney), MONEY(m_iRewardComp),
             FIELD(m_iRewardExp));

CLIENT_SENDS(CLLSTutorialCompleteReq, FIELD(m_byTutorialType), FIELD(m_byStage));
// m_iRewardGem is an int64_t and goes through FIELD, whereas m_gem in CLLSRefrescashAck is a
// MoneyText and goes through MONEY.
SERVER_SENDS(CLLSTutorialCompleteAck, FIELD(m_Result), FIELD(m_byTutorialType), MONEY(m_iRewardMoney),
             FIELD(m_iRewardGem), FIELD(m_nTierLevel), FIELD(m_nRewardItemIndex));

CLIENT_SENDS(CLLSGameUnLockByGemReq, FIELD(m_byGameType), FIELD(m_nGameSubType), FIELD(m_byGameGrade));
SERVER_SENDS(CLLSGameUnLockByGemAck, FIELD(m_Result), FIELD(m_iUnlockGem));

CLIENT_SENDS(CLLSGetGameUnLockListReq);
SERVER_SENDS(CLLSGetGameUnLockListAck, FIELD(m_GameUnLockList));

CLIENT_SENDS(CLLSGetUserDailyMaxMoneyReq);
SERVER_SENDS(CLLSGetUserDailyMaxMoneyAck, MONEY(m_iDailyMaxMoney));

CLIENT_SENDS(CLLSAIUpdateMoneyRq, MONEY(m_iUpdateMoney));

CLIENT_SENDS(CLLSGameFlagCompleteReq, FIELD(m_wGameFlag));
SERVER_SENDS(CLLSGameFlagCompleteAck, FIELD(m_Result), FIELD(m_wGameFlag), WSTR(m_szValue1, 100));

// Request and reply use the same number, 101, for the name; keep them equal so that a name fits
// both ways.
CLIENT_SENDS(CLLSChangeNameReq, WSTR(m_szCharName, 101));
SERVER_SENDS(CLLSChangeNameAck, FIELD(m_Result), WSTR(m_szCharName, 101));

CLIENT_SENDS(CLLSBettingRangeIndexUpdateReq);
SERVER_SENDS(CLLSBettingRangeIndexUpdateAck, FIELD(m_Result), FIELD(m_byBettingRangeIndex),
             MONEY(m_wszUpdateRewardMoney));

CLIENT_SENDS(CLLSRefrescashReq);
SERVER_SENDS(CLLSRefrescashAck, FIELD(m_Result), MONEY(m_cash), MONEY(m_gem));

CLIENT_SENDS(CLLSRefreshExpBoostReq);
SERVER_SENDS(CLLSRefreshExpBoostAck, FIELD(m_Result), FIELD(boost_time));
