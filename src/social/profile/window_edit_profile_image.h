#pragma once

#include "platform/core/action_list.h"
#include "ui/window_base.h"

class Texture;
class UxTexture;

// For a player who logged in with a social network: whether others see the rendered character or the
// network's picture. The choice is saved on the lobby server; the open game scenes redraw their seats.
class WINDOW_EditProfileImage final : public WINDOWBase {
public:
    // Raised with true after a save.
    static ActionList<bool>& onEditProfileImage();

    static Handle<WINDOW_EditProfileImage> Regist();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;

    void OnCharacterClick();
    void OnFacebookClick();
    void OnClose();
    void OnSave();

private:
    Routine EditProfileImage();
    void OnFacebookPicture(std::string id, Ref<Texture> picture);
    void ShowCheck(bool isCharacter);

    Handle<Node> check1, check2;
    Handle<UxTexture> characterImg, facebookImg;
    Handle<Node> characterBlank, facebookBlank;
    Handle<Node> characterLoadingCircle, facebookLoadingCircle;
    std::string askedPlatformID_;
};
