/*
 * Plays the prize wheel and the scratch card the way a player would and checks what is left on the
 * node or in the texture. The wheel is stepped frame by frame through static calls that share one
 * state: Init, InsertWheel, Spin and Stop come in that order, and Close ends it. The card instead
 * runs on simulated mouse input and waiting time. Its cover is laid first, StartErase then allows
 * rubbing, and the result is read back from the pixels of the sprite it shows.
 */
#include <gmock/gmock.h>

#include "framework/sound/sound_controller.h"
#include "hud/prizes/proc_wheel.h"
#include "hud/prizes/scratch.h"
#include "platform/audio/played_sounds.h"
#include "platform/render/screen.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "support/blueprints.h"
#include "support/ui_tour.h"

namespace {

class ProcWheelTest : public UiTour {
protected:
    ProcWheelTest() {
        LoadPacks({"resources/sound/slot/dodarizira"});
        SoundController::instance()->PreLoadAllAudioClipFromContentPack("resources/sound/slot/dodarizira");
    }

    static void Run(int frames) {
        while (frames-- > 0) ProcWheel::Process();
    }

    float Angle() const { return wheel->localEulerAngles().z; }

    Handle<Node> wheel = Node::Create("Wheel");
};

TEST_F(ProcWheelTest, StopsOnItsGoalAndWobblesBackFirst) {
    const struct {
        bool isRight;
        float low;
        float goal;
    } cases[]{{false, 60, 90},  {true, 60, 90},  {true, 60, 0},
              {false, 60, 360}, {false, 600, 5}, {true, 600, 355}};
    for (const auto& [isRight, low, goal] : cases) {
        SCOPED_TRACE(testing::Message() << isRight << " " << low << " " << goal);
        // The x angle of 20 is there for the last check of the round: the turning must change z
        // and nothing else.
        wheel->set_localEulerAngles({20, 0, 0});
        ProcWheel::Init();
        ProcWheel::InsertWheel(isRight, 600, 1200, low, 600, wheel);
        ProcWheel::Spin(0);
        Run(40);
        const float before = Angle();
        Run(1);
        // remainder folds the difference into -180 to 180, so a step from 355 to 5 counts as 10,
        // not -350. A right turn lowers z.
        EXPECT_NEAR(std::remainder(Angle() - before, 360.f), isRight ? -10 : 10, 0.01);

        ProcWheel::Stop(0, goal);
        for (int frame = 0; frame < 420 && !ProcWheel::IsStopNow(0); ++frame) Run(1);
        ASSERT_TRUE(ProcWheel::IsStopNow(0));
        EXPECT_EQ(Angle(), WrapDegrees(goal));
        Run(4);
        // Four frames after reaching the goal the wheel stands 4.4 degrees off it, against the
        // direction it was turning. IsStopNow is thus true at the goal, while IsStop waits until
        // the wobble ends, 18 or 19 frames later.
        EXPECT_NEAR(std::remainder(Angle() - goal, 360.f), isRight ? 4.4 : -4.4, 0.1);
        Run(13);
        EXPECT_FALSE(ProcWheel::IsStop(0));
        Run(2);
        EXPECT_TRUE(ProcWheel::IsStop(0));
        EXPECT_EQ(wheel->localEulerAngles(), (Vector3{20, 0, WrapDegrees(goal)}));
    }
    EXPECT_GT(PlayedSounds::Count("E_Slot_DodarIzira_Wheelstop"), 0);
    ProcWheel::Close();
    EXPECT_THROW(ProcWheel::Process(), Fault);
}

TEST_F(ProcWheelTest, AFastWheelPassesItsGoal) {
    ProcWheel::Init();
    ProcWheel::InsertWheel(false, 600, 36000, 60, 1, wheel);
    ProcWheel::Spin(0);
    Run(1);
    ProcWheel::Stop(0, 45);
    Run(10);
    EXPECT_FALSE(ProcWheel::IsStopNow(0));
}

class ScratchTest : public UiTour {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    // The cover is opaque but for so many pixels from its bottom left.
    void Cover(int erased) {
        // A pixel takes four bytes, so skipping 4 * erased bytes leaves that many pixels
        // transparent. The card is 200 wide, so 14,000 pixels are its lowest 70 rows.
        const auto cover = New<Texture>(kWidth, kHeight);
        std::ranges::fill(cover->EditPixels().subspan(4 * erased), 255);
        *Fields::Of(*card).Find("show_texture")->As<Ref<Sprite>>() = Sprite::Of(cover);
        card->New();
    }

    void Rub(int column, int row) {
        // The card lies centred on the screen, and the half aims at the middle of a pixel: column
        // 0 is 99.5 left of the centre, column 199 is 99.5 right of it.
        const Vector2 point = Screen::kSize / 2 + Vector2{column - 99.5f, row - 49.5f};
        Input::Feed::MouseDown(point);
        Wait(0.05);
        // Read while the button is still down, because the release resets is_push.
        wasPushed = card->is_push;
        Input::Feed::MouseUp(point);
        Wait(0.05);
    }

    bool IsErased(int column, int row) const {
        return card->node()->GetComponent<Ux2DSprite>()->sprite2D()->texture->GetPixel(column, row).a == 0;
    }

    Handle<scratch> card = FixtureBlueprint(R"(<Sprite name="Card" size="200 100" with="scratch"/>)")
                               ->Instantiate(gui->node())
                               ->GetComponent<scratch>();
    bool wasPushed = false;
};

TEST_F(ScratchTest, ATouchOnItErasesACircleOnceAllowed) {
    Cover(0);
    Rub(50, 20);
    EXPECT_FALSE(wasPushed || IsErased(50, 20));
    card->StartErase();
    // Five pixels left of the card. A circle from there would reach column 0, so this shows that a
    // touch must begin on the card.
    Rub(-5, 20);
    EXPECT_FALSE(wasPushed || IsErased(0, 20));

    Rub(50, 20);
    EXPECT_TRUE(wasPushed && !card->is_push);
    // The radius is 31: from (50, 20) it reaches column 81 and row 51, and the card's edge cuts it
    // off at row 0. (75, 45) is 25 away both ways, about 35 in all, so a square would erase it but
    // a circle does not.
    EXPECT_TRUE(IsErased(81, 20) && IsErased(50, 51) && IsErased(50, 0));
    EXPECT_FALSE(IsErased(82, 20) || IsErased(50, 52) || IsErased(75, 45));

    card->ClearNow();
    Wait(0.25);
    // The wipe runs from left to right. After 0.25 seconds its edge is between columns 90 and 110,
    // about halfway, and 0.55 seconds are enough for the whole card.
    EXPECT_TRUE(IsErased(90, 99) && !IsErased(110, 99) && !card->IsClear());
    Wait(0.3);
    card->ClearNow();
    EXPECT_TRUE(IsErased(199, 99) && card->IsClear());
}

TEST_F(ScratchTest, SeventyPercentStartsTheWipe) {
    for (const int erased : {14'000, 13'999}) {
        Cover(erased);
        card->StartErase();
        // The rub reaches no higher than row 51, inside the rows that are already bare, so it adds
        // nothing to the count. 14,000 of 20,000 pixels is exactly 70 percent, and one pixel fewer
        // must not start the wipe.
        Rub(50, 20);
        Wait(0.6);
        EXPECT_EQ(card->IsClear(), erased == 14'000);
    }
}

}  // namespace
