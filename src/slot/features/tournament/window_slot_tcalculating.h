#pragma once

#include "slot/features/tournament/ranking_rows.h"
#include "ui/window_base.h"

// The ranking while the game server settles the spins that were running at the end. It gives way to the
// final-result effect when the server clears the tournament, or the time for that is up.
class WINDOW_Slot_TCalculating final : public WINDOWBase {
public:
    static constexpr int kSettlingSeconds = 30;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

private:
    Routine coUpdateTimer();
    Routine coSendTournamentRankingInfo();
    void ShowRows(const RankingRows::Entries& entries);

    Handle<UxLabel> m_lblTimer;
    RoutineHandle timer_;
    bool isRequesting_ = false;
};
