/*
 * Builds a busy room from a blueprint and draws it through a real SceneRenderer onto a device that
 * does nothing, to bound the draw calls and, under AddressSanitizer, the allocations of an idle
 * frame. A first run of frames warms everything up; only the second is counted. Both the scene's
 * own frame and its drawing fall within the count.
 */
#include <gtest/gtest.h>
#include <sanitizer/allocator_interface.h>

#include "platform/render/scene_renderer.h"
#include "support/blueprints.h"
#include "support/frames.h"

namespace {

constexpr PixelRect kWindow{0, 0, Screen::kWidth, Screen::kHeight};

constexpr const char* kBusyRoom = R"xml(
<Node name="Room" with="UxRoot UxPanel">
  <Node name="Camera" Camera.orthographic="true"/>
  <Panel name="Machine" sortingLayer="GAME">
    <Backdrop/>
    <Rays size="900 900"/>
    <Frame size="860 500"/>
    <Panel name="Reel{r}" repeat="0..4" as="r" at="-320 0" step="160 0" depth="{r+1}" clip="Soft" size="156 450">
      <Card name="Cell{i}" repeat="0..3" at="0 220" step="0 -150" size="150 144">
        <Sprite name="Symbol" sprite="crown" size="110"/>
        <Label name="Value" at="0 -48" style="money" text="1,000"/>
        <SpriteRenderer name="Shine" sprite="sparkle" SpriteRenderer.shader="Additive"/>
      </Card>
    </Panel>
    <Node name="Wild" SortingGroup.sortingLayer="GAME" SortingGroup.sortingOrder="250">
      <Node name="Mask" SpriteMask.sprite="white_disc"/>
      <SpriteRenderer name="Glow" sprite="glow" SpriteRenderer.maskInteraction="VisibleInsideMask"/>
    </Node>
  </Panel>
  <Panel name="Hud" sortingLayer="UI">
    <Pill name="Pill{i}" repeat="0..3" at="-450 320" step="300 0" icon="coin" text="12,345,678"/>
    <Tag name="Seat{i}" repeat="0..7" columns="2" at="-550 190" step="1100 -130" text="Guest {i}"/>
  </Panel>
</Node>)xml";

// The driver's own allocations are not ours to count.
class NullDevice : public RenderDevice {
    // Ids count up from one above kNoTexture, so textures made by the renderer stay distinct.
    TextureId CreateTexture(int, int, std::span<const uint8_t>, bool) override { return ++last_; }
    void WriteTexture(TextureId, PixelRect, std::span<const uint8_t>) override {}
    void DeleteTexture(TextureId) override {}
    void EndFrame() override {}
    void Draw(const Pass&, std::span<const Vertex>, std::span<const uint32_t>,
              std::span<const Call>) override {}
    void ReadPixels(TextureId, PixelRect, std::span<uint8_t>) override {}

    TextureId last_ = kNoTexture;
};

TEST(FrameCostTest, AnIdleRoomTakesFewCallsAndAllocatesNothing) {
    // The test has to make a renderer of its own around the NullDevice, so it gives way where one
    // is already current.
    if (SceneRenderer::current()) GTEST_SKIP() << "a real renderer is on";
    FixtureBlueprint(kBusyRoom)->Instantiate();
    SceneRenderer renderer(std::make_unique<NullDevice>());
    const auto runFrames = [&] {
        for (int frame = 0; frame < 3; ++frame) {
            RunFrames();
            renderer.DrawFrame(kWindow, kWindow);
        }
    };
    runFrames();
    // Without this floor, a room that failed to draw would pass the limit on calls below.
    EXPECT_GT(renderer.statistics().triangles, 1000);
    EXPECT_LE(renderer.statistics().drawCalls, 12);

#if __has_feature(address_sanitizer)
    // Static, because the hooks are plain function pointers and their lambdas can capture nothing.
    static int allocations = 0;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                              [](const volatile void*) {});
    // Buffers and caches may have grown in the first run; nothing in the scene has changed since,
    // so these frames must manage without allocating.
    runFrames();
    // The copy fixes the count before the assertion's own code, which may allocate, gets to run.
    EXPECT_EQ(int{allocations}, 0);
#endif
}

}  // namespace
