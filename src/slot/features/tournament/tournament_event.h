#pragma once

#include "platform/core/enum_names.h"

NAMED_ENUM(TOURNAMENT_EVENT, int32_t, NONE, MY_RANKING_NUMBER, TOP_RANKING_OPEN, TOP_RANKING_CHANGE,
           TOP_RANKING_CLOSE, RANKING_EFFECT, FEVER_TIME_START, FEVER_TIME_PLAY, FEVER_TIME_MAX_BET_PLAY,
           AUTO_GOTO_LOBBY);

// A timer of the tournament's overlay. Once its time is up it stays ended until it is stopped or started.
struct TournamentEvent {
    NAMED_MEMBER_ENUM(State, uint8_t, NONE, PLAY, END);

    void StartEvent();
    void StopEvent() { m_State = State::NONE; }
    void UpdateEvent();

    TOURNAMENT_EVENT m_Event = TOURNAMENT_EVENT::NONE;
    float m_PlayTimer = 0;
    bool m_Loop = false;
    State m_State = State::NONE;
    double m_StartTime = 0;
};
