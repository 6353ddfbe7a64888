/*
 * Looks up sprites by atlas and name against real packs, and checks how a slot machine's image is
 * shown. A pack has to be loaded before its sprites can be found, so the order of loads and
 * lookups is what these tests are about.
 */
#include "ui/sprite_load_helper.h"

#include "model/tables/slot_records.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "support/ui_tour.h"

namespace {

using namespace UI::SpriteLoadHelper;
using SpriteLookupTour = UiTour;

TEST_F(SpriteLookupTour, EveryServedAtlasHasAPack) {
    int served = 0;
    for (const SPRITE_ATLAS atlas : EnumValues<SPRITE_ATLAS>()) {
        // An atlas without a pack is not served and is left out of the count.
        if (PackOf(atlas).empty()) continue;
        LoadPacks({PackOf(atlas)});
        ++served;
    }
    // Fixed so that an atlas that loses its pack is noticed, as the loop would merely skip it. A
    // newly served atlas has to raise the number.
    EXPECT_EQ(served, 22);
    LoadPacks({"atlases/itemicon"});
    EXPECT_FALSE(GetItemAtlas("no such item"));
}

TEST_F(SpriteLookupTour, ALookupBeforeThePackIsLoadedIsTriedAgain) {
    EXPECT_FALSE(Get2DSpriteFromAtlas(SPRITE_ATLAS::TableIcon, "Gold"));
    // This miss must not be remembered: the same lookup has to succeed once the pack is loaded.
    EXPECT_FALSE(Get2DSpriteFromAtlas(SPRITE_ATLAS::TierCard_UI, "Gold"));
    LoadPacks({"atlases/tiercard_ui"});
    EXPECT_TRUE(Get2DSpriteFromAtlas(SPRITE_ATLAS::TierCard_UI, "Gold"));
    // Names match without case, as asset names do.
    EXPECT_EQ(Get2DSpriteFromAtlas(SPRITE_ATLAS::TierCard_UI, "gold"),
              Get2DSpriteFromAtlas(SPRITE_ATLAS::TierCard_UI, "Gold"));
    // Case is ignored, but the rest of the name must match in full; a shared beginning is not
    // enough.
    EXPECT_FALSE(Get2DSpriteFromAtlas(SPRITE_ATLAS::TierCard_UI, "Golden"));
}

TEST_F(SpriteLookupTour, OnlyAClosedMachineIsGrey) {
    LoadPacks({"atlases/tiercard_ui"});
    ExpectMiss("TierCard_UIM");
    const auto show = [](bool isOpen) {
        const auto info = New<SlotButtonInfo>();
        info->imageContentPackName = "atlases/tiercard_ui";
        info->imageAssetName = "TierCard_UI";
        info->imageSpriteName = "Gold";
        info->open = isOpen;
        const auto widget = Node::Create("Image")->AddComponent<Ux2DSprite>();
        SlotUpdateImage(info, widget->node());
        return widget;
    };
    // Both widgets show the same sprite and differ only in the open flag, so the shader can only
    // follow from that.
    const auto open = show(true), closed = show(false);
    EXPECT_EQ(closed->sprite2D()->name, "Gold");
    EXPECT_EQ(closed->shader(), Shader::Grey);
    EXPECT_EQ(open->shader(), Shader::Normal);
}

}  // namespace
