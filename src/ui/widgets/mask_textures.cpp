/*
 * Prepares the material of a UxTexture once, when the node is created. One component replaces it
 * with a fresh masking material, the next writes the sprite's place in its texture into whatever
 * material is then set, and the third only stores its fields.
 */
#include "ui/widgets/mask_textures.h"

#include "platform/scene/fields.h"
#include "platform/widgets/ux_texture.h"

REGISTER_COMPONENT(UIASC_Texture);
REGISTER_COMPONENT(UISAC_Texture);
REGISTER_COMPONENT(UISAC_MaskOveray);

void UIASC_Texture::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("mainColorSprite", mainColorSprite);
}

void UIASC_Texture::OnCreated() {
    const auto widget = node()->GetComponent<UxTexture>();
    if (!widget->material()) return;
    const auto material = New<Material>("Unlit/SAC_MaskOveray");
    if (mainColorSprite) material->SetTexture("_MainTex", mainColorSprite->texture);
    widget->set_material(material);
}

void UISAC_Texture::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("mainColorSprite", mainColorSprite);
}

void UISAC_Texture::OnCreated() {
    const Ref<Material> material = node()->GetComponent<UxTexture>()->material();
    if (!material || !mainColorSprite) return;
    const Rect uv = mainColorSprite->uv;
    // Offset, then size, as shares of the texture: a sprite from (0.25, 0.5) to (0.5, 1) gives
    // {0.25, 0.5, 0.25, 0.5}.
    material->SetVector("_MainUV", {uv.min.x, uv.min.y, uv.width(), uv.height()});
}

void UISAC_MaskOveray::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("mainColorSprite", mainColorTexture);
    fields.Add("overaySprite", overayTexture);
}
