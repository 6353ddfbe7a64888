/*
 * Starts at most one asynchronous load of a player's picture, from the avatar renderer or the
 * social service, and hands the result to the texture when it arrives.
 */
#include "clan/battle/clan_portrait.h"

#include "avatar/character_renderer.h"
#include "framework/facebook/facebook_helper.h"
#include "platform/render/render_texture.h"
#include "platform/widgets/ux_texture.h"

void LoadClanPortrait(const CHARACTER_INFO& info, int64_t usn, const std::string& key,
                      Handle<UxTexture> texture) {
    if (info.m_byGender != 0 && info.m_byPhoto == 0) {
        CharacterRenderer::instance()->MakeCharacterThumbnail(
            usn, info,
            {texture.get(),
             [texture](Ref<RenderTexture> picture, int64_t) {
                 // The answer comes later, so an empty picture or a texture handle that no longer
                 // holds is dropped.
                 if (picture && texture) texture->set_mainTexture(picture);
             }},
            key, 2);
        return;
    }
    // An older thumbnail load under this key could finish later and cover the new picture, so it
    // is stopped even when the next line returns early.
    CharacterRenderer::instance()->StopLoadThumbnail(key);
    if (info.m_byPhoto != 1 || info.m_szPlatformID.empty()) return;
    FacebookHelper::instance().RequestPicture(info.m_szPlatformID, false,
                                              {texture.get(), [texture](std::string, Ref<Texture> picture) {
                                                   if (picture && texture) texture->set_mainTexture(picture);
                                               }});
}
