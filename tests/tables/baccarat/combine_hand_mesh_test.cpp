/*
 * Checks that CombineHandMesh hangs the hand's skin under the figure and swaps its bones for the
 * figure's bones of the same name.
 */
#include "tables/baccarat/combine_hand_mesh.h"

#include <gmock/gmock.h>

#include "platform/render/mesh_renderer.h"
#include "support/blueprints.h"

namespace {

TEST(CombineHandMesh, TheHandTakesTheFiguresBonesByName) {
    const Handle<Node> figure =
        FixtureBlueprint(
            R"(<Node name="Figure" layer="Default"><Node name="Arm"><Node name="Wrist"/></Node></Node>)")
            ->Instantiate();
    const auto combiner = figure->AddComponent<CombineHandMesh>();
    // "Wrist" is in both trees and "Other" only in the hand, so one bone must be swapped and one
    // kept.
    combiner->hand = FixtureBlueprint(R"(
        <Node name="Hand" layer="Default">
          <with class="SkinnedMeshRenderer" bones="Wrist, Other" rootBone="Wrist"/>
          <Node name="Wrist"/>
          <Node name="Other"/>
        </Node>)");
    combiner->Init();
    // The figure has no skin of its own, so whatever is found here came from the hand.
    const auto skin = figure->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->node()->parent(), figure);
    ASSERT_EQ(skin->bones.size(), 2u);
    EXPECT_EQ(skin->bones[0], figure->Get("Arm/Wrist"));
    EXPECT_EQ(skin->rootBone, figure->Get("Arm/Wrist"));
    EXPECT_EQ(skin->bones[1], skin->node()->Get("Other"));  // the figure has none, so the hand keeps its own
}

}  // namespace
