#pragma once

#include "lobby/buttons/pack_button.h"
#include "model/define/scene_enums.h"
#include "model/define/slot_enums.h"

enum class Localize : int32_t;

namespace Define::StructValue {

// A machine's button with stickers. One without a channel opens the channel picker, unless its type is
// TOURNAMENT: that goes straight into the tournament.
class SlotButtonView final : public PackButton {
public:
    explicit SlotButtonView(Handle<Node> node, int channel = 0, SLOT_ENTER_TYPE type = SLOT_ENTER_TYPE::NONE);

    void SetType(SLOT_ENTER_TYPE type) { type_ = type; }

    void UpdateImage(const Ref<SlotButtonInfo>& info);
    // With `ignoreRF` it is marked neither as recommended nor as the favourite.
    void UpdateSticker(const Ref<SlotButtonInfo>& info, bool ignoreRF = false, bool isFavorite = false);
    void UpdateDownload(const Ref<SlotButtonInfo>& info);
    void UpdateButton(const Ref<SlotButtonInfo>& info);

    void OnClickButton() override;

    // The machine, the state and the channel.
    ActionList<int, GameChannelButtonState, int> onClick;

private:
    ActionList<int>& onPatchCompleted() const override;
    void RefreshDownload() override;
    void OnDownloadChanged() override;
    bool Keep(const Ref<SlotButtonInfo>& info);
    void Caption(std::string_view part, Localize text);
    void OnClickTournament();
    void EnterTournament();

    Ref<SlotButtonInfo> info_;
    int nChannel;
    SLOT_ENTER_TYPE type_;
};

}  // namespace Define::StructValue
