#pragma once

#include "lobby/window_profile.h"
#include "net/records/friend_records.h"
#include "net/records/player_records.h"

class Material;
class UxTexture;
namespace UI {
class Button;
}

// Another player's profile card, where the player acts on that player: a friend or star-friend request, a
// like once an hour while both sit in one room, a drink, blocking the player's chat lines, and following
// the player into the game being played. Whoever opens it has fetched that player's profile first.
class WINDOW_OtherProfile final : public WINDOW_Profile {
public:
    static Handle<WINDOW_OtherProfile> Regist();
    // Opens the registered card; `onClose` runs when it closes.
    static void Show(Action<> onClose = nullptr);

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }
    void OnButtonDown_Close() override;

    void CheckButtonState();
    void OnClickFriendConnect();
    void OnApplyFriendFail();
    void OnClickPlayTogether();
    void CheckPlayTogether();
    void OnClickLike();
    void OnClickDrink();
    void OnClickBtnBlock();
    void OnClickBtnAllow();

private:
    void FillLabels();
    void SetCharacterView();
    void SetLikeAndDrink();
    void SetPlayTogether();
    void SetPlayTogetherButton(bool isEnabled);
    void InitNewLikeTime();
    bool EnableLike();
    void SetEnableLikeButton();
    Routine LikeTimer();
    Routine SendFriendConnect();
    Routine SendStarFriendConnect();
    Routine SendApply(uint8_t status);
    Routine GetplayTogether();
    Routine characterLoad(CHARACTER_INFO characterInfo);
    void PlayTogetherRefused();

    Handle<Node> character;
    Handle<UxTexture> _characterBg;
    Ref<Material> _characterMaterial;
    Ref<USER_PROFILE_INFO> info;
    Ref<FRIEND_INFO> friendinfo;
    bool isCharacter = false;
    int _likeSendTime = 0;
    bool _enableLike = false;
    Ref<Job> _coLikeTime;
    Handle<UI::Button> _likeButton, _drinkButton, _playButton;
    Handle<Node> _likeLabelObj;
    Handle<UxLabel> _likeCoolTime;
    Handle<UxLabel> _ulLike, _ulDrink, _ulEmoticon;
    bool bClikedLike = false;
    Handle<Node> _playGameSlot, _playGameSlotTournament, _playGameSlotCouple, _playGameBlackjack,
        _playGameBaccarat;
    Handle<Node> _btnBlock, _btnAllow;
};
