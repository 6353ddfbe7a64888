/*
 * Chooses the wording of reminders from the text table. RegisterTexts lists the texts that rotate,
 * a day count picks one of them, and TextOf looks it up and remembers it. Titles do not rotate and
 * need no registration.
 */
#include "framework/notifications/helper_push.h"

#include <algorithm>
#include <map>
#include <vector>

#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "model/define/notice_enums.h"
#include "platform/core/calendar.h"
#include "platform/core/immortal.h"
#include "platform/core/parse.h"
#include "platform/io/stored_settings.h"

namespace {

using enum Localize;

// Ten days at two days a text give the indexes 0 to 4, so each rotation needs at least five
// entries. A longer cycle or fewer days per text needs more, or the lookup by at() throws.
constexpr int kDaysPerText = 2;
constexpr int kDaysPerCycle = 10;

struct PushTexts {
    std::map<PUSH_ID, std::vector<Localize>> rotations;
    std::map<Localize, std::string> lookedUp;
};

std::string TextOf(Localize id) {
    auto& texts = Immortal<PushTexts>().lookedUp;
    // The test is for the key, so even an empty text is looked up only once.
    if (!texts.contains(id)) texts[id] = Utils::GetTableText(id);
    return texts[id];
}

int FreeStoreTextIndex() {
    const int days = (Calendar::LocalNow() - DateTime(2016, 12, 30)).days();
    // On day 13 the remainder is 3 and the index 1, the second text. A clock set before the
    // starting day counts as day 0, which keeps the index from going negative.
    return std::max(days, 0) % kDaysPerCycle / kDaysPerText;
}

int DailyBonusTextIndex() {
    // A missing or unreadable tick count falls back to a fixed starting date.
    const auto ticks = TryParseInt64(StoredSettings::GetString(Helper_Push::PUSH_START));
    const DateTime start = ticks ? DateTime(*ticks) : DateTime(2017, 4, 13);
    Debug::LogFormat("Register Pref : {0}", start);
    const int index = std::max(Calendar::LocalNow().day() - start.day(), 0) % kDaysPerCycle / kDaysPerText;
    Debug::LogFormat("day : {0}", index);
    return index;
}

}  // namespace

void Helper_Push::RegisterTexts() {
    // Replaces the whole table, so registering again adds no duplicates; texts already looked up
    // are kept.
    Immortal<PushTexts>().rotations = {
        {PUSH_ID::DAILYBONUS,
         {DAILYBONUS_PUSH1, DAILYBONUS_PUSH2, DAILYBONUS_PUSH3, DAILYBONUS_PUSH4, DAILYBONUS_PUSH5,
          DAILYBONUS_PUSH6}},
        {PUSH_ID::FREE_STORE,
         {FREEBONUS_PUSH1, FREEBONUS_PUSH2, FREEBONUS_PUSH3, FREEBONUS_PUSH4, FREEBONUS_PUSH5}},
    };
}

std::string Helper_Push::GetPushTitle(PUSH_ID id) {
    switch (id) {
        case PUSH_ID::DAILYBONUS: return TextOf(DAILYBONUS_PUSH_TITLE);
        case PUSH_ID::FREE_STORE: return TextOf(APPNAME);
        case PUSH_ID::REWARD_RESERVE: return TextOf(RESERVER_REWARD_TOMORROW_TITLE);
        default: return {};
    }
}

std::string Helper_Push::GetPushSubStringOfWeek(PUSH_ID id) {
    const auto& rotations = Immortal<PushTexts>().rotations;
    // Covers a reminder that has only a title, and a call made before RegisterTexts.
    if (!rotations.contains(id)) return {};
    return TextOf(
        rotations.at(id).at(id == PUSH_ID::FREE_STORE ? FreeStoreTextIndex() : DailyBonusTextIndex()));
}
