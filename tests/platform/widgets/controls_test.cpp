/*
 * Builds small trees of controls under the fixture's root, plays taps, drags, keys and text at
 * them, and reads back what the user would see or what the listeners heard. The input helpers run
 * frames after feeding an event, so an expectation can follow directly. The listeners write into
 * locals of the test, which are compared once the gesture is over. Tap points, box sizes and
 * expected numbers belong together: moving or resizing a box shifts which control is hit and what
 * value comes out.
 */
#include "drawn.h"
#include "platform/scene/fields.h"
#include "platform/widgets/device_keyboard.h"
#include "platform/widgets/ux_button.h"
#include "platform/widgets/ux_button_message.h"
#include "platform/widgets/ux_button_scale.h"
#include "platform/widgets/ux_drop_down.h"
#include "platform/widgets/ux_grid.h"
#include "platform/widgets/ux_input.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_slider.h"
#include "platform/widgets/ux_texture.h"
#include "platform/widgets/ux_toggle.h"
#include "touch_stage.h"

namespace {

class Till : public Component {
public:
    // Registers the methods under text names, which is how "Add(5)" and "Clear" below reach them
    // without a pointer to this class.
    void Describe(Fields& fields) override {
        fields.Method("Add", this, &Till::Add);
        fields.Method("Clear", this, &Till::Clear);
    }
    void Add(int amount) { total += amount; }
    void Clear() { total = 0; }

    int total = 0;
};

using Controls = TouchStage;

}  // namespace

TEST_F(Controls, AClonedButtonCallsItsHandlerByNameOnce) {
    const auto till = root->AddComponent<Till>();
    const Handle<Node> original = Box(root, "original");
    original->SetActive(false);
    // The handler is parsed from text with the original as its node, while the Till sits on the
    // parent. The copy therefore has to end up with a working call of its own, and exactly one.
    Fields::Of(*original->AddComponent<UxButton>()).Find("onClick")->Parse("Add(5)", {.node = original});
    original->SetActive(true);
    const Handle<Node> copy = original->Clone(root);
    // Moves the copy clear of the original: it covers x from 150 to 250, the original from -50 to
    // 50, so a tap at 200 can reach just the copy.
    copy->set_localPosition({200, 0});

    Tap({200, 0});
    // The right button must not click, so the total stays at the 5 from the left tap. A handler
    // doubled by cloning would give 10 here.
    Tap({200, 0}, MouseButton::Right);
    EXPECT_EQ(till->total, 5);
    // After the tap, Return clicks the same button again and adds another 5. Once the cover lies
    // over the button, Return adds nothing, just as a touch there would be stopped.
    Hit(Key::Return);
    EXPECT_EQ(till->total, 10);
    Box(root, "cover", {200, 0})->AddComponent<BoxCollider>();
    Hit(Key::Return);
    EXPECT_EQ(till->total, 10);

    const auto message = Box(root, "clear", {-200, 0})->AddComponent<UxButtonMessage>();
    message->functionName = "Clear";
    // The message goes out on the press, so the total drops from 10 to 0 with no release fed.
    message->trigger = UxButtonMessage::Trigger::OnPress;
    Press({-200, 0});
    EXPECT_EQ(till->total, 0);
}

TEST_F(Controls, AButtonGetsItsOwnLookBack) {
    const Handle<Node> node = Box(root, "button");
    const auto widget = node->GetComponent<UxWidget>();
    const Color own{1, 0.5f, 0, 0.5f};
    widget->set_color(own);
    node->set_localScale(Vector3::All(2));
    node->AddComponent<UxButtonScale>();
    const auto button = node->AddComponent<UxButton>();
    int clicks = 0;
    button->onClick->Add(NoOwner, [&] { ++clicks; });

    // At scale 2 the 100 wide box reaches 100 from its middle, so 99 is just inside. Pressed, it
    // shrinks to 1.86 and reaches only 93, yet the release at 99 must still count as a click.
    Press({99, 0});
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(node->localScale().x, 1.86f);
    // The widget's own red is 1, so a lower value shows that the pressed tint has been applied.
    EXPECT_LT(widget->color().r, 1);
    Release();
    RunSeconds(0.2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(node->localScale().x, 2);

    button->set_isEnabled(false);
    Tap({});
    EXPECT_EQ(clicks, 1);
    // Enabling must bring back the colour set before the button was added, half-transparent
    // orange, and not plain white.
    button->set_isEnabled(true);
    EXPECT_EQ(widget->color(), own);
}

TEST_F(Controls, OneToggleOfAGroupIsOn) {
    std::string log;
    std::vector<Handle<UxToggle>> toggles;
    for (int i = 0; i < 3; ++i) {
        const Handle<Node> node = Box(root, "toggle", {i * 150.f, 0});
        Node::Create("Checkmark", node);
        toggles.push_back(node->AddComponent<UxToggle>());
        // The first two toggles share group 1. The third gets group 0 and switches on and off by
        // itself.
        toggles[i]->group = i < 2;
        toggles[i]->onChange.Add(NoOwner,
                                 [&log, i](bool isOn) { log += (isOn ? "+" : "-") + std::to_string(i); });
    }
    toggles[0]->set_value(true);
    for (const float x : {150, 150, 300, 300}) Tap({x, 0});

    // Setting toggle 0 logs +0. The first tap at 150 logs -0 before +1, and the second changes
    // nothing because a group keeps its chosen toggle on. The two taps at 300 log +2 and -2.
    EXPECT_EQ(log, "+0-0+1+2-2");
    EXPECT_FALSE(toggles[0]->checkmark->activeSelf());
    EXPECT_TRUE(toggles[1]->checkmark->activeSelf());
}

TEST_F(Controls, ASliderFollowsItsTrackAndItsThumb) {
    const Handle<Node> node = Box(root, "slider", {100, 0}, {400, 20});
    const auto fill = Box<UxTexture>(node, "Fill", {}, {400, 20})->GetComponent<UxTexture>();
    const Handle<Node> thumb = Box(node, "Thumb", {}, {40, 40});
    const auto slider = node->AddComponent<UxSlider>();
    int finished = 0;
    slider->onDragFinished.Add(NoOwner, [&] { ++finished; });

    // The track runs from x -100 to 300, so a tap at 0 lies 100 of 400 along it and gives 0.25.
    // The thumb moves there too.
    Tap({0, 0});
    EXPECT_NEAR(fill->fillAmount(), 0.25f, 1e-4);
    // Grabs the thumb off its middle, and above the track, which is only 10 high on either side.
    // The drag keeps that offset: 200 of 400 adds 0.5 to make 0.75, where jumping to the pointer
    // would give about 0.79.
    Press({15, 15});
    MoveBy({200, 0});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4);
    MoveBy({300, 0});
    Release();
    // The last move goes past the end of the track, so the thumb stops at half its width, 200. The
    // tap and the drag have each reported one finish.
    EXPECT_EQ(thumb->localPosition().x, 200);
    EXPECT_EQ(finished, 2);
}

TEST_F(Controls, AGridSkipsHiddenChildrenAndCentresOnItsPivot) {
    const auto grid = Node::Create("grid", root)->AddComponent<UxGrid>();
    // Cell 1 is hidden and takes no place, so cells 0, 2 and 3 fill the first line and cell 4
    // starts the second.
    for (int i = 0; i < 5; ++i) Node::Create("cell", grid->node())->SetActive(i != 1);
    grid->maxPerLine = 3;
    grid->cellHeight = 50;
    grid->pivot = Pivot::Center;
    RunFrames();

    // Two lines of height 50 centred on the pivot lie at y 25 and -25. Cell 2 is the middle one of
    // three columns, hence x 0, and cell 4 is in the left column.
    EXPECT_EQ(grid->node()->Child(2)->localPosition(), (Vector3{0, 25}));
    EXPECT_EQ(grid->node()->Child(4)->localPosition(), (Vector3{-200, -25}));
}

TEST_F(Controls, ATextFieldIsEditedWhileSelected) {
    const Handle<Node> node = Box(root, "field", {}, {300, 40});
    const auto label = Box<UxLabel>(node, "Label", {}, {280, 30})->GetComponent<UxLabel>();
    label->set_text("Name");
    const auto input = node->AddComponent<UxInput>();
    input->set_characterLimit(6);
    std::string submitted;
    input->onSubmit.Add(NoOwner, [&](const std::string& text) { submitted = text; });

    // Nothing is selected yet, so this text must go nowhere and the label keeps its placeholder.
    Type("lost");
    EXPECT_EQ(label->text(), "Name");
    Tap({});
    // Seven characters against a limit of six: the last "a" is dropped. The tag counts as typed
    // characters and is shown literally instead of turning the text bold.
    Type("[b]Anna");
    EXPECT_EQ(label->processedText(), "[b]Ann");
    // The label is 280 wide, so -140 is its left edge and the caret lands before the first
    // character. Delete then removes the "[".
    Tap({-140, 0});
    Hit(Key::Delete);
    Hit(Key::Return);
    EXPECT_EQ(submitted, "b]Ann");
    EXPECT_FALSE(Input::isEnteringText());

    input->set_value("");
    EXPECT_EQ(label->text(), "Name");
    input->set_multiline(true);
    Tap({});
    // In a field of several lines Return adds a line break and does not submit; hiding the node is
    // what ends the editing here.
    Hit(Key::Return);
    EXPECT_EQ(input->value(), "\n");
    node->SetActive(false);
    EXPECT_FALSE(Input::isEnteringText());
}

TEST_F(Controls, ATextTooLongForItsFieldKeepsItsSizeAndShowsWhereItIsEdited) {
    std::string typed;
    for (int i = 0; i < 30; ++i) typed += "word" + std::to_string(i) + " ";
    const struct {
        bool isMultiline;
        Vector2 size;
    } fields[] = {{false, {280, 30}}, {true, {280, 70}}};
    for (const auto& [isMultiline, size] : fields) {
        SCOPED_TRACE(isMultiline ? "several lines" : "one line");
        const Handle<Node> node = Box(root, "field", {}, size + Vector2{20, 10});
        const auto label = Box<UxLabel>(node, "Label", {}, size)->GetComponent<UxLabel>();
        label->set_fontSize(20);
        const auto input = node->AddComponent<UxInput>();
        input->set_multiline(isMultiline);
        const Rect box = label->localRect();
        // Where the caret stands, from 0 at the field's start to 1 at its end.
        const auto caretAt = [&] {
            const Vector2 caret = label->node()->FindChild("Caret")->localPosition().xy();
            EXPECT_TRUE(box.Contains(caret));
            // With several lines the caret is measured downwards from the top, as y grows upwards;
            // with one line it is measured from the left.
            return isMultiline ? (box.max.y - caret.y) / box.height() : (caret.x - box.min.x) / box.width();
        };
        const auto expectLettersFillTheBox = [&] {
            // Starts from an empty rectangle at the box's middle and grows it over every mesh
            // drawn, so if nothing is drawn the edge checks below fail.
            Rect drawn = Rect::Around(box.center(), {});
            for (const DrawItem& item : ItemsOf(label))
                drawn = drawn.Including(ExtentOf(*item.mesh).min).Including(ExtentOf(*item.mesh).max);
            if (isMultiline) {
                EXPECT_NEAR(drawn.min.y, box.min.y, 6);
                EXPECT_NEAR(drawn.max.y, box.max.y, 6);
            } else {
                EXPECT_NEAR(drawn.min.x, box.min.x, 12);
                EXPECT_NEAR(drawn.max.x, box.max.x, 12);
            }
            // Cutting the drawn area to the box must change nothing, so no letter sticks out on
            // any side.
            EXPECT_TRUE(drawn.Intersection(box) == drawn);
        };

        Tap({});
        Type(typed);
        // The text scrolls inside the field; it is not shrunk to fit.
        EXPECT_EQ(label->printedFontSize(), 20);
        EXPECT_GT(caretAt(), 0.8f);
        expectLettersFillTheBox();
        Hit(Key::Home);
        EXPECT_LT(caretAt(), 0.2f);
        Hit(Key::End);
        // Takes off the trailing space. Escape afterwards ends the editing but keeps the change,
        // so the value is the typed text less one character.
        Hit(Key::Backspace);
        EXPECT_GT(caretAt(), 0.8f);
        expectLettersFillTheBox();
        Hit(Key::Escape);
        EXPECT_EQ(label->printedFontSize(), 20);
        expectLettersFillTheBox();
        EXPECT_EQ(input->value(), typed.substr(0, typed.size() - 1));
        node->Destroy();
        RunFrames();
    }
}

// Lines scrolled up past the top of a field while it is edited leave nothing along its edge: no tails of
// their letters over the first whole line.
TEST_F(Controls, ALineScrolledPastTheTopOfAFieldLeavesNoTrace) {
    const Handle<Node> node = Box(root, "field", {}, {300, 90});
    // The line above the three in view has its baseline just over the box's top.
    const auto label = Box<UxLabel>(node, "Label", {}, {280, 72})->GetComponent<UxLabel>();
    label->set_fontSize(20);
    const auto input = node->AddComponent<UxInput>();
    input->set_multiline(true);
    Tap({});
    for (int line = 0; line < 5; ++line) {
        if (line > 0) Hit(Key::Return);
        Type("gyp jqy");
    }
    const Rect box = label->localRect();
    // Starts at the bottom edge, so a label that draws nothing fails the second check below
    // instead of passing both.
    float top = box.min.y;
    for (const DrawItem& item : ItemsOf(label)) top = std::max(top, ExtentOf(*item.mesh).max.y);
    // The highest ink must stay 3 below the top edge, where tails of the hidden line would show,
    // yet within 24 of it, so the first whole line is still drawn.
    EXPECT_LT(top, box.max.y - 3);
    EXPECT_GT(top, box.max.y - 24);
    Hit(Key::Escape);
}

TEST_F(Controls, ADropDownOpensOverItsNeighbours) {
    const Handle<Node> node = Box(root, "picker", {}, {200, 40});
    const auto label = Box<UxLabel>(node, "Label", {}, {180, 30})->GetComponent<UxLabel>();
    const auto picker = node->AddComponent<UxDropDown>();
    picker->set_options({"x1", "x2", "x5"});
    Box(root, "neighbour", {0, -100})->AddComponent<BoxCollider>();

    Tap({});
    // The neighbour covers y from -150 to -50, so this point lies on both it and the open list.
    // The list must win and pick its second entry, whose value is 1.
    Tap({0, -84});
    EXPECT_EQ(label->text(), "x2");
    Tap({});
    // A tap outside the list closes it and leaves the choice alone.
    Tap({400, 0});
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->value(), 1);
}

TEST_F(Controls, TheDeviceKeyboardConfirmsOrCancels) {
    const struct {
        // A plain function pointer suffices because the lambdas capture nothing; they call the
        // fixture's static helpers.
        void (*finish)();
        const char* text;
    } cases[] = {
        {[] { Hit(Key::Return); }, "hello"},  {[] { Tap({560, -324}); }, "hello"},
        {[] { Hit(Key::Escape); }, ""},       {[] { Tap({}); }, ""},
        {[] { DeviceKeyboard::Open(); }, ""},
    };
    for (const auto& [finish, text] : cases) {
        const auto keyboard = DeviceKeyboard::Open();
        Type("hello");
        EXPECT_FALSE(keyboard->done());
        finish();
        RunFrames();
        EXPECT_TRUE(keyboard->done());
        EXPECT_EQ(keyboard->text(), text);
        // Works as a check because the confirmed cases carry text, while a cancelled keyboard
        // gives back an empty one.
        EXPECT_EQ(keyboard->wasCanceled(), keyboard->text().empty());
        EXPECT_EQ(NameAt({}), "");
        EXPECT_FALSE(Input::isEnteringText());
    }
}
