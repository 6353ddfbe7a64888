/*
 * Keeps the list of hidden notices in one stored setting. Every operation reads the setting
 * afresh, and Add and BeginDay write the whole list back, so nothing is held in memory between
 * calls.
 */
#include "flow/hidden_notices.h"

#include <algorithm>

#include "model/web_records.h"
#include "platform/core/text.h"
#include "platform/io/stored_settings.h"

namespace {

// It reads "Idx_Only1Flag,Idx_Only1Flag".
constexpr std::string_view kSetting = "notice_today";

std::vector<std::string> Load() {
    return Split(StoredSettings::GetString(kSetting), ',', EmptyParts::Skip);
}

void StoreHidden(const std::vector<std::string>& entries) {
    StoredSettings::SetString(kSetting, Join(entries, ","));
}

}  // namespace

void HiddenNotices::Add(const Web_NoticeList_JsonWebData& notice) {
    std::vector<std::string> entries = Load();
    entries.push_back(notice.Idx + "_" + notice.Only1Flag);
    StoreHidden(entries);
}

void HiddenNotices::DropFrom(std::vector<Web_NoticeList_JsonWebData>& notices) {
    for (const std::string& entry : Load()) {
        const std::vector<std::string> pieces = Split(entry, '_');
        const auto found = std::ranges::find(notices, pieces.front(), &Web_NoticeList_JsonWebData::Idx);
        // An entry without a flag still hides its notice, while one with more than one underscore
        // is ignored.
        if (pieces.size() <= 2 && found != notices.end()) notices.erase(found);
    }
}

void HiddenNotices::BeginDay() {
    std::vector<std::string> entries = Load();
    // "12_1" stays, while "12_0" and a bare "12" are dropped, so those notices can show again.
    std::erase_if(entries, [](const std::string& entry) {
        const std::vector<std::string> pieces = Split(entry, '_');
        return pieces.size() != 2 || pieces.back() != "1";
    });
    StoreHidden(entries);
}
