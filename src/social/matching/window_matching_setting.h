#pragma once

#include <array>

#include "social/matching/matching_define.h"
#include "ui/window_base.h"

class Sprite;
class Ux2DSprite;
class UxLabel;
class UxSlider;
class UxWidget;
class UtilDrag;

// Who the player is (gender, year of birth) and whom he wants to meet (men, women or both, an age range).
// Edits stay in the window; OK saves on the lobby server what changed, and only what the server took is
// kept in the model. Where the player is is only shown.
class WINDOW_MatchingSetting final : public WINDOWBase {
public:
    static Handle<WINDOW_MatchingSetting> Regist();
    using GENDER = Matching_Define::GENDER;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    // Closes it; nothing is saved.
    void OnEscape() override;
    void OnAppFocus(bool hasFocus) override;

    void SettingMatchingInfo();
    void Click_BG();
    void ClickGender(GENDER gender);
    void Click_YearListButton();
    void YearScroll(Vector2 movement);
    void Click_Year(int index);
    void Click_GPS_On();
    void Click_GPS_Off();
    void OnClickMen();
    void OnClickWomen();
    void OnChangeMinAgeBar(float value);
    void OnChangeMaxAgeBar(float value);
    void OnAgeDragFinish();

    // The age that a slider's value stands for.
    static int AgeOf(float value);
    // The thumb's text for an age: "12-", "35", "70+".
    static std::string AgeText(int age);

    GENDER My_Gender = GENDER::MALE;
    int Matching_Year = Matching_Define::Default_Matching_Year;
    int LastYear = 2017;
    bool Match_Men_On = false;
    bool Match_Women_On = false;
    int Matching_Age_Min = Matching_Define::MinAge;
    int Matching_Age_Max = Matching_Define::MaxAge;
    int scroll_count = 0;

private:
    void Get_MatchingInfo();
    void SetMySetting();
    void SetMatching();
    void SetMyYear();
    void PaintGender(Handle<Node> button, const Ref<Sprite>& lit, Color color, bool isChosen);
    void PaintSwitch(Handle<Ux2DSprite> background, Handle<Ux2DSprite> knob, Handle<UxWidget> icon,
                     Handle<UxWidget> label, bool isOn, Color onColor);
    void OnChangeSetColorBar();
    void OnChangeGPS(bool on);
    Routine CheckGPS();
    Routine MatchingSettring_Save();

    Handle<Node> Gender_Female, Gender_Male;
    Ref<Sprite> Gender_Female_BG, Gender_Male_BG, Gender_Default_BG;
    Handle<Node> YearButton;
    Handle<UxLabel> YearLabel;
    Handle<Node> yeartrans;
    std::array<Handle<UxLabel>, 3> yearLabels_;
    std::array<Handle<UtilDrag>, 3> _DragYear;
    Handle<Node> AreaButton_On, AreaButton_Off;
    Handle<UxLabel> GPS_Label;
    Handle<Ux2DSprite> Match_Men, Match_Women;
    Handle<Ux2DSprite> Match_Men_Select_Icon, Match_Women_Select_Icon;
    Handle<UxWidget> Men_Icon, Women_Icon, Men_Label, Women_Label;
    Ref<Sprite> Select_OnBG, Select_OffBG, Select_OnIcon, Select_OffIcon;
    Handle<UxSlider> Matching_Age_Bar_1, Matching_Age_Bar_2;
    Handle<UxLabel> Matching_Age_Label_1, Matching_Age_Label_2;
    Handle<Node> Matching_Age_Icon_1, Matching_Age_Icon_2;
    Handle<UxWidget> AgeBar;
    RoutineHandle gps_;
};
