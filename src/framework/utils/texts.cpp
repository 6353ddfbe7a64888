/*
 * Serves the player's texts from table lists that hold one language at a time. Look-ups by key or
 * tip index first call LoadLocale, which refills those lists from the backup records when the
 * chosen language differs from the loaded one. The getters for achievements, quests, slots, tiers
 * and items bypass this and read English fields directly.
 */
#include "framework/utils/texts.h"

#include "framework/log/debug.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "model/tables/json_util.h"
#include "platform/core/incidents.h"
#include "platform/core/text.h"

namespace {

using Column = std::string LocalizeInfo::*;

// The result is a pointer to a member, so LoadLocale chooses the language once and then reads that
// field from each record. A language without a column gives null.
Column ColumnOf(SELECT_LANGUAGE language) {
    switch (language) {
        case SELECT_LANGUAGE::ENGLISH: return &LocalizeInfo::ENG;
        case SELECT_LANGUAGE::CHINA: return &LocalizeInfo::CHN;
        case SELECT_LANGUAGE::JAPAN: return &LocalizeInfo::JAP;
        case SELECT_LANGUAGE::KOREA: return &LocalizeInfo::KOR;
        default: return nullptr;
    }
}

}  // namespace

void Utils::LoadLocale() {
    TableSection& table = DB::Table();
    const SELECT_LANGUAGE language = GameConfig::instance().selectLanguage;
    // This is the only test for stale texts, so whoever refills the backup lists must also change
    // load_language before the new texts show.
    if (table.load_language == language) return;

    // Recorded before the column is known: a language without one leaves both lists empty and
    // isn't tried again at each look-up.
    table.load_language = language;
    table.tips.clear();
    table.locale.clear();
    const Column column = ColumnOf(language);
    if (!column) return;
    for (const LocalizeInfo& tip : table.backup_tips) table.tips.push_back(tip.*column);
    for (const auto& [key, texts] : table.backup_locale) table.locale.emplace(key, texts.*column);
}

std::string Utils::GetLocale(std::string_view key) {
    LoadLocale();
    // Only the requested key is normalised, so " OK " finds "ok", but a key stored with capitals
    // would not be found.
    const std::string storedKey = Trim(ToLower(key));
    const auto& locale = DB::Table().locale;
    if (const auto found = locale.find(storedKey); found != locale.end()) return found->second;

    Debug::LogError("GetLocale Have No Key - " + storedKey);
    ReportMiss("text", storedKey);
    return {};
}

std::string Utils::GetTableText(std::string_view key) {
    return GetLocale(key);
}

std::string Utils::GetTableText(Localize index) {
    // The enumerator's name is the key, so renaming one changes which text is found.
    return GetLocale(EnumName(index));
}

std::string Utils::GetTipTableText(int index) {
    LoadLocale();
    const auto& tips = DB::Table().tips;
    return index >= 0 && index < std::ssize(tips) ? tips[index] : "";
}

std::string Utils::CvtString(const Json& cell) {
    // A cell that yields no string counts as empty. Each pair replaced is a backslash and a
    // letter, two characters that become one.
    return Replace(Replace(JsonUtil::get_string(cell).value_or(""), "\\n", "\n"), "\\b", "\b");
}

std::string Utils::GetAchievementTableText(const Ref<AchievementInfo>& achievement, bool isTitle) {
    return isTitle ? achievement->title_ENG : achievement->explain_ENG;
}

std::string Utils::GetQuestTableText(const Ref<QuestInfo>& quest) {
    return quest->title_ENG;
}

std::string Utils::GetSlotNameTableText(const Ref<SlotGame>& game) {
    return game->name_ENG;
}

std::string Utils::GetTierNameTableText(const Ref<TierInfo>& tier) {
    return tier->TierName_ENG;
}

std::string Utils::GetCharacterItemTableText(const Ref<VIPCharacterItem>& item, bool isShopName) {
    return isShopName ? item->itemShopName_ENG : item->itemClosetName_ENG;
}
