#pragma once

#include <string_view>

#include "platform/core/ref.h"
#include "platform/device/system_info.h"

struct DownloadButtonInfo;

namespace Utils {

inline DevicePlatform GetPlatformType() {
    return SystemInfo::Current().platform;
}

// Whether the player has to be asked before content is downloaded.
bool CheckOpenAssetDownloadPopUp();

// Whether the machine needs a newer app. If so, `showMessageBox` offers the update, worded for a player who
// chose the machine (`isLastLoginGame`) or for one who was in it.
bool isUpdateSlots(int slotGameId, bool showMessageBox = false, bool isLastLoginGame = false);

// Without a link, opens the app's own page in the store.
void moveToMarket(std::string_view link = {});

Ref<DownloadButtonInfo> makeBaccaratInfo();

}  // namespace Utils
