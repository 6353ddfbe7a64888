/*
 * Stages a choice among four characters on top of the shared list picker, adding only its names
 * and its own pick staging. StagePick marks the choice at once, then a delay and a fade of the
 * window lead to the report.
 */
#include "slot/bonus/free_spin_picks/window_slot_oz_freespin.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/wait_call.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"

namespace {

// The position in these lists is the index that StagePick receives and reports.
const FreeSpinListPicker::Member kOzFreespinMember{
    .options = {"Dorothy", "Scarecrow", "Woodcutter", "Lion"},
    .clicks = {"Dorothy_click", "Scarecrow_click", "Woodcutter_click", "Lion_click"},
    .music = "B_Slot_MysticOZ_Freespinselect",
    .pickSound = "E_Slot_MysticOZ_Freespinselect",
};

constexpr Color kGreyName{0.5f, 0.5f, 0.5f, 1};

}  // namespace

const FreeSpinListPicker::Member& WINDOW_SlotOz_Freespin::member() const {
    return kOzFreespinMember;
}

void WINDOW_SlotOz_Freespin::StagePick(int index) {
    const Handle<Node> effect = ChildOfOption(index, "fx_click");
    Restart(effect);
    _button_click.at(index)->SetActive(true);
    DimOthers(index);
    for (int i = 0; i < std::ssize(_button_idle); ++i) {
        // The names are greyed here in addition to DimOthers; the chosen one keeps its colour.
        if (i != index) ChildOfOption(i, "Name")->GetComponent<Ux2DSprite>()->set_color(kGreyName);
    }
    Utils::WaitCall(END_DELAY_TIME,
                    {this, [this, index, effect] {
                         StartRoutine(WindowAlphaDown(node()->GetComponent<UxPanel>(),
                                                      {this, [this, index, effect] {
                                                           Report(index);
                                                           effect->SetActive(false);
                                                           // The music plays on through the delay and the fade
                                                           // and stops only after the report.
                                                           SoundController::instance()->StopBGM();
                                                       }}));
                     }});
}
