/*
 * Lets touches rub a cover picture away. OnCreated makes a texture of the widget's size, New
 * copies the cover into it, and OnFrame erases a circle under each touch while is_start is set.
 * Once enough is gone, or on ClearNow, the rest is wiped column by column until the mode is Clear.
 * New resets is_start, so it has to be set after New.
 */
#include "hud/prizes/scratch.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/fault.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"
#include "platform/scene/input.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_camera.h"

REGISTER_COMPONENT(scratch);

namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kAlphaByte = 3;
constexpr int kPercentToWipe = 70;

void EraseRun(Texture& texture, int row, int from, int to) {
    // The span holds this one row, so offsets count from its start: columns 2 to 5 are bytes 8 to
    // 19, with `to` left out.
    const std::span<uint8_t> pixels = texture.EditRows({row, row + 1});
    std::ranges::fill(pixels.subspan(from * kBytesPerPixel, (to - from) * kBytesPerPixel), 0);
}

}  // namespace

void scratch::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("show_texture", show_texture);
    fields.Add("lt", lt);
    fields.Add("rb", rb);
    fields.Add("size_circle", size_circle);
    fields.Add("time_erase", time_erase);
}

void scratch::OnCreated() {
    const Handle<Ux2DSprite> spr = node()->GetComponent<Ux2DSprite>();
    const int width = static_cast<int>(spr->width());
    const int height = static_cast<int>(spr->height());
    PlaceCorner(lt, "lt", -(width / 2), height / 2);
    PlaceCorner(rb, "rb", width / 2, -(height / 2));
    cam = UxCamera::ForLayer()->node()->GetComponent<Camera>();
    // The leading :: is needed, as the class's own New would hide the factory.
    img = ::New<Texture>(width, height);
}

void scratch::PlaceCorner(Handle<Node>& corner, std::string name, int x, int y) {
    // A corner that is already set is kept, but still moved under this node.
    if (!corner) corner = Node::Create(std::move(name));
    corner->SetParent(node());
    corner->set_localScale(Vector3::All(1));
    corner->set_localPosition({static_cast<float>(x), static_cast<float>(y), 0});
}

void scratch::New() {
    // Checked before the copy, which would otherwise run past the end of img for a larger cover.
    if (show_texture->texture->size() != img->size()) throw Fault("A cover must have its widget's size");
    std::ranges::copy(show_texture->texture->pixels(), img->EditPixels().begin());
    node()->GetComponent<Ux2DSprite>()->set_sprite2D(Sprite::Of(img));
    is_push = is_start = false;
    mode_erase = Mode::Scratching;
    time = 0;
}

void scratch::ClearNow() {
    if (IsClear()) return;
    mode_erase = Mode::Wiping;
    // A call during a wipe starts its time over; erased columns stay erased.
    time = 0;
}

void scratch::OnFrame() {
    is_push = false;
    if (!is_start) return;
    if (mode_erase == Mode::Wiping) Wipe();
    for (const Touch& touch : Input::touches()) {
        if (!touch.isOver()) Rub(cam->ScreenToWorldPoint(Vector3::From(touch.position, 0)));
    }
}

void scratch::Wipe() {
    time += Clock::deltaTime();
    // Set before the columns are counted, so the last frame takes the exact width and not more. It
    // also avoids dividing by a time_erase of 0.
    if (time >= time_erase) mode_erase = Mode::Clear;
    const int columns = IsClear() ? img->width() : static_cast<int>(time * img->size().x / time_erase);
    for (int row = 0; row < img->height(); ++row) EraseRun(*img, row, 0, columns);
}

void scratch::Rub(Vector3 world) {
    // Sorting keeps the bounds right on a flipped node. The braces make std::minmax return copies,
    // not references to temporaries.
    const auto [left, right] = std::minmax({lt->position().x, rb->position().x});
    const auto [bottom, top] = std::minmax({lt->position().y, rb->position().y});
    const bool hasArea = left < right && bottom < top;
    if (!hasArea || world.x < left || world.x > right || world.y < bottom || world.y > top) return;

    is_push = true;
    // With left -1, right 1 and 200 columns, x = 0.5 gives column 150. The right edge gives 200,
    // one too many, which EraseCircle clips.
    EraseCircle(static_cast<int>((world.x - left) * img->size().x / (right - left)),
                static_cast<int>((world.y - bottom) * img->size().y / (top - bottom)));
    if (mode_erase == Mode::Scratching && IsMostlyErased()) ClearNow();
}

void scratch::EraseCircle(int column, int row) {
    for (int y = std::max(0, row - size_circle); y < std::min(img->height(), row + size_circle); ++y) {
        for (int x = std::max(0, column - size_circle); x < std::min(img->width(), column + size_circle);
             ++x) {
            if ((column - x) * (column - x) + (row - y) * (row - y) < size_circle * size_circle)
                EraseRun(*img, y, x, x + 1);
        }
    }
}

bool scratch::IsMostlyErased() const {
    const ByteView pixels = img->pixels();
    int erased = 0;
    for (size_t alpha = kAlphaByte; alpha < pixels.size(); alpha += kBytesPerPixel)
        erased += pixels[alpha] == 0;
    // Multiplied out to stay in whole numbers: of 100 x 100 pixels, 7000 are enough. Pixels
    // already transparent in the cover count too.
    return erased * 100 >= img->width() * img->height() * kPercentToWipe;
}
