/*
 * Drives the countdown label from the current tournament record, which it reads again on each
 * frame, so a record changed in place shows at once. The routine never ends by itself; whoever
 * starts it must stop it.
 */
#include "lobby/tournament_countdown.h"

#include "flow/access/game_access_control.h"
#include "framework/utc_timer.h"
#include "framework/utils/bets.h"
#include "framework/utils/time_text.h"
#include "lobby/slot_play_counter.h"
#include "platform/core/clock.h"
#include "platform/widgets/ux_label.h"

namespace {

constexpr double kAskEverySeconds = 1;

// Measures against the tournament server time kept by UTCTimer.
int64_t TicksLeft() {
    const int end = SlotPlayCounter::instance().GetCurrentTournamentSlotInfo()->m_tEndTime;
    return (UTCTimer::ToDateTime(end) - UTCTimer::instance().tournamentServerDateTime()).ticks();
}

}  // namespace

Routine CountDownTournament(Handle<UxLabel> time, Action<> onAsked) {
    // The yield sits in the loop's header, so `continue` still waits a frame. Starting at 0 lets
    // the first request go out as soon as the tournament is over.
    for (double nextRequest = 0;; co_yield NextFrame) {
        const bool isOver = Utils::GetCurrentTournamentState() == TOURNAMENT_GAME_STATE::END;
        time->set_text("[b]" + Utils::ToStringTimeTicks_mmssnn(isOver ? 0 : TicksLeft()));
        if (!isOver || Clock::time() < nextRequest) continue;
        nextRequest = Clock::time() + kAskEverySeconds;
        GameAccessControl::instance()->ReqSlotTournamentIndex(onAsked);
    }
}
