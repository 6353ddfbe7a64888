#pragma once

#include <array>
#include <cstdint>

#include "platform/core/color.h"

namespace Define::ConstValue {

// Keys of stored settings.
inline constexpr const char* NATIVE_PLUGINS_UUID = "NATIVE_PLUGINS_UUID";
inline constexpr const char* NATIVE_PLUGINS_AID = "NATIVE_PLUGINS_AID";

// Seconds.
inline constexpr int NETWORK_PACKET_TIMEOUT = 300;
inline constexpr int SERVER_KEEPALIVE_SEC = 600;  // the longest pause that the connections outlast
inline constexpr int INTRO_RECONNECT_SEC = 5;
inline constexpr int FREE_STORE_BONUS_PUSH_TIME = 7200;
inline constexpr int TIME_5SEC = 5;
inline constexpr int TIME_3600SEC = 3600;
inline constexpr float PAYBOX_TIME = 2.0f;
inline constexpr float PAYLINE_TIME = 1.5f;
inline constexpr float TOURNAMENT_INFO_REQ_WAIT_TIME = 1.0f;

// How a request routine ended.
inline constexpr int DEF_RET_SEND_ROUTINE_PROCESS = 0;
inline constexpr int DEF_RET_SEND_ROUTINE_FINISHED = 1;
inline constexpr int DEF_RET_SEND_ROUTINE_TIMEOUT = 2;

// Chips.
inline constexpr int FREE_STORE_BONUS = 1'000'000;
inline constexpr int ADS_CHARGE = 50'000;
inline constexpr int64_t BANKRUPTCY_VALUE = 33'000'000;  // a player with less counts as broke
inline constexpr int64_t ONETIME_REWARDVALUE = 28'000'000;
inline constexpr int FACEBOOK_INVITE_REWARD = 200'000'000;
inline constexpr int GUILD_DONATE_GEMS_MULTIPLY = 100'000;  // for each donated gem
// By tutorial: 1 slots, 2 character, 3 blackjack, 4 free bonus, 5 mileage, 7 baccarat.
inline constexpr std::array TUTO_REWARD{0, 10'000'000, 100'000, 100'000, 100'000, 100'000, 0, 100'000};
// The last all-in rescue. No constant: room entry writes it.
inline int ALL_IN_REWARD = 0;

// Gems.
inline constexpr int SILVER_TUTO_MONEY = 20;
inline constexpr int GOOGLE_REVIEW_REWARD = 100;
inline constexpr int CREATE_GUILD_MAKE_PRICE = 100;

// Player levels.
inline constexpr int CHARACTER_CREATE_LEVEL = 6;
inline constexpr int LEVEL_ITEM_BUY_TUTORIAL = 9;
inline constexpr int BLACKJACK_TUTO_LEVEL = 21;
inline constexpr int BUY_NALIA_SILVER_TUTO_LEVEL = 27;
inline constexpr int BETTING_CHANGE_LEVEL = 30;
inline constexpr int SOCIAL_USER_EFFECT_LEVELUP_LIMIT = 30;
inline constexpr int FACEBOOK_INDUCE_LEVEL = 35;
inline constexpr int INVITE_FRIEND_LEVEL = 40;
inline constexpr int LEVEL_POSSIBLETOSHARE = 100;
inline constexpr int TOURNAMENT_STANDARD_LIMIT_LEVEL_MIN = 30;
inline constexpr int TOURNAMENT_STANDARD_LIMIT_LEVEL_MAX = 100;
inline constexpr int TOURNAMENT_HIGH_LIMIT_LEVEL = 60;

// Limits.
inline constexpr int INPUT_FIELD_MAX_LENGTH = 300;
inline constexpr int CHAT_MESSAGE_LIMIT = 100;
inline constexpr int FRIEND_MAX_COUNT = 250;
inline constexpr int GUILD_SEARCH_MAX_LEVEL = 20;
inline constexpr int GUILD_SEARCH_MAX_MEMBER = 100;
inline constexpr int BACCARAT_TABLE_MAX = 3;
inline constexpr int MAX_CHANNEL = 4;
inline constexpr int BUYNALIA_GAMECOUNT_LIMIT = 60;  // games between the mascot's shop suggestions

// Slots.
inline constexpr int SLOT_ALLPAYLINE_MULTIPLE = 250;  // the line count of machines that pay on all ways
inline constexpr int SLOT_RUDOLF_EFFECT_RATE = 1;
inline constexpr int SLOT_FREEEFFECT_MONEY_RATE = 100;

// Gestures over the seats.
inline constexpr int DRINK_DEPTH = 4;
inline constexpr int LIKE_DEPTH = 5;
inline constexpr int EMO_DEPTH = 26;
inline constexpr int FREE_DRINK_INDEX = 6;

inline constexpr std::array EmoticonColor{Color::Bytes(200, 245, 58), Color::Bytes(171, 109, 255),
                                          Color::Bytes(255, 130, 186)};
inline constexpr std::array JACKPOT_GRADE_COLORCODE2{Color::Bytes(0, 0, 0),      Color::Bytes(200, 245, 58),
                                                     Color::Bytes(59, 193, 255), Color::Bytes(125, 112, 255),
                                                     Color::Bytes(255, 89, 16),  Color::Bytes(255, 34, 133)};
inline constexpr std::array FriendEdgeColor{Color::Bytes(247, 244, 32), Color::Bytes(88, 128, 255)};

// An avatar item's number is its gender's digit, two digits of ITEM_PARTS_CATEGORY and six of its own.
inline constexpr std::array BUY_NALIA_TUTO_ITEM_INDEX{103200101, 203200101};  // man, woman

// The default hair, face, top, bottom, shoes and skin, by gender - 1 and look - 1.
inline constexpr std::array<std::array<std::array<int, 6>, 4>, 2> characterItems{{
    {{
        {101100101, 102000101, 103201801, 104101201, 105500801, 106000101},
        {101100201, 102000201, 103201801, 104101201, 105500801, 106000201},
        {101200101, 102000301, 103201801, 104101201, 105500801, 106000301},
        {101100301, 102000401, 103201801, 104101201, 105500801, 106000401},
    }},
    {{
        {201300101, 202000101, 203201901, 204100701, 205500901, 206000101},
        {201100101, 202000201, 203201901, 204100701, 205500901, 206000201},
        {201200101, 202000301, 203201901, 204100701, 205500901, 206000301},
        {201200201, 202000401, 203201901, 204100701, 205500901, 206000401},
    }},
}};

}  // namespace Define::ConstValue
