/*
 * Lays out the packets for connecting, logging in and staying connected to the lobby. The macro
 * names the sending side, which matters most for the keepalives, since each side has a probe of
 * its own. Text members carry a number that is part of the layout, and it belongs to the packet
 * and not to the member's name.
 */
#include "net/lobby/session.h"

#include "net/wire/layout.h"

CLIENT_SENDS(CLLSServerInfoReq, FIELD(m_nProtocolVer));
SERVER_SENDS(CLLSServerInfoAck, FIELD(m_Result));

// The server asks and the client answers in this pair; CLLSKeepAliveClientReq below runs the other
// way.
SERVER_SENDS(CLLSKeepAliveReq);
CLIENT_SENDS(CLLSKeepAliveAck);

CLIENT_SENDS(CLLSLoginReq, SECRET_WSTR(m_szDeviceID, 51), FIELD(m_nPlatformType),
             SECRET_WSTR(m_szPlatformID, 101), SECRET_WSTR(m_szPlatformAccessToken, 512),
             SECRET_WSTR(m_szUDID, 101), FIELD(m_byMarketType), WSTR(m_szClientVer, 50));
// The longest list in the group, and it matches the struct member by member. Neighbouring entries
// often differ in width, such as m_byIsWelcome after the 64-bit m_iBoostExp, so one entry added or
// dropped in the middle would shift those after it. m_szEncryptKey is the only text here that uses
// a STR form and not a WSTR one.
SERVER_SENDS(CLLSLoginAck, FIELD(m_Result), FIELD(m_usn), FIELD(m_nTierLevel), FIELD(m_sLevel), FIELD(m_iExp),
             MONEY(m_iMoney), MONEY(m_iComp), FIELD(m_iGem), SECRET_STR(m_szEncryptKey, 49),
             FIELD(m_bIsFaceBookReward), FIELD(m_nServerLocalTime), WSTR(m_szNotice, 31), WSTR(m_szArea, 51),
             FIELD(m_byBlackjackTutorialCompletedStage), FIELD(m_byRace), FIELD(m_byGender),
             FIELD(m_iVorinJackpotPlayCount), FIELD(m_nLastLoginGameServerNo), FIELD(m_byLastPlayingGameNo),
             FIELD(m_bySlotTutorialCompletedStage), FIELD(m_bFreeStoreBonusTutorialCompleted),
             FIELD(m_bMileageTutorialCompleted), FIELD(m_byBaccaratTutorialCompletedStage),
             FIELD(m_byLevelItemTutorialCompletedStage), FIELD(m_bySilverTierTutorialCompletedStage),
             FIELD(m_wGameFlag), FIELD(m_byFirstPurchase), FIELD(m_byLastPlayingGameGrade),
             FIELD(m_nTotalCashPoint), FIELD(m_bySlotMatchingIndex), FIELD(m_nGemFriendMaxIndex),
             FIELD(m_nGuildIndex), MONEY(m_iUpdateRewardMoney), FIELD(m_bySlotRecommendIndex),
             FIELD(m_bIsNewSlot), WSTR(m_szNickName, 101), FIELD(m_byBettingRangeIndex),
             FIELD(m_cumulativePaymentBuffPercent), FIELD(m_nTotalUseCash), FIELD(m_iBoostExp),
             FIELD(m_byIsWelcome));

CLIENT_SENDS(CLLSLinkFaceBookReq, FIELD(m_nPlatformType), WSTR(m_szPlatformID, 101),
             SECRET_WSTR(m_szPlatformAccessToken, 512));
SERVER_SENDS(CLLSLinkFaceBookAck, FIELD(m_Result), MONEY(m_iAddMoney), WSTR(m_szLinkedNickName, 101),
             FIELD(m_sLinkedLevel), MONEY(m_iLinkedMoney));

CLIENT_SENDS(CLLSQuickEnterGameServerReq, FIELD(m_byGameType), FIELD(m_bSinglePlay), FIELD(m_bTournament));
SERVER_SENDS(CLLSQuickEnterGameServerAck, FIELD(m_Result), FIELD(m_sGameServerNo));

CLIENT_SENDS(CLLSKeepAliveClientReq);
SERVER_SENDS(CLLSKeepAliveClientAck);

CLIENT_SENDS(CLLSRegisterGCMKeyIDRq, SECRET_WSTR(m_szGCMKeyID, 256));
// The notice takes 101 here but 31 in CLLSLoginAck, although both members are called m_szNotice.
SERVER_SENDS(CLLSGMNoticeBr, WSTR(m_szNotice, 101), FIELD(m_tServerDownTime));

CLIENT_SENDS(CLLSGetLobbyUserCountReq);
SERVER_SENDS(CLLSGetLobbyUserCountAck, FIELD(m_iLobbyUserCount));
CLIENT_SENDS(CLLSClientLogNt, FIELD(m_PurchaseSignatureLength));
