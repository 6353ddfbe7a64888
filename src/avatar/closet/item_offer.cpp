/*
 * Draws an avatar item into prepared nodes: ShowItemOffer fills a whole block and leaves the
 * picture to ShowItemIcon, which rows also call on their own.
 */
#include "avatar/closet/item_offer.h"

#include <algorithm>

#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "model/tables/avatar_records.h"
#include "platform/assets/sprite_atlas.h"
#include "platform/core/format.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "ui/sprite_load_helper.h"

// Just one of the two labels is visible: a price of 0 shows Label_Free, another price shows Label.
// Both are switched on each call, since the block may have shown a different item before.
void ShowItemOffer(Handle<Node> block, const Ref<VIPCharacterItem>& item) {
    ShowItemIcon(block->Get("ItemBg/Item"), item->itemIndex);
    block->Get<UxLabel>("Label_Item")->set_text(Utils::GetCharacterItemTableText(item, false));

    const auto price = block->Get<UxLabel>("Label");
    price->set_text(Utils::GetMoneyStringWithColor(price, item->price, INCREASETYPE::CHIP_SHORT));
    price->node()->SetActive(item->price != 0);
    const auto free = block->Get<UxLabel>("Label_Free");
    free->set_text(Format("[b]{0}", Utils::GetTableText(Localize::PRICE_FREE)));
    free->node()->SetActive(item->price == 0);
}

// The sprite is looked up by the index as text, so item 1203 needs the name "1203". Without an
// atlas the sprite is set to null, and the node is switched on all the same.
void ShowItemIcon(Handle<Node> icon, int itemIndex) {
    const std::string name = ToText(itemIndex);
    Ref<Sprite> picture;
    if (const Ref<SpriteAtlas> atlas = UI::SpriteLoadHelper::GetItemAtlas(name))
        picture = *std::ranges::find_if(atlas->sprites, [&](const auto& each) { return each->name == name; });
    icon->GetComponent<Ux2DSprite>()->set_sprite2D(picture);
    icon->SetActive(true);
}
