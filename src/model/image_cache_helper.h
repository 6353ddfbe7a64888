#pragma once

#include <string>

#include "platform/core/date_time.h"
#include "platform/core/immortal.h"
#include "platform/core/ordered_map.h"

// Remembers, between runs, when each followed player's picture was last cached.
class ImageCacheHelper {
public:
    static ImageCacheHelper& instance() { return Immortal<ImageCacheHelper>(); }

    // The picture's name in the ImageStore.
    static std::string PictureName(const std::string& id) { return "Saves/FB/Pictures/" + id + ".png"; }

    // Reads what earlier runs stored.
    void SetFollowUserCachingInfo();

    // For a known player, sets `bForce` to whether the picture is due again: on a later day of the month than
    // it was cached, in the same year. An unknown player is noted. Without `bCache` it does neither.
    void IsNeedToExchangeCachingImage(const std::string& id, bool& bForce, bool bCache);

    // Notes that a known player's picture has just been cached.
    void SetCacheInfoInPref(const std::string& id);
    // Forgets a known player and deletes their picture.
    void RemoveID(const std::string& id);

private:
    void Stamp(const std::string& id);
    void Save() const;

    OrderedMap<std::string, DateTime> cachedAt_;
};
