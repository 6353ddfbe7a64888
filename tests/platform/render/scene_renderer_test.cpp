/*
 * Draws small scenes with the real renderer and checks single pixels of the resulting picture,
 * along with the renderer's statistics and texture uploads. The fixture sets up a camera for which
 * one world unit is one pixel; a test adds sprites, meshes or widgets, calls Draw, and reads
 * colours through At. Most scenes are then changed and drawn again in the same test, so later
 * checks rest on the state left by earlier ones.
 */
#include "platform/render/scene_renderer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_uploads.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_panel.h"
#include "support/frames.h"
#include "support/incidents.h"
#include "support/pictures.h"

// Stays outside the unnamed namespace, beside Color, so that GoogleTest finds it by
// argument-dependent lookup and prints colours readably in failures.
void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.2f} {:.2f} {:.2f} {:.2f})", color.r, color.g, color.b, color.a);
}

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kBlack = Color::Black();
constexpr Color kWhite = Color::White();

MATCHER_P(Is, color, "") {
    // The channel that is furthest off decides. 0.03 is about 7 steps of 255, enough for rounding
    // in blends.
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b),
                     std::abs(arg.a - color.a)}) < 0.03f;
}

template <class Paint>
Ref<Texture> Painted(int side, Paint paint) {
    // Row 0 is the bottom of the picture, which is why Quartered paints red and green at y >= 8.
    const auto texture = New<Texture>(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) texture->SetPixel(x, y, paint(x, y));
    }
    return texture;
}

Ref<Texture> Solid(Color color) {
    return Painted(1, [=](int, int) { return color; });
}

// Red and green above, blue and white below.
Ref<Texture> Quartered() {
    return Painted(16,
                   [](int x, int y) { return y >= 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite); });
}

// Stands for a widget.
class Patch : public Drawable {
public:
    Patch() { mesh_.AddRect(Rect::Around({}, {200, 200}), {}); }
    // Copies the item as the test has set it and points it at this patch's mesh, so the patch must
    // outlive the drawing of the items. With no texture or colour set, it shows white.
    void Draw(std::vector<DrawItem>& items) override { items.emplace_back(item).mesh = &mesh_; }

    DrawItem item;

private:
    Mesh mesh_;
};

// A world unit is a pixel, and the origin is the middle of the screen.
class SceneRendererTest : public testing::Test {
protected:
    static Handle<Camera> AddCamera() {
        const auto added = Node::Create("Camera")->AddComponent<Camera>();
        added->orthographic = true;
        // Half the height in world units, so the view is as many units high as the screen has
        // pixels.
        added->orthographicSize = Screen::kSize.y / 2;
        return added;
    }

    template <class T = SpriteRenderer>
    static Handle<T> Add(Ref<Texture> texture, Vector3 at = {}, float side = 100,
                         Handle<Node> parent = nullptr) {
        const auto added = Node::Create("Sprite", parent)->AddComponent<T>();
        added->sprite = Sprite::Of(texture);
        added->size = {side, side};
        added->node()->set_localPosition(at);
        return added;
    }

    void Draw() { picture = TakePicture(); }
    Color At(int x, int y) const {
        // Takes offsets from the middle with y upwards, while the image counts rows from the top:
        // on a screen 720 high, y = 0 is row 359 and y = 100 is row 259.
        return picture.GetPixel(Screen::kWidth / 2 + x, Screen::kHeight / 2 - 1 - y);
    }
    Color DrawMiddle() {
        Draw();
        return At(0, 0);
    }

    Handle<Camera> camera = AddCamera();
    Image picture{1, 1};
};

TEST_F(SceneRendererTest, SpritesStandUprightWhereTheirNodesAre) {
    const auto sprite = Add(Quartered(), {200, 100});
    Draw();
    // A side of 100 around (200, 100) covers x from 150 to 249 and y from 50 to 149; the checks
    // sit on the outermost pixels and just beyond them.
    EXPECT_THAT(At(150, 149), Is(kRed));
    EXPECT_THAT(At(249, 149), Is(kGreen));
    EXPECT_THAT(At(150, 50), Is(kBlue));
    EXPECT_THAT(At(149, 149), Is(kBlack));
    EXPECT_THAT(At(150, 150), Is(kBlack));

    sprite->flipX = true;
    Draw();
    EXPECT_THAT(At(175, 125), Is(kGreen));

    sprite->node()->set_localEulerAngles({0, 0, 90});
    Draw();
    // A quarter turn anticlockwise brings the upper right to the upper left, and the flip had put
    // red there.
    EXPECT_THAT(At(175, 125), Is(kRed));

    sprite->set_enabled(false);
    Draw();
    EXPECT_THAT(At(175, 125), Is(kBlack));
}

TEST_F(SceneRendererTest, OrderIsCameraThenLayerThenOrderThenDistanceThenTree) {
    const auto red = Add(Solid(kRed));
    const auto green = Add(Solid(kGreen));
    // Everything else is equal, so the later node in the tree lies on top. Each step below lets a
    // stronger rule overturn the one before.
    EXPECT_THAT(DrawMiddle(), Is(kGreen));
    // The camera looks along +z, so a smaller z is nearer.
    red->node()->set_localPosition({0, 0, -1});
    EXPECT_THAT(DrawMiddle(), Is(kRed));
    green->sortingOrder = 1;
    EXPECT_THAT(DrawMiddle(), Is(kGreen));
    red->set_sortingLayerName("GAME");
    EXPECT_THAT(DrawMiddle(), Is(kRed));

    const auto overlay = AddCamera();
    // Clearing only depth keeps the first camera's picture beneath what the overlay draws.
    overlay->clearFlags = ClearFlags::Depth;
    overlay->cullingMask = Layers::MaskOf(Layers::kUI);
    EXPECT_THAT(DrawMiddle(), Is(kRed));
    green->node()->layer = Layers::kUI;
    EXPECT_THAT(DrawMiddle(), Is(kGreen));
    // The overlay now draws before the main camera, which clears and paints over its green.
    overlay->depth = -1;
    EXPECT_THAT(DrawMiddle(), Is(kRed));
}

TEST_F(SceneRendererTest, AGroupSortsAsOneButLeavesWidgetsAlone) {
    const auto group = Node::Create("Group")->AddComponent<SortingGroup>();
    Add(Solid(kRed), {}, 100, group->node())->sortingOrder = 900;
    Add(Solid(kBlue), {}, 100, group->node())->sortingOrder = -900;
    Add(Solid(kGreen))->sortingOrder = 5;
    // Green's 5 beats the group's 0: the 900 inside the group counts only against its siblings.
    EXPECT_THAT(DrawMiddle(), Is(kGreen));
    group->sortingOrder = 6;
    EXPECT_THAT(DrawMiddle(), Is(kRed));
    group->node()->AddComponent<Patch>()->item.order.order = 7;
    // The patch hangs on the group's node yet competes with its own 7 against the group's 6.
    // Sorted inside the group, it would lose to red's 900.
    EXPECT_THAT(DrawMiddle(), Is(kWhite));
}

TEST_F(SceneRendererTest, AMeshWithoutAnOrderDrawsWithItsPanel) {
    const auto panel = Node::Create("Panel")->AddComponent<UxPanel>();
    panel->set_sortingLayer(SortingLayer::GAME);
    panel->set_sortingOrder(30);
    panel->node()->AddComponent<Patch>()->item.order = panel->drawOrder();
    const auto line = Node::Create("Line", panel->node())->AddComponent<MeshRenderer>();
    line->mesh = New<Mesh>();
    line->mesh->AddRect(Rect::Around({}, {300, 6}), {});
    line->material = New<Material>("Unlit/Color");
    line->material->color = kRed;

    // Without an order of its own the line shares the panel's, so distance decides between it and
    // the patch: behind at z = 1, in front at z = -1.
    line->node()->set_localPosition({0, 0, 1});
    EXPECT_THAT(DrawMiddle(), Is(kWhite));
    line->node()->set_localPosition({0, 0, -1});
    EXPECT_THAT(DrawMiddle(), Is(kRed));
    line->sortingOrder = 1;
    // Once set, the line's own order counts instead of the panel's GAME layer and 30, and the
    // patch covers it although the line is nearer.
    EXPECT_THAT(DrawMiddle(), Is(kWhite));
}

TEST_F(SceneRendererTest, BlendsTexturesShadersAndClipsShareOneCall) {
    camera->backgroundColor = {0, 0, 0.5f};
    Add(Solid(kRed), {-300})->color.a = 0.5f;
    Add(Solid(kGreen.WithAlpha(0.5f)), {-150})->material = New<Material>("Mobile/Particles/Additive");
    Add(Solid(kGreen), {150})->material = New<Material>("Unlit/GrayScale");
    const auto patch = Node::Create("Patch")->AddComponent<Patch>();
    patch->item.clip = Clip{Rect::Around({}, {40, 120}), {0, 40}};
    Draw();

    // Half red over the background: blue keeps 0.5 * 0.5 = 0.25. The additive sprite next to it
    // adds half its green and leaves the blue at 0.5.
    EXPECT_THAT(At(-300, 0), Is(Color{0.5f, 0, 0.25f}));
    EXPECT_THAT(At(-150, 0), Is(Color{0, 0.5f, 0.5f}));
    // Grey takes the green channel's weight in brightness, 0.59.
    EXPECT_THAT(At(150, 0), Is(Color{0.59f, 0.59f, 0.59f}));
    EXPECT_THAT(At(19, 0), Is(kWhite));
    EXPECT_THAT(At(20, 0), Is(camera->backgroundColor));
    // The clip reaches y = 60 and fades over its last 40 pixels, so y = 40 is halfway: 0.5 of
    // white plus 0.5 of the background. Sideways there is no softness, hence the hard edge between
    // x = 19 and x = 20.
    EXPECT_THAT(At(0, 40), Is(Color{0.5f, 0.5f, 0.75f}));
    EXPECT_THAT(At(0, -61), Is(camera->backgroundColor));
    EXPECT_EQ(StartRenderer().statistics().drawCalls, 1);
}

TEST_F(SceneRendererTest, ManyTexturesTakeFewCallsAndHiddenThingsNone) {
    constexpr int kCount = 20;
    // Neighbours differ by 0.05 in red, more than the matcher allows, so a mixed-up texture would
    // be noticed.
    const auto shade = [](int i) { return Color{static_cast<float>(i) / kCount, 1, 0}; };
    for (int i = 0; i < kCount; ++i) Add(Solid(shade(i)), {30.f * static_cast<float>(i)}, 20);
    Add(Solid(kRed), {2000});
    // The clip spans x from 275 to 325 and the patch only -100 to 100, so nothing of it is left to
    // draw.
    Node::Create("Patch")->AddComponent<Patch>()->item.clip = Clip{Rect::Around({300, 0}, {50, 50}), {}};
    Draw();
    for (int i = 0; i < kCount; ++i) EXPECT_THAT(At(30 * i, 0), Is(shade(i)));
    EXPECT_EQ(StartRenderer().statistics().drawCalls, 3);
    // Two triangles for each visible sprite and none for the sprite off screen or the patch
    // clipped away.
    EXPECT_EQ(StartRenderer().statistics().triangles, 2 * kCount);
}

TEST_F(SceneRendererTest, MasksTakeTheirRangeAndTheirGroup) {
    const auto leftHalf = Painted(16, [](int x, int) { return x < 8 ? kWhite : Color::Clear(); });
    const auto mask = Add<SpriteMask>(leftHalf);
    // The range leaves out its back and takes in its front: orders 11 to 20 are masked, 10 and 21
    // are not.
    mask->backSortingOrder = 10;
    mask->frontSortingOrder = 20;
    const auto sprite = Add(Solid(kRed), {}, 200);
    const auto expect = [&](MaskInteraction interaction, int order, Color inside, Color outside) {
        SCOPED_TRACE(fmt::format("{} at {}", EnumName(interaction), order));
        sprite->maskInteraction = interaction;
        sprite->sortingOrder = order;
        Draw();
        EXPECT_THAT(At(-25, 0), Is(inside));
        EXPECT_THAT(At(25, 0), Is(outside));
    };
    expect(MaskInteraction::VisibleInsideMask, 20, kRed, kBlack);
    expect(MaskInteraction::VisibleOutsideMask, 11, kBlack, kRed);
    // Outside the mask's range no mask applies, so a sprite that shows only inside one vanishes,
    // and one that shows outside appears whole.
    expect(MaskInteraction::VisibleInsideMask, 10, kBlack, kBlack);
    expect(MaskInteraction::VisibleOutsideMask, 21, kRed, kRed);
    expect(MaskInteraction::None, 15, kRed, kRed);

    const auto group = Node::Create("Group")->AddComponent<SortingGroup>();
    group->sortingOrder = 15;
    sprite->node()->SetParent(group->node());
    // The sprite's own order is 0, but the group's 15 is what the mask's range is held against.
    expect(MaskInteraction::VisibleInsideMask, 0, kRed, kBlack);
    sprite->node()->SetParent(nullptr);
    mask->node()->SetParent(group->node());
    // Within a group the mask serves that group alone; the sprite, now outside, finds no mask even
    // at order 15.
    expect(MaskInteraction::VisibleInsideMask, 15, kBlack, kBlack);
}

TEST_F(SceneRendererTest, EditedTexturesShowAndSmallCopiesAverage) {
    const auto texture = Solid(kRed);
    const auto sprite = Add(texture);
    EXPECT_THAT(DrawMiddle(), Is(kRed));
    // Changed after the texture has been drawn, so the device's copy must be brought up to date
    // for the next picture.
    texture->SetPixel(0, 0, kBlue);
    EXPECT_THAT(DrawMiddle(), Is(kBlue));

    // Plain filtering would meet only the clear columns, whose hidden red must not show either.
    sprite->sprite =
        Sprite::Of(Painted(64, [](int x, int) { return x % 4 == 0 ? kGreen : kRed.WithAlpha(0); }));
    sprite->size = {16, 16};
    // Each screen pixel covers 4 texels across, one green and three clear: a quarter of the green
    // over black.
    EXPECT_THAT(DrawMiddle(), Is(Color{0, 0.25f, 0}));
}

// A texture first drawn at its size has no room for mipmaps until it is drawn small, and the device's copy of
// a freed one is used again for the next of its size: neither may show a stale picture.
TEST_F(SceneRendererTest, TexturesDrawnSmallLaterOrMadeAgainShowOnlyTheirOwnPixels) {
    const auto sprite =
        Add(Painted(64, [](int x, int) { return x % 4 == 0 ? kGreen : kRed.WithAlpha(0); }), {}, 64);
    Draw();
    sprite->size = {16, 16};
    EXPECT_THAT(DrawMiddle(), Is(Color{0, 0.25f, 0}));

    sprite->node()->Destroy();
    RunFrames();
    camera->backgroundColor = kBlue;
    const auto fresh = New<Texture>(64, 64);
    // Writes a single white texel in the corner; the rest has never been written and must be
    // clear, so the middle shows the background.
    fresh->WritePiece({0, 0, 1, 1}, Bytes(4, 255));
    Add(fresh, {}, 64);
    // Repeated, so that a stale picture that turned up only in a later frame would be caught as
    // well.
    for (int frame = 0; frame < 3; ++frame) EXPECT_THAT(DrawMiddle(), Is(kBlue));
}

// The device's copy of a picture decoded a band at a time is not cleared first: where the decoding stops, the
// rest is cleared then, and shows nothing of the freed picture whose storage it took.
TEST_F(SceneRendererTest, APictureWhoseDecodingFailsShowsClearBelowItsLastBand) {
    constexpr int kSide = 64;
    const auto freed = Add(Painted(kSide, [](int, int) { return kRed; }), {}, kSide);
    Draw();
    freed->node()->Destroy();
    RunFrames();
    camera->backgroundColor = kBlue;
    const auto halfDecoded = New<Texture>(kSide, kSide, [] { return Bytes(); });
    halfDecoded->decodeBands = [](int rowsPerBand, const Texture::BandTaker& take) {
        Bytes top(size_t{4} * kSide * rowsPerBand, 255);
        // The first argument is the band's lowest row, so this one fills the top of the picture
        // before the decoding fails.
        take(kSide - rowsPerBand, top);
        throw Fault("the picture is damaged");
    };
    ExpectFault("the picture is damaged");
    Add(halfDecoded, {}, kSide);
    Draw();
    EXPECT_THAT(At(0, kSide / 2 - 4), Is(kWhite));
    EXPECT_THAT(At(0, -kSide / 2 + 4), Is(kBlue));
}

// Once a scene has been left, the next frame lets go of the device copies of the pictures that it does not
// draw, where they can be decoded again; drawn again, they are decoded anew and look the same. An edited
// picture keeps its copy, as does every picture when no scene has been left.
TEST_F(SceneRendererTest, PicturesThatTheFrameAfterASceneChangeLeavesOutLeaveTheDevice) {
    int decodings = 0;
    const auto decoded = [&](Bytes pixels) {
        // Counts each decoding and returns the pixels afresh, which lets the renderer drop its
        // copy and ask again.
        return New<Texture>(1, 1, [&decodings, pixels] { return ++decodings, pixels; });
    };
    const auto shown = Add(decoded({255, 0, 0, 255}), {-200, 0});
    const auto hidden = Add(decoded({0, 255, 0, 255}), {200, 0});
    const auto edited = Add(Solid(kBlue), {0, 200});
    Draw();
    ASSERT_EQ(decodings, 2);
    const int uploaded = Uploaded().count;

    hidden->node()->SetActive(false);
    edited->node()->SetActive(false);
    Draw();
    // Hidden pictures keep their copies as long as no scene has been left.
    EXPECT_EQ(Uploaded().count, uploaded);

    LetUndrawnCopiesGoInNextFrame();
    Draw();
    // One copy goes: the hidden picture can be decoded again, whereas the edited one was painted
    // texel by texel and has no decoder.
    EXPECT_EQ(Uploaded().count, uploaded - 1);
    EXPECT_FALSE(hidden->sprite->texture->uploaded);
    EXPECT_TRUE(shown->sprite->texture->uploaded);
    EXPECT_TRUE(edited->sprite->texture->uploaded);

    hidden->node()->SetActive(true);
    edited->node()->SetActive(true);
    Draw();
    // Two from the first draw and one for the hidden picture's return; the one that stayed in view
    // was not decoded again.
    EXPECT_EQ(decodings, 3);
    EXPECT_THAT(At(200, 0), Is(kGreen));
    EXPECT_THAT(At(-200, 0), Is(kRed));
    EXPECT_THAT(At(0, 200), Is(kBlue));
}

TEST_F(SceneRendererTest, PiecesWrittenBeforeAndAfterADrawShowOverClear) {
    const auto texture = New<Texture>(16, 16);
    const auto piece = [&](int x, Color color) {
        Bytes pixels;
        for (int texel = 0; texel < 8 * 8; ++texel) {
            for (const float channel : {color.r, color.g, color.b, color.a})
                pixels.push_back(static_cast<uint8_t>(channel * 255));
        }
        texture->WritePiece({x, 0, 8, 8}, std::move(pixels));
    };
    piece(0, kRed);
    camera->backgroundColor = kBlue;
    // Sixteen texels over 160 pixels: the piece at x = 0 fills the lower left quarter, from -80 to
    // 0 both ways.
    Add(texture, {}, 160);
    Draw();
    EXPECT_THAT(At(-40, -40), Is(kRed));
    EXPECT_THAT(At(40, -40), Is(kBlue));
    EXPECT_THAT(At(-40, 40), Is(kBlue));

    piece(8, kGreen.WithAlpha(0.5f));
    Draw();
    EXPECT_THAT(At(-40, -40), Is(kRed));
    EXPECT_THAT(At(40, -40), Is(Color{0, 0.5f, 0.5f}));
    // Drawing has taken the pieces over, so none waits to be uploaded twice.
    EXPECT_TRUE(texture->TakePieces().empty());
    // 12 + 8 = 20 goes past the width of 16; a piece that does not fit is refused, not cut.
    EXPECT_THROW(texture->WritePiece({12, 0, 8, 8}, Bytes(4 * 8 * 8)), Fault);
}

TEST_F(SceneRendererTest, APortraitDrawnOnDemandKeepsItsAlpha) {
    const auto studio = AddCamera();
    // Disabled, it takes no part in ordinary frames and draws only when Render is called.
    studio->set_enabled(false);
    studio->node()->set_position({5000, 0, 0});
    studio->backgroundColor = Color::Clear();
    studio->targetTexture = New<RenderTexture>(128, 128);
    // Centred 200 up with a side of 400, the model fills just the upper half of the portrait,
    // which also shows which way up it is.
    const auto model = Add(Solid(kRed.WithAlpha(0.5f)), {5000, 200}, 400);

    studio->Render();
    StartRenderer();
    studio->Render();
    // Hidden before the texture is read, so the portrait must hold what was already drawn.
    model->node()->SetActive(false);
    // The red stays at full strength beside its alpha of 0.5; drawn over blue below, it gives half
    // of each.
    EXPECT_THAT(PictureOf(*studio->targetTexture).GetPixel(64, 32), Is(kRed.WithAlpha(0.5f)));

    camera->backgroundColor = kBlue;
    Add(studio->targetTexture, {}, 128);
    Draw();
    EXPECT_THAT(At(0, 32), Is(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At(0, -32), Is(kBlue));
}

TEST_F(SceneRendererTest, APerspectiveCameraDrawsWhereItProjects) {
    camera->orthographic = false;
    // The camera has the right half of the screen: x = 0 is its first column, and x = -1 stays
    // black because nothing draws there.
    camera->rect = {{0.5f, 0}, {1, 1}};
    camera->backgroundColor = kBlue;
    camera->node()->set_position({0, 5, -3});
    camera->node()->set_eulerAngles({65, 10, 0});
    const auto card = Node::Create("Card")->AddComponent<MeshRenderer>();
    card->mesh = New<Mesh>();
    card->mesh->AddRect(Rect::Around({}, {0.2f, 0.2f}), {{0, 0.6f}, {0.4f, 1}});
    card->material = New<Material>();
    card->material->mainTexture = Quartered();
    // The card's corners take u from 0 to 0.4 in the upper part of the picture, which is red;
    // moved by 0.6 they fall in the green quarter.
    card->material->SetFloat("_U", 0.6f);
    card->node()->set_position({1, 0, 1});
    card->node()->set_eulerAngles({90, 0, 0});
    Draw();

    const Vector2 point = camera->WorldToScreenPoint({1, 0, 1}).xy() - Screen::kSize / 2;
    EXPECT_THAT(At(static_cast<int>(point.x), static_cast<int>(point.y)), Is(kGreen));
    EXPECT_THAT(At(0, 0), Is(kBlue));
    EXPECT_THAT(At(-1, 0), Is(kBlack));

    // The rectangle has corners 0 to 3, so index 4 points past them and the drawing must report it
    // instead of reading on.
    card->mesh->indices.back() = 4;
    ExpectFault("broken triangles");
    Draw();
}

TEST_F(SceneRendererTest, AMaskOverlayShowsItsPictureThroughTheSprite) {
    const auto sprite = Add(Painted(16, [](int, int y) { return y < 8 ? kBlack : Color::Clear(); }));
    sprite->material = New<Material>("Unlit/SAC_MaskOveray");
    sprite->material->SetTexture("_MainTex", Quartered());
    // Picks the upper right quarter of the picture, so green appears where the whole picture would
    // have shown blue.
    sprite->material->SetVector("_MainUV", {0.5f, 0.5f, 0.5f, 0.5f});
    Draw();
    EXPECT_THAT(At(-25, -25), Is(kGreen));
    // The sprite is clear in its upper half, so the overlay shows nothing there and the black
    // background remains.
    EXPECT_THAT(At(-25, 25), Is(kBlack));
}

TEST_F(SceneRendererTest, APostEffectOutlinesWhatAHiddenCameraSees) {
    Add(Solid(kRed))->node()->layer = Layers::kUI;
    Add(Solid(kGreen), {200});
    const auto hidden = AddCamera();
    hidden->set_enabled(false);
    camera->onImageRendered = {
        NoOwner, [this, hidden](Ref<RenderTexture> source, Ref<RenderTexture> destination) {
            // Comes first, so that the mask and target set next are not overwritten by the main
            // camera's.
            hidden->CopyFrom(*camera);
            hidden->cullingMask = Layers::MaskOf(Layers::kUI);
            hidden->targetTexture = New<RenderTexture>(source->width(), source->height());
            hidden->RenderWithShader(ShaderNamed("RT/DrawSimple"));
            Material outline("RT/PostOutline");
            // The outline material gets the finished scene as well as the hidden camera's picture,
            // since the destination must show both.
            outline.SetTexture("_SceneTex", source);
            destination->Blit(*hidden->targetTexture, &outline);
        }};
    EXPECT_THAT(DrawMiddle(), Is(kRed));
    // Red ends at x = 50: the outline lies just outside it and is over by x = 55. Green is not on
    // the UI layer, so its edge at 250 gets none.
    EXPECT_THAT(At(51, 0), Is(kWhite));
    EXPECT_THAT(At(55, 0), Is(kBlack));
    EXPECT_THAT(At(200, 0), Is(kGreen));
    EXPECT_THAT(At(251, 0), Is(kBlack));
}

}  // namespace
