/*
 * Keeps a map of player ids to caching times and mirrors it in one text setting, as "id,ticks;"
 * entries. Stamp and RemoveID change the map and then write the whole setting anew, so
 * SetFollowUserCachingInfo has to run first, or the first Save replaces the stored list with what
 * little the map holds.
 */
#include "model/image_cache_helper.h"

#include "framework/log/debug.h"
#include "platform/assets/image_store.h"
#include "platform/core/big_integer.h"
#include "platform/core/calendar.h"
#include "platform/core/text.h"
#include "platform/io/stored_settings.h"

namespace {

constexpr std::string_view kSettingKey = "FOLLOWUSER_CACHING_INFO_LIST";

}  // namespace

void ImageCacheHelper::SetFollowUserCachingInfo() {
    cachedAt_.clear();
    // Save ends each entry with a semicolon, so the split would otherwise give an empty last
    // entry, which has no second part for at(1).
    for (const std::string& entry :
         Split(Trim(StoredSettings::GetString(kSettingKey)), ';', EmptyParts::Skip)) {
        const std::vector<std::string> parts = Split(entry, ',');
        cachedAt_[parts.front()] = DateTime(BigInteger::Parse(parts.at(1)).ToInt64());
    }
    Debug::LogFormat("dic_followUser_caching_info_list : {0}", cachedAt_.size());
}

void ImageCacheHelper::IsNeedToExchangeCachingImage(const std::string& id, bool& bForce, bool bCache) {
    if (!bCache) return Debug::Log("친구 아님");
    if (!cachedAt_.contains(id)) return Stamp(id);

    const DateTime cached = cachedAt_.at(id);
    const DateTime now = Calendar::LocalNow();
    bForce = cached.day() < now.day() && cached.year() == now.year();
    // The new stamp makes a second call on the same day give false.
    if (bForce) Stamp(id);
}

void ImageCacheHelper::SetCacheInfoInPref(const std::string& id) {
    if (cachedAt_.contains(id)) Stamp(id);
}

void ImageCacheHelper::RemoveID(const std::string& id) {
    if (!cachedAt_.contains(id)) return;
    cachedAt_.erase(id);
    Save();
    ImageStore::Delete(PictureName(id));
}

void ImageCacheHelper::Stamp(const std::string& id) {
    cachedAt_[id] = Calendar::LocalNow();
    Save();
}

void ImageCacheHelper::Save() const {
    std::string setting;
    for (const auto& [id, time] : cachedAt_) setting += Format("{0},{1};", id, time.ticks());
    StoredSettings::SetString(kSettingKey, setting);
}
