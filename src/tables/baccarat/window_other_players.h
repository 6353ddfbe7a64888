#pragma once

#include <string>

#include "avatar/row_picture.h"
#include "platform/core/action_list.h"
#include "platform/core/routine.h"
#include "tables/baccarat/window_baccarat_ui.h"
#include "ui/lists/scroll_item.h"
#include "ui/window_base.h"

class Ux2DSprite;
class UxLabel;
namespace UI {
class Scroll;
}
struct USER_PROFILE_INFO;

// A row of the room's player list: the member's picture, name and friend edge, and the drink the player
// sent that member while it lasts. A tap raises `onClickPicture`.
class Scroll_Baccarat_Profile final : public UI::ScrollItem {
public:
    using Member = WINDOW_BaccaratUI::GAME_ROOM_MEMBER_Custom;

    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

    void SetActiveEdge(bool isActive);
    void OnButtonDown_Profile();

    ActionList<int64_t, Vector3> onClickPicture;
    Member m_info;
    float elapsedRunningTime = 0;
    bool bStopAllEffect = false;

private:
    Handle<WINDOW_BaccaratUI> Hud();
    void RemoveDrink();
    Routine StartEffect();

    RowPicture picture_;
    Handle<Node> _img, _defalutImg;
    Handle<UxLabel> _name;
    std::string _strObjectName;
    Handle<Node> _drinkTrans, objDrink;
    Handle<Node> _friendEdge;
    Handle<Ux2DSprite> _u2sFriendEdge;
    Handle<WINDOW_BaccaratUI> _baccaratui;
    RoutineHandle effect_;
};

// The other players in the baccarat room, as a grid of rows; a row opens that player's profile. The list is
// the room screen's member list, and is laid again as members come and go while it is open.
class WINDOW_OtherPlayers final : public WINDOWBase {
public:
    static constexpr int kRows = 4;
    static constexpr int kColumns = 4;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void OnEscape() override;

    void OnButtonDown_Close();
    void ResetScroll();
    void OnButtonDown_Picture(int64_t usn, Vector3 position);
    void OpenOtherProfile(Ref<USER_PROFILE_INFO> info);

    Handle<UI::Scroll> scroll() const { return _scroll; }

private:
    Routine AskProfile();
    void OnOtherProfileClose();

    Handle<UI::Scroll> _scroll;
};
