/*
 * Lists the members of the avatar, room member, profile, ranking and server records.
 * CHARACTER_INFO is the shared part: GAME_ROOM_MEMBER, both profile records and RANK_INFO embed
 * it, as do some clan and friend records. A change to its list therefore alters the content of
 * each record that embeds it.
 */
#include "net/records/player_records.h"

#include "net/wire/layout.h"

RECORD_FIELDS(CHARACTER_INFO, FIELD(m_byGender), FIELD(m_byRace), FIELD(m_nHair), FIELD(m_nFace),
              FIELD(m_nTop), FIELD(m_nBottom), FIELD(m_nShoes), FIELD(m_nSkin), FIELD(m_nGlasses),
              FIELD(m_beard), FIELD(m_makeup), FIELD(m_nTattoo), FIELD(m_nEarring), FIELD(m_nRing),
              FIELD(m_byPhoto), FIELD(m_byPlatformType), WSTR(m_szPlatformID, 101));

RECORD_FIELDS(GAME_ROOM_MEMBER, FIELD(m_usn), MONEY(m_TotalMoney), FIELD(m_CharInfo), WSTR(m_szNickName, 101),
              FIELD(m_isSocialFreeSpinActive));

// Platform type and id occur twice, once in the profile itself and once inside m_CharacterInfo;
// they are separate members, so setting one pair leaves the other as it was.
RECORD_FIELDS(USER_PROFILE_INFO, FIELD(m_byPlatformType), FIELD(m_sLobbyServerNo), FIELD(m_sGameServerNo),
              FIELD(m_byGameType), FIELD(m_nGameSubType), FIELD(m_byGameRoomType), FIELD(m_byLoginState),
              FIELD(m_nTierLevel), FIELD(m_wLevel), FIELD(m_usn), MONEY(m_iMoney), MONEY(m_iComp),
              FIELD(m_iExp), FIELD(m_sDrinkNo), FIELD(m_tDrinkRecvTime), FIELD(m_nLikeCount),
              FIELD(m_nDrinkCount), FIELD(m_nEmoticonCount), FIELD(m_nFriendCount), FIELD(m_nStarFriendCount),
              FIELD(m_CharacterInfo), WSTR(m_szArea, 51), WSTR(m_szNotice, 31), WSTR(m_szPlatformID, 101),
              WSTR(m_szNickName, 101), FIELD(m_nGuildIndex), FIELD(m_sSimbol), FIELD(m_sRank),
              WSTR(m_wszGuildName, 21));

RECORD_FIELDS(USER_PROFILE_LIST_INFO, FIELD(m_usn), FIELD(m_nTierLevel), FIELD(m_wLevel), FIELD(m_sDrinkNo),
              FIELD(m_tDrinkRecvTime), FIELD(m_byFollow), WSTR(m_szNickName, 101), FIELD(m_CharacterInfo));

RECORD_FIELDS(RANK_INFO, FIELD(m_nRank), FIELD(m_usn), FIELD(m_wLevel), FIELD(m_iLevelExp),
              FIELD(m_nTierLevel), WSTR(m_szNickName, 101), MONEY(m_iMoney), FIELD(m_CharInfo));

// Carries the platform type and id directly instead of a whole CHARACTER_INFO, and has no tier
// level or experience, so it cannot stand in for RANK_INFO.
RECORD_FIELDS(RANK_MONEY_INFO, FIELD(m_nRank), FIELD(m_nBeforeRank), FIELD(m_usn), FIELD(m_wLevel),
              WSTR(m_szNickName, 101), FIELD(m_byPlatformType), WSTR(m_szPlatformID, 101), MONEY(m_iMoney));

RECORD_FIELDS(SERVER_INFO, FIELD(m_nServerNo), FIELD(m_byServerType), FIELD(m_bServerEnable), FIELD(m_nPort),
              WSTR(m_szServerIP, 100));
