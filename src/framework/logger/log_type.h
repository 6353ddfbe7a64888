/*
 * Names the categories by which Logger colours and filters messages and which LoggerSettings reads
 * from text.
 */
#pragma once

#include <cstdint>

#include "platform/core/enum_names.h"

namespace StageExtend {

// Renaming an entry breaks a LoggerSettings resource that lists it. The order of the entries is
// the order in which LogOn is sorted. EndOfEnum closes the list and is refused as a category.
NAMED_ENUM(eLogType, int32_t, None, Log, Warning, Error, Serializer, LoginState, OnBtnMsg, UxEx_Log,
           UxEx_CoolDown, UxEx_Callback, UxEx_Particle, UxEx_Anchor, UxEx_Progress, UxEx_Tracker, UxEx_Switch,
           UxEx_Fade, GameMgr_Init, GameMgr_State, GameMgr_Scene, GD_Init, Event_GameEvent, Event_LiveMatch,
           Event_LiveOdds, Event_PreMatch, Event_PreOdds, UIMgr_Log, UIMgr_Open, UIMgr_Close, UIMgr_Update,
           UIMgr_Hud, UIMgr_LoadingCircle, UIMgr_SystemPopup, UIMgr_DevMask, UIMgr_ClubUI, UI_Log, UI_Create,
           UI_Callback, Net_Log, Net_Request, Net_Response, Net_LiveResponse, Net_LiveMatch, Net_LiveOdds,
           Net_PreMatch, Net_PreOdds, Net_SendMeta, Net_RecvMeta, Net_Error, Mission_Log, EndOfEnum);

}  // namespace StageExtend
