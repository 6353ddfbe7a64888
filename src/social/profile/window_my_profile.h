#pragma once

#include "lobby/window_profile.h"

class Material;
class UxLabel;
class UxTexture;
class WINDOW_FRIENDS;
struct USER_PROFILE_INFO;

// The player's own profile card: balances, counts, the notice, the tier card and the character, with the
// player's own shortcuts. Whoever opens it has fetched the player's profile first.
class WINDOW_MyProfile final : public WINDOW_Profile {
public:
    static constexpr int kNoticeLimit = 30;  // UTF-16 units, as the lobby server stores it

    static Handle<WINDOW_MyProfile> Regist();
    // Opens the registered card; `openerKey` is the window it was opened from, if that matters.
    static void Show(WINDOW_KEY openerKey = WINDOW_KEY{-1});
    // Fetches the player's profile, and opens the card once it has come.
    static void Ask(WINDOW_KEY openerKey = WINDOW_KEY{-1});

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;
    void CheckDailyGem() override;
    void OnButtonDown_Close() override;

    void RefreshUI();
    void OpenWindowKey(WINDOW_KEY key) { OpenKey = static_cast<int>(key); }
    void UpdateMyProfile(Ref<USER_PROFILE_INFO> info);
    void OnEvent_FriendUIClose();
    // Keeps and sends a new notice, cut to what the server stores.
    void SendNoticeMessage(std::string text);
    void ChangedInputInfo(std::string value);

private:
    void ShowNotice(const std::string& notice);
    void OnClickNotice();
    Routine OpenKeyboard();
    void OnClickFriend();
    void OnClickThumbnail();
    void OnClickCharacterRoom();
    void onClickBenefit();
    void OnRename();
    void Close();

    Handle<WINDOW_FRIENDS> _window_friends;
    bool isCharacter = false;
    Handle<Node> btnBenefit;
    Handle<UxTexture> _characterBg;
    Ref<Material> _characterMaterial;
    Handle<UxLabel> _ulLike, _ulDrink, _ulEmoticon;
    Ref<Job> keyboardJob_;
    int OpenKey = -1;
};
