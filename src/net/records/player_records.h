#pragma once

#include "net/wire/record.h"

// The avatar of a player: gender, race and the item index of each worn part, plus the profile-picture choice.
struct CHARACTER_INFO {
    uint8_t m_byGender = 0;  // 1 man, 2 woman; 0 while the player has no avatar.
    uint8_t m_byRace = 0;    // 0 unisex, 1 white, 2 black, 3 asian.
    int32_t m_nHair = 0;
    int32_t m_nFace = 0;
    int32_t m_nTop = 0;
    int32_t m_nBottom = 0;
    int32_t m_nShoes = 0;
    int32_t m_nSkin = 0;
    int32_t m_nGlasses = 0;
    int32_t m_beard = 0;
    int32_t m_makeup = 0;
    int32_t m_nTattoo = 0;
    int32_t m_nEarring = 0;
    int32_t m_nRing = 0;
    uint8_t m_byPhoto = 0;  // 0 shows the avatar, 1 the social picture of m_szPlatformID.
    uint8_t m_byPlatformType = 0;
    std::string m_szPlatformID;

    RECORD(CHARACTER_INFO);
};

// A player seated in a slot room or a baccarat room.
struct GAME_ROOM_MEMBER {
    int64_t m_usn = 0;
    MoneyText m_TotalMoney;
    CHARACTER_INFO m_CharInfo;
    std::string m_szNickName;
    bool m_isSocialFreeSpinActive = false;

    RECORD(GAME_ROOM_MEMBER);
};

// The full profile of one player, shown on the other-player profile window and used to follow a player into a
// game.
struct USER_PROFILE_INFO {
    uint8_t m_byPlatformType = 0;
    int16_t m_sLobbyServerNo = 0;
    int16_t m_sGameServerNo = 0;
    uint8_t m_byGameType = 0;      // GAME_TYPE
    int32_t m_nGameSubType = 0;    // The machine number.
    uint8_t m_byGameRoomType = 0;  // GAME_ROOM_TYPE
    uint8_t m_byLoginState = 0;    // FRIEND_LOGIN_STATE
    int32_t m_nTierLevel = 0;
    uint16_t m_wLevel = 0;
    int64_t m_usn = 0;
    MoneyText m_iMoney;
    MoneyText m_iComp;
    int64_t m_iExp = 0;
    int16_t m_sDrinkNo = 0;
    int32_t m_tDrinkRecvTime = 0;
    int32_t m_nLikeCount = 0;
    int32_t m_nDrinkCount = 0;
    int32_t m_nEmoticonCount = 0;
    int32_t m_nFriendCount = 0;
    int32_t m_nStarFriendCount = 0;
    CHARACTER_INFO m_CharacterInfo;
    std::string m_szArea;
    std::string m_szNotice;  // The player's profile message.
    std::string m_szPlatformID;
    std::string m_szNickName;
    int32_t m_nGuildIndex = 0;  // 0 without a clan.
    int16_t m_sSimbol = 0;
    int16_t m_sRank = 0;
    std::string m_wszGuildName;

    RECORD(USER_PROFILE_INFO);
};

// One row of a player list (players online, slot-matching candidates).
struct USER_PROFILE_LIST_INFO {
    int64_t m_usn = 0;
    int32_t m_nTierLevel = 0;
    uint16_t m_wLevel = 0;
    int16_t m_sDrinkNo = 0;
    int32_t m_tDrinkRecvTime = 0;
    uint8_t m_byFollow = 0;  // Non-zero shows the follow mark.
    std::string m_szNickName;
    CHARACTER_INFO m_CharacterInfo;

    RECORD(USER_PROFILE_LIST_INFO);
};

// One row of a ranking by level, tier or money.
struct RANK_INFO {
    int32_t m_nRank = 0;
    int64_t m_usn = 0;
    uint16_t m_wLevel = 0;
    int64_t m_iLevelExp = 0;
    int32_t m_nTierLevel = 0;
    std::string m_szNickName;
    MoneyText m_iMoney;
    CHARACTER_INFO m_CharInfo;

    RECORD(RANK_INFO);
};

// One row of the money ranking.
struct RANK_MONEY_INFO {
    int32_t m_nRank = 0;
    int32_t m_nBeforeRank = 0;
    int64_t m_usn = 0;
    uint16_t m_wLevel = 0;
    std::string m_szNickName;
    uint8_t m_byPlatformType = 0;
    std::string m_szPlatformID;
    MoneyText m_iMoney;

    RECORD(RANK_MONEY_INFO);
};

// A server entry (number, kind, state, port, address). No message carries it.
struct SERVER_INFO {
    int32_t m_nServerNo = 0;
    uint8_t m_byServerType = 0;  // SERVER_TYPE
    bool m_bServerEnable = false;
    int32_t m_nPort = 0;
    std::string m_szServerIP;

    RECORD(SERVER_INFO);
};
