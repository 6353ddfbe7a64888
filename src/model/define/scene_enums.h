/*
 * Lists the values by which the program tells its scenes, the moves between them, and the ways
 * into and out of a game. Counting starts at 0 except in the tip categories, which start at 1, so
 * a value inserted midway renumbers those after it.
 */
#pragma once

#include "platform/core/enum_names.h"

NAMED_ENUM(SCENE_NAME, int32_t, MainScene, IntroScene, LobbyScene, CharacterScene, VipMallScene,
           BlackjackScene, SlotBaseScene, GameLobbyScene, BaccaratScene, TexasHolemScene, DailyWheelScene);

NAMED_ENUM(MOVE_SCENE_TYPE, int32_t, VIP_SHOP, CLOSET, BLACKJACK, SLOT, BACCARAT);

// Categories of the loading tips.
NAMED_ENUM(TIPS_TYPE_KEY, int32_t, ALL = 1, BLACK_JACK, SLOT, BACCARAT, LOBBY, VIP_MALL, CLOSET);

NAMED_ENUM(GAME_ENTER_TYPE, int32_t, NONE, QUICK_ENTER, FOLLOW_PLAY_TOGETHER, INVITE, MOVE, COUPLE);

NAMED_ENUM(GAME_LEAVE_TYPE, int32_t, LEAVE_TO_LOBBY, RESERVE_TO_LOBBY, RESERVE_BY_INVITE,
           RESERVE_BY_FOLLOWING, KICK_OUT_NOT_ENOUGH_MONEY_TO_BET, MOVE_ROOM, LEAVE_TO_INTRO_FOR_FB_LOGOUT,
           LEAVE_TO_INTRO_FOR_LINK_FB_EXIST_PLATFORM_ID);

NAMED_ENUM(GameChannelButtonState, int32_t, NONE, DOWNLOAD, UNLOCK_GEM);

// Max comes after the last content and so equals their number, 2.
NAMED_ENUM(ContentsType, int32_t, Contents1, Contents2, Max);
