#pragma once

#include "lobby/buttons/pack_button.h"
#include "model/define/scene_enums.h"

struct DownloadButtonInfo;

namespace Define::StructValue {

// A table game's button. With a channel it downloads the game; without one it only opens the channel picker.
class DownloadButtonBase final : public PackButton {
public:
    explicit DownloadButtonBase(Handle<Node> node, int channel = 0);

    void UpdateImage(const Ref<DownloadButtonInfo>& info) { Keep(info); }
    void UpdateSticker(const Ref<DownloadButtonInfo>& info);
    void UpdateDownload(const Ref<DownloadButtonInfo>& info);
    void UpdateButton(const Ref<DownloadButtonInfo>& info);

    void OnClickButton() override;

    ActionList<GameChannelButtonState, int> onClick;

private:
    ActionList<int>& onPatchCompleted() const override;
    void RefreshDownload() override;
    void OnProgress(std::string tag, float progress) override;
    bool Keep(const Ref<DownloadButtonInfo>& info);

    int nChannel;
};

}  // namespace Define::StructValue
