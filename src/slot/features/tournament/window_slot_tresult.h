#pragma once

#include "slot/features/tournament/player_picture.h"
#include "slot/features/tournament/ranking_rows.h"
#include "ui/window_base.h"

class UxToggle;

// A tournament's final ranking. In its room the window pays the prize and leads on, to the lobby or the next
// tournament; opened from the top bar's notice it only shows.
class WINDOW_Slot_TResult final : public WINDOWBase {
public:
    static constexpr std::string_view kPack = "ui/windows/window_tresult";

    static Handle<WINDOW_Slot_TResult> Register();
    // In any scene: it loads what it needs first.
    static Routine OpenAsNotice();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void Describe(Fields& fields) override;

    static inline RankingRows::Entries _ResultRankList;
    static inline bool s_IS_NEXT_SLOT = false;
    static inline bool _Is_CurrentTournamentGame = true;  // false while it is open as a notice

private:
    class Ranking_Slot_Info {
    public:
        Ranking_Slot_Info(Handle<Node> root, int index);

        // None hides the row.
        void SetInfo(const RankingRows::Entry* info);
        int64_t usn() const { return _thumbnailUsn; }

    private:
        Handle<Node> _root;
        Ref<PlayerPicture> picture_;  // only some rows have one
        int64_t _thumbnailUsn = 0;
    };

    void UpdateUI();
    void ShowWinner(const RankingRows::Entry* winner);
    void PutAwayWinner();
    void UpdateNoticeText(std::string_view key);
    void ShowButtonsDisabled(bool isDisabled);
    Routine coUpdateRewardState();
    Routine coAutoClosePopup();

    void OfferShare();
    void StoreShareChoice();
    Routine FacebookShare(Action<> callback);

    void OnButtonDown_GotoLobby();
    void OnButtonDown_GotoNext();
    void OnButtonDown_OK();
    void GotoLobby() { Choose(false); }
    void GotoNext() { Choose(true); }
    void Choose(bool isNextSlot);
    void CollectReward();
    Routine ReqMyTournamentResultReward();
    void GetRewardEffect(const BigInteger& prize);
    void OnCollectCallback() { CloseSelf(); }

    Handle<Node> btn_goto_lobby, btn_goto_next, btn_OK, _facebookShare;
    Handle<UxToggle> m_toggleFacebookShare;
    std::vector<Ranking_Slot_Info> _RankingSlotInfoList;

    Handle<Node> character;
    bool hasStage_ = false;
    Handle<Node> _goFrom;
    int m_iMyRank = -1;
    bool m_bPrvFacebookToggleCheck = false;
    bool Is_Click_Button = false;
    bool bAutoCollectReward = false;
};
