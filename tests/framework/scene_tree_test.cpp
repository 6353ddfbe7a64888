/*
 * Checks how nodes are found by path, by name and by component, and what is reported when a path
 * breaks off. The tree has a hidden child, because the searches treat hidden nodes differently.
 */
#include "framework/utils/scene_tree.h"

#include <gtest/gtest.h>

#include "framework/component_ex.h"
#include "model/game_config.h"
#include "support/incidents.h"

namespace {

TEST(SceneTree, FindsByPathAndNameAndSaysWhatIsMissing) {
    ExpectMiss("Window/Bg/Title");
    GameConfig::instance().useReporter = true;
    const LogCapture log;
    const auto window = Node::Create("Window");
    const auto bg = Utils::AddChild(window, "Bg");
    const auto outer = window->AddComponent<ComponentEx>();
    bg->AddComponent<ComponentEx>();
    bg->SetActive(false);

    // Path steps ignore case, and an empty path gives the starting node.
    EXPECT_EQ(Utils::FindChildByTreePath(window, {"BG"}), bg);
    EXPECT_EQ(Utils::FindChildByTreePath(window, {}), window);
    // An optional search that fails reports nothing, unlike the one below.
    EXPECT_FALSE(Utils::FindOptionalChild(window, {"Black"}));
    EXPECT_FALSE(Utils::FindChildByTreePath(window, {"bg", "Title"}));
    EXPECT_EQ(log.Count("there is not child names 'Title' under parent names 'bg'."), 1);

    EXPECT_FALSE(Utils::FindSceneNode(window, "Bg"));
    EXPECT_FALSE(Utils::FindSceneNode(window, "bg", true));
    EXPECT_EQ(Utils::FindChildInChildren(window, "Bg", true), bg);
    // Gives the window's component, though bg has one of its own.
    EXPECT_EQ(Utils::GetComponentInParents<ComponentEx>(bg), outer);
}

}  // namespace
