/*
 * Drives four UI components through real frames and checks what can be seen from outside: an
 * angle, label texts, tween settings and the item in the centre of a list. The fixture builds
 * nodes from XML under the tour's GUI node, so components start and update as in the running UI.
 * Time matters here, so the tests count frames or wait before they look.
 */
#include <gmock/gmock.h>

#include "platform/assets/text_asset.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "support/blueprints.h"
#include "support/ui_tour.h"
#include "ui/components/endless_wrap_contents.h"
#include "ui/components/game_loading_circle.h"
#include "ui/components/translate_manager.h"
#include "ui/components/tween_setting_helper.h"

namespace {

class UiComponents : public UiTour {
protected:
    Handle<Node> Make(const std::string& xml) { return FixtureBlueprint(xml)->Instantiate(gui->node()); }
};

TEST_F(UiComponents, TheLoadingCircleTurnsEveryFrameAndWraps) {
    const auto circle = Node::Create("Circle")->AddComponent<GameLoadingCircle>();
    // The wait ends on the turn that gives -9. Another 39 turns of -9 make 40 in all, hence -360,
    // which is still shown as such; the frame after it starts again at -9.
    WaitFor("the first turn", [&] { return circle->Angle != 0; });
    RunFrames(39);
    EXPECT_EQ(circle->Angle, -360);
    RunFrames(1);
    EXPECT_EQ(circle->Angle, -9);
}

TEST_F(UiComponents, APreviewIsTranslatedUpToTheFirstRowWithoutAKey) {
    const auto manager =
        Make(R"(<Node name="Page"><Label name="A" key="first"/><Label name="B" key="late" text="-"/></Node>)")
            ->AddComponent<TranslateManager>();
    manager->locale_json = New<TextAsset>();
    // The key " FIRST" must match "first" despite its case and leading space. The null row ends
    // the table, so "late" is never reached and label B keeps its "-".
    manager->locale_json->text = R"([["key"], [" FIRST", "hana", "one"], [null], ["late", "dul", "two"]])";
    for (const auto language : {SELECT_LANGUAGE::KOREA, SELECT_LANGUAGE::VIETNAM}) {
        manager->language = language;
        manager->Translate();
    }
    // Checked after both languages have run, so the second pass must leave "hana" in place.
    EXPECT_EQ(TextOf("Page/A") + TextOf("Page/B"), "hana-");
}

TEST_F(UiComponents, OnlyTheChosenTweensGetTheDuration) {
    const auto node = Make(R"(<Widget name="Box" with="UxTweenAlpha UxTweenScale" UxTweenScale.delay="3"
                                      TweenSettingHelper.isTweenScale="true" TweenSettingHelper.fDuration="2"/>)");
    // The null entry comes first on purpose: it must be passed over without keeping the node after
    // it from being set.
    node->GetComponent<TweenSettingHelper>()->obj = {nullptr, node};
    RunFrames(2);
    EXPECT_EQ(node->GetComponent<UxTweenScale>()->duration, 2);
    EXPECT_EQ(node->GetComponent<UxTweenScale>()->delay, 3);
    // Only isTweenScale is set, so the alpha tween keeps its duration of 1.
    EXPECT_EQ(node->GetComponent<UxTweenAlpha>()->duration, 1);
}

TEST_F(UiComponents, AnEndlessListReportsWhatGoesRound) {
    const auto list = Make(R"(
        <ScrollView name="Tables" size="300 100" movement="Horizontal">
          <Node name="Row" with="UxCenterOnChild EndlessWrapContents"><Widget name="Table{i}" repeat="0..4" size="100 100"/></Node>
        </ScrollView>)")
                          ->Get<EndlessWrapContents>("View/Row");
    Wait(0.5);
    std::vector<int> moved;
    // Subscribed only after the list has had time to settle, so moves made while it opens are not
    // counted.
    list->SetEventWhenMove({NoOwner, [&](int index) { moved.push_back(index); }});
    const Handle<Node> before = list->GetCenterItem();
    // The drag is longer than one 100-wide table, which is enough to bring another item to the
    // centre.
    Drag("Tables/Drag", {-120, 0}, 1);
    Wait(1);
    EXPECT_THAT(moved, testing::Not(testing::IsEmpty()));
    EXPECT_NE(list->GetCenterItem(), before);
}

}  // namespace
