/*
 * Stages a choice between two boxes whose outcome does not depend on the box. OnOpening draws
 * select_Type, the opening animation runs with touches off, and ShowPick puts the drawn type on
 * the touched box and the other type on its neighbour. Box and type are thus separate indexes,
 * both 0 or 1, and must not be swapped. FadeOutAlpha plays the ending before it reports.
 */
#include "slot/bonus/free_spin_picks/window_ridodir_adir_freespin.h"

#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/scene/animation/animator.h"
#include "ui/button.h"

namespace {

constexpr std::string_view kBoxes[] = {"FirstBox", "SecondBox"};
constexpr std::string_view kTouches[] = {"touch_1", "touch_2"};
constexpr std::string_view kRidodirAdirFreespinOpening = "Cab_freespin_ch_open_ani";
constexpr std::string_view kRidodirAdirFreespinEnding = "Cab_freespin_ch_end_ani";
constexpr float kRidodirAdirFreespinBeforeEnding = 2.5f;

}  // namespace

const FreeSpinTimedPicker::Member& WINDOW_RidodirAdir_Freespin::member() const {
    static constexpr Member kMember{
        .music = "B_Slot_RidodirAdir_freeselect", .pickSound = "E_Slot_RidodirAdir_freeselect", .options = 2};
    return kMember;
}

void WINDOW_RidodirAdir_Freespin::Init(WINDOW_KEY key, Handle<Node> parent,
                                       std::string_view sortingLayerName) {
    FreeSpinTimedPicker::Init(key, parent, sortingLayerName);
    for (int box = 0; box < 2; ++box) {
        const Handle<Node> faces = node()->Get(Format("idle/{0}", kBoxes[box]));
        for (int type = 0; type < 2; ++type) {
            // The children of "ok" and "off" are taken by position, so their order in the scene
            // must follow the type numbers.
            dic_Obj_Select[box][type] = faces->Get("ok")->Child(type);
            dic_Obj_Black[box][type] = faces->Get("off")->Child(type);
        }
        obj_Select_Button[box] = node()->Get(Format("panel_touch/{0}", kTouches[box]));
        UI::Button::Attach(obj_Select_Button[box], {this, [this, box] { OnButtonDown_Select(box); }});
        obj_Select_Effect[box] = node()->Get(Format("click/{0}_click", kBoxes[box]));
    }
}

void WINDOW_RidodirAdir_Freespin::DestroyWindow() {
    obj_Select_Button = {};
    obj_Select_Effect = {};
    dic_Obj_Select.clear();
    dic_Obj_Black.clear();
    FreeSpinTimedPicker::DestroyWindow();
}

void WINDOW_RidodirAdir_Freespin::OnOpening() {
    // A draw of 0 to 49 gives type 0, and 50 or more gives type 1.
    select_Type = Random::Range(0, 100) > 49 ? 1 : 0;
}

Routine WINDOW_RidodirAdir_Freespin::playOpeningAnimate() {
    m_AniOpeining->Play(kRidodirAdirFreespinOpening);
    for (const Handle<Node>& touch : obj_Select_Button) SetColliderEnabled(touch, false);
    for (const Handle<Node>& effect : obj_Select_Effect) effect->SetActive(false);
    // Clears the faces of the last round, so the boxes open without showing a result.
    HideFaces();
    co_yield WaitForNormalizedTime(m_AniOpeining, 1);
    for (const Handle<Node>& touch : obj_Select_Button) SetColliderEnabled(touch, true);
}

// Touching box 1 with select_Type 0 lights face 0 of box 1 and shows the dimmed face 1 of box 0.
// Everything is hidden first, so just these two faces remain.
void WINDOW_RidodirAdir_Freespin::ShowPick(int nType) {
    for (int box = 0; box < 2; ++box) {
        obj_Select_Effect[box]->SetActive(box == nType);
        SetColliderEnabled(obj_Select_Button[box], false);
    }
    HideFaces();
    dic_Obj_Select.at(nType).at(select_Type)->SetActive(true);
    dic_Obj_Black.at(1 - nType).at(1 - select_Type)->SetActive(true);
}

Routine WINDOW_RidodirAdir_Freespin::FadeOutAlpha(int nIndex) {
    co_yield Seconds(kRidodirAdirFreespinBeforeEnding);
    for (const Handle<Node>& effect : obj_Select_Effect) effect->SetActive(false);
    m_AniOpeining->Play(kRidodirAdirFreespinEnding);
    // The wait holds its own copy of the handle and does not reach through the window.
    const Handle<Animator> animator = m_AniOpeining;
    co_yield WaitUntil([animator] {
        // The time alone is not enough: until the ending state is entered, it could be that of the
        // finished opening.
        return animator->IsInState(kRidodirAdirFreespinEnding) && animator->normalizedTime() >= 1;
    });
    Report(nIndex);
}

void WINDOW_RidodirAdir_Freespin::HideFaces() {
    for (const auto* faces : {&dic_Obj_Select, &dic_Obj_Black}) {
        for (const auto& [box, types] : *faces) {
            for (const Handle<Node>& face : types) face->SetActive(false);
        }
    }
}
