/*
 * Checks what a symbol view gathers from its node tree once it is told its machine, and how it
 * then orders its parts for drawing. Each test builds a symbol with its children, adds the view
 * through one helper, and reads the view's fields or the nodes' depths. The children have to be in
 * place before the helper runs, because the view collects them during that call. The tests that
 * compare machines load the real tables first.
 */
#include "slot/engine/symbol_view.h"

#include <gtest/gtest.h>

#include "platform/core/format.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "slot/machines/reel_div_adode.h"
#include "support/blueprints.h"
#include "support/tables.h"

namespace {

using enum SLOT_GAME_ID;

template <class View = SymbolView>
Handle<SymbolView> Prepare(Handle<Node> node, SLOT_GAME_ID game) {
    const auto view = node->AddComponent<View>();
    view->SetSymbolView(static_cast<uint8_t>(game));
    return view;
}

// Each takes the frames that its machine's description names.
TEST(SymbolView, EachMachineHasItsOwnFurtherFrames) {
    LoadRealTables();
    const struct {
        SLOT_GAME_ID game;
        std::string name;
        // A long symbol keeps its frames one level down, under "expanding_0", and the view files
        // them in expandingObject instead of aniObject.
        bool isLong;
        std::vector<std::string> further;  // both the children, and the frames that they are to become
    } cases[] = {
        {TROJAN_WAR, "A", false, {"appear", "effect"}},
        {TROJAN_WAR, "A", false, {"Disabled"}},
        {BUFFALO_FREEDOM, "A", false, {"dividend"}},
        {NALIAS_WHEEL_ONE, "A", false, {"appear", "effect", "paybox2"}},
        {JUNGLE_KING, "A", false, {"appear", "hold"}},
        {JUNGLE_KING, "A", false, {"appear", "effect"}},
        {PIGGY_MONEY, "A", false, {"appear", "effect", "bomb", "take"}},
        {IMMORTAL_VAMPIRE, "A", false, {"appear", "effect", "expect"}},
        {CAR_VROOM, "DivAdode_Scatter", false, {"appear", "effect", "freelight"}},
        {CAR_VROOM, "DivAdode_Taxi", false, {"freelight"}},
        {CAR_VROOM, "DivAdode_SUV", true, {"freelight"}},
        {CAR_VROOM, "DivAdode_SchoolBus", true, {"effect", "freelight"}},
        {SHOOT_THE_CANNON, "A", true, {"appear", "effect", "reel", "bomb"}},
        {BLAK_KNIGHT, "A", true, {"appear", "effect", "ex_fx"}},
        {TROJAN_WAR, "A", true, {"appear", "effect"}},
    };
    for (const auto& [game, name, isLong, further] : cases) {
        const Handle<Node> symbol = Node::Create(name);
        const Handle<Node> holder = isLong ? Node::Create("expanding_0", symbol) : symbol;
        // Only the short symbols get this background, so the long ones also check that the view
        // leaves NudgeWildBg null when there is none.
        const Handle<Node> background = isLong ? nullptr : Node::Create("nudge_ex", symbol);
        SymbolFrames frames;
        for (const char* frame : {"default", "blur", "paybox"}) frames.push_back(Node::Create(frame, holder));
        // Creation order matters, since the whole list is compared: default, blur and paybox, then
        // the further ones. Trojan War with only "Disabled" must give four frames, with no empty
        // slots for the missing appear and effect.
        for (const std::string& frame : further) frames.push_back(Node::Create(frame, holder));

        const auto view =
            game == CAR_VROOM ? Prepare<SymbolViewDivAdode>(symbol, game) : Prepare(symbol, game);
        // Several cases share a game, so the message adds the last frame to help tell them apart,
        // as with "hold" and "effect" for Jungle King.
        EXPECT_TRUE((isLong ? view->expandingObject.at(0) : view->aniObject) == frames)
            << EnumName(game) << " " << further.back();
        EXPECT_TRUE(view->NudgeWildBg == background);
    }
}

// The machines whose symbols play an animator find no frames, and only the wheel of Nalia with its second pay
// box moves that box.
TEST(SymbolView, AMachineSaysHowItsSymbolsPlay) {
    LoadRealTables();
    const auto make = [] {
        const Handle<Node> symbol = Node::Create("A");
        for (const char* frame : {"default", "blur", "paybox", "appear", "effect", "paybox2"})
            Node::Create(frame, symbol);
        // Every symbol made here carries this tween, so when a view holds no tsAniObject the
        // machine is the reason and not the tree.
        symbol->Get("paybox2")->AddComponent<UxTweenScale>();
        return symbol;
    };
    const Handle<Node> animated = make();
    // The animator has to be there before the view is prepared. The frame nodes exist too, which
    // shows that they are passed over, not absent.
    animated->AddComponent<Animator>();
    const auto pumpkin = Prepare(animated, PUMPKIN_FARM);
    EXPECT_TRUE(pumpkin->animator);
    EXPECT_TRUE(pumpkin->aniObject.empty());
    const auto wheel = Prepare(make(), NALIAS_WHEEL_ONE);
    EXPECT_TRUE(wheel->payBox2.tsAniObject);
    const auto troy = Prepare(make(), TROJAN_WAR);
    // All six children are taken as frames, paybox2 among them, yet the check after this one shows
    // that it is not set up to move.
    EXPECT_EQ(troy->aniObject.size(), 6u);
    EXPECT_FALSE(troy->payBox2.tsAniObject);
}

TEST(SymbolView, KeepsItsPartsInOrderWhereverItIsPut) {
    const Handle<Node> symbol = FixtureBlueprint(R"(<Node name="Symbol" with="SortingGroup go_symbol_sort">
          <Sprite name="default" sprite="coin"><Label name="Amount"/></Sprite>
          <Sprite name="effect" sprite="coin"><Node name="Box"><Label name="Amount"/></Node></Sprite>
          <Node name="Body" SpriteRenderer.sortingOrder="7"/>
          <Node name="Mask" SpriteMask.backSortingOrder="5" SpriteMask.frontSortingOrder="9"/>
        </Node>)")
                                    ->Instantiate();
    const auto view = Prepare(symbol, TROJAN_WAR);
    // Reads the live values from back to front: the mask's back, the body, the mask's front. They
    // start at 5, 7 and 9, and the body must stay between the two ends through every change.
    const auto orders = [body = symbol->Get<SpriteRenderer>("Body"), mask = symbol->Get<SpriteMask>("Mask")] {
        return std::vector{mask->backSortingOrder, body->sortingOrder, mask->frontSortingOrder};
    };

    view->spriteDepth = 3;
    // Depth 3, set beforehand, and the 2 given here put "default" at 32. "effect" lands 100
    // higher, so it is drawn over the resting frame.
    view->SetSpinStopDepth(2);
    EXPECT_EQ(symbol->Get<Ux2DSprite>("default")->depth(), 32);
    EXPECT_EQ(symbol->Get<Ux2DSprite>("effect")->depth(), 132);
    // Its texts stay in front of the frames that hold them.
    EXPECT_EQ(symbol->Get<UxLabel>("default/Amount")->depth(), 33);
    // This label sits inside a plain node, yet it still gets 133, one above the "effect" frame at
    // 132, so nesting does not cost a text its place.
    EXPECT_EQ(symbol->Get<UxLabel>("effect/Box/Amount")->depth(), 133);
    EXPECT_EQ(view->sortingGroup->sortingOrder, 252);

    // The lowest order moves from 5 to 100 and the gaps of 2 are kept, giving 100, 102 and 104.
    // The result is the highest order used, so a caller can carry on from there.
    EXPECT_EQ(view->SortSymbol(100), 104);
    EXPECT_EQ(orders(), (std::vector{100, 102, 104}));
    // This shift adds to the present orders and does not start over: 100 becomes 150, and the
    // others follow by the same 50.
    view->ExceptionSortingOrderAddDepth(50);
    EXPECT_EQ(orders(), (std::vector{150, 152, 154}));

    const auto panel = Node::Create("Panel")->AddComponent<UxPanel>();
    panel->set_depth(10);
    // With a panel at depth 10 the orders come down from 150 to 66. All three move together, so
    // the body at 68 is still between the mask's ends.
    view->ResetExceptionSortingOrderComponent(panel, 1);
    EXPECT_EQ(orders(), (std::vector{66, 68, 70}));
}

}  // namespace
