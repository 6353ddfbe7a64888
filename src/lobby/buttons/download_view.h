#pragma once

#include "lobby/buttons/pack_button.h"

namespace Define::StructValue {

// A machine's button, with its picture in "IMG" or "Bg/IMG". A press on a machine that is not installed
// downloads it.
class DownloadView final : public PackButton {
public:
    explicit DownloadView(Handle<Node> node);

    // The four updates, with the download button offered for any machine. Without a row nothing changes.
    void Show(const Ref<SlotButtonInfo>& info);

    void UpdateImage(const Ref<SlotButtonInfo>& info);
    void UpdateSticker(const Ref<SlotButtonInfo>& info) { Keep(info); }
    // Unless `ignoreRF`, the recommended and the favourite machine go without a download button.
    void UpdateDownload(const Ref<SlotButtonInfo>& info, bool ignoreRF = false);
    void UpdateButton(const Ref<SlotButtonInfo>& info);

    void OnClickButton() override;
    // -1 without a row.
    int getSlotNumber() const { return info_ ? game_.number : -1; }

    // The machine, and whether it is ready to be played.
    ActionList<int, bool> onClick;

private:
    ActionList<int>& onPatchCompleted() const override;
    void RefreshDownload() override { UpdateDownload(info_); }
    bool Keep(const Ref<SlotButtonInfo>& info);
    void OpenSlotDownloadPopUp();
    void DownloadSlot() { StartDownload(); }

    Ref<SlotButtonInfo> info_;
    Handle<Ux2DSprite> picture_;
};

}  // namespace Define::StructValue
