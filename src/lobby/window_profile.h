#pragma once

#include "ui/window_base_gem.h"

class Job;
class Texture;
class TierCardInfo;
class UxInput;
class UxLabel;
class UxPanel;

// What the player's own profile card and that of another player share. Both show
// DB::Server().userProfileInfo, which whoever opens a card has stored before. The base fills in the user
// number, the social picture and the clan; the other labels are for the two cards to write.
class WINDOW_Profile : public WINDOWBase_Gem {
public:
    // A friendship may have changed while the card was open. For the list that opened it to test and clear.
    static inline bool s_Refresh_UI = false;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;

    // Fades the picture's frame. Closing is left to the override.
    virtual void OnButtonDown_Close();

protected:
    void updateTierCard(int tierIndex);
    // A name or an address that is too long for the card runs through it again and again, until stopped.
    void StartSlidingLabel();
    void StopSlidingLabel();

    Handle<Node> bg_trans;
    Handle<UxLabel> labelName, labelAddressLv1;  // these show their texts literally, like the notice
    Handle<UxLabel> labelNotice;
    Handle<UxInput> noticeInput;  // the own card binds it
    Handle<UxLabel> labelLevel, labelMoney, labelComp, labelGem;
    Handle<UxLabel> labelFriend, labelStarFriend;
    Handle<Node> btnFriend, btnRequestSent, btnStarFriend;
    Handle<UxLabel> _ulFriend, _ulRequestSent, _ulStarFriend;
    Handle<Ux2DSprite> u2sRequestSent;
    Handle<Node> like, drink, playTogether, _IcoGame;

private:
    void BindLabels();
    void BindButtons();
    void OnPicture(std::string id, Ref<Texture> picture);
    void SetGuild();
    void OnClickGuildInfo();
    Routine SlidingAddress(Handle<UxLabel> label, Vector3 defaultLocalPosition);
    Routine CoFastAlphaZero();

    Handle<UxPanel> panel2;
    Handle<Ux2DSprite> bgIMGSprite;
    Handle<UxTexture> facebookImg;
    Handle<Node> facebookBlank, loadingCircle;
    Handle<TierCardInfo> _tierCardInfo;
    std::string shownPlatformID_;
    Ref<Job> _slidingName, _slidingAddress;
    Vector3 _localPositionDefaultName, _localPositionDefaultAddress;
    RoutineHandle fade_;
};
