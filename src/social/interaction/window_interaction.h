#pragma once

#include "net/records/friend_records.h"
#include "ui/window_base.h"

class Job;
class UxLabel;
namespace UI {
class Button;
}

// The small pop-up beside another player's seat in a room: a like once an hour, a drink, the full profile
// and a friend or star-friend request. It works on the profile that the caller has fetched already.
class WINDOW_Interaction final : public WINDOWBase {
public:
    static Handle<WINDOW_Interaction> Regist();
    // Opens the pop-up with its card at that world position.
    static Handle<WINDOW_Interaction> Show(Vector3 position);

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;

    void SetPosition(Vector3 position, int type = 0);
    void SetCallback(Action<> endCallback) { _ProfileEndCallback = std::move(endCallback); }
    void CheckButtonState();

    void OnLike();
    void OnDrink();
    void OnProfile();
    void OnClickFriendConnect();
    void OnClose();

    Action<> _ProfileEndCallback;  // when the full profile opened from here closes

private:
    void Localize();
    bool EnableLike();
    void SetEnableLikeButton();
    Routine LikeTimer();
    static void TweenInit(Handle<Node> target, float delay);
    Routine SendFriendConnect();
    Routine SendStarFriendConnect();
    Routine SendApply(uint8_t status);
    void OnProfileClosed();

    Handle<Node> bg_trans;
    Handle<Node> btnFriend, btnRequestSent, btnStarFriend;
    Handle<UxLabel> _ulFriend, _ulRequestSent, _ulStarFriend;
    Handle<UI::Button> _likeButton;
    Handle<Node> likeLabelObj;
    Handle<UxLabel> likeCoolTime;
    bool _enableLike = false;
    int _likeSendTime = 0;
    Ref<Job> _coLikeTime;
    bool bClick = false;
    Ref<FRIEND_INFO> friendinfo;
};
