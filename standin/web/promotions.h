#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/big_integer.h"
#include "platform/core/json_record.h"

namespace standin {

class Account;
class Casino;
struct InAppRow;

// A promotion of the event service, with the player's progress in it. Its span is cut into as many equal
// phases as it has days; in each phase a day of each track may be taken once.
struct Promotion {
    std::string type;
    std::string id;
    int32_t start = 0;  // server times
    int32_t end = 0;
    std::vector<std::string> items;   // days ("chip@5000", "gem@3", "exp@1", "wheel", "lottery"), or products
    std::vector<std::string> items2;  // the VIP days of a pass
    std::string pid;                  // the product that opens a pass's VIP days
    std::vector<int64_t> scales;      // a lottery's start percentage, and a second value, for each product
    std::string evtkey;               // a lottery's
    int step = 0;                     // days taken; of a relay, the product on offer
    int visit = 0;                    // the phase in which the last day was taken
    int step2 = 0;                    // the same, of the VIP days
    int visit2 = 0;
    bool isVip = false;
    std::vector<std::string> catchUp;  // the VIP days missed before the pass was bought: "V1"
    bool isVipPaid = false;            // paid for, and not yet opened
    int paidLottery = 0;               // 1 to 3: the product of a lottery that is paid for and not yet drawn

    JSON_FIELDS(type, id, start, end, items, items2, pid, scales, evtkey, step, visit, step2, visit2, isVip,
                catchUp, isVipPaid, paidLottery)

    bool IsRunning(int32_t now) const { return start <= now && now < end; }
    // From 1, with the phase length in whole seconds.
    int PhaseAt(int32_t now) const;
};

// An account's promotions: those of the table that have run since it first asked, and any a test gives it.
struct Promotions {
    static constexpr std::string_view kName = "promotions";

    std::vector<Promotion> all;

    JSON_FIELDS(all)
};

// The segments of the VIP wheels, as their art shows them, clockwise from the top.
inline constexpr std::array<int64_t, 12> kVipWheelPrizes{20'000'000, 2'000'000, 5'000'000,   3'000'000,
                                                         50'000'000, 2'000'000, 10'000'000,  3'000'000,
                                                         5'000'000,  2'000'000, 100'000'000, 4'000'000};

// The account's promotions of that type that run now, first from the table.
std::vector<Promotion*> RunningPromotions(Account& account, std::string_view type = {});
Promotion* FindRunning(Account& account, std::string_view id);

// Draws a segment and credits its chips with the tier's bonus: {"type": "wheel", "idx", "base", "win"}.
Json SpinVipWheel(Account& account, std::string_view reason);

// Of the tier, as the daily wheel pays it.
BigInteger WithDailyBonus(Account& account, const BigInteger& chips);

// An event product, whose worth the event service gives once the lobby has judged its receipt.
bool IsEventProduct(const InAppRow& row);
void OnEventProductPaid(Account& account, const InAppRow& row);

// What a paid spin of the VIP daily wheel is owed.
struct VipWheelSpins {
    static constexpr std::string_view kName = "vipWheel";
    int paid = 0;
    JSON_FIELDS(paid)
};

}  // namespace standin
