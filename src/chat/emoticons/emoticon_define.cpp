/*
 * Works out which sprites an emoticon wears in a colour, and puts them on the parts of a figure.
 * Dress does both, while OutfitOf gives the names alone to code that holds the parts itself.
 */
#include "chat/emoticons/emoticon_define.h"

#include "platform/core/format.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "ui/sprite_load_helper.h"

namespace {

void ShowOnPart(Handle<Node> figure, std::string_view name, std::string_view sprite) {
    using namespace UI::SpriteLoadHelper;
    // A direct child wins over a part of the same name deeper down.
    Handle<Node> part = figure->FindChild(name);
    if (!part) part = figure->FindDescendant(name);
    if (const auto widget = part ? part->GetComponent<Ux2DSprite>() : nullptr)
        widget->set_sprite2D(Get2DSpriteFromAtlas(SPRITE_ATLAS::Emoticon_Animation_2, sprite));
}

}  // namespace

EmoticonDefine::Outfit EmoticonDefine::OutfitOf(EMOTICONINDEX emoticon, EMOTICONCOLOR color) {
    std::string_view body = "Body_{0}";
    std::string_view hand = "Hand_{0}";
    if (emoticon == EMOTICONINDEX::PICTURE) {
        body = "Picture_C_{0}";
        hand = "Picture_H_{0}";
    } else if (emoticon == EMOTICONINDEX::GOOD) {
        hand = "Good_H_{0}";
    }
    // Colours count from 0 and sprites from 1: colour 0 gives GOOD "Body_1" and "Good_H_1", and
    // PICTURE "Picture_C_1" and "Picture_H_1".
    const int number = static_cast<int>(color) + 1;
    return {Format(body, number), Format(hand, number)};
}

void EmoticonDefine::Dress(Handle<Node> figure, EMOTICONINDEX emoticon, EMOTICONCOLOR color) {
    const Outfit outfit = OutfitOf(emoticon, color);
    ShowOnPart(figure, "Body", outfit.body);
    ShowOnPart(figure, "Hand_1", outfit.hand);
    ShowOnPart(figure, "Hand_2", outfit.hand);
}
