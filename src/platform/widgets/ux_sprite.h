#pragma once

#include "platform/assets/sprite_atlas.h"
#include "platform/widgets/ux_2d_sprite.h"

using UxAtlas = SpriteAtlas;

// A sprite that is chosen by name: from its atlas or, without one, from whatever its blueprint can see. An
// unknown name is a miss, and shows nothing.
//
// Fields: atlas, spriteName.
class UxSprite : public Ux2DSprite {
public:
    Ref<UxAtlas> atlas() const { return atlas_; }
    // Keeps the name. It is no miss yet if the new atlas lacks it, since a new name may follow.
    void set_atlas(Ref<UxAtlas> atlas);

    std::string spriteName() const { return sprite2D() ? sprite2D()->name : name_.text; }
    void set_spriteName(std::string_view name);
    bool isValid() const { return static_cast<bool>(sprite2D()); }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    struct Name {
        std::string text;
        Handle<AssetSource> source;
        bool isPending = false;
    };

    friend void ParseField(Name& value, std::string_view text, const FieldContext& context);

    Ref<Sprite> Find() const;

    Ref<UxAtlas> atlas_;
    Name name_;
};
