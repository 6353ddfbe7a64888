#include <gtest/gtest.h>

#include "avatar/character_renderer.h"
#include "platform/render/camera.h"
#include "platform/widgets/ux_texture.h"
#include "standin/account/tutorials.h"
#include "support/closet_tour.h"
#include "support/pictures.h"

namespace {

constexpr std::string_view kHead = "Figure/Body/Head";
constexpr std::string_view kTop = "Figure/Body/Top";
constexpr std::string_view kBottom = "Figure/Body/Bottom";
constexpr std::string_view kShoes = "Figure/Body/Shoes";

// Where a part of the avatar shows in the received-item window: rows and columns of the part of the stage's
// picture that the window shows, the top row first.
struct Extent {
    int top = 0, bottom = -1, left = 0, right = -1;
    int rows = 0, columns = 0;

    bool isShown() const { return bottom >= top; }
    // Cut by the top or a side of the frame, as a close-up may cut only at the bottom.
    bool isCutAbove() const { return isShown() && (top == 0 || left == 0 || right == columns - 1); }
    bool isWhole() const { return isShown() && !isCutAbove() && bottom < rows - 1; }
};

std::ostream& operator<<(std::ostream& out, const Extent& extent) {
    if (!extent.isShown()) return out << "not shown";
    return out << "rows " << extent.top << " to " << extent.bottom << " of " << extent.rows << ", columns "
               << extent.left << " to " << extent.right << " of " << extent.columns;
}

struct CloseUp {
    int step;  // of the hostess's level items
    std::string_view item;
    bool showsHead;
};

// The level items are the mascot's pick that the hostess gives on a level-up: a top, trousers, a haircut,
// glasses and shoes. Each is worn at once.
constexpr CloseUp kCloseUps[] = {
    {2, kTop, true},
    {3, kBottom, false},
    {4, "Figure/Body/Head/Parts/Hair", true},
    {5, "Figure/Body/Head/Parts/Glasses", true},
    {7, kShoes, false},
};

class ItemCloseUpTour : public ClosetTour, public testing::WithParamInterface<std::tuple<CloseUp, int>> {
protected:
    static Player Learner(int step, int gender) {
        return Shopper({}, step - 1).AtLevel(7 + 2 * step).Then([=](standin::Account& account) {
            account.State<standin::Avatar>() = standin::Avatar::Basic(gender, 1);
            auto& stages = account.State<standin::Tutorials>();
            stages.levelItem = step - 1;
            stages.silverTier = 0;
        });
    }

    // The pixels of the window's frame that change when the part is hidden.
    static Extent ExtentOf(std::string_view path) {
        const auto camera = CharacterRenderer::instance()->node()->Get<Camera>("CharacterCamera");
        const Rect uv = FindShown("WINDOW_FreeGift/.../Avatar")->GetComponent<UxTexture>()->uvRect();
        const Handle<Node> part = CharacterRenderer::instance()->GetCharacter()->Get(path);
        const auto draw = [&] {
            camera->Render();
            return PictureOf(*camera->targetTexture);
        };
        StartRenderer();
        const Image with = draw();
        part->SetActive(false);
        const Image without = draw();
        part->SetActive(true);

        const int first = static_cast<int>(uv.min.x * with.width());
        const int last = static_cast<int>(uv.max.x * with.width()) - 1;
        Extent extent{
            .top = with.height(), .left = last + 1, .rows = with.height(), .columns = last - first + 1};
        for (int y = 0; y < with.height(); ++y) {
            for (int x = first; x <= last; ++x) {
                const Color a = with.GetPixel(x, y), b = without.GetPixel(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.03f) continue;
                extent.top = std::min(extent.top, y);
                extent.bottom = std::max(extent.bottom, y);
                extent.left = std::min(extent.left, x - first);
                extent.right = std::max(extent.right, x - first);
            }
        }
        return extent;
    }
};

// Put on, an item is shown close up: what is worn on the head with the whole head above the chin, a top with
// the whole head, and trousers and shoes with the legs whole from the waist down, leaving out the head and
// all of the top but its hem, rather than a figure whose head the frame cuts off.
TEST_P(ItemCloseUpTour, TheCloseUpShowsTheItemAndCutsNoHead) {
    const auto [closeUp, gender] = GetParam();
    LoginAs(Learner(closeUp.step, gender));
    WaitUntilShown("WINDOW_FreeGift", 40);
    // The turn ends, and the camera stands still, well before the window closes by itself.
    Wait(3);
    Shot(Format("item_close_up_{0}_{1}", closeUp.step, gender == 1 ? "man" : "woman"));

    const Extent head = ExtentOf(kHead);
    const Extent item = ExtentOf(closeUp.item);
    EXPECT_FALSE(item.isCutAbove()) << closeUp.item << ": " << item;
    if (closeUp.showsHead) {
        EXPECT_FALSE(head.isCutAbove()) << "head: " << head;
        if (closeUp.item == kTop) EXPECT_TRUE(head.isWhole()) << "head: " << head;
    } else {
        EXPECT_FALSE(head.isShown()) << "head: " << head;
        for (const std::string_view legs : {kBottom, kShoes})
            EXPECT_TRUE(ExtentOf(legs).isWhole()) << legs << ": " << ExtentOf(legs);
        const Extent top = ExtentOf(kTop);
        EXPECT_LT(top.bottom - top.top, top.rows / 4) << "top: " << top;
    }
}

std::string NameOf(const testing::TestParamInfo<std::tuple<CloseUp, int>>& info) {
    return Format("Step{0}{1}", std::get<0>(info.param).step, std::get<1>(info.param) == 1 ? "Man" : "Woman");
}

INSTANTIATE_TEST_SUITE_P(, ItemCloseUpTour,
                         testing::Combine(testing::ValuesIn(kCloseUps), testing::Values(1, 2)), NameOf);

}  // namespace
