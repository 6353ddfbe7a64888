#include <algorithm>

#include "standin/core/handlers.h"
#include "standin/shop/purchases.h"
#include "standin/web/promotions.h"

namespace standin {
namespace {

constexpr int kLotterySuccess = 0;
constexpr int kLotteryRefused = 1;
// In the units of a package's start percentage.
constexpr std::array kPrizeScales{500, 1000, 2000, 3000};
constexpr int kMostPrizes = 3;

WebReply LotteryRefused() {
    return WebReply::Of(Json::Array({kLotteryRefused}));
}

// Draws the prizes of the package paid for, and credits its chips with them, once.
WebReply Draw(Account& account, Promotion& lottery) {
    const int package = std::exchange(lottery.paidLottery, 0);
    const InAppRow* row = account.casino.tables.Find<InAppRow>(
        [&](const InAppRow& each) { return each.productname == lottery.items.at(package - 1); });
    if (!row) return LotteryRefused();
    const BigInteger base = WorthOf(account, *row).chips;
    const int64_t start = std::max<int64_t>(
        1, 2 * (package - 1) < std::ssize(lottery.scales) ? lottery.scales[2 * (package - 1)] : 100);
    const BigInteger original = base * BigInteger(100) / BigInteger(start);
    RandomSource& random = account.casino.random;
    Json prizes = Json::Array();
    BigInteger total = base;
    for (int i = random.Range(1, kMostPrizes + 1); i > 0; --i) {
        const int scale = kPrizeScales.at(random.Range(0, static_cast<int>(kPrizeScales.size())));
        const BigInteger prize = original * BigInteger(scale) / BigInteger(100);
        prizes.Add(prize.ToString());
        total += prize;
    }
    account.Credit(Currency::Chips, total, "lottery");
    return WebReply::Of(Json::Array({kLotterySuccess, prizes, total.ToString(), base.ToString(), package}));
}

Account* AccountOf(Casino& casino, const Json& body) {
    return body["usn"].isInteger() ? casino.accounts.Find(body["usn"].AsInt64()) : nullptr;
}

// Asked with {"usn", "evt_key"}, once the lobby has judged the receipt of a package.
WebReply PlayLottery(Casino& casino, const WebRequest& request) {
    const Json body = Json::Parse(request.body);
    Account* account = AccountOf(casino, body);
    if (!account || !body["evt_key"].isString()) return LotteryRefused();
    for (Promotion* lottery : RunningPromotions(*account, "Lottery")) {
        if (lottery->evtkey == body["evt_key"].AsString() && lottery->paidLottery > 0)
            return Draw(*account, *lottery);
    }
    return LotteryRefused();
}

// Asked with {"usn"} at every opening: a package paid for whose lottery was never drawn.
WebReply PlayMissedLottery(Casino& casino, const WebRequest& request) {
    Account* account = AccountOf(casino, Json::Parse(request.body));
    if (!account) return LotteryRefused();
    for (Promotion* lottery : RunningPromotions(*account, "Lottery")) {
        if (lottery->paidLottery > 0) return Draw(*account, *lottery);
    }
    return LotteryRefused();
}

const Handlers kLotteryHandlers{
    OnEventPage("lottery.php", PlayLottery),
    OnEventPage("lottery_miss.php", PlayMissedLottery),
};

}  // namespace
}  // namespace standin
