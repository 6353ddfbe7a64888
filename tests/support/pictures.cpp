/*
 * Renders the scene off screen, as an image or a PNG file. One shared Studio holds the hidden
 * window, whose renderer does the drawing, and the texture that TakePicture draws into.
 */
#include "support/pictures.h"

#include <algorithm>
#include <cstdlib>

#include "platform/app/app_window.h"
#include "platform/core/immortal.h"
#include "platform/io/files.h"

namespace {

const char* ShotsFolder() {
    const char* folder = std::getenv("SHOTS_DIR");
    // An empty SHOTS_DIR counts as not set.
    return folder && *folder ? folder : nullptr;
}

struct Studio {
    Studio() {
        // This has to come before the window is made, because SDL reads the variable when its
        // video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window.emplace("Pictures", AppWindow::Visibility::Hidden);
    }

    std::optional<AppWindow> window;
    RenderTexture screen{Screen::kWidth, Screen::kHeight};
};

}  // namespace

SceneRenderer& StartRenderer() {
    return Immortal<Studio>().window->renderer();
}

void PrepareShots() {
    if (ShotsFolder()) StartRenderer();
}

Image TakePicture() {
    RenderTexture& screen = Immortal<Studio>().screen;
    StartRenderer().DrawFrame(screen);
    return PictureOf(screen);
}

Image PictureOf(RenderTexture& texture) {
    const Bytes bottomUp = StartRenderer().ReadPixels(texture);
    const ptrdiff_t rowSize = 4 * texture.width();
    Bytes topDown(bottomUp.size());
    for (int row = 0; row < texture.height(); ++row) {
        // The pixels come bottom row first, so row 0 goes to the end: with 3 rows of 8 bytes, it
        // fills bytes 16 to 23.
        std::copy_n(bottomUp.begin() + row * rowSize, rowSize, topDown.end() - (row + 1) * rowSize);
    }
    return {texture.width(), texture.height(), std::move(topDown)};
}

void Shot(std::string_view name) {
    if (const char* folder = ShotsFolder()) {
        Files::Write(std::filesystem::path(folder) / (std::string(name) + ".png"), TakePicture().EncodePng());
    }
}
