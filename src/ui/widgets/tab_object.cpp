/*
 * Binds one tab to its nodes by name and switches it between its two looks; Init has to run first,
 * because everything else uses the handles it finds.
 */
#include "ui/widgets/tab_object.h"

#include "framework/utils/scene_tree.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"

namespace {

constexpr Color kOnColor = Color::Rgb(0x4D73FF);
constexpr Color kOffColor = Color::Rgb(0x101456);

}  // namespace

void TAB_OBJECT::Init(int index, Handle<Node> bg, std::string_view name, Action<int> onClick) {
    TabIndex = index;
    Tab_Object = Utils::FindChildByTreePath(bg, {"Tab", name});
    Tab_On = Utils::FindChildByTreePath(Tab_Object, {"On"});
    Tab_Off = Utils::FindChildByTreePath(Tab_Object, {"Off"});
    Tab_Label = Utils::GetComponentInChildByTreePath<UxLabel>(Tab_Object, {"Label"});
    Tab_Panel = Utils::FindChildByTreePath(bg, {name});
    // The lambda copies the callback and the index, because it runs after Init has returned.
    for (const Handle<Node>& button : {Tab_On, Tab_Off}) {
        UI::Button::Attach(button, {NoOwner, [onClick, index] { onClick(index); }},
                           {.addScaleAni = false, .buttonsound = UI::kButtonSound});
    }
}

// Changes this tab alone, so the caller has to switch off the one that was active.
void TAB_OBJECT::ActiveTab(bool isActive) {
    Tab_On->SetActive(isActive);
    Tab_Off->SetActive(!isActive);
    Tab_Label->set_color(isActive ? kOnColor : kOffColor);
    Tab_Panel->SetActive(isActive);
}
