#pragma once

#include "avatar/character_renderer.h"
#include "model/define/const_value.h"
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
        const auto& [hair, face, top, bottom, shoes, skin] =
            Define::ConstValue::characterItems[gender - 1][race - 1];
        CHARACTER_INFO look;
        std::tie(look.m_byGender, look.m_byRace, look.m_nHair, look.m_nFace, look.m_nTop, look.m_nBottom,
                 look.m_nShoes, look.m_nSkin) = std::tie(gender, race, hair, face, top, bottom, shoes, skin);
        return look;
    }

    const Handle<CharacterRenderer> stage = CharacterRenderer::instance();
};
