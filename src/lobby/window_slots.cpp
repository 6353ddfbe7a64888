/*
 * Builds the list of machines once, in Init, with one cell for each row of the table behind three
 * large buttons, and redraws all of them at each opening. OpenWindow also hooks the top bar's
 * lobby button and starts the tournament countdown, and CloseWindow takes both back. Clicks arrive
 * from the DownloadViews with the machine's number and patch state, pass MayEnter and lead on to
 * WINDOW_Channel. While the list scrolls, OnFrame switches off the entries that lie outside the
 * screen.
 */
#include "lobby/window_slots.h"

#include <algorithm>
#include <array>

#include "flow/access/game_access_control.h"
#include "flow/access/top_bar_link.h"
#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "framework/utils/bets.h"
#include "framework/utils/texts.h"
#include "framework/utils/updates.h"
#include "hud/window_top_bar.h"
#include "lobby/slot_play_counter.h"
#include "lobby/tournament_countdown.h"
#include "lobby/window_channel.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "model/tables/slot_records.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_drag_scroll_view.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_scroll_view.h"
#include "ui/gui_controller.h"

using Define::StructValue::DownloadView;

namespace {

constexpr int kRows = 2;
constexpr Vector2 kFirstCell{53, 104};
constexpr Vector2 kCellPitch{267, 264};
// The background of three columns.
constexpr Vector2 kBackgroundAt{318, -28};
constexpr Vector2 kBackgroundSize{845, 568};
constexpr int kBackgroundColumns = 3;
// From the middle of the screen, in world units.
constexpr float kVisibleBand = 2.2f;

// A row with this number only fills a place in the grid: its cell gets no view and cannot be
// clicked.
constexpr int kPlaceholderMachine = 100;
constexpr int kLevelLockedChannels = 3;

// The badges of a cell, from the top: those shown take the places from the tile's top corner down, so that
// none is pushed down onto the picture's lesser emoji for a badge above it that is hidden.
constexpr std::array kCellStickers = {"NewSlotsPromo", "BetaSlots", "Social", "MegaSpin"};

// Both must hold: the content is patched, and no update is reported for the machine. The update is
// not even looked up for an unpatched one.
bool MayEnter(int machine, bool isPatched) {
    return isPatched && !Utils::isUpdateSlots(machine, true, true);
}

}  // namespace

void SlotItemInfo::SetSlotButtonInfo(Ref<SlotButtonInfo> row, Handle<UxScrollView> scrollView) {
    // UpdateUI and the click handler read this row, so a cell must be given it before either can
    // run.
    info_ = row;
    node()->GetComponent<UxDragScrollView>()->scrollView = scrollView;

    // newslot holds a single value, so the coming, new and beta marks exclude one another, while
    // the social and mega spin badges can join them.
    const bool isComing = row->newslot == SlotButtonInfo::kComingSoon;
    const bool isSocial = SlotRoomRules::Of(static_cast<SLOT_GAME_ID>(row->slotNumber)).social;
    node()->Get("ComingSoon")->SetActive(isComing);
    node()->Get("NewSlotsPromo")->SetActive(row->newslot == SlotButtonInfo::kNew);
    node()->Get("BetaSlots")->SetActive(row->newslot == SlotButtonInfo::kBeta);
    node()->Get("Social")->SetActive(isSocial && !isComing);
    node()->Get("MegaSpin")->SetActive(row->megaspin);
    // Goes by which badges are active, so it must follow the switches above.
    StackStickers();
    node()->Get("IMG")->SetActive(false);
    if (row->slotNumber == kPlaceholderMachine) return;

    view_ = New<DownloadView>(node());
    view_->onClick.Add(this, &SlotItemInfo::OnDownLoadViewClick);
}

void SlotItemInfo::StackStickers() {
    // The places are read once, before a badge has been moved; a later reading would find the
    // shifted ones. Equal heights count as one place.
    if (stickerPlaces_.empty()) {
        for (const char* name : kCellStickers) {
            const float y = node()->Get(name)->localPosition().y;
            if (std::ranges::find(stickerPlaces_, y) == stickerPlaces_.end()) stickerPlaces_.push_back(y);
        }
        std::ranges::sort(stickerPlaces_, std::greater{});
    }
    // If the blueprint had heights of 90, 90, 50 and 10, the places would be 90, 50 and 10. A cell
    // showing only its second and fourth badge would put them at 90 and 50.
    size_t place = 0;
    for (const char* name : kCellStickers) {
        const Handle<Node> sticker = node()->Get(name);
        // Once the places run out, a further badge keeps its own position and the index stays in
        // range.
        if (!sticker->activeSelf() || place == stickerPlaces_.size()) continue;
        Vector3 at = sticker->localPosition();
        at.y = stickerPlaces_[place++];
        sticker->set_localPosition(at);
    }
}

void SlotItemInfo::UpdateUI() {
    ShowLevelLock();
    if (!view_) return;
    view_->Show(info_);
    // After Show, so that the picture of a coming machine ends up hidden whatever Show did with
    // it.
    if (info_->newslot == SlotButtonInfo::kComingSoon) node()->Get("IMG")->SetActive(false);
}

void SlotItemInfo::ShowLevelLock() {
    // A machine counts as locked only if all the channels tried are locked. With channel 1 locked
    // and 2 open, the loop ends there and 3 is not asked.
    bool isLocked = true;
    for (int channel = 1; isLocked && channel <= kLevelLockedChannels; ++channel)
        isLocked = Utils::IsGameLockLevel(GameAccessControl::kSlot, info_->slotNumber, channel);
    node()->Get("LevelLock")->SetActive(isLocked);
    if (!isLocked) return;
    // The message names the level of channel 1, though the lock covers the others too.
    const int level = Utils::GetGameLockInfo(GameAccessControl::kSlot, info_->slotNumber, 1)->unlockLevel;
    node()
        ->Get<UxLabel>("LevelLock/Label")
        ->set_text(Format(Utils::GetTableText(Localize::GAME_LEVEL_LOCK_MSG), level));
}

void SlotItemInfo::OnDownLoadViewClick(int gameNo, bool isPatched) {
    if (MayEnter(gameNo, isPatched)) WINDOW_Channel::OpenForMachine(info_);
}

void WINDOW_Slots::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase_Gem::Init(key, parent, sortingLayerName);
    isDestroy = false;
    dailyGemIndex = WINDOW_GEM::window_slot_lobby;

    const Handle<Node> list = node()->Get("Scroll View");
    scrollView_ = list->GetComponent<UxScrollView>();
    slotObjs_ = {list->Get("New"), list->Get("Favorite"), list->Get("Tournament")};
    newSlot_ = New<DownloadView>(list->Get("New"));
    favoriteSlot_ = New<DownloadView>(list->Get("Favorite"));
    tournamentSlot_ = New<DownloadView>(list->Get("Tournament/IMG_top"));
    newSlot_->onClick.Add(this, &WINDOW_Slots::NewSlotClick);
    favoriteSlot_->onClick.Add(this, &WINDOW_Slots::FavoriteSlotClick);
    tournamentSlot_->onClick.Add(this, &WINDOW_Slots::TournamentSlotClick);

    // A first choice, which UpdateSlotBtn replaces as soon as the server names a machine.
    newSlotInfo_ = SlotPlayCounter::instance().GetRecommendedSlot();
    AddCells();
    SizeBackground();
}

void WINDOW_Slots::AddCells() {
    const auto blueprint = ContentPackManager::LoadAsset<Blueprint>("ui/windows/window_slots", "SlotItem");
    for (const Ref<SlotButtonInfo>& row : DB::Table().slotButtonInfos.items()) {
        const auto [column, line] = std::div(static_cast<int>(cells_.size()), kRows);
        const Handle<Node> cell = blueprint->Instantiate(scrollView_->node());
        cell->name = Format("SlotItem_{0}", row->slotNumber);
        cell->set_localPosition(
            {kFirstCell.x + kCellPitch.x * column, kFirstCell.y - kCellPitch.y * line, 0});
        cells_.push_back(cell->AddComponent<SlotItemInfo>());
        cells_.back()->SetSlotButtonInfo(row, scrollView_);
        slotObjs_.push_back(cell);
    }
}

void WINDOW_Slots::SizeBackground() {
    // Rounds up, so that an odd last cell has a column of its own: 7 cells make 4 columns and a
    // growth of 267. With fewer than three columns the growth is negative and the background
    // shrinks.
    const int columns = (static_cast<int>(cells_.size()) + kRows - 1) / kRows;
    const float growth = kCellPitch.x * (columns - kBackgroundColumns);
    const auto background = scrollView_->node()->Get<UxWidget>("BgSlots");
    // Moving a centred widget by half its growth keeps its left edge in place: 318 - 845 / 2 and
    // 451.5 - 1112 / 2 are both -104.5.
    background->node()->set_localPosition({kBackgroundAt.x + growth / 2, kBackgroundAt.y, 0});
    background->set_size({kBackgroundSize.x + growth, kBackgroundSize.y});
}

void WINDOW_Slots::OpenWindow() {
    WINDOWBase_Gem::OpenWindow();
    UpdateSlotBtn();
    UpdateFavoriteSlotBtn();
    UpdateTournamentSlotBtn();
    for (const Handle<SlotItemInfo>& cell : cells_) cell->UpdateUI();

    WINDOW_TopBar::Open()->LobbyButton_Enable(true);
    WINDOW_TopBar::onClickLobby().AddOnce(this, &WINDOW_Slots::OnExit);

    const auto time = scrollView_->node()->Get<UxLabel>("Tournament/BgInfo/Time/Label");
    // Opening again without a close in between must not leave two countdowns writing to one label.
    countdown_.Stop();
    countdown_ = StartRoutine(CountDownTournament(time, {this, &WINDOW_Slots::UpdateTournamentSlotBtn}));
}

void WINDOW_Slots::CloseWindow() {
    // The window outlives its closing, so the countdown and the top bar's handler have to be ended
    // by hand.
    countdown_.Stop();
    WINDOW_TopBar::onClickLobby().Remove(this, &WINDOW_Slots::OnExit);
    WINDOWBase_Gem::CloseWindow();
}

void WINDOW_Slots::OnExit() {
    CloseSelf();
    if (const auto bar = WINDOW_TopBar::Find()) bar->LobbyButton_Enable(false);
    // Momentum left from a drag would otherwise carry the list away from the start it is set to
    // next.
    scrollView_->StopMoving();
    scrollView_->SetDragAmount({0, 0});
}

void WINDOW_Slots::OnEscape() {
    // Ignored while the window is closed, as it stays in existence then.
    if (isActive()) OnExit();
}

void WINDOW_Slots::CheckDailyGem() {
    // The earlier gem is put away and forgotten before the base checks again, so that none of it
    // carries over.
    SetOffGem();
    rewardGemObj = nullptr;
    WINDOWBase_Gem::CheckDailyGem();
    PlaceGem(node()->Get("Gem"));
}

void WINDOW_Slots::OnFrame() {
    WINDOWBase_Gem::OnFrame();
    const float scrolled = scrollView_->node()->localPosition().x;
    // The exchange stores the new position and yields the old one. On the first frame culledAt_ is
    // empty, which equals no number, so the entries are sorted out at least once; after that a
    // resting list costs one comparison.
    if (std::exchange(culledAt_, scrolled) == scrolled) return;
    // Hidden entries are tested too: their position still follows the list, so they return when
    // they scroll back into the band.
    for (const Handle<Node>& entry : slotObjs_)
        entry->SetActive(std::abs(entry->position().x) < kVisibleBand);
}

void WINDOW_Slots::UpdateSlotBtn() {
    // If the server names none, the machine found earlier stays.
    if (const auto named = SlotPlayCounter::GetServerRecommendedSlot()) newSlotInfo_ = named;
    newSlot_->Show(newSlotInfo_);
}

void WINDOW_Slots::UpdateFavoriteSlotBtn() {
    if (const auto favorite = SlotPlayCounter::instance().GetFavoriteSlot()) favoriteSlotInfo_ = favorite;
    favoriteSlot_->Show(favoriteSlotInfo_);
}

void WINDOW_Slots::UpdateTournamentSlotBtn() {
    // Not stored, unlike the other two: the answer changes with time, and the countdown is handed
    // this method to redraw the button.
    tournamentSlot_->Show(SlotPlayCounter::instance().GetTournamentSlot());
}

void WINDOW_Slots::NewSlotClick(int gameNo, bool isPatched) {
    // The window opens for the stored row, the same one that was last given to Show, and passes a
    // gem index of its own.
    if (MayEnter(gameNo, isPatched))
        WINDOW_Channel::OpenForMachine(newSlotInfo_, WINDOW_GEM::window_slot_new);
}

void WINDOW_Slots::FavoriteSlotClick(int gameNo, bool isPatched) {
    if (MayEnter(gameNo, isPatched)) WINDOW_Channel::OpenForMachine(favoriteSlotInfo_);
}

void WINDOW_Slots::TournamentSlotClick(int gameNo, bool isPatched) {
    if (!MayEnter(gameNo, isPatched)) return;
    TopBarLink::CloseBuyNalia();
    // The next tournament may have begun since the button was drawn.
    const Ref<SlotButtonInfo> machine = SlotPlayCounter::instance().GetTournamentSlot();
    if (!machine) return Debug::LogError("Get Tournament Slot is NULL!!");
    // The first check was for the machine on the button. This one may differ, so the update test
    // is repeated with its number.
    if (MayEnter(machine->slotNumber, true)) WINDOW_Channel::OpenForTournament(machine);
}
