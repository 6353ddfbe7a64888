#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

// These set up the UxTexture on their node to show a sprite through its own texture, which is then a mask. A
// widget without a material is left alone. Each has the field mainColorSprite.

// Gives the widget a masking material of its own, with the sprite's texture.
class UIASC_Texture : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    Ref<Sprite> mainColorSprite;
};

// Tells the widget's material which part of that texture the sprite is. It has to come after UIASC_Texture.
class UISAC_Texture : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    Ref<Sprite> mainColorSprite;
};

// Only keeps the two sprites of such a widget. Fields: overaySprite.
class UISAC_MaskOveray : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Sprite> mainColorTexture;
    Ref<Sprite> overayTexture;
};
