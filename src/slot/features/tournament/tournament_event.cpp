/*
 * Runs a timer that advances only when UpdateEvent is called: PLAY becomes END once m_PlayTimer
 * has passed since StartEvent.
 */
#include "slot/features/tournament/tournament_event.h"

#include "framework/log/debug.h"
#include "model/game_config.h"
#include "platform/core/clock.h"

void TournamentEvent::StartEvent() {
    m_State = State::PLAY;
    m_StartTime = Clock::time();
}

void TournamentEvent::UpdateEvent() {
    // The restart waits for the next update, so a looping timer can be seen in END in between.
    if (m_State == State::END && m_Loop) return StartEvent();
    if (m_State != State::PLAY || Clock::time() - m_StartTime < m_PlayTimer) return;
    m_State = State::END;
    if (GameConfig::instance().useReporter) {
        Debug::LogFormat("====  Tournament Event  ====\nEvent : {0},  Time : {1},  State : {2}", m_Event,
                         Clock::time(), m_State);
    }
}
