/*
 * Checks that a BaseWindow keeps its node's activity and depth in step with its state, and still
 * changes state once the node is gone.
 */
#include "framework/scenes/base_window.h"

#include <gtest/gtest.h>

#include "support/frames.h"

namespace {

struct NotingWindow final : BaseWindow {
    using BaseWindow::BaseWindow;
    void OnCashing() override { calls += 'c'; }
    void OnShow() override { calls += 's'; }
    void OnRemove() override { calls += 'r'; }
    // One letter for each hook call, so the order is checked too.
    std::string calls;
};

TEST(BaseWindow, ItsNodeFollowsItsStateForAsLongAsThereIsOne) {
    const Handle<Node> node = Node::Create("Window");
    NotingWindow window("Window", node);
    window.Cashing();
    EXPECT_FALSE(node->activeSelf());
    window.Show();
    window.set_index(3);
    EXPECT_TRUE(node->activeSelf());
    EXPECT_EQ(node->localPosition().z, -3);

    window.Remove();
    RunFrames();
    EXPECT_FALSE(node);
    // The node no longer exists here, yet both hooks run.
    window.CashingAndShow();
    EXPECT_EQ(window.state(), IWindowState::Showing);
    EXPECT_EQ(window.calls, "csrcs");
}

}  // namespace
