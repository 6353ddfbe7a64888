#include "platform/device/desktop/store_sheet.h"

#include <fmt/format.h>

#include "platform/core/scheduler.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/input.h"
#include "platform/widgets/plain_widgets.h"
#include "platform/widgets/ux_event_listener.h"
#include "platform/widgets/ux_root.h"
#include "platform/widgets/ux_touch_shield.h"

namespace {

constexpr float kCameraDepth = 1001;
// The second tap of a double tap on a price comes down on the sheet that has just appeared, on its shade or
// on Buy, which lies over the store's lower row of prices: it was neither a no nor a yes.
constexpr float kDeafSeconds = 0.4f;
// In world units: out of sight of the cameras that draw every layer, and of the device keyboard.
constexpr Vector3 kFarAway{0, -60, 0};

// It is the device's, so it looks like the device and not like the game.
constexpr Color kSheet = Color::Rgb(0xf4f4f7);
constexpr Color kInk = Color::Rgb(0x202124);
constexpr Color kQuiet = Color::Rgb(0x5f6368);
constexpr Color kRule = Color::Rgb(0xdadce0);
constexpr Color kPay = Color::Rgb(0x1a73e8);

constexpr Rect kPanel{{-400, -360}, {400, -60}};
// Within the sheet.
constexpr Rect kStoreName{{-370, 112}, {370, 138}};
constexpr Rect kRuleLine{{-400, 97}, {400, 99}};
constexpr Rect kTitle{{-370, 40}, {170, 80}};
constexpr Rect kPrice{{180, 40}, {370, 80}};
constexpr Rect kAccount{{-370, 2}, {370, 28}};
constexpr Rect kBuy{{-370, -78}, {370, -20}};
constexpr Rect kCancel{{-120, -136}, {120, -96}};

Handle<UxLabel> AddText(Handle<Node> parent, std::string_view text, const Rect& area, int fontSize,
                        Color color, UxLabel::Alignment alignment = UxLabel::Alignment::Left) {
    const auto label = PlainWidgets::AddLine(parent, text, area, fontSize);
    label->set_color(color);
    label->set_alignment(alignment);
    return label;
}

}  // namespace

Ref<StoreSheet> StoreSheet::Open(std::string_view title, float priceUsd, Action<bool> onDone) {
    const auto sheet = New<StoreSheet>();
    sheet->onDone_ = std::move(onDone);
    sheet->Build(title, priceUsd);
    return sheet;
}

StoreSheet::~StoreSheet() {
    Input::EndTextEntry(this);
    if (root_) root_->Destroy();
}

void StoreSheet::Build(std::string_view title, float priceUsd) {
    using namespace PlainWidgets;
    root_ = CreateDeviceRoot("Store Sheet", "DeviceSheet", kCameraDepth, kFarAway);
    const Handle<Node> shade =
        AddBox(root_, "Shade", UxRoot::kScreen, Color::Black().WithAlpha(0.45f))->node();
    shade->AddComponent<BoxCollider>();
    UxEventListener::Get(shade)->onClick.Add(this, [this] { Finish(false); });

    const Handle<Node> panel = AddBox(root_, "Sheet", kPanel, kSheet)->node();
    panel->AddComponent<BoxCollider>();
    AddText(panel, "Store", kStoreName, 22, kQuiet);
    AddBox(panel, "Rule", kRuleLine, kRule);
    AddText(panel, title, kTitle, 30, kInk)->node()->name = "Title";
    AddText(panel, fmt::format("US$ {}", priceUsd), kPrice, 30, kInk, UxLabel::Alignment::Right);
    AddText(panel, "Paid with the test card of this device", kAccount, 22, kQuiet);

    const Handle<Node> buy = AddBox(panel, "Buy", kBuy, kPay)->node();
    AddText(buy, "Buy", Rect::Around({}, kBuy.size()), 30, Color::White(), UxLabel::Alignment::Center);
    buy->AddComponent<BoxCollider>();
    UxEventListener::Get(buy)->onClick.Add(this, [this] { Finish(true); });

    const Handle<Node> cancel = AddBox(panel, "Cancel", kCancel, kSheet)->node();
    AddText(cancel, "Cancel", Rect::Around({}, kCancel.size()), 26, kPay, UxLabel::Alignment::Center);
    cancel->AddComponent<BoxCollider>();
    UxEventListener::Get(cancel)->onClick.Add(this, [this] { Finish(false); });

    UxTouchShield::Raise(root_);
    Scheduler::CallAfter(kDeafSeconds, {this, [this] {
                                            if (root_) UxTouchShield::Lower(root_);
                                        }});

    // A phone's sheet takes the back key for its own Cancel, and the game under it sees no keys meanwhile.
    Input::BeginTextEntry(Action<Keystroke>(this, [this](const Keystroke& stroke) {
        if (stroke.key == Key::Escape) Finish(false);
    }));
}

void StoreSheet::Finish(bool isPaid) {
    if (!root_) return;
    Input::EndTextEntry(this);
    root_->Destroy();
    root_ = {};
    onDone_(isPaid);
}
