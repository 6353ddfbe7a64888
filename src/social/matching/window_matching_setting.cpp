/*
 * Edits the player's own gender and birth year and whom to meet, by gender and age range, and
 * saves them to the server. Opening copies the stored profile into fields through
 * Get_MatchingInfo, from which SetMySetting and SetMatching paint the widgets. Taps and finished
 * drags change the fields alone; MatchingSettring_Save compares them with the profile, sends what
 * differs and stores what the server accepted. Closing without saving therefore loses the edits at
 * the next opening. The location display runs separately in CheckGPS and is not saved here.
 */
#include "social/matching/window_matching_setting.h"

#include <cmath>

#include "chat/util_drag.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "model/db/native.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/matching.h"
#include "platform/core/date_time.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/device/geolocation.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_slider.h"
#include "social/matching/matching_profile.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/sprite_load_helper.h"

using Utils::GetTableText;
using GENDER = Matching_Define::GENDER;

namespace {

constexpr int kFirstYear = 1900;
// The ages spread over a slider's range of 0 to 1, so one year is a step of 1 / kAgeSpan.
constexpr float kAgeSpan = Matching_Define::MaxAge - Matching_Define::MinAge;
constexpr float kKnobX = 18;
// One wait lasts a second, so CheckGPS gives the device about 20 seconds.
constexpr int kGpsWaits = 20;
constexpr int kMostDots = 4;
constexpr int kBarHeight = 4;
// Only every third drag message of the year list moves it.
constexpr int kDragsPerYear = 3;

Ref<Sprite> SettingCoupleSprite(std::string_view name) {
    return UI::SpriteLoadHelper::Get2DSpriteFromAtlas(UI::SpriteLoadHelper::SPRITE_ATLAS::CoupleSlots_UI,
                                                      name);
}

// The reverse of AgeOf: MinAge becomes 0 and MaxAge becomes 1. Dividing as floats keeps the
// fraction for the ages between them.
float ValueOf(int age) {
    return static_cast<float>(age - Matching_Define::MinAge) / kAgeSpan;
}

// What the two switches ask for: 3 both, 1 men, 2 women.
uint8_t TargetOf(bool men, bool women) {
    // Equal switches are taken as both on, since OnClickMen and OnClickWomen do not leave both
    // off.
    if (men == women) return static_cast<uint8_t>(GENDER::ALL);
    return static_cast<uint8_t>(men ? GENDER::MALE : GENDER::FEMALE);
}

}  // namespace

Handle<WINDOW_MatchingSetting> WINDOW_MatchingSetting::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_MatchingSetting>(
        "ui/windows/window_mettingroom", "WINDOW_CSettings", WINDOW_KEY::mettingsetting);
}

// The cast cuts off the fraction, so the age steps up only when the thumb reaches the next full
// year. A value of 0 gives MinAge and 1 gives MaxAge.
int WINDOW_MatchingSetting::AgeOf(float value) {
    return static_cast<int>(value * kAgeSpan + Matching_Define::MinAge);
}

// Only the two ends carry a mark: MinAge is followed by "-" and MaxAge by "+", while the ages
// between are plain digits.
std::string WINDOW_MatchingSetting::AgeText(int age) {
    const std::string_view mark = age == Matching_Define::MinAge   ? "-"
                                  : age == Matching_Define::MaxAge ? "+"
                                                                   : "";
    return Format("{0}{1}", age, mark);
}

void WINDOW_MatchingSetting::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    const Handle<Node> mine = bg->Get("MySettings");
    const Handle<Node> match = bg->Get("MatchSetting");
    // The whole panel acts as a button whose only effect is to close the year list.
    UI::Button::Attach(bg, {this, &WINDOW_MatchingSetting::Click_BG}, {.addScaleAni = false});

    Gender_Female = mine->Get("Gender/Female");
    Gender_Male = mine->Get("Gender/Male");
    Gender_Female_BG = SettingCoupleSprite("BgFemale");
    Gender_Male_BG = SettingCoupleSprite("BgMale");
    Gender_Default_BG = SettingCoupleSprite("BgNeutral");
    UI::Button::Attach(Gender_Female, {this, [this] { ClickGender(GENDER::FEMALE); }});
    UI::Button::Attach(Gender_Male, {this, [this] { ClickGender(GENDER::MALE); }});

    YearButton = mine->Get("Birth/Bg");
    YearLabel = YearButton->Get<UxLabel>("Label");
    yeartrans = mine->Get("Birth/SelectYear");
    UI::Button::Attach(YearButton, {this, &WINDOW_MatchingSetting::Click_YearListButton},
                       {.addScaleAni = false});
    // Nodes count from 1 and indexes from 0: Label_1 is index 0, the year before the chosen one,
    // and Label_3 is index 2, the year after it. Click_Year receives the same index.
    for (int i = 0; i < 3; ++i) {
        yearLabels_.at(i) = yeartrans->Get<UxLabel>(Format("Label_{0}", i + 1));
        _DragYear.at(i) = yearLabels_.at(i)->node()->AddComponent<UtilDrag>();
        _DragYear.at(i)->DragCallBack = {this, &WINDOW_MatchingSetting::YearScroll};
        _DragYear.at(i)->AddClickCAllBack(i, {this, &WINDOW_MatchingSetting::Click_Year});
    }

    AreaButton_On = mine->Get("Location/BtnGPS_On");
    AreaButton_Off = mine->Get("Location/BtnGPS_Off");
    GPS_Label = mine->Get<UxLabel>("Location/Bg/Label");
    // Each button undoes the state it shows: the On button is visible while the location is on and
    // turns it off, and the Off button starts a new check.
    UI::Button::Attach(AreaButton_On, {this, &WINDOW_MatchingSetting::Click_GPS_On});
    UI::Button::Attach(AreaButton_Off, {this, &WINDOW_MatchingSetting::Click_GPS_Off});

    const Handle<Node> men = match->Get("Show/Men");
    const Handle<Node> women = match->Get("Show/Women");
    Match_Men = men->Get<Ux2DSprite>("Bg");
    Match_Women = women->Get<Ux2DSprite>("Bg");
    Match_Men_Select_Icon = men->Get<Ux2DSprite>("Bg/Btn");
    Match_Women_Select_Icon = women->Get<Ux2DSprite>("Bg/Btn");
    Men_Icon = men->Get<UxWidget>("Ico");
    Women_Icon = women->Get<UxWidget>("Ico");
    Men_Label = men->Get<UxWidget>("Label");
    Women_Label = women->Get<UxWidget>("Label");
    Select_OnBG = SettingCoupleSprite("BgOn");
    Select_OffBG = SettingCoupleSprite("BgOff");
    Select_OnIcon = SettingCoupleSprite("BtnOn");
    Select_OffIcon = SettingCoupleSprite("BtnOff");
    UI::Button::Attach(Match_Men->node(), {this, &WINDOW_MatchingSetting::OnClickMen},
                       {.addScaleAni = false});
    UI::Button::Attach(Match_Women->node(), {this, &WINDOW_MatchingSetting::OnClickWomen},
                       {.addScaleAni = false});

    const Handle<Node> age = match->Get("Age");
    Matching_Age_Bar_1 = age->Get<UxSlider>("Min");
    Matching_Age_Bar_2 = age->Get<UxSlider>("Max");
    Matching_Age_Icon_1 = Matching_Age_Bar_1->node()->Get("thumb");
    Matching_Age_Icon_2 = Matching_Age_Bar_2->node()->Get("thumb");
    Matching_Age_Label_1 = Matching_Age_Icon_1->Get<UxLabel>("Label");
    Matching_Age_Label_2 = Matching_Age_Icon_2->Get<UxLabel>("Label");
    AgeBar = age->Get<UxWidget>("ColorBar");
    // Changes only repaint the labels and the colour bar. The ages that the save reads are taken
    // when a drag finishes, in OnAgeDragFinish.
    Matching_Age_Bar_1->onChange.Add(this, &WINDOW_MatchingSetting::OnChangeMinAgeBar);
    Matching_Age_Bar_2->onChange.Add(this, &WINDOW_MatchingSetting::OnChangeMaxAgeBar);
    Matching_Age_Bar_1->onDragFinished.Add(this, &WINDOW_MatchingSetting::OnAgeDragFinish);
    Matching_Age_Bar_2->onDragFinished.Add(this, &WINDOW_MatchingSetting::OnAgeDragFinish);

    // Saving waits for up to two replies, so it runs as a routine, and it closes the window itself
    // at its end.
    UI::Button::Attach(bg->Get("BtnOK"), {this, [this] { StartRoutine(MatchingSettring_Save()); }});
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_MatchingSetting::OnEscape},
                       {.addScaleAni = false});
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_MatchingSetting::OnEscape});

    const auto text = [&](std::string_view path, Localize id) {
        bg->Get<UxLabel>(path)->set_text(GetTableText(id));
    };
    text("Title", Localize::MATCH_SETTING);
    text("MySettings/Label", Localize::MYSETTING);
    text("MySettings/Gender/Label", Localize::GENDER);
    text("MySettings/Gender/Female/Label", Localize::BUTTON_FEMALE);
    text("MySettings/Gender/Male/Label", Localize::BUTTON_MALE);
    text("MySettings/Birth/Label", Localize::YEAR_OF_BIRTH);
    text("MySettings/Location/Label", Localize::MY_CURRENT_LOCATION);
    text("MySettings/Location/BtnGPS_On/Label", Localize::GPS);
    text("MySettings/Location/BtnGPS_Off/Label", Localize::GPS);
    text("MatchSetting/Label", Localize::MATCH_SETTING);
    text("MatchSetting/Show/Label", Localize::SHOW_ME);
    text("MatchSetting/Show/Men/Label", Localize::MEN);
    text("MatchSetting/Show/Women/Label", Localize::WOMEN);
    text("MatchSetting/Age/Label", Localize::AGE_RANGE);
    text("BtnOK/Label", Localize::BUTTON_OK);
}

void WINDOW_MatchingSetting::OpenWindow() {
    WINDOWBase::OpenWindow();
    Get_MatchingInfo();
}

void WINDOW_MatchingSetting::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_MatchingSetting::OnEscape() {
    // Closes the year list along with the window, so that it is not left open behind the scenes.
    Click_BG();
    GUIController::instance()->CloseWindow(key());
}

// The argument is ignored, so this runs on gaining and on losing focus. Location access can be
// switched in the device's settings while the player is away, and this brings the two buttons in
// line with it. The area label is not touched.
void WINDOW_MatchingSetting::OnAppFocus(bool) {
    if (m_checkOpen) OnChangeGPS(Geolocation::Current().isEnabledByUser());
}

// A stored 0 means not set and is replaced by a default: male, Default_Matching_Year, or the end
// of the age range. The profile itself keeps its 0, so the first save sends the default gender and
// year even if the player changed nothing.
void WINDOW_MatchingSetting::Get_MatchingInfo() {
    const Ref<SLOT_USER_MATCHING_INFO> info = MatchingProfile::Current();
    My_Gender = info->m_byGender == 0 ? GENDER::MALE : GENDER{info->m_byGender};
    Matching_Year = info->m_sYearofBirth == 0 ? Matching_Define::Default_Matching_Year : info->m_sYearofBirth;
    // Despite their names, these two profile fields hold ages and not calendar years; the save
    // writes Matching_Age_Min and Matching_Age_Max into them.
    Matching_Age_Min = info->m_byTargetMinYear == 0 ? Matching_Define::MinAge : info->m_byTargetMinYear;
    Matching_Age_Max = info->m_byTargetMaxYear == 0 ? Matching_Define::MaxAge : info->m_byTargetMaxYear;
    // The reverse of TargetOf: 1 turns on men, 2 women and 3 both. A stored 0 leaves both off
    // until SetMatching runs.
    Match_Men_On = info->m_byTargetGender == 1 || info->m_byTargetGender == 3;
    Match_Women_On = info->m_byTargetGender == 2 || info->m_byTargetGender == 3;
    SetMySetting();
    SetMatching();
}

void WINDOW_MatchingSetting::SettingMatchingInfo() {
    SetMySetting();
    SetMatching();
}

void WINDOW_MatchingSetting::SetMySetting() {
    // The latest year on offer comes from the server's clock, not the device's. It must be set
    // before SetMyYear and YearScroll, which use it as their upper limit.
    LastYear = DateTime::FromUnixSeconds(UTCTimer::instance().serverTime()).year();
    // Passes the gender already chosen, for the sake of the painting that ClickGender does.
    ClickGender(My_Gender);
    YearLabel->set_text(ToText(Matching_Year));
    // An earlier check may still be waiting, and it would write to the same label and buttons as
    // the new one.
    gps_.Stop();
    gps_ = StartRoutine(CheckGPS());
}

void WINDOW_MatchingSetting::SetMatching() {
    // Going through 0 first makes a slider that already stands at its target change, so that its
    // handler runs. The handlers write only labels and the colour bar, so this 0 does not reach
    // Matching_Age_Min or Matching_Age_Max.
    Matching_Age_Bar_1->set_value(0);
    Matching_Age_Bar_2->set_value(0);
    Matching_Age_Bar_1->set_value(ValueOf(Matching_Age_Min));
    Matching_Age_Bar_2->set_value(ValueOf(Matching_Age_Max));
    // A slider that stays at 0 raises no change.
    OnChangeMinAgeBar(Matching_Age_Bar_1->value());
    // Both sliders have their final values by now, so the colour bar painted here is the right
    // one, whatever the steps above drew.
    OnChangeMaxAgeBar(Matching_Age_Bar_2->value());
    // OnClickMen flips the flag before it paints, so flipping it here first brings it back: on,
    // off, on. If both flags were off, OnClickMen ends by turning women on, and the same pair of
    // steps below keeps women on.
    Match_Men_On = !Match_Men_On;
    OnClickMen();
    Match_Women_On = !Match_Women_On;
    OnClickWomen();
}

void WINDOW_MatchingSetting::Click_BG() {
    yeartrans->SetActive(false);
}

// Recolours the button's child widgets too, so that they follow the choice. The button must carry
// a Ux2DSprite itself, because face is used without a check.
void WINDOW_MatchingSetting::PaintGender(Handle<Node> button, const Ref<Sprite>& lit, Color color,
                                         bool isChosen) {
    const Handle<Ux2DSprite> face = button->GetComponent<Ux2DSprite>();
    face->set_sprite2D(isChosen ? lit : Gender_Default_BG);
    for (const Handle<UxWidget>& widget : button->GetComponentsInChildren<UxWidget>(Search::All))
        widget->set_color(isChosen ? color : Matching_Define::Default_Color);
    // Comes after the loop, so the face ends up white, which leaves its sprite untinted, even if
    // the loop coloured it as well.
    face->set_color(Color::White());
}

// Serves both as the tap handler and as the painter that SetMySetting uses. Both buttons are
// repainted each time, so choosing one also greys the other back to its default look.
void WINDOW_MatchingSetting::ClickGender(GENDER gender) {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    My_Gender = gender;
    PaintGender(Gender_Female, Gender_Female_BG, Matching_Define::Female_Color, gender == GENDER::FEMALE);
    PaintGender(Gender_Male, Gender_Male_BG, Matching_Define::Male_Color, gender == GENDER::MALE);
    Click_BG();
}

void WINDOW_MatchingSetting::PaintSwitch(Handle<Ux2DSprite> background, Handle<Ux2DSprite> knob,
                                         Handle<UxWidget> icon, Handle<UxWidget> label, bool isOn,
                                         Color onColor) {
    background->set_sprite2D(isOn ? Select_OnBG : Select_OffBG);
    // The knob sits 18 units right of the centre when on and 18 left of it when off.
    knob->node()->set_localPosition({isOn ? kKnobX : -kKnobX, 0, 0});
    knob->set_sprite2D(isOn ? Select_OnIcon : Select_OffIcon);
    icon->set_color(isOn ? onColor : Matching_Define::Default_Color);
    label->set_color(isOn ? onColor : Matching_Define::Default_Color);
}

void WINDOW_MatchingSetting::OnClickMen() {
    Click_BG();
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    Match_Men_On = !Match_Men_On;
    PaintSwitch(Match_Men, Match_Men_Select_Icon, Men_Icon, Men_Label, Match_Men_On,
                Matching_Define::Male_Color);
    // One of the two stays on.
    if (!Match_Men_On && !Match_Women_On) OnClickWomen();
}

void WINDOW_MatchingSetting::OnClickWomen() {
    Click_BG();
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    Match_Women_On = !Match_Women_On;
    PaintSwitch(Match_Women, Match_Women_Select_Icon, Women_Icon, Women_Label, Match_Women_On,
                Matching_Define::Female_Color);
    // The two methods cannot keep calling each other: if women go off while men are off,
    // OnClickMen turns men on, and its own test then fails.
    if (!Match_Men_On && !Match_Women_On) OnClickMen();
}

void WINDOW_MatchingSetting::Click_YearListButton() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // Read before the toggle, because the labels need filling only when the list is about to open.
    const bool wasClosed = !yeartrans->activeSelf();
    yeartrans->SetActive(wasClosed);
    if (wasClosed) SetMyYear();
}

// Shows the chosen year between its neighbours and blanks a neighbour outside kFirstYear to
// LastYear. At 1900 the first label is empty, since 1899 is below the limit; at LastYear the third
// one is.
void WINDOW_MatchingSetting::SetMyYear() {
    yearLabels_[0]->set_text(Matching_Year - 1 >= kFirstYear ? ToText(Matching_Year - 1) : std::string());
    yearLabels_[1]->set_text(ToText(Matching_Year));
    yearLabels_[2]->set_text(Matching_Year + 1 <= LastYear ? ToText(Matching_Year + 1) : std::string());
}

void WINDOW_MatchingSetting::YearScroll(Vector2 movement) {
    // Messages 1 and 2 end here, and the third moves the year by one. Only the third one's
    // direction counts.
    if (++scroll_count < kDragsPerYear) return;
    scroll_count = 0;
    // A positive y goes to the next year, and zero or less to the one before. Both ends are
    // clamped, so at LastYear another step up changes nothing. The chosen year itself moves, not
    // just the view.
    Matching_Year =
        movement.y > 0 ? std::min(Matching_Year + 1, LastYear) : std::max(Matching_Year - 1, kFirstYear);
    SetMyYear();
}

void WINDOW_MatchingSetting::Click_Year(int index) {
    yeartrans->SetActive(false);
    const std::string shown = yearLabels_.at(index)->text();
    // A blank label stands for a year out of range, so the tap merely closes the list. The test
    // also keeps std::stoi from throwing on an empty text.
    if (shown.empty()) return;
    Matching_Year = std::stoi(shown);
    YearLabel->set_text(shown);
    SetMyYear();
}

void WINDOW_MatchingSetting::OnChangeMinAgeBar(float value) {
    Matching_Age_Label_1->set_text(AgeText(AgeOf(value)));
    OnChangeSetColorBar();
}

void WINDOW_MatchingSetting::OnChangeMaxAgeBar(float value) {
    Matching_Age_Label_2->set_text(AgeText(AgeOf(value)));
    OnChangeSetColorBar();
}

void WINDOW_MatchingSetting::OnChangeSetColorBar() {
    // The thumbs can pass each other, so which one is left is decided anew at each change. With
    // values of 0.7 and 0.2 the second thumb is the left one, and the bar starts there.
    const bool firstIsLeft = Matching_Age_Bar_1->value() < Matching_Age_Bar_2->value();
    const Handle<Node> left = firstIsLeft ? Matching_Age_Icon_1 : Matching_Age_Icon_2;
    const Handle<Node> right = firstIsLeft ? Matching_Age_Icon_2 : Matching_Age_Icon_1;
    const Vector3 row = Matching_Age_Bar_1->node()->localPosition();
    AgeBar->node()->set_localPosition({left->localPosition().x, row.y, row.z});
    // Each edge is cut to a whole number before the subtraction: edges at 10.9 and 50.2 give 50 -
    // 10 = 40.
    AgeBar->set_width(static_cast<int>(std::trunc(right->localPosition().x)) -
                      static_cast<int>(std::trunc(left->localPosition().x)));
    AgeBar->set_height(kBarHeight);
}

// Puts the two values in order, as either slider may hold the smaller one. With 0.7 on the first
// and 0.2 on the second, the minimum age comes from the second.
void WINDOW_MatchingSetting::OnAgeDragFinish() {
    const float first = Matching_Age_Bar_1->value();
    const float second = Matching_Age_Bar_2->value();
    Matching_Age_Min = AgeOf(first <= second ? first : second);
    Matching_Age_Max = AgeOf(first <= second ? second : first);
}

void WINDOW_MatchingSetting::OnChangeGPS(bool on) {
    AreaButton_On->SetActive(on);
    AreaButton_Off->SetActive(!on);
}

void WINDOW_MatchingSetting::Click_GPS_On() {
    Geolocation::Current().Stop();
    OnChangeGPS(false);
    Click_BG();
}

void WINDOW_MatchingSetting::Click_GPS_Off() {
    // Stops a check that is still waiting, so that repeated taps do not leave several of them
    // running.
    gps_.Stop();
    gps_ = StartRoutine(CheckGPS());
    Click_BG();
}

// Shows the player's area, or "Not Found" if location access is off, fails or takes too long. The
// Off button is put up first, and the On button replaces it only when the whole check has passed.
Routine WINDOW_MatchingSetting::CheckGPS() {
    OnChangeGPS(false);
    GPS_Label->set_text("");
    Geolocation& location = Geolocation::Current();
    if (!location.isEnabledByUser()) {
        GPS_Label->set_text("Not Found");
        co_return;
    }
    location.Start();
    int waits = kGpsWaits;
    std::string dots;
    while (location.status() == Geolocation::Status::Initializing && waits > 0) {
        // Runs through one to four dots and starts over: after "...." comes "." again.
        dots = dots.size() >= kMostDots ? "." : dots + ".";
        GPS_Label->set_text("Loading" + dots);
        co_yield Seconds(1);
        --waits;
    }
    // A status of Initializing at this point means that the waits ran out.
    if (location.status() == Geolocation::Status::Initializing ||
        location.status() == Geolocation::Status::Failed) {
        GPS_Label->set_text("Not Found");
        co_return;
    }
    const std::vector<std::string> parts = Split(DB::Native().myAddress.value(), ',');
    // Needs exactly two parts and shows the second: "A,B" gives "B", while "A,B,C" gives an empty
    // label. The On button appears in either case.
    GPS_Label->set_text(parts.size() == 2 ? parts[1] : std::string());
    OnChangeGPS(true);
}

Routine WINDOW_MatchingSetting::MatchingSettring_Save() {
    const Ref<SLOT_USER_MATCHING_INFO> info = MatchingProfile::Current();
    // Gender and year are copied before the wait, so that the values stored after the reply are
    // the ones sent, even if the player taps something meanwhile.
    const uint8_t gender = static_cast<uint8_t>(My_Gender);
    const auto year = static_cast<uint16_t>(Matching_Year);
    // One difference is enough to send both values; with none, no request is made and the routine
    // goes straight on.
    if (gender != info->m_byGender || year != info->m_sYearofBirth) {
        const auto reply = New<CLLSUpdateSlotMatchingProfileInfoAck>();
        co_yield LobbyServerUtil::Send_Routine(New<CLLSUpdateSlotMatchingProfileInfoReq>(gender, year),
                                               reply);
        // Only what the server took is the player's profile.
        if (reply->answered() &&
            reply->m_Result == CLLSUpdateSlotMatchingProfileInfoAck::ResultType::SUCCESS) {
            info->m_byGender = gender;
            info->m_sYearofBirth = year;
        }
    }

    // Read after the first exchange, so it takes the switches and ages as they stand by then. This
    // part goes out even if the server refused the first.
    const uint8_t target = TargetOf(Match_Men_On, Match_Women_On);
    const auto least = static_cast<uint8_t>(Matching_Age_Min);
    const auto most = static_cast<uint8_t>(Matching_Age_Max);
    if (target != info->m_byTargetGender || least != info->m_byTargetMinYear ||
        most != info->m_byTargetMaxYear) {
        const auto reply = New<CLLSUpdateSlotMatchingInfoAck>();
        co_yield LobbyServerUtil::Send_Routine(New<CLLSUpdateSlotMatchingInfoReq>(target, least, most),
                                               reply);
        // A refused or unanswered update leaves the old values in place, so the next opening shows
        // them again and a later save can send the change once more.
        if (reply->answered() && reply->m_Result == CLLSUpdateSlotMatchingInfoAck::ResultType::SUCCESS) {
            info->m_byTargetGender = target;
            info->m_byTargetMinYear = least;
            info->m_byTargetMaxYear = most;
        }
    }
    // Closes the window after a failed save just as after a successful one.
    OnEscape();
}
