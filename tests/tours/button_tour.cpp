/*
 * Taps, holds and disables the two buttons of one small panel and reads the outcome from a single
 * string. Each callback appends its own mark to notes, so one expected text settles which
 * callbacks ran, how often and in what order. The fixture is built anew for each test, so notes
 * starts empty.
 */
#include "platform/render/screen.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_label.h"
#include "support/blueprints.h"
#include "support/ui_tour.h"
#include "ui/button.h"

namespace {

using UI::Button;
using State = UxButtonColor::State;

class ButtonTour : public UiTour, public Object {
public:
    Action<> Note(char letter) {
        return {this, [this, letter] { notes += letter; }};
    }

    Routine NoteLater() {
        co_yield Seconds(0.1f);
        notes += 'r';
    }

    Handle<Node> panel = FixtureBlueprint(R"(
        <Panel name="Buttons" depth="1">
          <Button name="Plain" text="PLAIN"/>
          <Button name="Pictured" at="0 -100" text="PICTURED" ds="true"/>
        </Panel>)")
                             ->Instantiate(gui->node());
    Handle<Node> plain = panel->Get("Plain");
    std::string notes;
};

TEST_F(ButtonTour, ADoubleTapActsOnceAndCallbacksAddUp) {
    const Action<> first = Note('a');
    Button::Attach(plain, first);
    // The same action attached again must not run twice: the expected text holds a single a.
    Button::Attach(plain, first);
    const auto button =
        Button::Attach_Object(plain, {this, [this](Handle<Node> node) { notes += node->name; }});
    // Adds to the callbacks while a tap is running them. The b is expected within that same tap,
    // before the node's name.
    button->AddCallback({this, [this, button] { button->AddCallback(Note('b')); }});

    TapAt(Screen::kSize / 2);
    TapAt(Screen::kSize / 2);
    EXPECT_EQ(notes, "abPlain");

    button->EventClear();
    Tap("Plain");
    EXPECT_EQ(notes, "abPlain");
    Button::DeleteCallback(plain, first);
    RunFrames();
    EXPECT_FALSE(CanTap("Plain"));
}

TEST_F(ButtonTour, ALongPressFiresOnceAndGaugeModeIsShared) {
    Button::CoAttach(panel->Get("Pictured"), nullptr, {this, &ButtonTour::NoteLater}, true);
    Tap("Pictured");
    // Outlasts the 0.1 s that NoteLater waits before it writes.
    Wait(0.2);
    EXPECT_EQ(std::exchange(notes, ""), "rr");

    Button::Attach(plain, Note('c'), {this, [this](bool isDown) { notes += isDown ? 'v' : '^'; }}, Note('L'));
    Hold("Plain", 2.5);
    Tap("Pictured");
    Wait(0.2);
    // The hold gives one L however long it lasts, and the tap on Pictured adds no r this time.
    EXPECT_EQ(notes, "vL^c");
}

TEST_F(ButtonTour, ADisabledButtonIsGreyAndDead) {
    for (const char* name : {"Plain", "Pictured"}) {
        const auto button = Button::Attach(panel->Get(name), Note('x'));
        button->SetState(State::Disabled, true);
        EXPECT_FALSE(CanTap(name));
    }
    EXPECT_TRUE(IsShown("Pictured/DS"));
    EXPECT_EQ(plain->Get<UxLabel>("Label")->color(), Color::Bytes(84, 84, 84));

    plain->GetComponent<Button>()->SetState(State::Normal, true);
    Tap("Plain");
    EXPECT_EQ(notes, "x");
}

}  // namespace
