#pragma once

#include "platform/core/color.h"
#include "platform/core/ref.h"
#include "ui/window_base.h"

enum class SELECT_LANGUAGE : int32_t;
struct USER_PROFILE_INFO;

// Sound, the social login, the profile picture, support, the terms and, on development builds, the language.
class WINDOW_Setting final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    // The window has no button for it.
    static void OnButtonDown_Privacy();

private:
    void OnButtonDown_Close();
    void OnButtonDown_Sound();
    void OnButtonDown_SnsConnect();
    void OnButtonDown_EditProfileImage();
    void OnButtonDown_Support();
    void OnButtonDown_TermsOfService();
    void ConnectFaceBook();
    void OpenMyProfile(const Ref<USER_PROFILE_INFO>& profile);

    void DrawSoundButton();
    void DrawSocialButtons();

    void InitLanguageBox();
    void OnClickLanguage();
    void OnClickOpenLanguage(SELECT_LANGUAGE language);
    void LanguageSelectBoxUISetting(SELECT_LANGUAGE language);

    // The outlines of the buttons' labels.
    Color onColor_;
    Color offColor_;
    Handle<Node> selectLanguageBox_;
    bool isAwaitingProfile_ = false;
};
