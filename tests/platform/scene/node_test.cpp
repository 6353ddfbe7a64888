/*
 * Checks the life of nodes and components: callback order, routines and timed calls, destruction
 * from within running code, path lookup, transforms and cloning. Witness and Diarist write what
 * happens to them into a shared list of notes, which the tests compare with an exact sequence.
 * Destruction is deferred, so a destroyed node can still be used until frames have run, and
 * several tests depend on that.
 */
#include "platform/scene/node.h"

#include <gmock/gmock.h>

#include "platform/core/action_list.h"
#include "platform/core/scheduler.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"
#include "support/frames.h"
#include "support/incidents.h"

namespace {

using testing::ElementsAre;

// Has a field of each kind that the cloning test needs, plus routines that pull their own node
// from under themselves.
class Witness : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("tint", tint);
        fields.Add("friends", friends);
        fields.Add("onPoke", onPoke);
        fields.Method("Note", this, &Witness::Note);
    }

    // Started on the component, this ends at the yield because the node is no longer active, so
    // "resumed" must never appear.
    Routine HideThenNote() {
        node()->SetActive(false);
        Note("hid");
        co_yield NextFrame;
        Note("resumed");
    }

    // Started on the component, it ends with the node and notes only the name. Started on the
    // Scheduler, it resumes once more and notes "outlived"; the last line then adds no note, since
    // the node is gone.
    Routine DestroyThenTouch() {
        co_yield NextFrame;
        DestroyNode();
        co_yield NextFrame;
        Note("outlived");
        Note(node()->name);
    }

    void DestroyNode() {
        node()->Destroy();
        // The name can still be read because Destroy doesn't remove the node at once.
        Note(node()->name);
    }

    void Note(const std::string& what) { notes->push_back(what); }

    // Held by reference so that a test can keep the list after the component is gone. It isn't
    // described as a field, so a clone starts with its own empty list.
    Ref<std::vector<std::string>> notes = New<std::vector<std::string>>();
    Color tint;
    std::vector<Handle<Node>> friends;
    Handler onPoke;
};

REGISTER_COMPONENT(Witness);

// Records each lifecycle callback under a short word, so that their order can be compared as a
// whole.
class Diarist : public Witness {
    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("on"); }
    void OnStarted() override { Note("started"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDeactivated() override { Note("off"); }
    void OnTeardown() override { Note("teardown " + node()->name); }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT((actual - expected).length(), 1e-3) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Component, GetsItsCallbacksOnlyWhileItsNodeIsActive) {
    const auto parent = Node::Create("parent");
    parent->SetActive(false);
    const auto diarist = Node::Create("child", parent)->AddComponent<Diarist>();
    const auto notes = diarist->notes;
    RunFrames();
    // Under an inactive parent not even the creation callback runs.
    EXPECT_THAT(*notes, ElementsAre());

    parent->SetActive(true);
    // Switching off and on before the first frame repeats "off" and "on", but "started" waits for
    // the frame and comes once.
    diarist->set_enabled(false);
    diarist->set_enabled(true);
    RunFrames();
    parent->Destroy();
    // The component lives on through one more frame and late frame before it is switched off and
    // torn down.
    EXPECT_TRUE(diarist);
    RunFrames(2);
    EXPECT_FALSE(diarist);
    EXPECT_THAT(*notes, ElementsAre("created", "on", "off", "on", "started", "frame", "late", "frame", "late",
                                    "off", "teardown child"));
}

TEST(Component, RoutinesEndWithTheNodesActivityButTimedCallsDoNot) {
    const auto witness = Node::Create("node")->AddComponent<Witness>();
    witness->CallAfter(0.1f, {witness.get(), [witness] { witness->Note("called"); }});
    // The routine runs up to its first yield inside this call, which hides the node. The next
    // start is therefore refused and "hid" is noted once.
    witness->StartRoutine(witness->HideThenNote());
    EXPECT_FALSE(witness->StartRoutine(witness->HideThenNote()));
    RunSeconds(1);
    EXPECT_THAT(*witness->notes, ElementsAre("hid", "called"));
}

TEST(Node, MayBeDestroyedInTheMiddleOfItsOwnRoutineHandlerOrTimedCall) {
    const int objectsBefore = Object::liveCount();
    const auto notes = New<std::vector<std::string>>();
    const auto make = [&](std::string name) {
        const auto witness = Node::Create(std::move(name))->AddComponent<Witness>();
        // The four witnesses share one list, which shows the order between them.
        witness->notes = notes;
        return witness.get();
    };
    ActionList<> event;
    event.Add(make("handler"), &Witness::DestroyNode);
    Scheduler::CallAfter(0, {make("call"), &Witness::DestroyNode}, 0.01f);
    Witness* own = make("routine");
    own->StartRoutine(own->DestroyThenTouch());
    Scheduler::Start(make("job")->DestroyThenTouch());

    event.Raise();
    RunFrames(3);
    // The handler's target is gone, so raising the event again must add no second note.
    event.Raise();
    EXPECT_THAT(*notes, ElementsAre("handler", "call", "routine", "job", "outlived"));
    // Back at the starting count, so no handler, timed call or routine still holds on to a
    // destroyed object.
    EXPECT_EQ(Object::liveCount(), objectsBefore);
}

TEST(Node, PathsIgnoreCaseAndNamesMayHoldSlashes) {
    ExpectMiss("root/Bg/Nothing");
    const auto root = Node::Create("root");
    const auto bg = Node::Create("Bg", root);
    // A decoy: taking "Clan" as a whole step of the path would lead to a node without a "Member".
    Node::Create("Clan", bg);
    const auto label = Node::Create("Clan/Member", bg);

    EXPECT_EQ(root->Find("bg/clan/member"), label);
    EXPECT_EQ(label->Find("../.."), root);
    // The search isn't limited to root nodes; Bg is a child.
    EXPECT_EQ(World::Find("Bg/Clan/Member"), label);
    EXPECT_FALSE(root->Find("B"));
    // Get reports the failed lookup with the full path expected above, while Find stays silent.
    EXPECT_FALSE(root->Get("Bg/Nothing"));
    // A node can't be moved below its own descendant.
    EXPECT_THROW(root->SetParent(label), Fault);
}

TEST(Node, TransformsComposeAndSurviveReparenting) {
    const auto parent = Node::Create("parent");
    const auto child = Node::Create("child", parent);
    child->set_localPosition({1, 0, 0});
    ExpectNear(child->position(), {1, 0, 0});

    parent->set_localPosition({10, 0, 0});
    parent->set_localScale(Vector3::All(2));
    parent->set_localEulerAngles({0, 0, -270});
    // Scaling gives (2, 0), the turn of -270, equal to 90, gives (0, 2), and the parent's position
    // makes it (10, 2).
    ExpectNear(child->position(), {10, 2, 0});
    EXPECT_EQ(parent->localEulerAngles().z, 90);

    // Keeping the world placement moves the parent's scale and angle into the child's local
    // values.
    child->SetParent(nullptr, Keep::World);
    ExpectNear(child->localPosition(), {10, 2, 0});
    ExpectNear(child->localScale(), {2, 2, 2});
    ExpectNear(child->eulerAngles(), {0, 0, 90});

    child->set_rotation(Quaternion::Euler({65, 200, 10}));
    // The angles survive the way through a quaternion. The line after fixes the direction of
    // turning: 90 degrees about x take forward to down.
    ExpectNear(child->localEulerAngles(), {65, 200, 10});
    ExpectNear(Quaternion::Euler({90, 0, 0}) * Vector3{0, 0, 1}, {0, -1, 0});
}

TEST(Node, ACloneHasTheFieldsAndItsReferencesLeadIntoItself) {
    const auto outside = Node::Create("outside");
    const auto original = Node::Create("original", outside);
    Node::Create("inside", original)->SetActive(false);
    const auto witness = original->AddComponent(*ComponentType::Find("Witness"));
    const Fields fields = Fields::Of(*witness);
    const FieldContext context{.node = original, .root = outside};
    fields.Find("tint")->Parse("#ff000080", context);
    // "inside" is looked up from the node, while "/" stands for the context's root, here outside.
    fields.Find("friends")->Parse("inside, /", context);
    fields.Find("onPoke")->Parse("inside:Note(poked)", context);
    // A text that can't be parsed throws and leaves the earlier colour in place, as the copy shows
    // below.
    EXPECT_THROW(fields.Find("tint")->Parse("red", context), Fault);

    const auto copy = original->Clone(original)->GetComponent<Witness>();
    EXPECT_EQ(copy->node()->name, "original(Clone)");
    EXPECT_EQ(copy->tint, Color::Bytes(255, 0, 0, 128));
    // A reference within the cloned tree now points to the copy's own child; one leading out of it
    // is kept as it was.
    EXPECT_THAT(copy->friends, ElementsAre(copy->node()->Child(0), outside));
    EXPECT_FALSE(copy->friends[0]->activeSelf());
    // The handler names "inside", which has no Witness of its own and is inactive, yet the call
    // reaches the copy's Witness and not the original's.
    copy->onPoke();
    EXPECT_THAT(*copy->notes, ElementsAre("poked"));
}

}  // namespace
