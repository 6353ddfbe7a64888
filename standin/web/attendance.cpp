/*
 * Serves the event pages on which a player collects attendance rewards, opens the VIP days of a
 * pass or spins the paid VIP wheel. Each handler looks up the account and what it has running or
 * paid for, and refuses if that is missing. Progress is moved on, or the payment used up, before
 * the reward is credited, so a repeated request finds the day taken or the payment gone. Replies
 * are arrays that begin with 0 for success or 1 for a refusal; a day that cannot be taken now is a
 * success with "none".
 */
#include <algorithm>

#include "platform/core/parse.h"
#include "platform/core/text.h"
#include "standin/account/exp_boost.h"
#include "standin/core/handlers.h"
#include "standin/web/promotions.h"

namespace standin {
namespace {

constexpr int kSuccess = 0;
constexpr int kRefused = 1;
constexpr int kCounters = 0;  // the progress that follows is the four counters
constexpr int kCatchUp = 1;   // it is the catch-up list
constexpr int kBoostSeconds = 3600;

// What a pass's scratch card is made of.
constexpr int64_t kScratchChips = 1'000'000;
// In percent of the card's chips, as are the wins that are added to it.
constexpr int kScratchStart = 100;
// Sent along with the card, but no part of the win.
constexpr std::array kScratchDecoys{10, 20, 30, 40, 60, 80};
constexpr std::array kScratchWins{10, 20, 50, 100};
constexpr int kMostScratchWins = 3;

WebReply Refused() {
    return WebReply::Of(Json::Array({kRefused}));
}

// A day without an "@", such as "wheel", is its own kind.
std::string KindOf(const std::string& day) {
    return Split(day, '@').front();
}

// The number after the "@": 500 for "chip@500", and zero for a day that has none.
BigInteger AmountOf(const std::string& day) {
    const std::vector<std::string> parts = Split(day, '@');
    return parts.size() > 1 ? BigInteger::Parse(parts[1]) : BigInteger(0);
}

// Credits a day of an attendance, and says what it was: "chip@500", "gem@3", or another kind for an
// experience boost.
std::string GrantDay(Account& account, const std::string& day) {
    const std::string kind = KindOf(day);
    if (kind == "chip") {
        account.Credit(Currency::Chips, AmountOf(day), "attendance");
    } else if (kind == "gem") {
        account.Credit(Currency::Gems, AmountOf(day), "attendance");
    } else {
        // The boost has one fixed length; a number after the "@" is not read.
        AddExpBoost(account, kBoostSeconds);
    }
    return day;
}

// Adds one to three drawn percentages to the starting 100 and credits that share of the card's
// chips. With 20 and 50 drawn the sum is 170, and the win is 1,700,000 chips. The same percentage
// can be drawn more than once.
Json ScratchCard(Account& account) {
    RandomSource& random = account.casino.random;
    Json wins = Json::Array();
    int sum = kScratchStart;
    // `Range` leaves out its upper end, hence the + 1.
    const int count = random.Range(1, kMostScratchWins + 1);
    for (int i = 0; i < count; ++i) {
        const int scale = kScratchWins.at(random.Range(0, static_cast<int>(kScratchWins.size())));
        wins.Add(scale);
        sum += scale;
    }
    // Multiplied before it is divided, as whole-number division of the sum by 100 would lose the
    // percentage.
    const BigInteger win = BigInteger(kScratchChips) * BigInteger(sum) / BigInteger(100);
    account.Credit(Currency::Chips, win, "attendance pass scratch card");
    Json decoys = Json::Array();
    for (const int decoy : kScratchDecoys) decoys.Add(decoy);
    return Json::Object({{"type", "lottery"},
                         {"chip", std::to_string(kScratchChips)},
                         {"start", kScratchStart},
                         {"scales", decoys},
                         {"win_scales", wins},
                         {"win", win.ToString()}});
}

}  // namespace

// Draws the segment by its index and sends that back, because amounts repeat: 2,000,000 stands in
// three segments, so the prize alone would not say where the wheel stops. `base` is the segment's
// amount, `win` what is credited once the tier's bonus is applied.
Json SpinVipWheel(Account& account, std::string_view reason) {
    const int idx = account.casino.random.Range(0, static_cast<int>(kVipWheelPrizes.size()));
    const BigInteger base(kVipWheelPrizes.at(idx));
    const BigInteger win = WithDailyBonus(account, base);
    account.Credit(Currency::Chips, win, std::string(reason));
    return Json::Object(
        {{"type", "wheel"}, {"idx", idx}, {"base", base.ToString()}, {"win", win.ToString()}});
}

namespace {

// A day of a pass, credited, as the reply's object.
Json GrantPassDay(Account& account, const std::string& day) {
    const std::string kind = KindOf(day);
    // `GrantDay` gets only these two kinds from here, since it would take a "wheel" or a "lottery"
    // for an experience boost.
    if (kind == "chip" || kind == "gem") {
        GrantDay(account, day);
        return Json::Object({{"type", kind}, {"value", AmountOf(day).ToString()}});
    }
    if (kind == "wheel") return SpinVipWheel(account, "attendance pass wheel");
    if (kind == "lottery") return ScratchCard(account);
    AddExpBoost(account, kBoostSeconds);
    return Json::Object({{"type", "exp"}});
}

// The free track's counters come before the VIP track's, behind the mark that tells them from a
// catch-up list.
Json Counters(const Promotion& pass) {
    return Json::Array({kCounters, pass.step, pass.visit, pass.step2, pass.visit2});
}

// Finds the account, then its running promotion with that id and type. `account` is set in every
// case, and is null for an unknown user. A result that is not null means that the account is not
// null either, which the callers rely on.
Promotion* Asked(Casino& casino, const Json& user, const Json& event, std::string_view type,
                 Account** account) {
    *account = casino.accounts.Find(user.AsInt64());
    Promotion* promotion = *account ? FindRunning(**account, event.AsString()) : nullptr;
    return promotion && promotion->type == type ? promotion : nullptr;
}

// Asked with [version, user, event]. "none" when today's day has been taken, or every day.
WebReply Attend(Casino& casino, const WebRequest& request) {
    const Json body = Json::Parse(request.body);
    Account* account = nullptr;
    Promotion* event = Asked(casino, body.at(1), body.at(2), "Attendance", &account);
    if (!event) return Refused();
    const int phase = event->PhaseAt(casino.now());
    // Phases count from 1 and `visit` starts at 0, so the first day is free to take at once.
    // Skipped phases cost time but no reward: a player who took day one in phase 1 and returns in
    // phase 4 gets day two, and day three from phase 5 on.
    if (event->step >= std::ssize(event->items) || phase == event->visit)
        return WebReply::Of(Json::Array({kSuccess, "none"}));
    const std::string day = event->items.at(event->step);
    ++event->step;
    event->visit = phase;
    return WebReply::Of(Json::Array({kSuccess, GrantDay(*account, day)}));
}

// Asked with [version, user, event, "N3" or "V3"]: a day of the free or the VIP track, or one to catch up on.
WebReply AttendPass(Casino& casino, const WebRequest& request) {
    const Json body = Json::Parse(request.body);
    Account* account = nullptr;
    Promotion* pass = Asked(casino, body.at(1), body.at(2), "VIP_Attendance", &account);
    // Anything but text becomes an empty string, which the length check below refuses.
    const std::string asked = body.at(3).isString() ? body.at(3).AsString() : "";
    if (!pass || asked.size() != 2) return Refused();
    const bool isVip = asked[0] != 'N';
    // A character that is no digit is not turned away here; the range check and the comparison
    // with `step + 1` below decide on the number it gives.
    const int day = asked[1] - '0';
    const int phase = pass->PhaseAt(casino.now());
    const auto none = WebReply::Of(Json::Array({kSuccess, "none"}));

    // Days owed come first and are bound to no phase: several can be taken one after the other,
    // and the counters stay as they are. The reply then carries what is left of the list instead
    // of the counters.
    if (isVip && pass->isVip) {
        const auto owed = std::ranges::find(pass->catchUp, asked);
        if (owed != pass->catchUp.end() && day >= 1 && day <= std::ssize(pass->items2)) {
            // `owed` is no longer valid after this. The day's range was checked before, so that no
            // entry is removed without a reward to give for it.
            pass->catchUp.erase(owed);
            const Json reward = GrantPassDay(*account, pass->items2.at(day - 1));
            Json list = Json::Array({kCatchUp});
            for (const std::string& each : pass->catchUp) list.Add(each);
            return WebReply::Of(Json::Array({kSuccess, reward, list}));
        }
    }
    const std::vector<std::string>& days = isVip ? pass->items2 : pass->items;
    // References, so that the steps below move the counters of the track asked for.
    int& step = isVip ? pass->step2 : pass->step;
    int& visit = isVip ? pass->visit2 : pass->visit;
    // The VIP track needs an opened pass. On either track the day must be the next one, must
    // exist, and no other may have been taken in this phase: with `step` 2 and `visit` 3, "N3" is
    // granted from phase 4 on.
    if ((isVip && !pass->isVip) || day != step + 1 || step >= std::ssize(days) || phase == visit) return none;
    ++step;
    visit = phase;
    const Json reward = GrantPassDay(*account, days.at(day - 1));
    return WebReply::Of(Json::Array({kSuccess, reward, Counters(*pass)}));
}

// Asked with [user, event], after the lobby has judged the receipt of the pass's product. The VIP days of the
// phases gone by are owed: the counters stand past them, and the list names them.
WebReply OpenVipDays(Casino& casino, const WebRequest& request) {
    const Json body = Json::Parse(request.body);
    Account* account = nullptr;
    Promotion* pass = Asked(casino, body.at(0), body.at(1), "VIP_Attendance", &account);
    // Tests the payment and clears it in one step, so that one payment opens the pass once.
    if (!pass || !std::exchange(pass->isVipPaid, false)) return Refused();
    pass->isVip = true;
    // In phase 4 three days have gone by: "V1" to "V3" are owed, `step2` becomes 3 and "V4" can be
    // taken at once, as a `visit2` of 0 matches no phase. In phase 1 nothing is owed. The upper
    // limit keeps the list within the VIP days there are.
    const int missed = std::clamp(pass->PhaseAt(casino.now()) - 1, 0, static_cast<int>(pass->items2.size()));
    pass->step2 = missed;
    pass->visit2 = 0;
    pass->catchUp.clear();
    for (int day = 1; day <= missed; ++day) pass->catchUp.push_back("V" + std::to_string(day));
    // Without the leading mark that `Counters` adds, so the two are not interchangeable.
    Json counters = Json::Array({pass->step, pass->visit, pass->step2, pass->visit2});
    return WebReply::Of(Json::Array({kSuccess, Json::Array({counters, ToJson(pass->catchUp)})}));
}

// Asked with [user as text, "vip_wheel"], once the lobby has judged the receipt of a spin.
WebReply SpinPaidWheel(Casino& casino, const WebRequest& request) {
    const Json body = Json::Parse(request.body);
    // The user comes as text on this page, unlike on the others here, and has to be parsed.
    Account* account =
        body.at(0).isString() ? casino.accounts.Find(ParseInt64(body.at(0).AsString())) : nullptr;
    if (!account || account->State<VipWheelSpins>().paid < 1) return Refused();
    // Paid spins add up, and each request uses one.
    --account->State<VipWheelSpins>().paid;
    return WebReply::Of(Json::Array({kSuccess, SpinVipWheel(*account, "VIP wheel")}));
}

const Handlers kAttendanceHandlers{
    OnEventPage("attendance.php", Attend),
    OnEventPage("always_purchase.php", SpinPaidWheel),
    OnEventPage("vip_attendance.php", AttendPass),
    OnEventPage("event_purchase.php", OpenVipDays),
};

}  // namespace
}  // namespace standin
