/*
 * Dresses a skeleton model with garments and accessories and checks bones, materials, expression
 * and loading. The AvatarModel fixture writes its content packs from strings, installs them and
 * instantiates the model from one of them, so names in the XML and in the tests must agree.
 * Callbacks of a load append to one string, which makes both the answers and their order
 * comparable. The last test leaves this fixture and runs a model on the live stage.
 */
#include "avatar/combine_skinned_meshes.h"

#include "avatar/character_renderer.h"
#include "framework/jobs/job.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/blueprint.h"
#include "support/avatar_tour.h"
#include "support/frames.h"
#include "support/packed_content.h"

namespace {

using Model = CombineSkinnedMeshes;

// The pieces differ from the model on purpose. Garment has a bone Tail that the model lacks, and
// Trinket stands at y = 1, which tells a kept offset from a reset one. The repeat makes the
// earring bones 01 to 03.
constexpr const char* kModels = R"(<blueprints>
  <Node name="Model" Animator.controller="faces" CombineSkinnedMeshes.prefix="1" CombineSkinnedMeshes.rootBone="Hips"
        CombineSkinnedMeshes.bodySkin="1060001B">
    <Node name="Hips">
      <Node name="Spine"/><Node name="FA_glasses_dummy"/><Node name="FA_earring_bone0{i}" repeat="1 3"/>
    </Node>
  </Node>
  <Node name="Garment">
    <with class="SkinnedMeshRenderer" bones="Spine, Tail" rootBone="Spine" materials="Skin, Cloth"/>
    <Node name="Spine"/><Node name="Tail"/>
  </Node>
  <Node name="Trinket" at="0 1 0" MeshRenderer.material="Cloth"/>
</blueprints>)";

// A part number without its last two digits names its pack: 1030001 lies in 10300. The part
// 1030002 is put in 11300 instead, where it can be found just by way of a set number.
PackedContent::Sources ModelSources() {
    const std::string folder = "packs/resources/character/";
    PackedContent::Sources sources{
        {folder + "1/models.blueprint.xml", kModels},
        {folder + "1/faces.anim.xml",
         R"(<Animator><State name="Rest"/><State name="Ani-Idle-M_Common-Facial_Basic-02"/></Animator>)"},
        {folder + "1/1060001B.material.xml", R"(<Material shader="Custom/CharacterSkin"/>)"},
        {folder + "1/Skin.material.xml", R"(<Material shader="Custom/CharacterSkin"/>)"},
        {folder + "1/Cloth.material.xml", R"(<Material shader="Custom/CharacterPBR"/>)"},
        {folder + "10300/top.blueprint.xml", R"(<Node name="1030001"/>)"},
        {folder + "11300/top.blueprint.xml", R"(<Node name="1030002"/>)"},
    };
    for (const char* pack : {"1", "10300", "11300", "common"})
        sources[folder + pack + "/pack.xml"] = "<pack/>";
    // The Low materials share one naming pattern, for example common/CharacterHairLow with the
    // shader Custom/CharacterHairLow.
    for (const char* kind : {"Hair", "Skin", "PBR"}) {
        sources[Format("{0}common/Character{1}Low.material.xml", folder, kind)] =
            Format(R"(<Material shader="Custom/Character{0}Low"/>)", kind);
    }
    return sources;
}

class AvatarModel : public testing::Test {
protected:
    // The order matters: the packs must be installed before one can be loaded, and the model comes
    // out of a loaded pack.
    AvatarModel() {
        content.Install();
        content.Load("resources/character/common");
        pack = content.Load("resources/character/1");
        model = Part("Model")->Instantiate()->GetComponent<Model>();
    }

    Ref<Blueprint> Part(std::string_view name) { return pack->LoadAsset<Blueprint>(name); }
    Handle<Node> Bone(std::string_view name) { return Model::FindChild(model->rootBone, name); }

    // Writes what arrives into `heard`.
    void Load(Model::eParts parts, int index, int setIndex = 0) {
        // complete1 hears of a skin material and complete2 of a part, while endcallback closes the
        // request. Ten frames let the job finish before the test goes on.
        const auto request = New<Model::PARTS_LOAD_INFO>();
        std::tie(request->prefix, request->parts, request->nIndex, request->nSetIndex) =
            std::tuple("1", parts, index, setIndex);
        request->complete1 = {NoOwner,
                              [this](const Ref<Material>& skin) { heard += skin->shaderName() + " "; }};
        request->complete2 = {NoOwner, [this](const Ref<Blueprint>& part) { heard += part->name + " "; }};
        request->endcallback = {NoOwner, [this] { heard += "end "; }};
        Job::Make(request->PartsLoad());
        RunFrames(10);
    }

    // Declared before the pack and the model, so it is destroyed after them.
    PackedContent content{ModelSources()};
    Ref<ContentPack> pack;
    Handle<Model> model;
    std::string heard;
};

TEST_F(AvatarModel, APartIsBoundToTheSkeletonAndOnlyTheFaceKeepsItsSkin) {
    model->SetParts(1, Model::P_TOP, Part("Garment"));
    const Handle<Node> first = model->GetParts()[Model::P_TOP];
    model->SetParts(2, Model::P_TOP, Part("Garment"));
    // A null blueprint leaves the part as it is: the top read below is the second garment, while
    // the first one is gone after some frames.
    model->SetParts(3, Model::P_TOP, nullptr);
    model->SetParts(4, Model::P_FACE, Part("Garment"));
    RunFrames();
    EXPECT_FALSE(first);

    const auto top = model->GetParts()[Model::P_TOP]->GetComponent<SkinnedMeshRenderer>();
    // Bones are matched by name. Spine becomes the model's own bone, and Tail, which the model
    // lacks, stays as a null entry so that the others keep their positions.
    EXPECT_EQ(top->bones, (std::vector<Handle<Node>>{Bone("Spine"), nullptr}));
    EXPECT_EQ(top->rootBone, Bone("Spine"));
    // The garment's skin slot takes the model's body skin, and its cloth is moved to the Low
    // shader.
    EXPECT_EQ(top->materials[0], model->bodySkin);
    EXPECT_EQ(top->materials[1]->shaderName(), "Custom/CharacterPBRLow");

    model->bodySkin = New<Material>("Custom/CharacterSkinLow");
    // Hands the new body skin to the parts already worn. The face keeps its own material and has
    // merely changed to the Low shader.
    model->SetSkin();
    const auto face = model->GetParts()[Model::P_FACE]->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(top->materials[0], model->bodySkin);
    EXPECT_EQ(face->materials[0]->name, "Skin");
    EXPECT_EQ(face->materials[0]->shaderName(), "Custom/CharacterSkinLow");
}

TEST_F(AvatarModel, AccessoriesHangOnTheirBones) {
    for (const auto kind : {Model::P_EARRING, Model::P_GLASS, Model::P_HAIR})
        model->Attacth(0, kind, Part("Trinket"));
    // Glasses keep the offset of their blueprint, earrings are set to the origin of their bone,
    // and hair is not hung at all.
    EXPECT_EQ(Bone("FA_glasses_dummy")->Child(0)->localPosition().y, 1);
    EXPECT_EQ(Bone("FA_earring_bone03")->Child(0)->localPosition().y, 0);
    EXPECT_FALSE(model->GetParts()[Model::P_HAIR]);

    // For an accessory null means taking it off, unlike SetParts, where null changes nothing.
    model->Attacth(0, Model::P_EARRING, nullptr);
    RunFrames();
    EXPECT_EQ(Bone("FA_earring_bone01")->childCount() + Bone("FA_earring_bone03")->childCount(), 0);
}

TEST_F(AvatarModel, TheExpressionChangesOnlyWhileItIsFacial) {
    const auto animator = model->node()->GetComponent<Animator>();
    // These seconds pass before the facial type is set and must not count towards the wait.
    RunSeconds(20);
    model->SetAnimationType(Model::eAnimType::AT_Facial);
    // Fixes the random draws before any frame uses them, so the moment and the chosen expression
    // are the same in every run.
    Random::Script({1, 0});
    // The change falls between 12.9 and 13.1 seconds after the type was set.
    RunSeconds(12.9);
    EXPECT_EQ(animator->stateName(), "Rest");
    RunSeconds(0.2);
    EXPECT_EQ(animator->stateName(), "Ani-Idle-M_Common-Facial_Basic-02");
}

TEST_F(AvatarModel, APartComesFromItsOwnPackOrItsSets) {
    Load(Model::P_TOP, 0);
    Load(Model::P_TOP, 1030001);
    Load(Model::P_TOP, 1030002, 1130001);
    Load(Model::P_SKIN, 1060001);
    // Index 0 loads nothing but still ends. The skin arrives as a material through the first
    // callback, already with the Low shader; the tops arrive through the second.
    EXPECT_EQ(heard, "end 1030001 end 1030002 end Custom/CharacterSkinLow end ");
}

using LiveRenderTour = AvatarTour;

TEST_F(LiveRenderTour, AModelKeepsTimeOutOfSightUntilItsKeyIsDropped) {
    const Handle<Node> model = CharacterRenderer::MakeCharacter(1, 1);
    model->AddComponent<Model>();
    stage->AddCTRInfo({model, 1, New<RenderTexture>(8, 8), 7});
    RunFrames(4);
    const auto animator = model->GetComponent<Animator>();
    const float before = animator->normalizedTime();
    RunFrames(60);
    // normalizedTime counts in lengths of the state, so the product is in seconds: sixty frames
    // must move it by one second, although the model's child is hidden.
    EXPECT_NEAR((animator->normalizedTime() - before) * animator->stateLength(), 1, 0.001);
    EXPECT_FALSE(model->Child(0)->activeSelf());

    // 7 is the key given to AddCTRInfo above. Dropping it destroys the model as well, once frames
    // have run.
    stage->DestroyCTRInfo(7);
    RunFrames();
    EXPECT_FALSE(model);
}

}  // namespace
