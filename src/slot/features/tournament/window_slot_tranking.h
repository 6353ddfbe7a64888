#pragma once

#include <optional>

#include "slot/features/tournament/player_picture.h"
#include "slot/features/tournament/ranking_rows.h"
#include "ui/window_base.h"

// Four rows of the running tournament's ranking. The overlay's ranking type says whether the player asked for
// it, or whether it is the timed pop: the leaders with medals, and then the player's neighbours.
class WINDOW_Slot_TRanking final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void OnEscape() override { CloseSelf(); }

    // Also fills the overlay's pool and prizes. The window need not be open.
    Routine RequestTournamentRankingInfo();
    bool isRequesting() const { return requestCount_ > 0; }
    void ChangeRankingList();

private:
    class TournamentRankSlot {
    public:
        TournamentRankSlot(Handle<Node> root, int index);

        // None hides the row.
        void SetInfo(const RankingRows::Entry* info);
        int64_t usn() const { return _thumbnailUsn; }

    private:
        void ShowMarks(const RankingRows::Entry& info);

        Handle<Node> _root;
        Ref<PlayerPicture> picture_;
        int64_t _thumbnailUsn = 0;
        std::optional<CHARACTER_INFO> _characterInfo;
    };

    void ShowHeading();
    void ShowPrizePool(const BigInteger& amount);
    void TakeRanking(const RankingRows::Entries& entries, bool isPop);
    void UpdateUI();

    Handle<Node> _Ranking;
    std::vector<TournamentRankSlot> _TournamentRankSlotList;
    RankingRows::Entries _TopRankInfoList;
    RankingRows::Entries _MyRankInfoList;
    RankingRows::Entries _RankInfo;
    int requestCount_ = 0;
};
