/*
 * Looks a sprite up by name and shows it, keeping the name in name_ even when nothing is found. A
 * name parsed from a field is only marked as pending; OnFieldsChanged then sets it as code would,
 * so that the lookup can use the atlas field.
 */
#include "platform/widgets/ux_sprite.h"

#include "platform/assets/resources.h"
#include "platform/core/incidents.h"
#include "platform/core/names.h"
#include "platform/scene/fields.h"

REGISTER_COMPONENT(UxSprite);

void ParseField(UxSprite::Name& value, std::string_view text, const FieldContext& context) {
    value = {std::string(text), context.assets, true};
}

Ref<Sprite> UxSprite::Find() const {
    if (name_.text.empty()) return nullptr;
    if (!atlas_)
        return name_.source ? name_.source->Find<Sprite>(name_.text) : Resources::TryLoad<Sprite>(name_.text);
    for (const Ref<Sprite>& sprite : atlas_->sprites) {
        if (SameName(sprite->name, name_.text)) return sprite;
    }
    return nullptr;
}

void UxSprite::set_atlas(Ref<UxAtlas> atlas) {
    // Saves the shown sprite's name before the lookup, which reads name_.text.
    name_.text = spriteName();
    atlas_ = std::move(atlas);
    set_sprite2D(Find());
}

void UxSprite::set_spriteName(std::string_view name) {
    // A name that missed is looked up again, since no sprite is shown.
    if (sprite2D() && sprite2D()->name == name) return;
    name_.text = name;
    set_sprite2D(Find());
    if (!name.empty() && !sprite2D()) ReportMiss("sprite", name);
}

void UxSprite::Describe(Fields& fields) {
    Ux2DSprite::Describe(fields);
    fields.Add("atlas", atlas_);
    fields.Add("spriteName", name_);
}

void UxSprite::OnFieldsChanged() {
    // The copy keeps the argument apart from name_.text, which the setter overwrites.
    if (std::exchange(name_.isPending, false)) set_spriteName(std::string(name_.text));
    Ux2DSprite::OnFieldsChanged();
}
