#pragma once

#include "net/records/player_records.h"
#include "platform/render/texture.h"

// A player whom the friend search has listed, with the picture that was rendered of them.
struct LobbyActiveUserInfo {
    explicit LobbyActiveUserInfo(USER_PROFILE_LIST_INFO info) : userinfo(std::move(info)) {}

    void SetTexture(Ref<Texture> texture) {
        ch_texture = std::move(texture);
        hastexture = true;
    }

    USER_PROFILE_LIST_INFO userinfo;
    Ref<Texture> ch_texture;
    bool hastexture = false;
};
