/*
 * Decides whether the player needs a newer app for a slot machine, offers that update and leads to
 * the store. A check by isUpdateSlots looks the machine up in the table of update buttons and, if
 * asked, shows a message box whose right button ends in moveToMarket. The link comes from the
 * server's version info, with the store page of the app itself as the fallback.
 */
#include "framework/utils/updates.h"

#include <algorithm>

#include "flow/content/patch_system.h"
#include "flow/shell/main_scene.h"
#include "framework/utils/texts.h"
#include "model/db.h"
#include "model/db/server.h"
#include "model/db/table.h"
#include "model/game_config.h"
#include "model/web_records.h"
#include "platform/core/format.h"
#include "platform/device/other_apps.h"

namespace {

constexpr int kBaccaratButtonNumber = 100;

void OpenStore() {
    const auto version = DB::Server().versionInfo.value();
    // Read when the button is pressed, not when the box opens. With no version info the empty link
    // makes moveToMarket build the address itself.
    Utils::moveToMarket(version ? version->UpdateLink : "");
}

void OfferUpdate(bool isLastLoginGame) {
    using Utils::GetTableText;
    MainScene::instance()->ShowBaseMessageBox({
        .title = GetTableText(isLastLoginGame ? "TITLE_NEW_VERSION_UPDATE" : "TITLE_UPDATE_NEEDED"),
        .message = GetTableText(isLastLoginGame ? "NEW_UPDATE_SLELCT_TEXT" : "NEW_UPDATE_GAMEPLAYING_TEXT"),
        .left = MainScene::BoxButton{GetTableText("BUTTON_LATER")},
        .right = {GetTableText("BUTTON_UPDATE"), &OpenStore},
        .nalia = MSGBOX_NALIA_TYPE::NALIA_AND_SOUND,
    });
}

}  // namespace

namespace Utils {

bool CheckOpenAssetDownloadPopUp() {
    // Either reason is enough: the patch system's own answer, or an iPhone whose configuration has
    // liveServerIP set.
    return PatchSystem::IsPacthPopup() ||
           (GetPlatformType() == DevicePlatform::IPhone && GameConfig::instance().liveServerIP);
}

bool isUpdateSlots(int slotGameId, bool showMessageBox, bool isLastLoginGame) {
    // Game 0 needs no update and skips the search of the table.
    const bool needsUpdate =
        slotGameId != 0 && std::ranges::any_of(DB::Table().updateButtonInfos.items(), [&](const auto& row) {
            return row->slotNumber == slotGameId;
        });
    if (needsUpdate && showMessageBox) OfferUpdate(isLastLoginGame);
    // The answer is the same with or without the box, so a caller can ask silently.
    return needsUpdate;
}

void moveToMarket(std::string_view link) {
    OtherApps::Current().OpenUrl(link.empty()
                                     ? Format("market://details?id={0}", SystemInfo::Current().appIdentifier)
                                     : std::string(link));
}

Ref<DownloadButtonInfo> makeBaccaratInfo() {
    // A new record on each call, so a change to one does not reach another.
    return New<DownloadButtonInfo>(DownloadButtonInfo{
        .Number = kBaccaratButtonNumber,
        .builtIn = false,
        .contentPackNames = {"patch/baccarat/sound", "patch/baccarat/soundbv", "patch/baccarat/soundgv",
                             "patch/baccarat/soundrv", "patch/baccarat/baccaratscene",
                             "patch/baccarat/window_section", "patch/baccarat/baccarat",
                             "patch/baccarat/window_baccarat", "patch/baccarat/baccaratui"},
        .open = true,
    });
}

}  // namespace Utils
