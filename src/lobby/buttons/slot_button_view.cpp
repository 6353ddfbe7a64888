/*
 * Runs a slot machine's lobby button: picture, stickers, download state and what a press leads to.
 * The updates store the row, and OnClickButton then chooses between the tournament, the channel
 * picker and a download or plain report through onClick. The channel decides much of this:
 * stickers are updated only without one, and downloads are offered only with one. Tournament
 * presses take their own path through level, download and balance checks, and never raise onClick.
 */
#include "lobby/buttons/slot_button_view.h"

#include "flow/access/game_access_control.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "lobby/slot_play_counter.h"
#include "lobby/window_channel.h"
#include "lobby/window_slots.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/define/localize.h"
#include "model/tables/slot_records.h"
#include "platform/core/immortal.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

using Utils::GetTableText;

namespace Define::StructValue {
namespace {

// Used for both the check and the message, so the two cannot drift apart.
constexpr int kTournamentLevel = 50;

BigInteger MinimumBet(const SLOT_TOURNAMENT_INFO& tournament, int channel) {
    switch (channel) {
        case 3: return tournament.m_iVVipMinBet;
        case 2: return tournament.m_iHighMinBet;
        // Channels 0 and 1, like other values without a case, share the general minimum.
        default: return tournament.m_iMinBet;
    }
}

}  // namespace

SlotButtonView::SlotButtonView(Handle<Node> node, int channel, SLOT_ENTER_TYPE type)
    : nChannel(channel), type_(type) {
    Bind(node);
    for (const std::string_view part : {"BtnDownloadS", "PromoUnLock", "TournamentLock"})
        ShowPart(part, false);
    // These texts do not depend on the row, so they are set once. The one for "PromoUnLock" does
    // and is set in UpdateImage.
    Caption("StickerRecommended", Localize::TITLE_SLOT_BUTTON_RECOMMENDED);
    Caption("StickerFavorit", Localize::TITLE_SLOT_BUTTON_FAVOURITE);
    Caption("StickerComing", Localize::TITLE_SLOT_BUTTON_COMING_SOON);
}

ActionList<int>& SlotButtonView::onPatchCompleted() const {
    struct Event : ActionList<int> {};
    return Immortal<Event>();
}

bool SlotButtonView::Keep(const Ref<SlotButtonInfo>& info) {
    if (!info) return false;
    info_ = info;
    game_ = GameOf(*info);
    return true;
}

void SlotButtonView::Caption(std::string_view part, Localize text) {
    if (const Handle<Node> found = node_->Find(part))
        found->Get<UxLabel>("Label")->set_text(GetTableText(text));
}

void SlotButtonView::UpdateImage(const Ref<SlotButtonInfo>& info) {
    if (!Keep(info)) return;
    const bool hasPicture = ShowPicture(info, node_->Get<Ux2DSprite>("IMG"));
    // A machine with a number but no picture names leaves "Blank" as it was. It is hidden once
    // there is a picture and shown for number 0.
    if (hasPicture || info->slotNumber == 0) ShowPart("Blank", !hasPicture);

    ShowPart("PromoUnLock", false);
    if (type_ == SLOT_ENTER_TYPE::TOURNAMENT) return;
    Caption("PromoUnLock", info->newslot == SlotButtonInfo::kNew ? Localize::TITLE_SLOT_BUTTON_PROMO
                                                                 : Localize::TITLE_SLOT_BUTTON_BETA);
}

void SlotButtonView::UpdateSticker(const Ref<SlotButtonInfo>& info, bool ignoreRF, bool isFavorite) {
    // With a channel this returns before Keep, so the row is not stored here and has to come from
    // another update.
    if (nChannel >= 1 || !Keep(info)) return;
    SlotPlayCounter& counter = SlotPlayCounter::instance();
    const int marked = isFavorite ? counter.GetFavoriteSlotNumber() : counter.GetRecommendedSlotNumber();
    // At most one sticker shows. If machine 12 is the favourite and isFavorite is true, it gets
    // "StickerFavorit" even when closed; "StickerComing" is left for closed machines without a
    // mark.
    const bool isMarked = !ignoreRF && game_.number == marked;
    ShowPart("StickerRecommended", isMarked && !isFavorite);
    ShowPart("StickerFavorit", isMarked && isFavorite);
    ShowPart("StickerComing", !isMarked && game_.number != 0 && !game_.open);
}

void SlotButtonView::UpdateDownload(const Ref<SlotButtonInfo>& info) {
    if (Keep(info)) RefreshDownload();
}

void SlotButtonView::RefreshDownload() {
    // Without a channel this still runs, with false, and so hides both download nodes.
    ShowDownload(nChannel >= 1 && NeedsDownload(), true);
    HideLockParts();
}

void SlotButtonView::UpdateButton(const Ref<SlotButtonInfo>& info) {
    if (Keep(info)) button_->SetAnimation(info->open);
}

void SlotButtonView::OnDownloadChanged() {
    RefreshDownload();
    const auto list = GUIController::instance()->GetWindow<WINDOW_Slots>(WINDOW_KEY::lobby_slot_ui);
    // The slots window has a tournament button for this same machine, which needs a refresh of its
    // own. The window is tested first, as it may not be there.
    if (list && SlotPlayCounter::instance().GetTournamentSlot()->slotNumber == game_.number)
        list->UpdateTournamentSlotBtn();
}

void SlotButtonView::OnClickButton() {
    const bool isPlayable = game_.number != 0 && game_.open;
    // Tested before the channel, or a tournament button with channel 0 would open the picker
    // instead.
    if (isPlayable && type_ == SLOT_ENTER_TYPE::TOURNAMENT) return OnClickTournament();
    if (isPlayable && nChannel == 0) {
        const Handle<WINDOW_Channel> picker = WINDOW_Channel::Register();
        // The picker gets its machine before it opens.
        picker->UpdateSlotChannel(info_);
        return picker->Open();
    }
    // Reached with a channel, or by an empty or closed machine, for which NeedsDownload is false
    // and the report says NONE.
    const bool downloads = NeedsDownload();
    if (downloads) StartDownload();
    onClick.Raise(game_.number, downloads ? GameChannelButtonState::DOWNLOAD : GameChannelButtonState::NONE,
                  nChannel);
}

void SlotButtonView::OnClickTournament() {
    // Level 49 gets the message and level 50 passes. A press that starts the download does not
    // enter afterwards; that takes another press.
    if (DB::Account().level.value() < kTournamentLevel) {
        MainScene::instance()->ShowMessageBox(
            Format(GetTableText(Localize::TOURNAMENT_LEVEL_ABOVE), kTournamentLevel));
    } else if (NeedsDownload()) {
        StartDownload();
    } else {
        EnterTournament();
    }
}

void SlotButtonView::EnterTournament() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    const Ref<SLOT_TOURNAMENT_INFO> tournament = SlotPlayCounter::instance().GetCurrentTournamentSlotInfo();
    // A balance equal to the minimum bet is enough.
    if (DB::Account().balance.value() < MinimumBet(*tournament, nChannel))
        return MainScene::instance()->ShowMessageBox(GetTableText("MINBET_LOWER_CHIP_ERR"));

    Debug::LogFormat("!!!!! Tournament Slot QuickEnter - {0}", game_.number);
    // Set before QuickEnter, whose arguments name the machine, channel and type but not the
    // tournament itself.
    DB::Packet().slotTournamentInfo.set_value(tournament);
    Debug::LogFormat("Tournament Game : {0}", tournament->nGameNo);
    GameAccessControl::instance()->QuickEnter(GameAccessControl::kSlot, game_.number, nChannel,
                                              SLOT_ENTER_TYPE::TOURNAMENT);
}

}  // namespace Define::StructValue
