/*
 * Puts avatars on the stage and on the meeting rig, then checks what nodes, textures, positions
 * and callbacks come of it. The fixture gives every test the stage; Ask queues a portrait on it,
 * and the answer lands in two lists that the test reads afterwards. Loads, animations and the
 * portrait queue need frames to run, so the tests wait between an action and its check. Display
 * hangs a texture on the GUI so that Shot can picture it.
 */
#include <gmock/gmock.h>

#include "avatar/character_2d.h"
#include "avatar/character_2d_scene.h"
#include "avatar/meeting_character_renderer.h"
#include "flow/content/content_pack_manager.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/avatar_enums.h"
#include "platform/assets/sprite_atlas.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_texture.h"
#include "support/avatar_tour.h"
#include "support/blueprints.h"
#include "ui/sprite_load_helper.h"

namespace {

using testing::ElementsAre;

constexpr int kSantaHat = 201400101;
constexpr int kRoundGlasses = 207100101;

// A part without a sprite gives "", which is how the tests recognise a part that was taken off.
// The part must exist and carry a SpriteMeshInstance, since both lookups are followed straight
// away.
std::string MeshOn(Handle<Node> character, std::string_view part) {
    const auto sprite = character->FindDescendant(part)->GetComponent<SpriteMeshInstance>()->sprite;
    return sprite ? sprite->name : "";
}

class AvatarStageTour : public AvatarTour {
protected:
    Handle<Camera> camera() const { return stage->node()->Get<Camera>("CharacterCamera"); }

    // The picture in the frame is 100 by 100, so the wanted size divided by 100 is the scale:
    // {1280, 720} becomes 12.8 by 7.2. The widget is returned for callers that show just a piece
    // of the texture.
    Handle<UxTexture> Display(Ref<Texture> picture, Vector2 at, Vector2 size) {
        const Handle<Node> frame = frame_->Instantiate(gui->node());
        frame->set_localPosition(Vector3::From(at));
        frame->set_localScale(Vector3::From(size / 100, 1));
        const auto widget = frame->Get<UxTexture>("Picture");
        widget->set_mainTexture(picture);
        return widget;
    }

    // The usn comes back as the owner, which tells the answers apart. The callback writes into the
    // fixture and may run inside this call or frames later.
    void Ask(int64_t usn, const CHARACTER_INFO& look, std::optional<std::string> key = std::nullopt) {
        const auto onPortrait = [this](const Ref<RenderTexture>& portrait, int64_t owner) {
            answered.push_back(owner);
            portraits.push_back(portrait);
        };
        stage->MakeCharacterThumbnail(usn, look, {NoOwner, onPortrait}, key);
    }

    void WaitForPortraits() {
        WaitFor("an empty queue", [&] { return stage->pendingThumbnailCount() == 0; });
    }

    // Filled together by the callback, so equal positions in the two lists belong to the same
    // answer.
    std::vector<int64_t> answered;
    std::vector<Ref<RenderTexture>> portraits;

private:
    const Ref<Blueprint> frame_ =
        FixtureBlueprint(R"(<Panel name="Frame" depth="5"><Texture name="Picture" size="100 100"/></Panel>)");
};

TEST_F(AvatarStageTour, EveryItemHasItsMeshesAndAnIcon) {
    LoadPacks({"atlases/itemicon"});
    int shown = 0;
    for (const auto& [index, item] : *DB::Table().vipCharacterItems.value()) {
        if (item->gender == 0) continue;  // chips
        ASSERT_TRUE(UI::SpriteLoadHelper::GetItemAtlas(ToText(index))) << index;
        // Draws the items whose index ends in 01, such as 201400101; the others are still checked
        // for an atlas and meshes.
        if (index % 100 == 1) {
            const auto icon = ContentPackManager::LoadAsset<Sprite>("atlases/itemicon", ToText(index));
            // Fifteen icons go in a row, 84 apart, and rows are 88 apart. The sixteenth (shown =
            // 15) starts the second row at x = -588, y = 310 - 88 = 222. The texture is the whole
            // sheet, so the uv rect has to cut out the one icon.
            Display(icon->texture, {shown % 15 * 84 - 588.f, 310.f - shown / 15 * 88}, {84, 84})
                ->set_uvRect(icon->uv);
            ++shown;
        }
        for (const int mesh : DB::Table().character_2d.Find(index)->items) {
            // A zero is a slot of the row without a mesh, so there is nothing to load for it.
            if (mesh != 0) ContentPackManager::LoadAsset<Sprite>(character_2d::kPack, ToText(mesh));
        }
    }
    RunFrames();
    Shot("avatar_item_icons");
}

TEST_F(AvatarStageTour, DressingSwapsPartsAndClearsThoseLeftOver) {
    CHARACTER_INFO look = BasicLook(2, 1);
    look.m_nGlasses = kRoundGlasses;
    const Handle<Node> her = stage->ShowCharacter(look);
    stage->SetCharacterBG(2);
    Display(camera()->targetTexture, {}, {1280, 720});
    Wait(0.1);
    Shot("avatar_stage");
    EXPECT_EQ(MeshOn(her, "Glasses"), ToText(kRoundGlasses));

    const auto hair = her->FindDescendant("Hair")->GetComponent<Animator>();
    int loaded = 0;
    // The return value is the number of loads started, and the callback runs once for each. It
    // writes to a local, so the wait below must see both through before the test ends.
    EXPECT_EQ(her->GetComponent<character_2d>()->EquipItem(ToText(kSantaHat), {NoOwner, [&] { ++loaded; }}),
              2);
    Wait(0.1);
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(hair->stateName(), "avartar_w_cha_ani_santa");

    // The glasses are still on their way when they are taken off again.
    stage->Equip(look);
    // Equip takes a whole look: what the new one lacks is cleared, here the glasses and the hat.
    // No frame runs between the two calls, so a load begun by the first may end after the second
    // and must not put the glasses back.
    stage->Equip(BasicLook(2, 1));
    Wait(0.1);
    EXPECT_EQ(MeshOn(her, "Glasses"), "");
    EXPECT_EQ(MeshOn(her, "Front"), "201300101");
    EXPECT_EQ(hair->stateName(), "avartar_cha_hair_w");
}

TEST_F(AvatarStageTour, ABorrowedStageIsHandedBackAsItWas) {
    const Handle<Node> own = stage->ShowCharacter(BasicLook(1, 1));
    stage->SetEnabled(true);
    stage->SetCharacterBG(1);
    const auto target = camera()->targetTexture;

    Handle<Node> guest;
    // Captures nest. Each round puts the present state aside and shows another guest, so after
    // three rounds the owner lies deepest and `guest` is the last of the three.
    for (int depth = 0; depth < 3; ++depth) {
        stage->Capture();
        stage->SetRenderTexture(New<RenderTexture>(8, 8));
        stage->SetCharacterBG(3);
        guest = stage->ShowCharacter(BasicLook(2, 2));
    }
    // Moved after the last Capture, so that finding the camera at the origin in the end proves its
    // position is put back too.
    stage->SetCameraPosition(1, 2, 3);
    EXPECT_FALSE(own->activeSelf());

    // One Apply undoes one Capture, the latest first. This one returns to the second guest, which
    // is why the last guest and the owner are both hidden; the third Apply reaches the owner.
    stage->Apply(false);
    EXPECT_FALSE(guest->activeSelf());
    EXPECT_FALSE(own->activeSelf());
    stage->Apply(true);
    stage->Apply(false);
    EXPECT_EQ(stage->Character, own);
    EXPECT_TRUE(own->activeSelf());
    EXPECT_EQ(camera()->targetTexture, target);
    EXPECT_EQ(camera()->node()->position(), Vector3());
    EXPECT_TRUE(IsShown("CharacterBG1"));
    EXPECT_FALSE(IsShown("CharacterBG3"));
}

// A new player makes her avatar at a machine, which has borrowed the lobby's empty stage.
TEST_F(AvatarStageTour, AnAvatarMadeOnABorrowedStageStandsOnItWhenItIsHandedBack) {
    stage->SetEnabled(true);
    const auto target = camera()->targetTexture;
    // No character stands on the stage at this point, so Apply has none of its own to bring back
    // and must end with the one made in between.
    stage->Capture();
    stage->SetEnabled(false);

    DB::Account().gender.set_value(2);
    const Handle<Node> own = stage->ShowCharacter(BasicLook(2, 1));
    DB::Account().character.set_value(own);
    // Switched off before Apply, so an active character and the old target afterwards show that
    // the captured state has returned.
    stage->SetEnabled(false);

    stage->Apply(false);
    EXPECT_EQ(stage->Character, own);
    EXPECT_TRUE(own->activeSelf());
    EXPECT_EQ(camera()->targetTexture, target);
    // No background was chosen in this test; number 2 agrees with the gender of the account and of
    // the look.
    EXPECT_TRUE(IsShown("CharacterBG2"));
}

TEST_F(AvatarStageTour, TheCameraClosesInOnWhatWasPutOn) {
    CHARACTER_INFO look = BasicLook(1, 4);
    look.m_nTop = 103200301;
    stage->ShowCharacter(look);
    stage->SetCharacterBG(1);
    Display(camera()->targetTexture, {}, {1280, 720});
    using enum ITEM_PARTS_CATEGORY;
    // Each category with the place where the camera must come to rest. SKIN has the origin, so
    // there the camera must end up where it began.
    const std::pair<ITEM_PARTS_CATEGORY, Vector3> cases[] = {{HAIR, {-0.07f, 0.51f, 1.52f}},
                                                             {SHOES, {0, -0.46f, 0.96f}},
                                                             {SET, {-0.06f, 0.33f, 1.24f}},
                                                             {SKIN, {}}};
    for (const auto& [category, closeUp] : cases) {
        stage->OnEquipItemCameraEffect(3, static_cast<int>(category));
        Wait(0.45);
        // At 0.45 seconds the camera must still, or again, be at the origin. From the second round
        // on this also proves that it left the previous close-up; 1.8 seconds later it must stand
        // exactly on the new one.
        EXPECT_EQ(camera()->node()->position(), Vector3());
        Wait(1.8);
        EXPECT_EQ(camera()->node()->position(), closeUp);
        Shot("avatar_close_up_" + EnumName(category));
    }
}

TEST_F(AvatarStageTour, APortraitIsCachedForOneGenderAndRace) {
    CHARACTER_INFO look = BasicLook(1, 1);
    Ask(1, look);
    WaitForPortraits();
    // No wait follows: the same look is answered from the cache within the call, with the very
    // same texture, although the usn differs.
    Ask(2, look);
    ASSERT_THAT(answered, ElementsAre(1, 2));
    EXPECT_EQ(portraits[0], portraits[1]);

    look.m_byRace = 2;
    Ask(3, look);
    WaitForPortraits();
    EXPECT_NE(portraits.at(2), portraits[0]);
}

TEST_F(AvatarStageTour, EveryPortraitRequestLeavesTheQueue) {
    const int nodes = Node::liveCount();
    // Of the five requests two are answered. The first is cleared, the second gives way to the
    // third because they share the key "row", and the fourth has an empty look. The fifth is
    // answered in spite of its odd parts.
    Ask(1, BasicLook(1, 1));
    stage->ClearThumbnail();
    Ask(2, BasicLook(1, 2), "row");
    Ask(3, BasicLook(1, 3), "row");
    Ask(4, {});

    CHARACTER_INFO odd = BasicLook(2, 1);
    odd.m_nGlasses = 42;  // which has no row
    odd.m_beard = 43;     // whose mesh is for a part that does not exist
    // Twenty slots, all zero but the last, so the one mesh of this row sits at a position for
    // which the character has no part.
    std::vector<int> beyond(20);
    beyond.back() = kRoundGlasses;
    (*DB::Table().character_2d.value())[43] = New<TableCharacter2d>(TableCharacter2d{43, beyond});
    Ask(5, odd);

    WaitForPortraits();
    // Lets nodes that are due for destruction go before they are counted.
    RunFrames();
    EXPECT_THAT(answered, ElementsAre(3, 5));
    EXPECT_EQ(Node::liveCount(), nodes);
}

TEST_F(AvatarStageTour, PortraitsComeOneEverySecondFrame) {
    for (const auto& [index, item] : *DB::Table().vipCharacterItems.value()) {
        if (item->category != 1 || stage->pendingThumbnailCount() == 45) continue;
        // No frame runs inside this loop, so nothing leaves the queue and its length numbers the
        // requests from 0 to at most 44.
        const int n = stage->pendingThumbnailCount();
        CHARACTER_INFO look = BasicLook(item->gender, 1 + n % 4);
        const int first = item->gender * 100'000'000 + 1;
        look.m_nHair = index;
        // Varies the top with n. For gender 1 and n = 5 it is 100000001 + 3100100 + 2 * 100 + 2 =
        // 103100303.
        look.m_nTop = first + (n % 2 ? 3'100'100 : 3'200'100) + n / 2 % 3 * 100 + n % 3;
        if (n % 3 == 1) look.m_nGlasses = first + 7'100'100 + n % 4 * 100;
        // The group depends on the gender, 8 for gender 1 and 9 for gender 2: n = 2 with gender 1
        // gives 108100101.
        if (n % 5 == 2) look.m_beard = first + (7 + item->gender) * 1'000'000 + 100'100 + n % 2 * 100;
        Ask(n, look);
    }
    RunFrames(20);
    // At one portrait every second frame, 20 frames make ten; the lower bound leaves room for a
    // slow start.
    EXPECT_THAT(portraits.size(), testing::AllOf(testing::Ge(8), testing::Le(10)));
    WaitForPortraits();
    for (int i = 0; i < std::ssize(portraits); ++i)
        Display(portraits[i], {i % 9 * 140 - 560.f, 280.f - i / 9 * 140}, {128, 128});
    RunFrames();
    Shot("avatar_portraits");
}

TEST_F(AvatarStageTour, TheMeetingRigOwnsItsCharacters) {
    LoadPacks({std::string(MeetingCharacterRenderer::kPack)});
    const auto meeting = MeetingCharacterRenderer::instance();
    const auto material = ContentPackManager::LoadAsset<Material>(meeting->kPack, "MeetingCharacterRTM");
    std::vector<Handle<Node>> couple;
    // The first character goes to the left and the next to the right, judged by whether the list
    // is still empty.
    const Action<Handle<Node>> seat{
        NoOwner, [&](Handle<Node> character) {
            character->set_localPosition({couple.empty() ? -0.46f : 0.46f, -0.52f, 4.29f});
            character->set_localScale({0.25f, 0.25f, 1});
            couple.push_back(character);
        }};
    meeting->Init();
    meeting->LoadCharacter(New<CHARACTER_INFO>(BasicLook(1, 1)), seat);
    // Without a renderer set, LoadCharacter never reaches the callback; after SetRenderer below it
    // calls back before returning, so couple can be read at once.
    EXPECT_TRUE(couple.empty());

    meeting->SetRenderer(RENDERTYPE::MEETING, material);
    for (const uint8_t gender : {1, 2})
        meeting->LoadCharacter(New<CHARACTER_INFO>(BasicLook(gender, 2)), seat);
    CharacterRenderer::EquipItem(couple.at(0)->GetComponent<character_2d>(), "113000201");
    CharacterRenderer::EquipItem(couple.at(1)->GetComponent<character_2d>(), "213000201");
    couple[0]->GetComponent<Animator>()->Play("Ani-Idle-M_Common-Facial_Basic-01");
    couple[1]->GetComponent<Animator>()->Play("Ani-Idle-F_Common-Facial_Basic-03");
    Display(material->mainTexture, {}, {1280, 720});
    Wait(0.6);
    Shot("avatar_meeting");

    const Handle<Node> lens = WaitUntilShown("MEETING/Target/Camera");
    const Vector3 rest = lens->localPosition();
    // Sixty steps within one frame are more than enough. The exact match shows that the zoom stops
    // at its target and does not run past it.
    for (int frame = 0; frame < 60; ++frame) meeting->CameraZoomin(true);
    EXPECT_EQ(lens->localPosition(), lens->parent()->Get("ZoomTarget")->localPosition());
    meeting->RotationCamera(30, 0);
    // The turn is applied to the parent of the lens, which leaves the lens's own local position to
    // the zoom.
    EXPECT_NEAR(lens->parent()->localEulerAngles().y, 30, 0.01);

    meeting->DeleteCharacter(couple[0]);
    RunFrames();
    EXPECT_TRUE(!couple[0] && couple[1]);
    meeting->CloseWindow();
    RunFrames();
    EXPECT_FALSE(couple[1] || IsShown("MEETING"));
    // The rig outlives CloseWindow, so `lens` is still valid, and setting the renderer again
    // undoes the zoom.
    meeting->SetRenderer(RENDERTYPE::MEETING, material);
    EXPECT_EQ(lens->localPosition(), rest);
}

TEST_F(AvatarStageTour, ASceneCanLoadThePartTablesFromThePack) {
    const int rows = DB::Table().character_2d.count();
    // Both tables are emptied first, so rows found later can come just from the scene component.
    // The old row count is taken before that.
    DB::Table().character_2d.set_value(nullptr);
    DB::Table().character_2d_pos.set_list(nullptr);
    Node::Create("Tables")->AddComponent<character_2d_scene>();
    WaitFor("the tables", [&] {
        return DB::Table().character_2d.count() == rows && DB::Table().character_2d_pos.count() > 0;
    });
}

}  // namespace
