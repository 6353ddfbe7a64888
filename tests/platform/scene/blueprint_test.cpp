/*
 * Builds nodes from XML and checks the order in which that happens, first for blueprints and then
 * for whole scenes. Signpost serves as a probe: it writes down what it can see at the moment of
 * its creation callback, which tells whether fields and references were bound by then. The scene
 * test installs a small pack of two scenes, loads them side by side and follows which root nodes
 * belong to which scene until one is unloaded.
 */
#include <gmock/gmock.h>

#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "support/blueprints.h"
#include "support/frames.h"
#include "support/incidents.h"
#include "support/packed_content.h"

namespace {

using testing::ElementsAre;

class Signpost : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("miles", miles);
        fields.Add("next", next);
    }

    // An empty text later means that this callback has not run; -1 would mean that it ran with no
    // neighbour bound.
    void OnCreated() override { seen = fmt::format("{} {}", node()->root()->name, next ? next->miles : -1); }

    int miles = 0;
    Handle<Signpost> next;
    std::string seen;
};

// Registration by name is what lets markup say Signpost.miles.
REGISTER_COMPONENT(Signpost);

TEST(Blueprint, BindsEveryFieldBeforeAnyComponentIsCreated) {
    // Road refers to a node that comes after it in the text, so its reference can only be bound
    // once the whole tree exists. Seeing the 7 proves that End's fields were filled in before
    // Road's callback too.
    const auto blueprint = FixtureBlueprint(R"(
        <Node name="Road" at="1 2" Signpost.next="Far/End">
          <Node name="Far" active="false" layer="UI"><Node name="End" angle="90" Signpost.miles="7"/></Node>
        </Node>)");
    const auto road = blueprint->Instantiate();
    EXPECT_EQ(road->GetComponent<Signpost>()->seen, "Road(Clone) 7");
    // End lies under the inactive Far, so its component exists with its fields set but has not
    // been created in the callback sense.
    EXPECT_EQ(road->Get<Signpost>("Far/End")->seen, "");
    EXPECT_EQ(road->Get("Far/End")->layer, Layers::kUI);
    EXPECT_FLOAT_EQ(road->Get("Far/End")->localEulerAngles().z, 90);

    const auto second = blueprint->InstantiateInactive(road);
    // The copy hangs under road, which is itself at (1, 2), so the two offsets add up to (2, 4).
    EXPECT_EQ(second->position(), (Vector3{2, 4, 0}));
    EXPECT_EQ(second->GetComponent<Signpost>()->seen, "");
    // The path is resolved inside the new copy, not in the first instance.
    EXPECT_EQ(second->GetComponent<Signpost>()->next, second->Get<Signpost>("Far/End"));
}

TEST(Blueprint, WhatCannotBeBoundIsAMissWithItsLineAndTheRestIsMade) {
    ExpectMiss("Singpost at fixture.blueprint.xml:2");
    ExpectMiss("Signpost.yards at fixture.blueprint.xml:3");
    ExpectMiss("Signpost.next at fixture.blueprint.xml:4");
    const auto road = FixtureBlueprint(R"(<Node name="Road">
          <Node with="Singpost"/>
          <Node Signpost.yards="1"/>
          <Node name="Last" Signpost.next="Nowhere" Signpost.miles="3"/>
        </Node>)")
                          ->Instantiate();
    // A reference that can't be bound doesn't keep the other attributes of the same node from
    // being applied.
    EXPECT_EQ(road->Get<Signpost>("Last")->miles, 3);
}

TEST(Scenes, LoadSideBySideAndTakeTheirRootsAlongWhenUnloaded) {
    const PackedContent content({
        {"app/shell.scene.xml", R"(<scene name="Shell"><Node name="Canvas"/></scene>)"},
        {"app/room.scene.xml", R"(<scene name="Room"><Node name="Table"/><Node name="Music"/></scene>)"},
    });
    content.Install();
    Scenes::LoadAsync("Shell");
    const RoutineHandle loading = Scenes::LoadAsync("room");
    // A scene can't become active until its load has finished, so the call is refused here.
    EXPECT_FALSE(Scenes::SetActive("Room"));
    ASSERT_TRUE(RunUntil([&] { return !loading.isRunning(); }));
    // The scene asked for first stays active when another is loaded beside it.
    EXPECT_EQ(Scenes::active(), "Shell");

    ASSERT_TRUE(Scenes::SetActive("Room"));
    // A new root node joins the active scene, here Room, while Music leaves it by surviving scene
    // loads. That gives the list checked below.
    const auto chip = Node::Create("Chip");
    World::Find("Music")->SurviveSceneLoads();
    EXPECT_THAT(Scenes::RootsOf("Room"), ElementsAre(World::Find("Table"), chip));

    Object listener;
    std::string unloaded;
    // The handle tells whether the scene's nodes are gone when listeners are called; they have to
    // be.
    Scenes::onUnloaded().Add(&listener,
                             [&](const std::string& name) { unloaded = chip ? "too early" : name; });
    Scenes::UnloadAsync("Room");
    RunFrames(3);
    EXPECT_EQ(unloaded, "Room");
    // Unloading the active scene hands that role to the one still loaded.
    EXPECT_EQ(Scenes::active(), "Shell");
    EXPECT_THAT(World::roots(), ElementsAre(World::Find("Canvas"), World::Find("Music")));

    ExpectMiss("Attic");
    Scenes::LoadAsync("Attic");
    RunFrames(2);
    EXPECT_FALSE(Scenes::IsLoaded("Attic"));
}

}  // namespace
