/*
 * Carries the download side of a game button: is the game's content there, is it on its way, and
 * which of the two child nodes shows it. PatchSystem reports progress under the game's number as a
 * tag, and at 1 the view raises onPatchCompleted, which makes the views of that game refresh. The
 * derived class supplies that list and the refresh, and fills game_ before either is of use.
 */
#include "lobby/buttons/pack_button.h"

#include "flow/content/patch_system.h"
#include "framework/jobs/job.h"
#include "model/tables/slot_records.h"
#include "platform/core/format.h"
#include "platform/render/material.h"
#include "platform/scene/box_collider.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/sprite_load_helper.h"

namespace Define::StructValue {

PackButton::Game PackButton::GameOf(const SlotButtonInfo& info) {
    return {info.slotNumber, info.builtIn, info.open, info.contentPackNames};
}

void PackButton::Bind(Handle<Node> node) {
    node_ = node;
    button_ = UI::Button::Attach(node, {this, &PackButton::OnClickButton});
    liveness_ = node->GetComponent<BoxCollider>();
    // A virtual call that is pure in this class, which is why Bind belongs in the final class's
    // constructor and not in this one's.
    onPatchCompleted().Add(this, &PackButton::OnPatchCompleted);
    SetDownloadValue(0);
    // Must follow SetDownloadValue, which switches "Download" on; this hides it again until a game
    // is known.
    ShowDownload(false, false);
}

void PackButton::SetDownloadValue(float progress) {
    // Keeps bar and label within range: 1.3 fills the bar and reads as 100 percent, -0.2 as 0.
    const float done = std::clamp(progress, 0.f, 1.f);
    node_->Get("Download")->SetActive(true);
    node_->Get<UxBasicSprite>("Download/Graph")->set_fillAmount(done);
    node_->Get<UxLabel>("Download/Label")->set_text(Format("{0:P0}", done));
}

void PackButton::OnProgress(std::string tag, float progress) {
    // The view may have been given another game since it subscribed, and reports for the earlier
    // one must not move its bar.
    if (tag != Tag()) return;
    if (!liveness_) return PatchSystem::RemoveOnUpdateByTag(tag, {this, &PackButton::OnProgress});
    node_->Get("BtnDownload")->SetActive(false);
    SetDownloadValue(progress);
    if (progress == 1) onPatchCompleted().Raise(game_.number);
}

void PackButton::OnPatchCompleted(int number) {
    // Without its collider the view counts as gone. It leaves the list here and does not touch its
    // node.
    if (!liveness_) {
        onPatchCompleted().Remove(this, &PackButton::OnPatchCompleted);
    } else if (number == game_.number) {
        OnDownloadChanged();
    }
}

bool PackButton::IsInstalled() const {
    return game_.builtIn || PatchSystem::IsPatched(game_.packs);
}

bool PackButton::IsDownloading() const {
    return PatchSystem::IsInProgressByTag(Tag());
}

void PackButton::ShowDownload(bool isDue, bool showsButton) {
    const bool isRunning = isDue && IsDownloading();
    node_->Get("BtnDownload")->SetActive(isDue && showsButton && !isRunning);
    // Hidden in every case first; SetDownloadValue below brings it back for a running download.
    node_->Get("Download")->SetActive(false);
    if (!isDue) return;
    PatchSystem::AddOnUpdateByTag(Tag(), {this, &PackButton::OnProgress});
    if (isRunning) SetDownloadValue(PatchSystem::GetProgressByTag(Tag()));
}

void PackButton::StartDownload() {
    // Pressing again, or pressing another view of the same game, does not start a second download.
    if (IsDownloading()) return;
    Job::Make(PatchSystem::PatchAsyncWithTag(Tag(), {this, &PackButton::OnProgress}, game_.packs));
    // The game's other views follow it too.
    onPatchCompleted().Raise(game_.number);
}

void PackButton::ShowPart(std::string_view path, bool isShown) {
    if (const Handle<Node> part = node_->Find(path)) part->SetActive(isShown);
}

void PackButton::HideLockParts() {
    for (const std::string_view part : {"LevelLock", "DS", "UnLockGem"}) ShowPart(part, false);
}

bool PackButton::ShowPicture(const Ref<SlotButtonInfo>& info, Handle<Ux2DSprite> picture) {
    if (info->slotNumber == 0) {
        picture->node()->SetActive(false);
        return false;
    }
    // A row that lacks one of the three names leaves the present picture as it is, while number 0
    // above hides it.
    if (info->imageContentPackName.empty() || info->imageAssetName.empty() || info->imageSpriteName.empty())
        return false;
    UI::SpriteLoadHelper::SlotUpdateImage(info, picture->node());
    picture->material()->set_shaderName("Unlit/Transparent Colored");
    picture->set_color(Color::White());
    return true;
}

}  // namespace Define::StructValue
