/*
 * Runs a table game's lobby button on top of PackButton. Each update first stores the row through
 * Keep, and the later download checks and presses read that copy, not the row. A null row leaves
 * the stored game and the display as they were.
 */
#include "lobby/buttons/download_button_base.h"

#include "framework/log/debug.h"
#include "lobby/window_channel.h"
#include "model/tables/room_records.h"
#include "platform/core/immortal.h"
#include "ui/button.h"

namespace Define::StructValue {

DownloadButtonBase::DownloadButtonBase(Handle<Node> node, int channel) : nChannel(channel) {
    Bind(node);
    ShowPart("BtnDownloadS", false);
    ShowPart("DS", false);
}

ActionList<int>& DownloadButtonBase::onPatchCompleted() const {
    // A struct local to this method is a type of its own, so Immortal yields a list that the other
    // button classes do not share.
    struct Event : ActionList<int> {};
    return Immortal<Event>();
}

bool DownloadButtonBase::Keep(const Ref<DownloadButtonInfo>& info) {
    if (info) game_ = {info->Number, info->builtIn, info->open, info->contentPackNames};
    return static_cast<bool>(info);
}

void DownloadButtonBase::UpdateSticker(const Ref<DownloadButtonInfo>& info) {
    // Keep comes first, so the game is stored even where the node has no "Gloss". "Shadow" is then
    // left untouched too.
    if (!Keep(info) || !node_->Find("Gloss")) return;
    ShowPart("Gloss", info->open);
    ShowPart("Shadow", info->open);
}

void DownloadButtonBase::UpdateDownload(const Ref<DownloadButtonInfo>& info) {
    if (Keep(info)) RefreshDownload();
}

void DownloadButtonBase::RefreshDownload() {
    ShowDownload(nChannel >= 1 && NeedsDownload(), true);
    HideLockParts();
}

void DownloadButtonBase::UpdateButton(const Ref<DownloadButtonInfo>& info) {
    if (Keep(info)) button_->SetAnimation(info->open);
}

void DownloadButtonBase::OnProgress(std::string tag, float progress) {
    Debug::LogFormat("[!]SetDownloadValue({0}, {1})", tag, progress);
    PackButton::OnProgress(std::move(tag), progress);
}

void DownloadButtonBase::OnClickButton() {
    // Returns without raising onClick. An empty or closed place goes on and reports NONE.
    if (game_.number != 0 && game_.open && nChannel == 0) return WINDOW_Channel::Register()->Open();
    const bool downloads = NeedsDownload();
    if (downloads) StartDownload();
    onClick.Raise(downloads ? GameChannelButtonState::DOWNLOAD : GameChannelButtonState::NONE, nChannel);
}

}  // namespace Define::StructValue
