/*
 * Plays a pick among four options as a chain of timed steps. Init collects the rocket nodes on top
 * of what the shared picker sets up, InitObject puts them back to rest, and StagePick sends one
 * off. The choice is reported once the rocket's second is over, while the end of the window is
 * told separately, through onSelectFreeSpinResultEx, after the fade.
 */
#include "slot/bonus/free_spin_picks/window_slot_the_universe_freespin.h"

#include "framework/utils/wait_call.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_panel.h"
#include "ui/toolkit/ux_extensions.h"

namespace {

const FreeSpinListPicker::Member kTheUniverseFreespinMember{
    .options = {"Sun", "Earth", "Jupiter", "Saturn"},
    .clicks = {"Sun_click", "Earth_click", "Jupiter_click", "Saturn_click"},
    .music = "B_Slot_TheUniverse_Freespinselect",
    .pickSound = "E_Slot_TheUniverse_Freespinselect",
};

// Same order as the options above, because one pick index addresses both lists: index 2 is Jupiter
// and Jupiter_rocket.
constexpr std::string_view kRockets[] = {"Sun_rocket", "Earth_rocket", "Jupiter_rocket", "Saturn_rocket"};

}  // namespace

const FreeSpinListPicker::Member& WINDOW_SlotTheUniverse_Freespin::member() const {
    return kTheUniverseFreespinMember;
}

void WINDOW_SlotTheUniverse_Freespin::Init(WINDOW_KEY key, Handle<Node> parent,
                                           std::string_view sortingLayerName) {
    FreeSpinListPicker::Init(key, parent, sortingLayerName);
    for (const std::string_view rocket : kRockets)
        _rocket.push_back(node()->Get(Format("Rocket/{0}", rocket)));
}

void WINDOW_SlotTheUniverse_Freespin::DestroyWindow() {
    // The fade's end tests this callback before calling it, so once it is cleared nobody is told
    // of a window being torn down.
    onSelectFreeSpinResultEx = nullptr;
    _rocket.clear();
    FreeSpinListPicker::DestroyWindow();
}

void WINDOW_SlotTheUniverse_Freespin::InitObject() {
    FreeSpinListPicker::InitObject();
    for (const Handle<Node>& rocket : _rocket) {
        UxExtensions::ResetUxTweenAll(rocket);
        rocket->SetActive(false);
    }
}

void WINDOW_SlotTheUniverse_Freespin::StagePick(int index) {
    _rocket.at(index)->SetActive(true);
    const Handle<Node> effect = ChildOfOption(index, "fx_click");
    Utils::WaitCall(kRocketFlies, {this, [this, index, effect] {
                                       Restart(effect);
                                       _button_click.at(index)->SetActive(true);
                                       DimOthers(index);
                                       Report(index);
                                   }});
    // Both waits count from the pick, so the fade begins END_DELAY_TIME after the click effect and
    // the report.
    Utils::WaitCall(kRocketFlies + END_DELAY_TIME,
                    {this, [this, effect] {
                         StartRoutine(WindowAlphaDown(node()->GetComponent<UxPanel>(),
                                                      {this, [this, effect] {
                                                           if (onSelectFreeSpinResultEx)
                                                               onSelectFreeSpinResultEx(true);
                                                           effect->SetActive(false);
                                                       }}));
                     }});
}
