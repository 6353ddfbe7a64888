/*
 * Builds small windows from inline XML under the interface's root node and checks how the widgets
 * in them behave: tier cards and icons, translated labels, tabs, button messages, gradients and
 * masks. Most checks tap a node by its path or read a label's text, so the names in the XML are
 * part of each test. The last test starts the renderer and reads pixels, because its results show
 * only in the drawn picture.
 */
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "platform/core/format.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_texture.h"
#include "support/blueprints.h"
#include "support/tables.h"
#include "support/ui_tour.h"
#include "ui/toolkit/ux_ex_button_list.h"
#include "ui/widgets/mask_textures.h"
#include "ui/widgets/tab_object.h"
#include "ui/widgets/tier_widgets.h"
#include "ui/widgets/ux_button_no_action.h"

namespace {

class WidgetsTour : public UiTour {
protected:
    Handle<Node> Make(const std::string& xml) { return FixtureBlueprint(xml)->Instantiate(gui->node()); }
};

TEST_F(WidgetsTour, EveryTierLevelHasItsCardAndIcon) {
    LoadRealTables();
    LoadPacks({"resources/common"});
    const auto wall = Make(R"(
        <Window name="Wall">
          <Node name="Card{i}" repeat="0..5" columns="3" at="-300 230" step="300 -180"/>
          <Node name="Icon{i}" repeat="0..25" columns="13" at="-480 -130" step="80 -90"/>
        </Window>)");
    Handle<TierCardInfo> card;
    Handle<IcoTierInfo> icon;
    int level = 0;
    for (; !Utils::IsMaxTierCount(level); ++level) {
        // Both callbacks have to run before these calls return, since card and icon are used right
        // after them. Cards are placed by tier index, so levels of one tier share a node, while
        // each level has an icon of its own.
        Utils::SetCardblueprint(wall->Get(Format("Card{0}", Utils::getTierIndex(level))),
                                {NoOwner, [&](Handle<TierCardInfo> given) { card = given; }});
        Utils::SetIcoBlueprint(wall->Get(Format("Icon{0}", level)),
                               {NoOwner, [&](Handle<IcoTierInfo> given) { icon = given; }});
        card->SetData(level, false);
        // SetData tells whether the level changed: level 1 gives true and then false, and level 0
        // gives false from the start.
        EXPECT_EQ(icon->SetData(level), level > 0);
        EXPECT_FALSE(icon->SetData(level));
        if (level == 0) continue;
        EXPECT_TRUE(card->node()->Get<Ux2DSprite>("Bg/TierIco")->sprite2D()) << level;
        EXPECT_TRUE(icon->node()->Get<Ux2DSprite>("Bg")->sprite2D()) << level;
    }
    UxLabel::Translate();
    RunFrames();
    Shot("tiers");
    // Several levels asked for a card on this node, yet it holds one: asking again does not stack
    // another.
    EXPECT_EQ(wall->Get("Card5")->childCount(), 1);
    EXPECT_EQ(TextOf("Card0/TierCard/Blank"), "Club Member");

    // The loop ends with level one past the table and card still the last one given, which is on
    // Card5. The last valid level, set with true instead of false, loses its "-5".
    card->SetData(level, false);
    EXPECT_EQ(TextOf("Card5/TierCard/Bg/Label_Level"), "R-5") << "a level beyond the table changes nothing";
    card->SetData(level - 1, true);
    EXPECT_EQ(TextOf("Card5/TierCard/Bg/Label_Level"), "R");
}

TEST_F(WidgetsTour, KeysInTheSharedTemplatesAreTranslated) {
    LoadRealTables();
    const auto window = Make(R"(
        <Window name="Keys" use="popup" titleKey="TIER_CARD_BLANK">
          <Node name="{i}" repeat="Button, RoundButton, IconButton, Tab, Toggle, Bar, Pill, Tag, GradientLabel"
                use="{i}" key="TIER_CARD_BLANK"/>
        </Window>)");
    UxLabel::Translate();
    const auto labels = window->GetComponentsInChildren<UxLabel>();
    // Nine templates and the window's title make ten. Without the count, a template that lost its
    // label would slip through the loop below.
    EXPECT_EQ(labels.size(), 10u);
    for (const Handle<UxLabel>& label : labels)
        EXPECT_EQ(label->text(), "Club Member") << label->node()->path();
}

TEST_F(WidgetsTour, ATabSwitchesItsPage) {
    const auto bg = Make(R"(
        <Window name="Bg">
          <Node name="Tab">
            <Node name="{i}" repeat="Gifts, News" step="220 0"><Button name="On"/><Button name="Off"/><Label/></Node>
          </Node>
          <Node name="{i}" repeat="Gifts, News"/>
        </Window>)");
    TAB_OBJECT tabs[2];
    // The action reaches both tabs by reference and sets each one, so choosing 1 turns Gifts off
    // and News on in the same call. Each tab shows its On button while chosen and its Off button
    // otherwise.
    const Action<int> choose{NoOwner, [&](int index) {
                                 for (TAB_OBJECT& tab : tabs) tab.ActiveTab(tab.TabIndex == index);
                             }};
    tabs[0].Init(0, bg, "Gifts", choose);
    tabs[1].Init(1, bg, "News", choose);
    choose(0);
    Tap("Tab/News/Off");
    EXPECT_TRUE(IsShown("Bg/News") && IsShown("Tab/News/On") && IsShown("Tab/Gifts/Off"));
    EXPECT_FALSE(IsShown("Bg/Gifts"));
}

class Listener : public Component {
public:
    // Button lists call these methods by name. OnBtnMsg is what a list calls when its XML names no
    // function; OnPick is named in _callback_function, so renaming either string breaks the link.
    void Describe(Fields& fields) override {
        fields.Method("OnBtnMsg", this, &Listener::OnBtnMsg);
        fields.Method("OnPick", this, &Listener::OnPick);
    }
    void OnBtnMsg(const UxEx::UxExButtonList::MsgSender& message) {
        heard += Format("{0} {1} {2};", message._go->name, EnumName(message._state), message._id);
    }
    void OnPick(const UxEx::UxExButtonList::MsgSender& message) {
        heard += Format("picked {0};", message._id);
    }

    std::string heard;
};

TEST_F(WidgetsTour, PlainButtonsReportTheirClicks) {
    const auto pad = Make(R"(
        <Window name="Pad">
          <with class="UxEx::UxExButtonList" _btns="Key"/>
          <Button name="Key"><with class="UxEx::UxExButtonListItem" _id="7"/></Button>
          <Button name="Plain" at="0 100" with="UxButtonNoAction"/>
          <Node name="Picker" at="0 -100">
            <with class="UxEx::UxExButtonList" _btns="Pick" _receiver=".." _callback_function="OnPick"/>
            <Button name="Pick"><with class="UxEx::UxExButtonListItem" _id="3"/></Button>
          </Node>
        </Window>)");
    const auto listener = pad->AddComponent<Listener>();
    Tap("Pad/Key");
    EXPECT_EQ(listener->heard, "Key OnBtnDown 7;Key OnBtnUp 7;");
    listener->heard.clear();
    // The inner list's receiver is its parent, the window that holds the listener. Press and
    // release both go to OnPick, hence two entries for one tap.
    Tap("Pad/Picker/Pick");
    EXPECT_EQ(listener->heard, "picked 3;picked 3;") << "a list with a receiver sends it its own message";

    const auto plain = pad->Get<UxButtonNoAction>("Plain");
    int clicks = 0;
    // The handler clicks its own button and then throws. If the nested click were let through, it
    // would recurse; if the throw left the button marked as busy, the second tap would be lost and
    // clicks would stay at 1.
    plain->onClick.Add(NoOwner, [&] {
        ++clicks;
        plain->OnClick();
        throw Fault("a broken handler");
    });
    ExpectFault("a broken handler");
    Tap("Pad/Plain");
    Tap("Pad/Plain");
    EXPECT_EQ(clicks, 2) << "a click from within a click is dropped, and a fault leaves the button working";
}

TEST_F(WidgetsTour, GradientsAndMasksReachTheScreen) {
    const auto stage = Make(R"(
        <Window name="Stage">
          <GradientLabel name="Win" at="0 250" fontSize="80" style="outlined" outlineWidth="4" text="1,284,660,450"/>
          <GradientLabel name="Fire" at="0 150" fontSize="64" text="MEGA [b]WIN" bold_size="1.5"
                         gradients="#ff2040, #ffa020, #ffffff, #60c0ff"/>
          <Node name="Grid" at="-250 -100">
            <with class="Ux2DSprite_gradient" sprite="white" type="Simple" size="300 300" alpha="0.5" applyGradient="true"
                  gradient_xl="2" gradient_yl="1" colors="#ff0000, #ffff00, #00ff00, #0000ff, #ffffff, #000000"/>
          </Node>
          <Node name="Masked" at="250 -100" active="false">
            <with class="UxTexture" size="300 300"/>
            <with class="UIASC_Texture" mainColorSprite="card_green"/>
            <with class="UISAC_Texture" mainColorSprite="card_green"/>
          </Node>
        </Window>)");
    // A diamond.
    const auto mask = New<Texture>(64, 64);
    // Opaque where the distances from (32, 32) add up to less than 30, and clear elsewhere, so the
    // corners of the texture are cut away.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            mask->SetPixel(x, y, Color().WithAlpha(std::abs(x - 32) + std::abs(y - 32) < 30));
    }
    const auto masked = stage->Get<UxTexture>("Masked");
    masked->set_mainTexture(mask);
    masked->set_material(New<Material>());
    // The node is built inactive and switched on only now, so that its components start with the
    // mask and the material already in place.
    masked->node()->SetActive(true);
    StartRenderer();
    RunFrames();
    Shot("gradients_and_masks");

    const Image picture = TakePicture();
    // Turns interface coordinates, centred and with y upwards, into pixels of a 1280 by 720
    // picture: (-392, 42) is read at (248, 318). The grid spans -400 to -100 across and -250 to 50
    // up, so that point lies 8 inside its top left corner.
    const auto at = [&](int x, int y) { return picture.GetPixel(640 + x, 360 - y); };
    EXPECT_GT(at(-392, 42).r, 0.9f) << "the first colour is the top left one, and is not faded";
    // Two steps across and one down take six colours, three to a row, so the fourth, blue, stands
    // at the bottom left.
    EXPECT_GT(at(-392, -242).b, 0.9f);
    EXPECT_GT(at(250, -100).g, at(250, -100).b) << "the card shows inside the mask";
    // This point falls near texel (57, 57) of the mask, where the distances add up to 50, well
    // outside the diamond.
    EXPECT_LT(at(370, 20).g, at(370, 20).b) << "and the backdrop outside it";
}

}  // namespace
