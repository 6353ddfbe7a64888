/*
 * Builds a bare top bar from a small blueprint and opens it under the game's own window key. Open
 * registers the window before it opens it by that key, and Init fills the counter and icon fields
 * from the blueprint's nodes.
 */
#include "support/plain_top_bar.h"

#include "platform/widgets/ux_label.h"
#include "support/blueprints.h"

namespace {

// Init looks nodes up by these names, so a name changed here has to change there too. The Label
// and Icon children have no lines of their own here.
constexpr char kBlueprint[] = R"(
    <Window name="TopBar">
      <Sprite name="Strip" sprite="strip" at="0 328" size="1280 64"/>
      <Pill name="Chips" at="-360 328" text="0"/>
      <Pill name="Gems" at="0 328" size="180 40" icon="gem" text="0"/>
      <Pill name="Comps" at="220 328" size="180 40" icon="crown" text="0"/>
      <Sprite name="Level" sprite="star" at="460 328" size="56 56"/>
    </Window>)";

}  // namespace

Handle<PlainTopBar> PlainTopBar::Open() {
    const auto gui = GUIController::instance();
    const auto bar =
        gui->RegistWindow2<PlainTopBar>(FixtureBlueprint(kBlueprint)->Instantiate(), WINDOW_KEY::topbar);
    gui->OpenWindow(WINDOW_KEY::topbar);
    return bar;
}

void PlainTopBar::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    TopBarBase::Init(key, parent, sortingLayerName);
    isClose = false;
    money = node()->Get<UxLabel>("Chips/Label");
    gem_label = node()->Get<UxLabel>("Gems/Label");
    comp = node()->Get<UxLabel>("Comps/Label");
    gemIco = node()->Get<UxWidget>("Gems/Icon");
    chips_trans = node()->Get("Chips/Icon");
    level_trans = node()->Get("Level");
}
