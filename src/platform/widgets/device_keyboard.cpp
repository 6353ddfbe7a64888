/*
 * Shows a text bar with a Done button under a root of its own and holds what is typed there. Open
 * builds the nodes and selects the input, whose events then keep the text up to date and lead to
 * Finish. Enter or Done confirms; losing the selection in another way cancels.
 */
#include "platform/widgets/device_keyboard.h"

#include "platform/widgets/plain_widgets.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_input.h"
#include "platform/widgets/ux_root.h"

namespace {

constexpr float kCameraDepth = 1000;
// In world units: out of sight of the cameras that draw every layer.
constexpr Vector3 kFarAway{0, -50, 0};

constexpr Rect kBar{{-640, -360}, {640, -288}};
constexpr Rect kEdge{{-640, -288}, {640, -285}};
constexpr Rect kText{{-612, -22}, {470, 22}};
constexpr Rect kConfirm{{496, -348}, {624, -300}};
constexpr int kDeviceKeyboardFontSize = 28;

}  // namespace

Ref<DeviceKeyboard> DeviceKeyboard::Open(std::string_view text, int characterLimit) {
    const auto keyboard = New<DeviceKeyboard>();
    keyboard->text_ = keyboard->firstText_ = text;
    keyboard->Build(characterLimit);
    return keyboard;
}

DeviceKeyboard::~DeviceKeyboard() {
    // A keyboard dropped before it has finished takes its nodes with it.
    if (root_) root_->Destroy();
}

void DeviceKeyboard::Build(int characterLimit) {
    using namespace PlainWidgets;
    root_ = CreateDeviceRoot("Device Keyboard", "DeviceKeyboard", kCameraDepth, kFarAway);
    AddBox(root_, "Shade", UxRoot::kScreen, Color::Black().WithAlpha(0.25f))
        ->node()
        ->AddComponent<BoxCollider>();
    AddBox(root_, "Trim", kEdge, kTrim);
    const Handle<Node> bar = AddBox(root_, "Line", kBar, kSurface)->node();
    AddLine(bar, "Type here, then press Enter", kText, kDeviceKeyboardFontSize)
        ->set_alignment(UxLabel::Alignment::Left);
    const Handle<Node> confirm = AddBox(root_, "Done", kConfirm, kRaised)->node();
    AddLine(confirm, "Done", Rect::Around({}, kConfirm.size()), kDeviceKeyboardFontSize);
    confirm->AddComponent<BoxCollider>();

    const auto input = bar->AddComponent<UxInput>();
    input->set_characterLimit(characterLimit);
    input->set_value(text_);
    input->onChange.Add(this, [this](const std::string& text) { text_ = text; });
    input->onSubmit.Add(this, [this] { Finish(true); });
    // Done has no handler of its own: pressing it takes the selection from the input, and this
    // check tells that from a press elsewhere.
    input->onDeselect.Add(this, [this, confirm] { Finish(UxCamera::selectedObject() == confirm); });
    input->set_isSelected(true);
}

void DeviceKeyboard::Finish(bool isConfirmed) {
    // A submit and a deselect can both arrive, and only the first decides the result.
    if (std::exchange(isDone_, true)) return;
    wasCanceled_ = !isConfirmed;
    // Canceling brings back the text given to Open, in place of what onChange has stored.
    if (wasCanceled_) text_ = firstText_;
    root_->Destroy();
}
