#pragma once

#include "avatar/character_renderer.h"
#include "framework/utils/avatar_items.h"
#include "net/records/player_records.h"
#include "support/tables.h"
#include "support/ui_tour.h"

// A tour with the avatar stage set up, as the lobby leaves it for a player without an avatar.
class AvatarTour : public UiTour {
protected:
    AvatarTour() {
        LoadRealTables();
        LoadPacks({"resources/common", "resources/character_2d"});
        stage->Init();
    }

    static CHARACTER_INFO BasicLook(uint8_t gender, uint8_t race) {
        return Utils::StartingLook(gender, race);
    }

    const Handle<CharacterRenderer> stage = CharacterRenderer::instance();
};
