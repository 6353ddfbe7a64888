/*
 * Logs a list of the pictures used under a node, for sprites, textures and particle systems.
 * OnCreated walks the subtree once, fills the three maps and then prints each as a section. The
 * maps stay filled afterwards and can be read from outside.
 */
#include "lobby/components/find_refer_sprite.h"

#include "framework/log/debug.h"
#include "platform/core/ordered_map.h"
#include "platform/render/sprite.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_texture.h"

REGISTER_COMPONENT(FindReferSprite);

namespace {

using Pictures = OrderedMap<std::string, std::string>;

void LogRule() {
    Debug::Log(std::string(50, '-'));
}

void LogSection(std::string_view heading, const Pictures& pictures) {
    Debug::Log(heading);
    for (const auto& [node, picture] : pictures)
        Debug::LogFormat("오브젝트 이름 : {0} >> 이미지 이름 : {1}", node, picture);
    LogRule();
}

std::string NameOf(const Ref<Asset>& picture) {
    // A component without a picture is still listed, under the name "null".
    return picture ? picture->name : "null";
}

}  // namespace

void FindReferSprite::OnCreated() {
    LogRule();
    Debug::LogFormat("[Start Search] : [{0}]", node()->name);
    LogRule();

    node()->Visit(Search::All, [&](Node& each) {
        // The three tests are independent, so one node can appear in several maps. Of a particle
        // system only the first sprite is recorded.
        if (const auto sprite = each.GetComponent<Ux2DSprite>())
            Dic_Sprite.TryAdd(each.name, NameOf(sprite->sprite2D()));
        if (const auto texture = each.GetComponent<UxTexture>())
            Dic_Texture.TryAdd(each.name, NameOf(texture->mainTexture()));
        if (const auto system = each.GetComponent<ParticleSystem>())
            Dic_Particle.TryAdd(each.name,
                                system->sprites.empty() ? "null" : NameOf(system->sprites.front()));
    });
    LogSection("[Ux2DSprite]", Dic_Sprite);
    LogSection("[UxTexture]", Dic_Texture);
    LogSection("[Particle]", Dic_Particle);
}
