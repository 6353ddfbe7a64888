/*
 * Stages a choice among four symbols on top of the shared list picker. Init gathers each option's
 * parts in option order, InitObject brings up the glows after a delay, and StagePick shows the
 * choice, then waits, fades the window and reports. The option index ties the lists, the click
 * pictures and the report together.
 */
#include "slot/bonus/free_spin_picks/window_slot_child_of_success_freespin.h"

#include "framework/utils/wait_call.h"
#include "platform/widgets/ux_panel.h"
#include "ui/toolkit/ux_extensions.h"

namespace {

// The two lists run in the same order, since one index picks both the option and its click
// picture.
const FreeSpinListPicker::Member kMember{
    .options = {"Dragon", "Phoenix", "Ship", "Turtle"},
    .clicks = {"Dragon_click", "Phoenix_click", "Ship_click", "Turtle_click"},
    .music = "B_Slot_ChildOfSuccess_Freespinselect",
    .pickSound = "E_Slot_ChildOfSuccess_Freespinselect",
};

}  // namespace

const FreeSpinListPicker::Member& WINDOW_SlotChildOfSuccess_Freespin::member() const {
    return kMember;
}

void WINDOW_SlotChildOfSuccess_Freespin::Init(WINDOW_KEY key, Handle<Node> parent,
                                              std::string_view sortingLayerName) {
    FreeSpinListPicker::Init(key, parent, sortingLayerName);
    for (int i = 0; i < BUTTIN_IDLE_OBJCOUNT; ++i) {
        m_obj_BtnIdleBg.push_back(ChildOfOption(i, "Back_black"));
        m_obj_BtnIdle_NumLightAdds.push_back(ChildOfOption(i, "NumLightAdd"));
        m_obj_BtnIdle_FxClicks.push_back(ChildOfOption(i, "fx_click"));
    }
}

// Init appends to these lists, so they must be emptied before it can run again.
void WINDOW_SlotChildOfSuccess_Freespin::DestroyWindow() {
    m_obj_BtnIdleBg.clear();
    m_obj_BtnIdle_NumLightAdds.clear();
    m_obj_BtnIdle_FxClicks.clear();
    FreeSpinListPicker::DestroyWindow();
}

void WINDOW_SlotChildOfSuccess_Freespin::InitObject() {
    for (const Handle<Node>& glow : m_obj_BtnIdle_NumLightAdds) glow->SetActive(false);
    for (const Handle<Node>& effect : m_obj_BtnIdle_FxClicks) effect->SetActive(false);
    FreeSpinListPicker::InitObject();
    // The glows come on together once the start delay is over. Their tweens are reset before they
    // are shown, so that they start in step.
    Utils::WaitCall(member().startDelay, {this, [this] {
                                              for (const Handle<Node>& glow : m_obj_BtnIdle_NumLightAdds) {
                                                  UxExtensions::ResetUxTweenAll(glow);
                                                  glow->SetActive(true);
                                              }
                                          }});
}

void WINDOW_SlotChildOfSuccess_Freespin::StagePick(int index) {
    Restart(m_obj_BtnIdle_FxClicks.at(index));
    _button_click.at(index)->SetActive(true);
    for (const Handle<Node>& glow : m_obj_BtnIdle_NumLightAdds) glow->SetActive(false);
    DimOthers(index);
    // The callbacks below hold this handle itself, so they need not index a list that
    // DestroyWindow empties.
    const Handle<Node> effect = m_obj_BtnIdle_FxClicks[index];
    Utils::WaitCall(END_DELAY_TIME, {this, [this, index, effect] {
                                         StartRoutine(WindowAlphaDown(node()->GetComponent<UxPanel>(),
                                                                      {this, [this, index, effect] {
                                                                           // Runs as the callback of the fade, so the choice is
                                                                           // reported after END_DELAY_TIME and the fade, not at
                                                                           // the touch.
                                                                           Report(index);
                                                                           effect->SetActive(false);
                                                                       }}));
                                     }});
}
