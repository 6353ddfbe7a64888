#pragma once

#include <string>
#include <vector>

#include "platform/core/big_integer.h"
#include "platform/core/json_record.h"

// A channel of a game.
struct GameLockTable {
    int gametype = 0;  // 2 blackjack, 3 slot, 4 baccarat
    int subType = 0;   // a slot's bet range, 2 for blackjack, 1 for baccarat
    int grade = 0;     // 1 Standard, 2 High limit, 3 VIP, 4 VVIP
    int unlockLevel = 0;
    BigInteger minBet;
    BigInteger maxBet;
    BigInteger EnterLimitMoney;  // a tournament turns away those who hold as much; 0 for no limit
    int localizeIndex = 0;       // the text id of its name
};

// What the button of a card table's channel has to download.
struct DownloadButtonInfo {
    int Number = 0;
    bool builtIn = false;
    std::vector<std::string> contentPackNames;
    bool open = false;
};

// The machine and limits of a couple's room.
struct CoupleTable {
    int index = 0;
    int gameno = 0;
    BigInteger bet_min;
    BigInteger bet_max;
};

// The machine of a tournament, and its limits on each channel. During the fever, bet_fever replaces bet_max.
struct TournamentGameInfo {
    int index = 0;
    int gameno = 0;
    BigInteger bet_min;
    BigInteger bet_max;
    BigInteger bet_fever;
    BigInteger high_bet_min;
    BigInteger high_bet_max;
    BigInteger high_bet_fever;
    BigInteger vip_bet_min;
    BigInteger vip_bet_max;
    BigInteger vip_bet_fever;
    BigInteger vvip_bet_min;
    BigInteger vvip_bet_max;
    BigInteger vvip_bet_fever;
};

// A rank's share of the prize pool on each channel.
struct TournamentReward {
    int index = 0;
    int rank = 0;
    std::string pool_rate;
    std::string high_pool_rate;
    std::string vip_pool_rate;
    std::string vvip_pool_rate;
    JSON_FIELDS(index, rank, pool_rate, high_pool_rate, vip_pool_rate, vvip_pool_rate)
};
