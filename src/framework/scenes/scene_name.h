#pragma once

#include "platform/core/enum_names.h"

// The scenes that the scene manager can move to.
NAMED_ENUM(SCENE_NAME, int32_t, MainScene, IntroScene, LobbyScene, CharacterScene, VipMallScene,
           BlackjackScene, SlotBaseScene, GameLobbyScene, BaccaratScene, TexasHolemScene, DailyWheelScene);
