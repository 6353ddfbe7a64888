/*
 * Shows the first notice of the account's list as a window once its picture has loaded.
 * saveTemplate decides whether one is due and starts OpenTemplate as a job; closing the window
 * runs CloseTemplate, which drops the notice or keeps it for another reading.
 */
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/utils/offers.h"
#include "framework/web/web_texture_cache.h"
#include "lobby/window_lobby.h"
#include "lobby/window_template.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/notice_enums.h"
#include "model/web_records.h"
#include "ui/gui_controller.h"

namespace {

constexpr float kPauseBeforeNotice = 0.4f;

// If so, its next cool-down begins.
bool IsLinkNoticeDue() {
    constexpr auto kType = REOPEN_POPUP_TYPE::NOTICE_LINK;
    return Utils::isShowLimitPopupTime(EnumName(kType),
                                       DB::Table().popupReopenTimeTable[static_cast<int>(kType)]->timeSec);
}

}  // namespace

// Says whether a notice is on its way.
bool WINDOW_LOBBY::saveTemplate() {
    const auto& notices = DB::Account().listNoticeInfo;
    // The due test comes last because asking it uses up the turn; it must run only for a link
    // notice that would really be shown.
    if (notices.empty() || (notices.front()->Type == TYPE_LINK && !IsLinkNoticeDue())) return false;
    Job::Make(OpenTemplate());
    return true;
}

Routine WINDOW_LOBBY::OpenTemplate() {
    const Ref<Web_NoticeList_JsonWebData> notice = DB::Account().listNoticeInfo.front();
    MainScene::instance()->SetActiveLoadingCircle(true);
    // The caller is about to lock touch, and a failure has to free it after that.
    co_yield NextFrame;

    const auto picture = New<Ref<Texture>>();
    // The callback has no owner and writes to a shared holder, so it stays valid even if the lobby
    // goes while the picture loads.
    co_yield WebTextureCache::instance()->GetTexture(
        notice->Image, {NoOwner, [picture](const Ref<Texture>& texture) { *picture = texture; }});
    if (*picture) co_yield Seconds(kPauseBeforeNotice);
    MainScene::instance()->SetActiveLoadingCircle(false);
    // Find is asked after the waits, because the lobby may have closed meanwhile.
    if (!*picture || !Find()) co_return;

    const auto window = GUIController::instance()->RegistWindow<WINDOW_Template>(
        "ui/windows/window_template", "WINDOW_Template", WINDOW_KEY::tempplate);
    window->setData(notice, {this, &WINDOW_LOBBY::CloseTemplate});
    window->saveTexture2D(*picture);
    OpenThen(WINDOW_KEY::tempplate);
}

void WINDOW_LOBBY::CloseTemplate() {
    auto& notices = DB::Account().listNoticeInfo;
    if (notices.empty()) return;
    const Ref<Web_NoticeList_JsonWebData> notice = notices.front();
    if (notice->Type == TYPE_GIFT) {
        // Asks for the count alone, so the inbox does not open by itself.
        GetInBoxListReq(false);
        RefreshUI();
    }
    // A link notice stays first in the list until its readCount reaches kLinkReadings; other types
    // go after one showing.
    if (notice->Type != TYPE_LINK || notice->readCount >= kLinkReadings) notices.erase(notices.begin());
}
