/*
 * Drives an Animator with controllers written as XML inside the tests and checks what it does to
 * two nodes. The fixture wraps a body in an Animator element, stores it in an in-memory asset
 * source under the name "own" and attaches the parsed controller. Time then moves through Play
 * with a start position, through Advance, or through simulated seconds. Effects show in the
 * child's transform, in one Lamp on the child and in another on the root that hears events. The
 * closing tests play stock controllers loaded through Resources instead.
 */
#include "platform/scene/animation/animator.h"

#include <gmock/gmock.h>

#include "platform/assets/resources.h"
#include "platform/core/fault.h"
#include "platform/scene/lamp.h"
#include "platform/widgets/ux_widget.h"
#include "support/frames.h"
#include "support/incidents.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Parses the stored text on each request and passes itself on as the source, so a controller can
// use another one from the same map, as "Win" does with "grow". The requested type is ignored
// because only animator controllers are kept here.
class Files : public AssetSource {
public:
    // The transparent comparator lets find() take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> texts;

    Ref<Asset> FindAsset(const std::type_info&, std::string_view name) override {
        const auto found = texts.find(name);
        // Null means "no such asset"; the case use="wobble" relies on it to get its "no animator"
        // message.
        if (found == texts.end()) return nullptr;
        return AnimatorController::Parse({.name = found->first,
                                          .path = found->first + ".anim.xml",
                                          .bytes = ToBytes(found->second),
                                          .source = this});
    }
};

class AnimatorTest : public testing::Test {
protected:
    Ref<AnimatorController> Controller(const std::string& body) {
        files.texts["own"] = "<Animator>\n" + body + "</Animator>";
        return files.Find<AnimatorController>("own");
    }
    void Use(const std::string& body) { animator->set_controller(Controller(body)); }
    // Both switches happen with no frame between them, so whatever changes is the work of
    // activation itself and not of passing time.
    void HideAndShow() {
        root->SetActive(false);
        root->SetActive(true);
    }

    // Declared first so that it is destroyed last: parsed controllers were given its address as
    // their source.
    Files files;
    Handle<Node> root = Node::Create("Root");
    Handle<Node> child = Node::Create("Child", root);
    // Sits on the root beside the animator, so it receives calls without a node prefix, such as
    // "Hear(a)"; "Child:Hear(end)" goes to the other Lamp.
    Handle<Lamp> listener = root->AddComponent<Lamp>();
    Handle<Lamp> lamp = child->AddComponent<Lamp>();
    Handle<Animator> animator = root->AddComponent<Animator>();
};

TEST_F(AnimatorTest, TracksDriveTransformsFlagsAndFields) {
    child->set_localPosition({0, 0, -5});
    // The node "child" and the later state name "go" differ in case from their definitions and
    // still match. The track for "Absent" is optional, so no miss is expected for it.
    Use(R"(<State name="Go" length="2">
        <Track node="child" field="position" keys="0: 0 0; 0.5: 100 40; 1 InQuad: 200 40"/>
        <Track node="Child" field="angle" keys="0: 0; 1: -720"/>
        <Track node="Child" field="alpha" keys="0.5: 0; 1: 1"/>
        <Track node="Child" field="text" keys="0: 3; 0.5: Go"/>
        <Track node="Child" field="enabled" keys="0: true; 0.9: false"/>
        <Track node="Child" field="active" keys="0: false; 0.6: true"/>
        <Track node="Absent" field="scale" keys="0: 1" optional="true"/>
    </State>)");
    // Attaching a controller applies the start of its first state at once, before any frame has
    // run.
    EXPECT_EQ(lamp->text, "3");

    animator->Play("go", 0.55f);
    EXPECT_FALSE(child->activeSelf());
    animator->Play("go", 0.75f);
    // Position 0.75 is halfway from key 0.5 to key 1. InQuad turns 0.5 into 0.25, so x is 100 +
    // 0.25 * 100 = 125. The keys give two numbers, so z keeps its -5.
    EXPECT_EQ(child->localPosition(), (Vector3{125, 40, -5}));
    // Three quarters of -720 is -540, which reads back as 180.
    EXPECT_NEAR(child->localEulerAngles().z, 180, 1e-3);
    EXPECT_EQ(lamp->color, Color().WithAlpha(0.5f));
    EXPECT_EQ(lamp->text, "Go");
    EXPECT_TRUE(lamp->isActiveAndEnabled());

    // Half a second of a two-second state adds 0.25 to 0.75. The state ends exactly at 1, past the
    // key at 0.9 that disables the lamp.
    RunSeconds(0.5);
    EXPECT_EQ(animator->normalizedTime(), 1);
    EXPECT_FALSE(lamp->isActiveAndEnabled());

    // After its end a state goes on counting time, 1 + 1 / 2 = 1.5, but its tracks stop writing. A
    // value set by hand then stays, and no further field change is announced.
    const int changeCount = lamp->changeCount;
    lamp->color.a = 0.25f;
    RunSeconds(1);
    EXPECT_NEAR(animator->normalizedTime(), 1.5, 1e-4);
    EXPECT_EQ(lamp->color.a, 0.25f);
    EXPECT_EQ(lamp->changeCount, changeCount);
}

TEST_F(AnimatorTest, ActivationRestartsButEnablingOnlyResumes) {
    Use(R"(<State name="Idle" length="4" loop="true"/> <State name="Win" length="0.5"/>)");
    animator->Play("Win");
    RunSeconds(0.25);
    animator->set_enabled(false);
    // Time spent disabled doesn't count: Win stays at 0.25 / 0.5 = 0.5 of its length.
    RunSeconds(1);
    animator->set_enabled(true);
    EXPECT_EQ(animator->stateName(), "Win");
    EXPECT_NEAR(animator->normalizedTime(), 0.5, 1e-4);

    // Activating the node returns to the first state, Idle, even while the animator itself is
    // disabled.
    animator->set_enabled(false);
    HideAndShow();
    EXPECT_EQ(animator->stateName(), "Idle");
    EXPECT_EQ(animator->stateLength(), 4);
    EXPECT_EQ(animator->normalizedTime(), 0);

    // Play is accepted while disabled and takes effect on enabling. At double speed, half a second
    // covers two lengths of Win. It has no next state, so it remains current.
    animator->Play("Win");
    animator->set_enabled(true);
    animator->speed = 2;
    RunSeconds(0.5);
    EXPECT_EQ(animator->stateName(), "Win");
    EXPECT_NEAR(animator->normalizedTime(), 2, 1e-4);
    // The first state's length is reported whichever state is playing.
    EXPECT_EQ(animator->firstClipLength(), 4);
}

TEST_F(AnimatorTest, StockStatesAreRelativeToRestWhichAnInterruptionRestores) {
    // Relative tracks build on the node's own values at rest: scale is multiplied and y is added.
    files.texts["grow"] = R"(<Animator><State name="grow" length="8" loop="true">
        <Track field="scale" keys="0: 1; 1: 3" relative="true"/>
        <Track field="y" keys="0: 0; 1: 10" relative="true"/>
    </State></Animator>)";
    child->set_localScale(Vector3::All(0.5f));
    Use(R"(<State name="Idle"/>
        <State name="Win" use="grow" node="Child" length="1"/>
        <State name="Late"><Use state="grow:grow" node="Child" from="0.5"/></State>)");

    // Win keeps the loop of "grow" but replaces its length. Position 2.5 is thus 0.5 into the
    // third round, where the scale factor is 2, and 0.5 * 2 = 1.
    animator->Play("Win", 2.5f);
    EXPECT_EQ(child->localScale(), Vector3::All(1));
    // A value changed from outside during play becomes the new rest value, so y is 100 + 5 = 105
    // after the replay. The scale, last written by the animator itself, still goes back to 0.5.
    child->set_localPosition({0, 100});
    animator->Play("Win", 0.5f);
    EXPECT_EQ(child->localPosition().y, 105);
    animator->Play("Idle");
    EXPECT_EQ(child->localScale(), Vector3::All(0.5f));
    EXPECT_EQ(child->localPosition().y, 100);

    // The used state fills the part of Late from 0.5 on, so 0.75 is its middle: factor 2 and scale
    // 1.
    animator->Play("Late", 0.75f);
    EXPECT_EQ(child->localScale(), Vector3::All(1));
    RunSeconds(1);
    animator->Play("Idle");
    // Late ran to its end, and a finished state leaves its last values in place: 0.5 * 3 = 1.5.
    // Only reactivating the node brings back the rest scale.
    EXPECT_EQ(child->localScale(), Vector3::All(1.5f));
    HideAndShow();
    EXPECT_EQ(child->localScale(), Vector3::All(0.5f));
}

TEST_F(AnimatorTest, TransitionsFollowEndsTriggersAndIntegers) {
    Use(R"(<State name="In" length="0.5" next="Idle"/>
        <State name="Idle" loop="true"><Transition to="In" trigger="Again"/></State>
        <State name="Box2"/>
        <Transition to="Box2" parameter="Index" equals="2"/>)");
    // No transition out of In listens to this trigger, so it stays pending until Idle is reached
    // and then leads back to In.
    animator->SetTrigger("Again");
    animator->SetInteger("Index", 1);
    RunSeconds(0.5);
    EXPECT_EQ(animator->stateName(), "Idle");
    RunFrames();
    EXPECT_EQ(animator->stateName(), "In");
    // The trigger was used up by the change to In, so Idle is left alone after the second pass.
    RunSeconds(2);
    EXPECT_EQ(animator->stateName(), "Idle");

    animator->SetInteger("Index", 2);
    RunSeconds(2);
    EXPECT_EQ(animator->stateName(), "Box2");
    // The transition outside the states applies in whichever state is current. It must not enter
    // Box2 again while Index is still 2, or the time would keep starting over and never pass 1.
    EXPECT_GT(animator->normalizedTime(), 1);
}

TEST_F(AnimatorTest, EventsFireOnceARoundEvenInOneLongStep) {
    // The raw string needs its own delimiter because call="Hear(b)" contains the character pair
    // that would end a plain one. The events are listed out of time order on purpose.
    Use(R"x(<State name="Loop" loop="true"><Event at="0.5" call="Hear(b)"/><Event at="0" call="Hear(a)"/></State>
        <State name="Once"><Event at="1" call="Child:Hear(end)"/></State>)x");
    // The first step covers 0 to 0.5 with both ends included and gives a, b. The second runs on to
    // 2.25 and passes a at 1, b at 1.5 and a at 2.
    animator->Advance(0.5f);
    animator->Advance(1.75f);
    EXPECT_THAT(listener->heard, ElementsAre("a", "b", "a", "b", "a"));

    animator->AddEvent("once", 0.5f, "Child:Hear(half)");
    animator->Play("Once");
    // Three seconds are far more than the state's length, yet both events are heard once because
    // Once doesn't loop.
    RunSeconds(3);
    EXPECT_THAT(lamp->heard, ElementsAre("half", "end"));
}

TEST_F(AnimatorTest, AnEventMayPlayAnotherStateOrDestroyTheNode) {
    Use(R"x(<State name="A" next="A"><Event at="0.1" call="Hear(1)"/><Event at="0.1" call="Hear(no)"/></State>
        <State name="B"><Track node="Child" field="x" keys="0: 0; 1: 9"/><Event at="0.5" call="Hear(2)"/></State>)x");
    // The first handler changes state in the middle of a step. The second event at 0.1 belongs to
    // the state just left and must be dropped, and the long step must not run on into B's event at
    // 0.5.
    listener->onHeard = {NoOwner, [this] { animator->Play("B"); }};
    animator->Advance(1);
    EXPECT_EQ(animator->stateName(), "B");
    EXPECT_THAT(listener->heard, ElementsAre("1"));

    // B has a track on this node, so the animator must cope with a target that vanishes during
    // play. The next event then removes the controller and the animator's own node while events
    // are being raised.
    child->Destroy();
    listener->onHeard = {NoOwner, [this] {
                             animator->set_controller(nullptr);
                             root->Destroy();
                         }};
    RunSeconds(1);
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, WhatIsMissingIsReportedAndHangsNothing) {
    // Expected reports are announced before the calls that cause them.
    ExpectMiss("Jump on Root");
    ExpectMiss("alpha of Root/Absent");
    Use(R"(<State name="Idle"><Track node="Absent" field="alpha" keys="0: 1"/></State>)");
    animator->Play("Jump");
    EXPECT_TRUE(animator->IsInState("Jump"));
    // An unknown state still counts as current and lasts one second, so code that waits for its
    // end isn't stuck. The limit of 1.1 seconds pins that length.
    EXPECT_TRUE(RunUntil([&] { return animator->normalizedTime() > 1; }, 1.1));
}

TEST_F(AnimatorTest, ABadFileIsRefusedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<State name="A"></Stat>)", "mismatch"},
        {R"(<State name="A" next="B"/>)", "no state \"B\""},
        {R"(<State name="A" length="0"/>)", "above 0"},
        {R"(<State name="A" lenght="1"/>)", "lenght"},
        {R"(<State name="A"/><State name="a"/>)", "two states"},
        {R"(<State name="A" use="own"/>)", "uses itself"},
        {R"(<State name="A" use="wobble"/>)", "no animator"},
        {R"(<State name="A"><Track field="x" keys="1: 0; 0: 1"/></State>)", "out of order"},
        {R"(<State name="A"><Track field="x" keys="0 1"/></State>)", "time: value"},
        {R"(<State name="A"><Track field="x" keys="2: 1"/></State>)", "from 0 to 1"},
    };
    // Each body is a single line, so the position in the message is the same throughout. State
    // names differing only in case collide, and use="own" leads back to the text being parsed.
    for (const auto& [body, message] : cases) {
        EXPECT_THAT([&] { Controller(body); },
                    testing::ThrowsMessage<Fault>(AllOf(HasSubstr("own.anim.xml:2: "), HasSubstr(message))));
    }
}

TEST(StockAnimations, APopUpOpensClosesAndOpensAgainAtItsOwnScale) {
    const Handle<Node> window = Node::Create("Window");
    const auto bg = Node::Create("Bg", window)->AddComponent<UxWidget>();
    bg->node()->set_localScale(Vector3::All(0.5f));
    const auto animator = window->AddComponent<Animator>();
    animator->set_controller(Resources::Load<AnimatorController>("popup"));

    // The second round shows that closing leaves nothing behind that would spoil the next opening,
    // such as a shrunken scale taken for the window's own.
    for (int round = 0; round < 2; ++round) {
        window->SetActive(true);
        animator->Play("POPUP_Open");
        EXPECT_EQ(bg->alpha(), 0.01f);
        ASSERT_TRUE(RunUntil([&] { return animator->normalizedTime() >= 1; }));
        // Disabling keeps the final values: full alpha, and the widget's own scale of 0.5 instead
        // of 1.
        animator->set_enabled(false);
        EXPECT_EQ(bg->alpha(), 1);
        EXPECT_EQ(bg->node()->localScale(), Vector3::All(0.5f));

        animator->set_enabled(true);
        animator->Play("POPUP_Close");
        // The length is read after Play, so it is that of the closing state.
        RunSeconds(animator->stateLength());
        EXPECT_EQ(bg->alpha(), 0);
        window->SetActive(false);
    }
}

TEST(StockAnimations, EachMovesAWidget) {
    for (const char* name : {"pulse", "bob", "spin", "blink", "pop-in", "fade"}) {
        const Handle<Node> node = Node::Create(name);
        const auto widget = node->AddComponent<UxWidget>();
        node->AddComponent<Animator>()->set_controller(Resources::Load<AnimatorController>(name));
        RunSeconds(0.1);
        // A fresh root node has the identity matrix and full alpha, so a difference in either
        // proves that the animation acts.
        EXPECT_TRUE(widget->alpha() < 1 || node->localToWorld() != Matrix4()) << name;
    }
}

}  // namespace
