/*
 * Runs a machine's button that downloads on a press and tells its listener whether the machine can
 * be played. The updates store the row in info_ and game_, and RefreshDownload replays the last
 * row when a download starts or ends. A press may lead through a size prompt before PackButton
 * starts the download.
 */
#include "lobby/buttons/download_view.h"

#include "flow/content/patch_system.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "framework/utils/updates.h"
#include "lobby/slot_play_counter.h"
#include "model/define/localize.h"
#include "model/tables/slot_records.h"
#include "platform/core/immortal.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "ui/button.h"

namespace Define::StructValue {
namespace {

// The division drops the remainder: 5,767,168 bytes, which is 5.5 of these, appears as "5 MB", and
// anything below one as "0 MB".
constexpr int64_t kMebibyte = 1 << 20;

bool IsRecommendedOrFavorite(int machine) {
    SlotPlayCounter& counter = SlotPlayCounter::instance();
    return machine == counter.GetRecommendedSlotNumber() || machine == counter.GetFavoriteSlotNumber();
}

}  // namespace

DownloadView::DownloadView(Handle<Node> node) {
    Bind(node);
    picture_ = node->Get<Ux2DSprite>(node->Find("IMG") ? "IMG" : "Bg/IMG");
}

ActionList<int>& DownloadView::onPatchCompleted() const {
    struct Event : ActionList<int> {};
    return Immortal<Event>();
}

bool DownloadView::Keep(const Ref<SlotButtonInfo>& info) {
    // A null row keeps the previous one, so a press still acts on the machine shown last.
    if (!info) return false;
    info_ = info;
    game_ = GameOf(*info);
    return true;
}

void DownloadView::Show(const Ref<SlotButtonInfo>& info) {
    UpdateImage(info);
    UpdateSticker(info);
    UpdateDownload(info, true);
    UpdateButton(info);
}

void DownloadView::UpdateImage(const Ref<SlotButtonInfo>& info) {
    if (picture_ && Keep(info)) ShowPicture(info, picture_);
}

void DownloadView::UpdateDownload(const Ref<SlotButtonInfo>& info, bool ignoreRF) {
    // For the recommended or favourite machine only the button is held back. The download still
    // counts as due, so its progress appears while it runs.
    if (Keep(info)) ShowDownload(NeedsDownload(), ignoreRF || !IsRecommendedOrFavorite(game_.number));
}

void DownloadView::UpdateButton(const Ref<SlotButtonInfo>& info) {
    if (Keep(info)) button_->SetAnimation(info->open);
}

void DownloadView::OnClickButton() {
    // Raised in both cases: a press that opens the prompt or starts the download reports the
    // machine with false.
    const bool isReady = game_.number != 0 && game_.open && IsInstalled();
    if (NeedsDownload() && !IsDownloading()) OpenSlotDownloadPopUp();
    onClick.Raise(game_.number, isReady);
}

void DownloadView::OpenSlotDownloadPopUp() {
    using Utils::GetTableText;
    if (game_.packs.empty()) return Debug::LogError("____ !!! Err Null assectname_");
    // Without the need for a prompt the download starts at once; otherwise it hangs on the OK
    // button, and cancelling has no handler.
    if (!Utils::CheckOpenAssetDownloadPopUp()) return DownloadSlot();

    const int64_t size = PatchSystem::GetPatchFileSize(game_.packs) / kMebibyte;
    MainScene::instance()->ShowMessageBox(
        Format("{0} MB {1}", size, GetTableText("SLOT_DOWNLOAD")), GetTableText(Localize::BUTTON_CANCEL),
        nullptr, GetTableText(Localize::BUTTON_OK), {this, &DownloadView::DownloadSlot});
}

}  // namespace Define::StructValue
