/*
 * Fetches the web lobby's sale banners for the account, and works out which sale notifications
 * would fit a banner's dates. Fetch posts the account's usn and hands the parsed list on to the
 * account. PushCandidates stands apart from it: it takes one banner, picks campaigns by the
 * product id's prefix, and keeps the delays that pass both prohibition and isShowCheckTime.
 */
#include "flow/event_shop.h"

#include <array>

#include "flow/web_form.h"
#include "framework/log/debug.h"
#include "framework/utc_timer.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/define/notice_enums.h"
#include "model/game_config.h"
#include "platform/core/answer.h"
#include "platform/core/calendar.h"
#include "platform/core/random.h"

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

struct Campaign {
    PUSH_ID id;
    const char* title;
    // Delays counted from now, not hours of the day.
    std::array<int, 3> hours;
    std::array<const char*, 3> texts;
};

constexpr Campaign kYearEnd{PUSH_ID::YEAR_END_SP,
                            "SLOTS VORIN BIG SALE",
                            {2, 4, 72},
                            {"SLOTS VORIN THE YEAR-END SPECIAL SALE IS ON! DO NOT MISS.",
                             "SLOTS VORIN YEAR-END SPECIAL GREAT CHANCE TO GET BIG CHIPS!",
                             "SLOTS VORIN EVERYONE DESERVES BIG SALE HUGE DISCOUNT HUGE VALUE"}};
constexpr Campaign kChristmas{PUSH_ID::CHRISTMAS_SP,
                              "CHRISTMAS BIG SALE",
                              {2, 4, 72},
                              {"SLOTS VORIN IT IS ALMOST A GIFT DO NOT MISS THIS BIGGEST SALE!",
                               "SLOTS VORIN CELEBRATION SALE IS ON NOW. LET'S GET BIG CHIPS!",
                               "SLOTS VORIN HUGE SALE JUST FOR CHRISTMAS TIME TO CELEBRATE!"}};
constexpr const char* kLastChance = "SLOTS VORIN LAST CHANCE CHRISTMAS SALE IS ENDING TODAY!";
constexpr Campaign kChristmasEnd{PUSH_ID::CHRISTMAS_SP_END,
                                 "CHRISTMAS SALE IS ENDING",
                                 {1, 3, 5},
                                 {kLastChance, kLastChance, kLastChance}};

}  // namespace

Routine EventShop::Fetch() {
    const Answer<WebData> reply;
    co_yield WebForm::Post(GameConfig::instance().EVENT_SHOP_LSIT_URL(),
                           {{"USN", std::to_string(DB::Account().usn.value())}}, reply.Receiver());
    Debug::LogError("event_shop_list_data - " + reply.value().ResultData.Dump());
    const auto banners =
        ReadWebRecord<std::vector<Ref<Web_EventShopList_JsonWebData>>>(reply.value().ResultData["EventShop"]);
    if (reply.value().succeeded() && banners) co_yield DB::Account().MakeEventPayList(*banners);
}

std::vector<EVENT_SHOP_PUSH_SENDER_DATA> EventShop::PushCandidates(
    const Web_EventShopList_JsonWebData& banner) {
    std::vector<EVENT_SHOP_PUSH_SENDER_DATA> pushes;
    // The campaign is taken by value because the shuffle reorders its texts, and the shared ones
    // are constant.
    const auto plan = [&](Campaign campaign, int start, int end) {
        Random::Shuffle(campaign.texts);
        size_t next = 0;
        for (const int hours : campaign.hours) {
            // Only a delay that passes uses up a text, so none is repeated within a campaign and
            // the index stays below three. With delays 2, 4 and 72 where 2 falls at night, 4 gets
            // the first shuffled text and 72 the second.
            if (prohibition(hours * kHour) || !isShowCheckTime(start, end, hours * kHour)) continue;
            pushes.push_back({campaign.id, campaign.title, campaign.texts.at(next++), hours});
        }
    };
    if (banner.ProductId1.starts_with("viduvedizu_yearend_item"))
        plan(kYearEnd, banner.StartDate, banner.EndDate);
    if (banner.ProductId1.starts_with("viduvedizu_christmas_item")) {
        // The last 86400 seconds belong to the ending campaign. Both bounds of isShowCheckTime are
        // exclusive, so no moment can fall into both campaigns.
        plan(kChristmas, banner.StartDate, banner.EndDate - kDay);
        plan(kChristmasEnd, banner.EndDate - kDay, banner.EndDate);
    }
    return pushes;
}

bool EventShop::prohibition(int seconds) {
    // Hours 0 to 6 count as night, so 06:59 is refused and 07:00 passes. At 22:30, a delay of two
    // hours lands on 00:30 and is refused.
    return Calendar::LocalNow().AddSeconds(seconds).hour() <= 6;
}

bool EventShop::isShowCheckTime(int start, int end, int add) {
    const int then = UTCTimer::instance().serverTime() + add;
    // A start or end of 0 means no date, and then no sale is on.
    return start != 0 && end != 0 && start < then && then < end;
}
