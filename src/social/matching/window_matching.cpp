/*
 * Offers the ways into a couple slot and hands each one on: Click_CoupleMatching starts a random
 * match behind the waiting window, Click_Friend opens the friend list, and Open_MeetingSetting
 * opens the settings. Init registers those windows, and the buttons then open them by key through
 * GUIController. CheckDailyGem adds to the base class's daily gem by placing the gem object inside
 * this window.
 */
#include "social/matching/window_matching.h"

#include "flow/access/game_access_control.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "social/matching/matching_profile.h"
#include "social/matching/window_cfriends.h"
#include "social/matching/window_cwaiting.h"
#include "social/matching/window_matching_setting.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/toolkit/ux_extensions.h"

using Utils::GetTableText;

namespace {

constexpr std::string_view kMatchingPack = "ui/windows/window_mettingroom";
// Above the window's own panels.
constexpr int kGemDepth = 108;

}  // namespace

Handle<WINDOW_Matching> WINDOW_Matching::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_Matching>(kMatchingPack, "WINDOW_CMatching",
                                                                    WINDOW_KEY::meetingroom);
}

void WINDOW_Matching::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase_Gem::Init(key, parent, sortingLayerName);
    // Tells the base class which window's gem this one is concerned with.
    dailyGemIndex = WINDOW_GEM::window_slot_couple;
    const Handle<GUIController> windows = GUIController::instance();
    Window_MeetingSetting = WINDOW_MatchingSetting::Regist();
    // WINDOW_CFriends has no Regist of its own, so its pack, name and key are given here;
    // Click_Friend relies on that key.
    Window_Friend =
        windows->RegistWindow<WINDOW_CFriends>(kMatchingPack, "WINDOW_CFriends", WINDOW_KEY::meetingfriends);
    Window_Waiting = WINDOW_CWaiting::Regist();

    const Handle<Node> bg = node()->Get("Bg");
    UI::Button::Attach(bg->Get("BtnSettings"), {this, &WINDOW_Matching::Open_MeetingSetting});
    UI::Button::Attach(bg->Get("BtnCouple"), {this, &WINDOW_Matching::Click_CoupleMatching});
    UI::Button::Attach(bg->Get("BtnFriends"), {this, &WINDOW_Matching::Click_Friend});
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_Matching::OnEscape}, {.addScaleAni = false});
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_Matching::OnEscape});

    bg->Get<UxLabel>("Title")->set_text(GetTableText(Localize::TITLE_MATCHING));
    bg->Get<UxLabel>("Label")->set_text(GetTableText(Localize::MATCHING_TEXT));
    bg->Get<UxLabel>("BtnSettings/Label")->set_text(GetTableText(Localize::BUTTON_MATCH_SETTING));
}

void WINDOW_Matching::OpenWindow() {
    WINDOWBase_Gem::OpenWindow();
    // A birth year of 0 means that none is stored. Leaving the settings without a successful save
    // keeps the 0, so they come up again at the next opening.
    if (MatchingProfile::Current()->m_sYearofBirth == 0) Open_MeetingSetting();
}

void WINDOW_Matching::CloseWindow() {
    WINDOWBase_Gem::CloseWindow();
}

void WINDOW_Matching::Open_MeetingSetting() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GUIController::instance()->OpenWindow(WINDOW_KEY::mettingsetting);
}

void WINDOW_Matching::Click_CoupleMatching() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GUIController::instance()->OpenWindow(WINDOW_KEY::waiting);
    const auto waiting = GUIController::instance()->GetWindow<WINDOW_CWaiting>(WINDOW_KEY::waiting);
    // Without the waiting window, and so without its cancel button, no matching is started.
    if (!waiting) return;
    waiting->SetLabel(GetTableText(Localize::MATCHING_WAITING_TEXT));
    // Has to come after the opening, which schedules an automatic cancel in 10 seconds. This call
    // drops it, so the search goes on until it is ended by something else.
    waiting->IsCancel(true);
    GameAccessControl::instance()->Start_CoupleMatching();
}

void WINDOW_Matching::Click_Friend() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GUIController::instance()->OpenWindow(WINDOW_KEY::meetingfriends);
}

void WINDOW_Matching::OnEscape() {
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_Matching::CheckDailyGem() {
    WINDOWBase_Gem::CheckDailyGem();
    // The base class may leave no gem object, and then there is nothing to place.
    if (!rewardGemObj) return;
    const Handle<Node> holder = node()->Get("Bg/Gem");
    PlaceGem(holder);
    // Scale and position are local values, so they clear any offset or scaling that the gem object
    // carried before.
    rewardGemObj->set_localScale({1, 1, 1});
    rewardGemObj->set_localPosition({0, 0, 0});
    if (const auto panel = holder->GetComponent<UxPanel>()) {
        // Both values follow the window's current depth, so the gem stays in front wherever the
        // window is stacked: with a currDepth of 20, each becomes 128.
        panel->set_depth(currDepth() + kGemDepth);
        panel->set_sortingOrder(currDepth() + kGemDepth);
    }
    UxExtensions::ResetUxTweenAll(rewardGemObj);
}
