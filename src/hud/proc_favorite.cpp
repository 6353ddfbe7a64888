/*
 * Keeps spin counts by day and machine for one user in memory, and stores them as JSON text under
 * a key with the user's number. Load must come first, since it sets the user that Save writes for
 * and replaces whatever was counted before. Spin adds to today's counts and saves now and then,
 * and GetFavoriteSlotId sums the recent days.
 */
#include "hud/proc_favorite.h"

#include <algorithm>
#include <array>

#include "model/tables/json_get.h"
#include "platform/core/calendar.h"
#include "platform/core/format.h"
#include "platform/core/immortal.h"
#include "platform/core/json.h"
#include "platform/core/parse.h"
#include "platform/io/stored_settings.h"

namespace {

constexpr int kDaysKept = 7;
// Machines from this number up are counted and stored, but never become the favorite.
constexpr size_t kMachineLimit = 100;

using Days = OrderedMap<std::string, OrderedMap<uint8_t, int>>;

// The outer key of dic_day is a local date such as 20240310, the inner one a machine number.
struct Counts {
    Days dic_day;
    int64_t usn = 0;
    int unsaved = 0;
};

Counts& State() {
    return Immortal<Counts>();
}

std::string SettingKey() {
    return Format("FavoriteSlot_{0}", State().usn);
}

std::string DayKey(int daysAgo) {
    return Calendar::LocalNow().AddDays(-daysAgo).ToString("yyyyMMdd");
}

// Today and the six days before count: on 20240310 that is 20240304 to 20240310. A date in the
// future is not recent either.
bool IsRecent(const std::string& day) {
    for (int daysAgo = 0; daysAgo < kDaysKept; ++daysAgo) {
        if (day == DayKey(daysAgo)) return true;
    }
    return false;
}

void RemoveOutOfDate() {
    State().dic_day.EraseIf([](const std::string& day, const auto&) { return !IsRecent(day); });
}

Days Parse(std::string_view data) {
    const std::optional<Json> stored = Json::TryParse(data);
    if (!stored || !stored->isObject()) return {};
    Days days;
    for (const auto& [day, machines] : stored->members()) {
        if (!machines.isObject()) return {};
        auto& counts = days[day];
        for (const auto& [name, count] : machines.members()) {
            // A name that is no number, or one above 255, is counted as machine 0. A second entry
            // for the same machine makes TryAdd fail, which discards the whole text.
            const uint32_t machine = TryParseUInt(name).value_or(0);
            if (!counts.TryAdd(machine <= UINT8_MAX ? machine : 0, JsonGet::Int(count))) return {};
        }
    }
    return days;
}

std::string MakeData() {
    Json days = Json::Object();
    for (const auto& [day, counts] : State().dic_day) {
        Json machines = Json::Object();
        for (const auto& [machine, count] : counts) machines.Set(std::to_string(machine), count);
        days.Set(day, machines);
    }
    return days.Dump();
}

}  // namespace

void ProcFavorite::Load(int64_t sign_usn) {
    State().usn = sign_usn;
    // The key is built from usn, so usn has to be set before this.
    State().dic_day = Parse(StoredSettings::GetString(SettingKey()));
    State().unsaved = 0;
    RemoveOutOfDate();
}

void ProcFavorite::Save() {
    State().unsaved = 0;
    RemoveOutOfDate();
    StoredSettings::SetString(SettingKey(), MakeData());
}

void ProcFavorite::Spin(uint8_t game_no) {
    ++State().dic_day[DayKey(0)][game_no];
    // With COUNT_SAVE at 30, the 31st unsaved spin saves, and Save sets the count back to 0.
    if (++State().unsaved > COUNT_SAVE) Save();
}

int ProcFavorite::GetFavoriteSlotId() {
    std::array<int64_t, kMachineLimit> tally{};
    for (const auto& [day, counts] : State().dic_day) {
        // Days may have gone out of date since the last Load or Save, as only those remove them.
        if (!IsRecent(day)) continue;
        for (const auto& [machine, count] : counts) {
            if (machine < kMachineLimit) tally[machine] += count;
        }
    }
    // max_element gives the first of equal maxima: 5 spins each on machines 3 and 7 give 3, and an
    // all-zero tally gives 0.
    return static_cast<int>(std::ranges::max_element(tally) - tally.begin());
}
