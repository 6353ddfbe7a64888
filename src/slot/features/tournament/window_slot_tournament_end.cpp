/*
 * Leads from the end of play time out of the room. EndPlay stops play at once, PlayEndEffect waits
 * for the last spin and the shop, and a routine fetches the final ranking while the effect runs.
 * That routine moves END on to CALCULATE once both the effect and the server's end broadcast are
 * in. HandOver then shows a prize or offers the choice of where to go, and
 * ResultWindowCloseCallback leaves.
 */
#include <algorithm>

#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/utils/animation.h"
#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "model/db/game.h"
#include "model/define/localize.h"
#include "net/connections/game_server.h"
#include "net/game/tournament.h"
#include "platform/core/clock.h"
#include "platform/widgets/ux_label.h"
#include "slot/features/tournament/window_slot_tcalculating.h"
#include "slot/features/tournament/window_slot_teffects.h"
#include "slot/features/tournament/window_slot_tournament.h"
#include "slot/features/tournament/window_slot_tranking.h"
#include "slot/features/tournament/window_slot_tresult.h"
#include "ui/gui_controller.h"

using Utils::GetTableText;

namespace {

constexpr double kDotSeconds = 0.3;
constexpr size_t kMostDots = 3;

bool IsShopping() {
    return std::ranges::any_of(std::array{WINDOW_KEY::special_offer, WINDOW_KEY::buy}, [](WINDOW_KEY key) {
        const auto window = GUIController::instance()->GetWindow(key);
        return window && window->CheckOpen();
    });
}

// An own row with an empty reward does not count as a prize.
bool IsOwnPrize(const RankingRows::Entry& entry) {
    return RankingRows::IsMine(entry) && !entry.m_iRewardMoney.empty();
}

}  // namespace

// The state changes before the windows close, because RankingWindowCloseCallback asks for the rank
// again if it still reads GAME_PLAY.
void WINDOW_Slot_Tournament::EndPlay() {
    s_Tournament_State = TOURNAMENT_STATE::GAME_END_EFFECT;
    Unbind();
    for (const WINDOW_KEY key : {WINDOW_KEY::slot_trules, WINDOW_KEY::slot_tranking}) {
        if (GUIController::instance()->CloseWindow(key)) Debug::LogFormat("Time is up: closing {0}", key);
    }
    StopAllEvents();
    // The event that would hide it has just been stopped.
    maxBetOffer_->SetActive(false);
    s_ShowTournamentGameResult = true;
}

void WINDOW_Slot_Tournament::PlayEndEffect() {
    if (IsSpinning() || IsShopping() || !windowSlotTEnd) return;
    s_TournamentGameSpinEnd = false;
    s_Tournament_State = TOURNAMENT_STATE::END;
    LockSpin(true);
    windowSlotTEnd->PlayEffect();
    feverReel_->SetActive(false);
    // Stops the events a second time, since a rank reply or a coin's arrival may have started one
    // during the wait.
    StopAllEvents();
    _DotEffectStartTime = Clock::time();
    StartRoutine(coSendRecieveTournamentResult());
}

// Until the server has closed the tournament the popup stays up; the activeSelf test keeps its
// tween from restarting every frame.
void WINDOW_Slot_Tournament::WaitForServerEnd() {
    if (!WINDOW_Slot_TEnd::_isPlayEnd) return;
    if (s_TournamentGameEnd) {
        popup_->SetActive(false);
        StopAllEvents();
    } else if (!popup_->activeSelf()) {
        OpenGameEndPopup();
    }
}

void WINDOW_Slot_Tournament::OpenGameEndPopup() {
    Utils::RestartTweenAlphaScale(popup_);
}

void WINDOW_Slot_Tournament::UpdateDots() {
    if (Clock::time() - _DotEffectStartTime <= kDotSeconds) return;
    _DotEffectStartTime = Clock::time();
    // Cycles one, two, three, one: a size of 2 gives 2 % 3 + 1 = 3, and 3 gives 3 % 3 + 1 = 1.
    _strDotString.assign(_strDotString.size() % kMostDots + 1, '.');
    popupDesc_->set_text(_strPopupDesc + _strDotString);
}

Routine WINDOW_Slot_Tournament::coSendRecieveTournamentResult() {
    // The connection awaits one reply of a type at a time, and a refusal would pass for "no prize".
    co_yield WaitUntil([&] { return !ranking_->isRequesting(); });
    const auto reply = New<CLGSGetSlotTournamentRankInfoAck>();
    co_yield GameServerUtil::Send_Routine(
        New<CLGSGetSlotTournamentRankInfoReq>(RankingRows::kLeadersAndNeighbours), reply);
    const bool hasPrize = std::ranges::any_of(reply->m_RankInfo, IsOwnPrize);
    // Holds the length of the whole list, not the number of prizes: ten rows with an own prize
    // give 10, without one 0.
    m_nRankingListCount = hasPrize ? static_cast<int>(reply->m_RankInfo.size()) : 0;

    co_yield WaitUntil([] { return s_TournamentGameEnd && WINDOW_Slot_TEnd::_isPlayEnd; });
    // The window may have been closed during the waits; NONE must not turn into CALCULATE.
    if (s_Tournament_State == TOURNAMENT_STATE::END) s_Tournament_State = TOURNAMENT_STATE::CALCULATE;
}

void WINDOW_Slot_Tournament::HandOver() {
    s_Tournament_State = TOURNAMENT_STATE::RESULT;
    popup_->SetActive(false);
    if (m_nRankingListCount > 0) {
        // The calculating window serves an end younger than kSettlingSeconds; from exactly that
        // age on the result opens directly.
        const bool isSettling = SecondsSinceEnd() < WINDOW_Slot_TCalculating::kSettlingSeconds;
        GUIController::instance()->OpenWindow(isSettling ? WINDOW_KEY::slot_tCalculating
                                                         : WINDOW_KEY::slot_tresult);
        return;
    }
    // Without an answer to the box, this event picks the lobby.
    StartEvent(TOURNAMENT_EVENT::AUTO_GOTO_LOBBY);
    MainScene::instance()->ShowMessageBox(
        GetTableText("TOURNAMENT_BUBBLE_POPUP_MESSAGE"), GetTableText(Localize::TOURNAMENT_GO_TO_LOBBY),
        {this, [this] { MoveOn(false); }}, GetTableText(Localize::TOURNAMENT_NEXT_SLOT),
        {this, [this] { MoveOn(true); }});
}

void WINDOW_Slot_Tournament::MoveOn(bool isNextSlot) {
    WINDOW_Slot_TResult::s_IS_NEXT_SLOT = isNextSlot;
    ResultWindowCloseCallback();
}

void WINDOW_Slot_Tournament::ResultWindowCloseCallback() {
    if (WINDOW_Slot_TResult::s_IS_NEXT_SLOT) {
        WINDOW_TopBar::GoDirectTournamentPlay();
    } else {
        Unbind();
    }
    // Heading for the next machine may have left the room already.
    if (onGotoLobby && !s_Is_Tournament_Exit) {
        DB::Game().gameMovePossible.set_value(true);
        onGotoLobby();
    }
    // Keeps a second call from reaching onGotoLobby and lets OnFrame stop.
    s_Is_Tournament_Exit = true;
}
