#pragma once

#include <optional>
#include <vector>

#include "lobby/buttons/download_view.h"
#include "ui/window_base_gem.h"

class UxScrollView;

// A cell of the list of machines.
class SlotItemInfo final : public Component {
public:
    void SetSlotButtonInfo(Ref<SlotButtonInfo> row, Handle<UxScrollView> scrollView);
    void UpdateUI();

private:
    void ShowLevelLock();
    void StackStickers();
    void OnDownLoadViewClick(int gameNo, bool isPatched);

    Ref<SlotButtonInfo> info_;
    std::vector<float> stickerPlaces_;             // from the top, as the blueprint places the badges
    Ref<Define::StructValue::DownloadView> view_;  // none for a cell that only holds a place
};

// Every machine, in two rows that scroll sideways, led by the recommended one, the player's favourite and
// that of the tournament. It covers the lobby, and is kept for the whole run like it.
class WINDOW_Slots final : public WINDOWBase_Gem {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;
    void CheckDailyGem() override;
    void OnFrame() override;

    void UpdateSlotBtn();
    void UpdateFavoriteSlotBtn();
    void UpdateTournamentSlotBtn();
    // Back to the lobby.
    void OnExit();

private:
    void AddCells();
    void SizeBackground();

    void NewSlotClick(int gameNo, bool isPatched);
    void FavoriteSlotClick(int gameNo, bool isPatched);
    void TournamentSlotClick(int gameNo, bool isPatched);

    Handle<UxScrollView> scrollView_;
    Ref<SlotButtonInfo> newSlotInfo_;
    Ref<SlotButtonInfo> favoriteSlotInfo_;
    Ref<Define::StructValue::DownloadView> newSlot_;
    Ref<Define::StructValue::DownloadView> favoriteSlot_;
    Ref<Define::StructValue::DownloadView> tournamentSlot_;
    std::vector<Handle<SlotItemInfo>> cells_;
    std::vector<Handle<Node>> slotObjs_;  // the three large buttons, then the cells
    std::optional<float> culledAt_;       // where the list stood when they were last shown and hidden
    RoutineHandle countdown_;
};
