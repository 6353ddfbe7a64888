/*
 * Fetches a tournament's ranking from the game server and shows up to four of its entries.
 * OpenWindow starts the request as a job; the reply goes through TakeRanking, which refills the
 * overlay's prize lists and this window's entry lists, and UpdateUI then hands an entry to each
 * row. The overlay's static ranking type steers the heading, the medals and the way entries are
 * split. ChangeRankingList alters that type to go from the leaders to the neighbours without a
 * second request.
 */
#include "slot/features/tournament/window_slot_tranking.h"

#include <algorithm>
#include <numeric>

#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/animation.h"
#include "framework/utils/avatar_items.h"
#include "framework/utils/texts.h"
#include "framework/utils/tier_blueprints.h"
#include "model/define/localize.h"
#include "net/connections/game_server.h"
#include "net/game/tournament.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "slot/features/tournament/window_slot_tournament.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/widgets/tier_widgets.h"

using namespace RankingRows;

namespace {

using Overlay = WINDOW_Slot_Tournament;

constexpr std::array kRows{"FirstRank", "Panel/1", "Panel/2", "Panel/3"};
constexpr int kRowCount = kRows.size();
constexpr std::string_view kPopSound = "E_Tourna_Rankpop";

bool IsPop() {
    return Overlay::s_TournamentRankingType == kLeadersAndNeighbours;
}

void OnClickRules() {
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_trules);
}

}  // namespace

void WINDOW_Slot_TRanking::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    _Ranking = node()->Get("Ranking");
    for (int index = 0; index < kRowCount; ++index) {
        const Handle<Node> row = _Ranking->Get(kRows[index]);
        _TournamentRankSlotList.emplace_back(row, index);
        // The index is captured, not the row: the vector may move its rows as it grows, and the
        // player is looked up only when the picture is clicked.
        const auto OnClickPicture = [this, index] {
            OpenProfile(index, _TournamentRankSlotList[index].usn());
        };
        UI::Button::Attach(row, {this, OnClickPicture}, {.addScaleAni = false});
    }
    UI::Button::Attach(_Ranking->Get("BtnClose"), {this, &WINDOW_Slot_TRanking::CloseSelf},
                       UI::kCommonButton);
    UI::Button::Attach(_Ranking->Get("TournamentRule"), &OnClickRules, UI::kCommonButton);
}

void WINDOW_Slot_TRanking::OpenWindow() {
    WINDOWBase::OpenWindow();
    ShowHeading();
    ShowPrizePool(0);
    _Ranking->SetActive(false);
    // A job, so that closing the window does not cancel it.
    Job::Make(RequestTournamentRankingInfo());
}

void WINDOW_Slot_TRanking::ShowHeading() {
    SoundController::instance()->PlaySFX(kPopSound);
    _Ranking->Get<UxLabel>("Title")->set_text(
        Utils::GetTableText(IsPop() ? Localize::BUTTON_TOP_RANKING : Localize::BUTTON_RANKING));
    _Ranking->Get("TournamentRule")->SetActive(!IsPop());
}

void WINDOW_Slot_TRanking::ShowPrizePool(const BigInteger& amount) {
    for (const char* path : {"PrizePool/Label", "PrizePool/Label/Label2"})
        ShowAmount(_Ranking->Get<UxLabel>(path), amount, INCREASETYPE::CHIP_LONG);
}

Routine WINDOW_Slot_TRanking::RequestTournamentRankingInfo() {
    const auto reply = New<CLGSGetSlotTournamentRankInfoAck>();
    // A count and not a flag, since requests may overlap: with two under way, isRequesting() stays
    // true until both have come back.
    ++requestCount_;
    co_yield GameServerUtil::Send_Routine(
        New<CLGSGetSlotTournamentRankInfoReq>(Overlay::s_TournamentRankingType), reply);
    --requestCount_;
    if (!_Ranking) co_return;

    if (reply->m_Result != CLGSGetSlotTournamentRankInfoAck::QZMMPacketResultType::SUCCESS) {
        Debug::LogFormat("!!!!! Request Tournament Ranking Info : {0}", reply->m_Result);
    } else if (reply->answered()) {
        TakeRanking(reply->m_RankInfo, IsPop());
        Overlay::s_TournamentPool = reply->m_iPoolMoney;
        const std::vector<BigInteger>& prizes = Overlay::s_TournamentRewardMoneys;
        // The figure shown is the sum of the listed prizes, not the pool stored above, so
        // TakeRanking has to refill the list first. Starting from BigInteger(0) makes the sum a
        // BigInteger too.
        ShowPrizePool(std::accumulate(prizes.begin(), prizes.end(), BigInteger(0)));
    }

    // Looks at the stored entries and not at the reply: after a failed request the entries of an
    // earlier one are shown again, and the window closes only if there are none.
    if (_RankInfo.empty()) {
        CloseSelf();
    } else {
        UpdateUI();
        Utils::RestartTweenAlphaScale(_Ranking);
    }
}

// The prizes are listed in the order in which the entries are taken, before any sorting.
void WINDOW_Slot_TRanking::TakeRanking(const Entries& entries, bool isPop) {
    Entries leaders;
    Entries others = entries;
    // Outside a pop the loop does not run and leaders stays empty. In a pop, ranks 7, 1, 6, 2 give
    // the leaders 1, 2 and leave 7, 6; the missing ranks 3 and 4 are skipped. A second entry of
    // the same rank stays among the others.
    for (int rank = 1; isPop && rank <= kRowCount; ++rank) {
        const auto found = std::ranges::find(others, rank, &Entry::nRankNo);
        if (found == others.end()) continue;
        leaders.push_back(std::move(*found));
        others.erase(found);
    }

    // The two lists run in parallel: the prize at an index belongs to the rank at that index, so
    // they are cleared and filled together.
    Overlay::s_TournamentRewardMoneys.clear();
    Overlay::s_TournamentRewardRanks.clear();
    for (const Entries* list : {&leaders, &others}) {
        for (const Entry& entry : *list) {
            Overlay::s_TournamentRewardMoneys.push_back(Amount(entry.m_iRewardMoney));
            Overlay::s_TournamentRewardRanks.push_back(entry.nRankNo);
        }
    }
    Sort(others);

    // Copied, as a pop still moves both lists into members below. The neighbours wait there for
    // ChangeRankingList; a plain ranking leaves those members untouched.
    _RankInfo = isPop ? leaders : others;
    if (!isPop) return;
    _TopRankInfoList = std::move(leaders);
    _MyRankInfoList = std::move(others);
}

void WINDOW_Slot_TRanking::UpdateUI() {
    for (int row = 0; row < kRowCount; ++row) _TournamentRankSlotList[row].SetInfo(At(_RankInfo, row));
}

void WINDOW_Slot_TRanking::ChangeRankingList() {
    if (Overlay::s_MyTournamentRankingNumber < 1) return CloseSelf();
    // Set before the heading and the rows are redrawn, since both ask IsPop(): the rules button
    // comes back and medals give way to rank numbers.
    Overlay::s_TournamentRankingType = kLeaders;
    ShowHeading();
    if (!_TopRankInfoList.empty()) _TournamentRankSlotList[0].SetInfo(&_TopRankInfoList[0]);
    // Row 0 stays the leader's, so the neighbours shift by one: row 1 takes entry 0 and row 3
    // takes entry 2.
    for (int row = 1; row < kRowCount; ++row)
        _TournamentRankSlotList[row].SetInfo(At(_MyRankInfoList, row - 1));
}

WINDOW_Slot_TRanking::TournamentRankSlot::TournamentRankSlot(Handle<Node> root, int index)
    : _root(root),
      picture_(New<PlayerPicture>(root->Get("BgIMG"), Format("tournament_slot_{0}", index + 1))) {}

void WINDOW_Slot_TRanking::TournamentRankSlot::SetInfo(const Entry* info) {
    _root->SetActive(info != nullptr);
    if (!info) return Debug::Log("!!!!! SLOT_TOURNAMENT_RANK_USER_INFO -> NULL");

    ShowMarks(*info);
    _root->Get<UxLabel>("Level/Label_Level")->set_text(std::to_string(info->m_wLevel));
    _root->Get<UxLabel>("Label_Name")->set_text(UxText::Escape(info->m_szNickName));
    ShowAmount(_root->Get<UxLabel>("Label_WinChips"), Amount(info->m_iWinMoney), INCREASETYPE::CHIP_SHORT);
    Utils::SetIcoBlueprint(
        _root->Get("IcoTier"),
        {NoOwner, [tier = info->m_nTierLevel](Handle<IcoTierInfo> icon) { icon->SetData(tier); }});

    // Stores the new player and compares with the former one in one step. The picture is loaded
    // again only for another player or a changed avatar.
    const bool isSamePlayer = std::exchange(_thumbnailUsn, info->m_iUsn) == info->m_iUsn;
    if (!isSamePlayer || !_characterInfo ||
        !Utils::EqualsCharacterInfo(*_characterInfo, info->m_CharacterInfo)) {
        _characterInfo = info->m_CharacterInfo;
        picture_->Load(info->m_iUsn, info->m_CharacterInfo);
    }
    if (const auto slide = _root->GetComponent<UxTweenPosition>()) slide->Replay();
}

// The first row has no number: it is always the leader's.
void WINDOW_Slot_TRanking::TournamentRankSlot::ShowMarks(const Entry& info) {
    const Handle<UxLabel> rank = FindLabel(_root, "Label");
    const Handle<Node> medal = _root->Find("Medal");
    const bool isMine = IsMine(info);
    const bool showsMedal = medal && IsPop();

    _root->Get("Bg")->SetActive(isMine || !rank);
    Show(medal, showsMedal);
    // The marks exclude each other: a medal goes before both icons, and the player's own icon
    // before the plain one.
    Show(_root->Find("Ico"), !isMine && !showsMedal);
    Show(_root->Find("Ico_Mine"), isMine && !showsMedal);
    if (!rank) return;
    rank->node()->SetActive(!showsMedal);
    ShowRank(rank, info.nRankNo, isMine);
}
