/*
 * Checks the geometry of the lines and boxes drawn around wins, and the effect that outlines them.
 * The mesh tests compare vertices and indices with worked numbers. The layout tests use a fixture
 * of five reels, 170 apart with cells of 164: a line is laid first, which loads its views, and
 * then drawn for a match, after which the active children of the panel and the spine of a mesh
 * tell what is on show. The last test renders pictures and counts lit rows.
 */
#include "slot/engine/pay_line_layout.h"

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/widgets/ux_panel.h"
#include "reel_fixture.h"
#include "slot/engine/matched_pay_line_info.h"
#include "slot/engine/pay_line_view.h"
#include "slot/engine/post_fx.h"
#include "support/frames.h"
#include "support/pictures.h"

namespace {

using Points = std::vector<Vector3>;

void ExpectPoints(const Points& actual, const Points& expected) {
    // A failed ASSERT leaves this helper, so the loop does not index past a shorter list, but the
    // calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_LT((actual[i] - expected[i]).length(), 0.01f)
            << i << ": " << actual[i].x << ", " << actual[i].y;
    }
}

// The points of the line that a band was made from.
Points Spine(const LineMesh& band) {
    // A band has two vertices for each point, one on either side of the line, so the middle of a
    // pair is back on the line.
    const std::vector<Vertex>& vertices = band.renderer->mesh->vertices;
    Points spine;
    for (size_t i = 0; i < vertices.size(); i += 2)
        spine.push_back((vertices[i].position + vertices[i + 1].position) / 2);
    return spine;
}

TEST(LineMesh, BandsAreMitredAndSkipEmptySegments) {
    // With 3 to either side, the corner at (10, 0) becomes (13, -3) outside and (7, 3) inside,
    // which keeps the band's width through the turn. In the straight line below, the middle pair
    // sits at 5, which leaves the shape of the band as it is.
    ExpectPoints(Util::CreateLineVertices(LineType::Continuous, {{0, 0}, {10, 0}, {10, 10}}, 3),
                 {{0, -3}, {0, 3}, {13, -3}, {7, 3}, {13, 10}, {7, 10}});
    ExpectPoints(Util::CreateLineVertices(LineType::Continuous, {{0, 0}, {10, 0}, {20, 0}}, 3),
                 {{0, -3}, {0, 3}, {5, -3}, {5, 3}, {20, -3}, {20, 3}});
    // The repeated point is dropped: three points remain, making six vertices and two quads.
    EXPECT_EQ(Util::CreateLineMesh(LineType::Continuous, 3, {{0, 0}, {10, 0}, {10, 0}, {10, 10}}).indices,
              (std::vector<uint32_t>{0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5}));
    // Discrete points are taken in pairs. The pair at 2 has no length and the last point has no
    // partner, so two quads remain, with no triangles between them.
    EXPECT_EQ(
        Util::CreateLineMesh(LineType::Discrete, 3, {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}})
            .indices,
        (std::vector<uint32_t>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
    EXPECT_TRUE(Util::CreateLineMesh(LineType::Continuous, 3, {{1, 1}, {1, 1}}).vertices.empty());
}

TEST(LineMesh, ARoundedRectFollowsItsOutline) {
    // A width of 24 is just twice the radius of 12 and gives no mesh, while 25 does.
    EXPECT_FALSE(MeshMaker::RoundedRectLineMesh("Narrow", {0, 0}, {24, 40}, 12, 10, 3));
    const Points spine = Spine(*MeshMaker::RoundedRectLineMesh("Box", {0, 0}, {25, 40}, 12, 10, 3));
    EXPECT_EQ(spine.size(), 46u);
    for (const Vector3 point : spine) {
        // The core is the box shrunk by the radius: x from 12 to 13, y from 12 to 28. Points on
        // straight edges and on corners are alike 12 away from it.
        const Vector3 core{std::clamp(point.x, 12.f, 13.f), std::clamp(point.y, 12.f, 28.f)};
        EXPECT_NEAR((point - core).length(), 12, 0.01f);
    }
}

class PayLineLayoutTest : public ReelFixture {
protected:
    PayLineLayoutTest() {
        for (int i = 0; i < 5; ++i) AddReel({1, 2});
        layout.paylinePanel = Node::Create("PaylinePanel")->AddComponent<UxPanel>();
        // Draw takes the material at 0, so one has to be there even when no colours are given.
        layout.SetPayLineColors({});
    }

    // Rows count from 1 at the top, which puts rows 1, 2 and 3 at 164, 0 and -164. The returned
    // reference is to the line that the layout holds, so it lasts until the next Lay.
    PayLineInfo& Lay(std::vector<uint8_t> rows) {
        layout.SetPayLineInfos({{1, New<PayLineInfo>(PayLineInfo{.key = 1, .indice = std::move(rows)})}});
        layout.LoadPayLineViewPool(reels, 0, 3, 0);
        return *layout.payLineInfos.back();
    }

    void Draw(PayLineInfo& line, int linked) {
        line.DrawMatchedPayLine(layout.paylinePanel->node(),
                                MatchedPayLineInfo::Pop()->SetLinkedCount(linked, 5),
                                layout.payLineMaterials.at(0));
        RunFrames();
    }

    std::string Shown() const {
        std::string names;
        for (const Handle<Node>& node : layout.paylinePanel->node()->children()) {
            if (node->activeSelf()) names += node->name + ";";
        }
        return names;
    }

    PayLineLayout layout;
};

TEST_F(PayLineLayoutTest, AMatchBoxesItsCellsAndDrawsTheRestOfTheLine) {
    PayLineInfo& line = Lay({1, 2, 3, 2, 1});
    EXPECT_EQ(Shown(), "");
    // The line runs on by half a cell, 82, past the first and last reel: from -82 to 680 + 82 =
    // 762.
    ExpectPoints(PayLineLayout::GetPayLineLocalPositions(reels, 0, line),
                 {{-82, 164}, {0, 164}, {170, 0}, {340, -164}, {510, 0}, {680, 164}, {762, 164}});

    Draw(line, 3);
    EXPECT_EQ(Shown(), "RectView 0 0;RectView 1 1;RectView 2 2;RectConnection;");
    const Points spine = Spine(*line.rectConnectionView->lineMesh);
    // The rest leaves the box of reel 2 at its right edge, 80 from the centre at 340. The line
    // climbs 164 over 170 there, so it has risen by 80 * 164 / 170 at x = 420.
    ExpectPoints({spine.front(), spine.back()}, {{420, -164 + 80 * 164 / 170.f}, {762, 164}});

    Draw(line, 5);
    EXPECT_EQ(Shown(), "RectView 0 0;RectView 1 1;RectView 2 2;RectView 3 1;RectView 4 0;");
    line.HideMatchedPayLine();
    EXPECT_EQ(Shown(), "");
}

TEST_F(PayLineLayoutTest, BoxesTwoRowsApartAreJoinedFromEdgeToEdge) {
    for (const Ref<ReelBase>& reel : reels)
        reel->root->set_localPosition(reel->root->localPosition().WithY(20));
    PayLineInfo& line = Lay({1, 3, 1, 1, 1});
    Draw(line, 5);
    // The reels are raised by 20, so the centres are at 184 and -144, a drop of 328 over 170. The
    // joint leaves 80 below the upper centre, at 104, having moved 170 * 80 / 328 sideways, and
    // enters at -144 + 80 = -64.
    const float aside = 170 * 80 / 328.f;
    ExpectPoints(Spine(*line.rectConnectionView->lineMesh),
                 {{aside, 104}, {170 - aside, -64}, {170 + aside, -64}, {340 - aside, 104}});
}

TEST_F(PayLineLayoutTest, PayBoxesFrameEveryCell) {
    layout.LoadPayBoxViewPool(reels, 0, 3, 4);
    ASSERT_EQ(layout.rectViews.size(), 5u);
    const Points spine = Spine(*layout.rectViews[4].at(2)->lineMesh);
    EXPECT_NEAR(std::ranges::min(spine, {}, &Vector3::x).x, 680 - 78, 0.01f);
    EXPECT_NEAR(std::ranges::max(spine, {}, &Vector3::y).y, -164 + 78, 0.01f);
}

TEST(PostFX, OutlinesTheLinesMadeWhileItIsRegistered) {
    StartRenderer();
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 360;
    const Handle<PostFX> effect = CameraExtensions::SetPostFX(camera, PayLineView::kOutlineTag);
    EXPECT_TRUE(PostFX::Add(camera, PayLineView::kOutlineTag) == effect);

    const auto view = PayLineView::Pop();
    view->SetLine(Node::Create("Panel"), 0, "Line", LineType::Continuous, {{-100, 0}, {100, 0}});
    const auto litRows = [] {
        const Image picture = TakePicture();
        int rows = 0;
        for (int y = 0; y < picture.height(); ++y)
            rows += picture.GetPixel(picture.width() / 2, y) != Color::Black();
        return rows;
    };
    // The band itself is 6 rows high, as the count after RemoveTarget shows, so anything above 6
    // is outline.
    EXPECT_GT(litRows(), 6);
    EXPECT_EQ(view->lineMesh->node->layer, Layers::kDefault);
    effect->RemoveTarget(view->lineMesh->node);
    EXPECT_EQ(litRows(), 6);

    PostFX::Remove(PayLineView::kOutlineTag);
    RunFrames();
    // Removing the effect takes its camera with it, once frames have run.
    EXPECT_FALSE(camera || PostFX::Find(PayLineView::kOutlineTag));
}

}  // namespace
